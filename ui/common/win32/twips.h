// SPDX-License-Identifier: MIT
// Positions and sizes are given in twips (1/1440 inch) and turned into pixels at
// the screen's DPI, 15 twips a pixel at 96 dpi.
#pragma once

#include <windows.h>

namespace grinmark {

int ScreenDpiX();
int ScreenDpiY();

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
float PixelsToTwipsX(int pixels);
float PixelsToTwipsY(int pixels);

// A box in twips (left, top, width, height) as a pixel rectangle.
RECT TwipsRect(int left, int top, int width, int height);

}  // namespace grinmark
