// SPDX-License-Identifier: MIT
// "MS Sans Serif" 8.25 pt with the Cyrillic character set: the font of every
// text in the windows' client areas.
#pragma once

#include <windows.h>

namespace grinmark {

// Created once for each DPI and kept for the life of the program; without a
// DPI, at the screen's.
HFONT DialogFont(bool bold = false, bool underline = false);
HFONT DialogFont(bool bold, bool underline, int dpi);

// The same weight and underline as `font` at another DPI, or null when `font`
// is none of these.
HFONT DialogFontLike(HFONT font, int dpi);

}  // namespace grinmark
