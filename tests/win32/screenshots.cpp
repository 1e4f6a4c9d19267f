// SPDX-License-Identifier: MIT
// Pictures of the three windows as Wine shows them, frames included, for the
// documentation: win-main.bmp (after a search, with a hit picked),
// win-about.bmp and win-others.bmp, written to the current directory.
#include <cstdio>

#include "driver.h"
#include "ui/main/win32/frmMain.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

bool SaveWindow(HWND window, const char* path)
{
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD size = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + size;
    info.bmiHeader.biSizeImage = size;
    bool written = false;
    if (FILE* out = std::fopen(path, "wb")) {
        written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
            std::fwrite(bits, size, 1, out) == 1;
        written = std::fclose(out) == 0 && written;
    }
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    std::printf("%s %dx%d %s\n", path, width, height, written ? "written" : "NOT written");
    return written;
}

}  // namespace

int main()
{
    frmMain window(RecordShellExecute);
    window.show();
    if (!WaitFor([&] { return GetFocus() == window.controls().txtFind; }))
        return 1;
    Type(u":-)");
    Press(VK_RETURN);
    for (std::int16_t r = 0; r < window.rowCount(ResultList::Smileys); ++r)
        if (window.rowText(ResultList::Smileys, r) == u"+-:-)") {
            HWND list = window.controls().lstSmileys;
            SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(r > 3 ? r - 3 : 0), 0);
            RECT item;
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(r),
                         reinterpret_cast<LPARAM>(&item));
            Click(list, POINT{item.left + 4, (item.top + item.bottom) / 2});
            break;
        }
    MoveMouse(window.hwnd(), POINT{0, 0});
    Settle();
    bool ok = SaveWindow(window.hwnd(), "win-main.bmp");

    SendMessageW(window.hwnd(), WM_COMMAND, frmMain::ID_MIABOUT, 0);
    ok = WaitFor([&] { return window.dialogs().about() != nullptr; }) && ok;
    Settle();
    ok = SaveWindow(window.dialogs().about(), "win-about.bmp") && ok;
    SendMessageW(window.dialogs().about(), WM_CLOSE, 0, 0);

    SendMessageW(window.hwnd(), WM_COMMAND, frmMain::ID_MIOTHERS, 0);
    ok = WaitFor([&] { return window.dialogs().others() != nullptr; }) && ok;
    Settle();
    ok = SaveWindow(window.dialogs().others(), "win-others.bmp") && ok;
    return ok ? 0 : 1;
}
