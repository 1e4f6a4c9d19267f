// SPDX-License-Identifier: MIT
// Window measurements are given in twips; at 96 dpi 15 twips are one logical
// pixel, and Qt scales logical pixels on dense screens.
#pragma once

namespace grinmark {

constexpr int Twips(int twips) { return (twips + 7) / 15; }

}  // namespace grinmark
