// SPDX-License-Identifier: MIT
// Pictures of the three windows as Wine shows them, frames included, for the
// documentation: win-main.bmp (after a search, with a hit picked),
// win-about.bmp, win-others.bmp, win-focus-mark.bmp (the focus mark in the
// left pane) and win-copy-menu.bmp (the list's context menu), written to the
// current directory.
#include <cstdio>

#include "driver.h"
#include "ui/main/win32/frmMain.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

bool SaveRect(const RECT& r, const char* path)
{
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

bool SaveWindow(HWND window, const char* path)
{
    RECT r;
    GetWindowRect(window, &r);
    return SaveRect(r, path);
}

// The main window with the context menu open over it, taken from a timer in
// the menu's own loop, which is then closed.
HWND g_main = nullptr;
bool g_menuSaved = false;
void CALLBACK SaveWithMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    // Down once the menu is up: the first item lit, as a keyboard user sees it.
    static bool lit = false;
    if (!lit) {
        lit = true;
        Input().key(VK_DOWN, true).key(VK_DOWN, false).send();
        SetTimer(nullptr, 0, 300, SaveWithMenu);
        return;
    }
    RECT r;
    GetWindowRect(g_main, &r);
    for (HWND w = FindWindowW(L"#32768", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
        RECT menu;
        if (IsWindowVisible(w) && GetWindowRect(w, &menu))
            UnionRect(&r, &r, &menu);
    }
    g_menuSaved = SaveRect(r, "win-copy-menu.bmp");
    EndMenu();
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
    SendMessageW(window.dialogs().others(), WM_CLOSE, 0, 0);
    Settle();

    // The left pane from the keyboard: link 3 browsed, the mark moved on to 5.
    SetForegroundWindow(window.hwnd());
    WaitFor([&] { return GetForegroundWindow() == window.hwnd(); });
    SetFocus(window.controls().lstSmileys);
    Press(VK_TAB);
    for (int i = 0; i < 3; ++i)
        Press(VK_DOWN);
    Press(VK_SPACE);
    Press(VK_DOWN);
    Press(VK_DOWN);
    Settle();
    ok = SaveWindow(window.hwnd(), "win-focus-mark.bmp") && ok;

    // The context menu of a picked row, its first item highlighted.
    HWND list = window.controls().lstSmileys;
    RECT item;
    SendMessageW(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&item));
    Click(list, POINT{item.left + 4, (item.top + item.bottom) / 2});
    g_main = window.hwnd();
    SetTimer(nullptr, 0, 500, SaveWithMenu);
    Input()
        .mouse(list, POINT{item.left + 30, (item.top + item.bottom) / 2},
               MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP)
        .send();
    Settle();
    WaitFor([] { return g_menuSaved; });
    ok = g_menuSaved && ok;
    return ok ? 0 : 1;
}
