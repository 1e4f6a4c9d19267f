// SPDX-License-Identifier: MIT
// Link colours that stay readable on the pane behind them. On a light pane a
// link keeps its own colour exactly; on a dark one it takes the lightest-needed
// shade of the same hue that reads at 4.5:1 against the pane.
#pragma once

#include "browse/colour.h"

namespace grinmark {

inline constexpr double READABLE_CONTRAST = 4.5;

// Relative luminance, 0 (black) to 1 (white), of an sRGB colour.
double Luminance(Colour colour);
// Contrast ratio between two colours, 1 to 21.
double Contrast(Colour a, Colour b);
// A pane reads as dark when white text would stand out on it more than black.
bool IsDarkPane(Colour pane);
// The colour to paint a link of the given colour on the given pane.
Colour LinkColourOn(Colour link, Colour pane);

}  // namespace grinmark
