// SPDX-License-Identifier: MIT
// A window that Windows moves to a monitor of another DPI gets WM_DPICHANGED;
// this is its handler, the same for the main window and the dialogs.
#pragma once

#include <windows.h>

namespace grinmark {

// Lays the top-level `window` out at the DPI the message brings: its client
// area and every control's place and size scaled by new DPI / old DPI, the
// dialog fonts swapped for the same ones at the new DPI, the frame placed at
// the top left of the rectangle Windows suggests. `frameSize`, when given, is
// set to the new frame's size before the window takes it (the size a window of
// one size holds on to).
void ApplyDpiChange(HWND window, WPARAM wParam, LPARAM lParam, SIZE* frameSize = nullptr);

}  // namespace grinmark
