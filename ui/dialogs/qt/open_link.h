// SPDX-License-Identifier: MIT
// Asking the desktop to open a web address or a "mailto:" link with the user's
// default program. Each front end supplies its own OpenLink: xdg-open here,
// ShellExecuteA on Windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace grinmark {

// The native handle of the dialog whose link was clicked (an HWND on Windows,
// the window id elsewhere).
using NativeWindowHandle = std::uintptr_t;

// Hands the link over unchanged, with the program's current directory as the
// working directory, and does not wait for or look at the outcome.
void OpenLink(NativeWindowHandle owner, std::u16string_view link);

// How a dialog opens its links; tests put a recorder in place of OpenLink.
using LinkOpener = std::function<void(NativeWindowHandle owner, std::u16string_view link)>;

}  // namespace grinmark
