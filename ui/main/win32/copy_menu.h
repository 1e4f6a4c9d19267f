// SPDX-License-Identifier: MIT
// Copying from the emoticon list. Ctrl+C and Ctrl+Insert copy the picked
// emoticon; the list's context menu (a right click, which picks the row under
// the mouse first, or Shift+F10 and the menu key) copies the emoticon or its
// description. A short note by the row, gone after a moment or at the next key
// or click, confirms the copy; nothing else of the window changes.
#pragma once

#include <windows.h>

#include "browse/window_controls.h"

namespace grinmark {

enum class CopyCommand { Emoticon = 1, Description };

// `window` reads the picked row and its texts, and outlives `list`. A right
// click that picks a row tells the list's parent with LBN_SELCHANGE, as a left
// click does.
void AddCopyMenu(HWND list, const WindowControls& window);

// The note shown after the last copy, or null before the first one.
HWND CopyNote(HWND list);

}  // namespace grinmark
