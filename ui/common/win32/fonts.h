// SPDX-License-Identifier: MIT
// "MS Sans Serif" 8.25 pt with the Cyrillic character set: the font of every
// text in the windows' client areas.
#pragma once

#include <windows.h>

namespace grinmark {

// Created once and kept for the life of the program.
HFONT DialogFont(bool bold = false, bool underline = false);

}  // namespace grinmark
