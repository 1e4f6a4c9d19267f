// SPDX-License-Identifier: MIT
// One message loop for every window of the program. Each of our top-level
// windows answers the registered message TranslateKeysMessage() with
// lParam = MSG*: non-zero when it has handled the keyboard message itself
// (its tab order, its default button, its access keys), which is then neither
// translated nor dispatched.
#pragma once

#include <windows.h>

namespace grinmark {

UINT TranslateKeysMessage();

// Until WM_QUIT; gives its exit code.
int RunMessageLoop();

// Handles whatever is queued now and returns; WM_QUIT is dropped.
void PumpMessages();

bool IsArrowKey(WPARAM key);
// Whether the control asks for the arrow keys itself (a text box, a list).
bool WantsArrows(HWND control, MSG& msg);

}  // namespace grinmark
