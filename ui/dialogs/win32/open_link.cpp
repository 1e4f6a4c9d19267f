// SPDX-License-Identifier: MIT
#include "open_link.h"

#include <vector>

namespace grinmark {

// Passes a link to the ANSI shell function supplied by the caller. OpenLink reads the current
// directory and converts it, the verb and the link from UTF-16 to the ANSI code page. Each
// conversion measures first and then fills a string of that size; empty or failing input gives an
// empty string.
std::string ToAnsiCodePage(std::u16string_view text)
{
    if (text.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
}

void OpenLink(HWND owner, std::u16string_view link, ShellExecuteAFn shellExecute)
{
    std::vector<wchar_t> directory(MAX_PATH + 1);
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    // On success the length excludes the terminating null; if the buffer is too small, it is the
    // size needed including it. With 261 characters available, a result of 300 enlarges the buffer
    // to 301 and asks again.
    if (length >= directory.size()) {
        directory.resize(length + 1);
        length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    }
    const std::string operation = ToAnsiCodePage(u"open");
    const std::string file = ToAnsiCodePage(link);
    const std::string workingDirectory = ToAnsiCodePage(
        std::u16string_view(reinterpret_cast<const char16_t*>(directory.data()), length));
    shellExecute(owner, operation.c_str(), file.c_str(), nullptr, workingDirectory.c_str(),
                 SW_SHOW);
}

}  // namespace grinmark
