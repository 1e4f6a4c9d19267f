// SPDX-License-Identifier: MIT
// An RGB colour as the windows paint it: the links' states, the strip's bands.
#pragma once

#include <cstdint>

namespace grinmark {

struct Colour {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace grinmark
