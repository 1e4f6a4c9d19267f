// SPDX-License-Identifier: MIT
#include <windows.h>

#include "ui/common/win32/message_loop.h"
#include "ui/main/win32/frmMain.h"

// Builds the main window, shows it, and returns the message loop's result as exit code.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show)
{
    grinmark::frmMain window;
    window.show(show);
    return grinmark::RunMessageLoop();
}
