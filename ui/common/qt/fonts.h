// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace grinmark {

// The window's dialog font, "MS Sans Serif" 8.25 pt (11 px at 96 dpi). Liberation
// Sans stands in for it on Linux: its widths come within 2 % of the design's.
QFont DialogFont(bool bold = false, bool underline = false);

// Registers the substitutes. DialogFont calls it for every font it makes, so a
// window never depends on main() having done so; calling it again changes nothing.
void RegisterFontSubstitutes();

}  // namespace grinmark
