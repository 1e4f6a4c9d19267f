// SPDX-License-Identifier: MIT
// Putting text on the clipboard, as Unicode text, code unit for code unit.
#pragma once

#include <windows.h>

#include <string_view>

namespace grinmark {

// Replaces what the clipboard holds with `text`; false when another program
// keeps the clipboard open or memory runs out.
bool CopyToClipboard(HWND owner, std::u16string_view text);

}  // namespace grinmark
