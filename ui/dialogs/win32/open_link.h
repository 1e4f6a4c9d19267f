// SPDX-License-Identifier: MIT
// Hands a link to the Windows shell's ANSI entry point.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <string>
#include <string_view>

namespace grinmark {

// ShellExecuteA's own signature, so tests can stand in for the shell.
using ShellExecuteAFn = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

// "open" the link with the process's current directory as the working
// directory and SW_SHOW; what the shell makes of it is not looked at.
void OpenLink(HWND owner, std::u16string_view link, ShellExecuteAFn shellExecute = ::ShellExecuteA);

// The text in the system's ANSI code page.
std::string ToAnsiCodePage(std::u16string_view text);

}  // namespace grinmark
