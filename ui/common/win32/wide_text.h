// SPDX-License-Identifier: MIT
// The program's strings are UTF-16; so are Windows wide strings (wchar_t is
// 16 bits there), so they pass without conversion.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace grinmark {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

std::u16string WindowText(HWND window);
// Not SetWindowText: with UNICODE defined, windows.h would rename that to
// SetWindowTextW.
void SetControlText(HWND window, std::u16string_view text);

}  // namespace grinmark
