// SPDX-License-Identifier: MIT
#include "wide_text.h"

namespace grinmark {

// Moves text between windows and UTF-16 strings. GetWindowTextLengthW may give more than the real
// length, so WindowText cuts its buffer to what was copied, or to nothing if the copy failed.
std::u16string WindowText(HWND window)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)), u'\0');
    if (!text.empty()) {
        // The extra one is for the terminating null, which lands on the string's own terminator.
        const int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()),
                                          static_cast<int>(text.size()) + 1);
        text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    }
    return text;
}

void SetControlText(HWND window, std::u16string_view text)
{
    SetWindowTextW(window, Wide(std::u16string(text)));
}

}  // namespace grinmark
