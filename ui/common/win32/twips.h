// SPDX-License-Identifier: MIT
// Positions and sizes are given in twips (1/1440 inch) and turned into pixels at
// the DPI the window is shown at: 15 twips a pixel at 96 dpi, 10 at 144 dpi. The
// program is DPI-aware (its manifest says so), so these are the screen's real
// pixels and Windows stretches nothing.
#pragma once

#include <windows.h>

namespace grinmark {

// The DPI new windows are laid out at: the system's (the primary monitor's).
int ScreenDpiX();
int ScreenDpiY();

// The DPI a window is shown at: the one a WM_DPICHANGED last brought its
// top-level window (see ApplyDpiChange), else the one Windows gives the
// window's monitor, else the screen's.
int WindowDpi(HWND window);
// Records the DPI a top-level window is now laid out at.
void SetWindowDpi(HWND window, int dpi);

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int TwipsToPixels(int twips, int dpi);
float PixelsToTwipsX(int pixels);
float PixelsToTwipsY(int pixels);
float PixelsToTwips(int pixels, int dpi);

// A box in twips (left, top, width, height) as a pixel rectangle.
RECT TwipsRect(int left, int top, int width, int height);
RECT TwipsRect(int left, int top, int width, int height, int dpi);

// A size in pixels drawn for 96 dpi (an icon's 32), at dpi.
int PixelsAt(int pixels96, int dpi);

}  // namespace grinmark
