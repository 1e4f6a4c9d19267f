// SPDX-License-Identifier: MIT
// The windows at the screen's DPI, whatever it is: run once in a prefix at
// 96 dpi and once at 144 (GRINMARK_WINE_DPI, which wine-run.sh writes into the
// prefix's registry). Every twips measure is scaled from the real DPI, the
// fonts with it, the pictures drawn to the same share of the window, no caption
// clipped; and a move to a monitor of another DPI lays the window out anew.
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/twips.h"
#include "ui/dialogs/dialog_forms.h"
#include "ui/dialogs/win32/frmAbout.h"
#include "ui/dialogs/win32/frmOthers.h"
#include "ui/main/main_form.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

int PrefixDpi()
{
    char value[16] = {};
    return GetEnvironmentVariableA("GRINMARK_WINE_DPI", value, sizeof value) ? std::atoi(value)
                                                                             : 96;
}

Box ToBox(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK Collect(HWND child, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> Descendants(HWND window)
{
    std::vector<HWND> all;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

// Every caption of the window fits its control, in the control's own font,
// and every control lies inside its parent.
void NothingClipped(HWND window)
{
    for (HWND control : Descendants(window)) {
        if (!IsWindowVisible(control))
            continue;
        const std::u16string text = Text(control);
        CONTEXT(Printable(text));
        RECT client, parent;
        GetClientRect(control, &client);
        GetClientRect(GetParent(control), &parent);
        const RECT box = RectIn(control, GetParent(control));
        CHECK(box.left >= 0 && box.top >= 0 && box.right <= parent.right &&
              box.bottom <= parent.bottom);
        const std::wstring kind = ClassName(control);
        if (text.empty() || (kind != L"Static" && kind != L"Button"))
            continue;
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        const bool button = kind == L"Button";
        const bool checkBox = button && (style & 0xF) == BS_AUTOCHECKBOX;
        const bool wraps = !button && (style & SS_TYPEMASK) == SS_LEFT;
        UINT format = DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
        if (!button && (style & SS_NOPREFIX))
            format |= DT_NOPREFIX;
        // The room the caption has: a check box's box and gap stand before it.
        const int dpi = WindowDpi(control);
        const int room = client.right - (checkBox ? PixelsAt(13 + 4, dpi) : 0) -
            (button && !checkBox ? PixelsAt(4, dpi) : 0);
        RECT needed{0, 0, room, 0};
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), -1, &needed, format);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        CONTEXT(std::to_string(needed.right) + "x" + std::to_string(needed.bottom) + " in " +
                std::to_string(room) + "x" + std::to_string(client.bottom));
        CHECK(needed.right <= room);
        CHECK(needed.bottom <= client.bottom);
    }
}

// Every text of the window in the dialog font at dpi, and really that large.
void FontsAt(HWND window, int dpi)
{
    for (HWND control : Descendants(window)) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (!font)
            continue;
        CONTEXT(Printable(Text(control)));
        CHECK_EQ(FontOf(control).lfHeight, -MulDiv(825, dpi, 7200));
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        CONTEXT(std::to_string(metrics.tmHeight) + " " +
                Printable(reinterpret_cast<const char16_t*>(face)));
        // 13 pixels at 96 dpi; a face of the nearest size at any other.
        CHECK(metrics.tmHeight >= PixelsAt(13, dpi) - 3);
        CHECK(metrics.tmHeight <= PixelsAt(13, dpi) + 3);
    }
}

SIZE MainClientAt(int dpi)
{
    return {TwipsToPixels(MAIN_FORM.clientWidth, dpi), TwipsToPixels(MAIN_FORM.clientHeight, dpi)};
}

// A control's box from the main window's table, in pixels at dpi.
RECT MainBoxAt(std::string_view name, int k, int dpi)
{
    const TwipsBox b = FormRow(MAIN_FORM, name).boxOf(k);
    return TwipsRect(b.left, b.top, b.width, b.height, dpi);
}

// fitting: whether the system has a face of the dialog font that small (see
// the last test).
void MainWindowAt(const MainWindowFixture& f, int dpi, bool fitting = true)
{
    CHECK_EQ(WindowDpi(f.hwnd()), dpi);
    const SIZE client = ClientSize(f.hwnd());
    CHECK_EQ(client.cx, MainClientAt(dpi).cx);
    CHECK_EQ(client.cy, MainClientAt(dpi).cy);
    CHECK_EQ(BoxIn(f.c.Pic, f.hwnd()), ToBox(MainBoxAt("Pic", 0, dpi)));
    CHECK_EQ(BoxIn(f.c.picLeftPane, f.hwnd()), ToBox(MainBoxAt("picLeftPane", 0, dpi)));
    CHECK_EQ(BoxIn(f.c.cmdFind, f.c.picTopPane), ToBox(MainBoxAt("cmdFind", 0, dpi)));
    CHECK_EQ(BoxIn(f.c.lstSmileys, f.hwnd()), ToBox(MainBoxAt("lstSmileys", 0, dpi)));
    CHECK_EQ(BoxIn(f.link(14), f.c.picLeftPane).top, MainBoxAt("lblCategories", 14, dpi).top);
    FontsAt(f.hwnd(), dpi);
    if (fitting)
        NothingClipped(f.hwnd());
}

// The client area of the strip as the screen shows it.
std::vector<COLORREF> Capture(HWND window, SIZE& size)
{
    size = ClientSize(window);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(window, dc);
    return pixels;
}

}  // namespace

TEST_CASE(the_prefix_has_the_dpi_asked_for)
{
    CHECK_EQ(ScreenDpiX(), PrefixDpi());
    CHECK_EQ(ScreenDpiY(), PrefixDpi());
}

// What the manifest (built into the tests as into the program) gives: the
// windows are per-monitor DPI-aware, and the common controls are version 6.
TEST_CASE(the_manifest_makes_the_program_dpi_aware_with_common_controls_6)
{
    using ContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using AwarenessFn = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto context = reinterpret_cast<ContextFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<AwarenessFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    REQUIRE(context && awareness);
    CHECK_EQ(static_cast<int>(awareness(context())),
             static_cast<int>(DPI_AWARENESS_PER_MONITOR_AWARE));

    // The common controls 6 assembly's copy of comctl32 (Wine's reports
    // version 5.81 whichever copy it is, so the file tells).
    InitCommonControls();
    HMODULE comctl32 = GetModuleHandleW(L"comctl32.dll");
    REQUIRE(comctl32);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(comctl32, path, MAX_PATH);
    std::wstring file(path);
    std::transform(file.begin(), file.end(), file.begin(), std::towlower);
    CONTEXT(Printable(reinterpret_cast<const char16_t*>(path)));
    CHECK(file.find(L"\\winsxs\\") != std::wstring::npos);
    CHECK(file.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.") !=
          std::wstring::npos);
}

TEST_CASE(main_window_is_laid_out_in_twips_at_the_screens_dpi)
{
    MainWindowFixture f;
    const int dpi = PrefixDpi();
    if (dpi == 144) {
        // 415 x 343 at 96 dpi, half as large again.
        const SIZE client = ClientSize(f.hwnd());
        CHECK(client.cx == 622 || client.cx == 623);
        CHECK(client.cy == 514 || client.cy == 515);
    }
    MainWindowAt(f, dpi);
    // After a search the links' and the lines' captions still fit.
    f.search(u":-)");
    f.clickRow(3);
    NothingClipped(f.hwnd());
}

TEST_CASE(the_logo_stands_in_the_strip_at_the_screens_dpi)
{
    MainWindowFixture f;
    const int dpi = PrefixDpi();
    SIZE size;
    const std::vector<COLORREF> strip = Capture(f.c.Pic, size);
    RECT ink{size.cx, size.cy, -1, -1};
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF c = strip[static_cast<std::size_t>(y * size.cx + x)];
            if (GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
        }
    }
    // Where the lettering's ink stands at 96 dpi: in the 1x picture, placed at
    // (30, 3240) twips.
    RECT at96{1000, 1000, -1, -1};
    HBITMAP logo = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0, 0));
    REQUIRE(logo);
    BITMAP bitmap;
    GetObjectW(logo, sizeof bitmap, &bitmap);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, logo);
    for (int y = 0; y < bitmap.bmHeight; ++y) {
        for (int x = 0; x < bitmap.bmWidth; ++x) {
            if (GetPixel(memory, x, y) == RGB(255, 255, 255)) {
                at96.left = std::min<LONG>(at96.left, x + 2);
                at96.top = std::min<LONG>(at96.top, y + 216);
                at96.right = std::max<LONG>(at96.right, x + 3);
                at96.bottom = std::max<LONG>(at96.bottom, y + 217);
            }
        }
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(logo);
    CONTEXT(std::to_string(ink.left) + "," + std::to_string(ink.top) + " " +
            std::to_string(ink.right) + "," + std::to_string(ink.bottom));
    CHECK(std::abs(ink.left - PixelsAt(at96.left, dpi)) <= 2);
    CHECK(std::abs(ink.top - PixelsAt(at96.top, dpi)) <= 2);
    CHECK(std::abs(ink.right - PixelsAt(at96.right, dpi)) <= 2);
    CHECK(std::abs(ink.bottom - PixelsAt(at96.bottom, dpi)) <= 2);
}

TEST_CASE(dialogs_are_laid_out_at_the_screens_dpi)
{
    MainWindowFixture f;
    const int dpi = PrefixDpi();
    struct Row {
        int menu;
        const FormWindow& form;  // its client area in twips
        std::vector<int> icons;
    };
    const Row rows[] = {
        {frmMain::ID_MIABOUT, ABOUT_FORM, {frmAbout::ID_IMAGE1}},
        {frmMain::ID_MIOTHERS,
         OTHERS_FORM,
         {frmOthers::ID_IMGPROGRAM1, frmOthers::ID_IMAGE1, frmOthers::ID_IMAGE2}},
    };
    for (const Row& row : rows) {
        CONTEXT(std::to_string(row.menu));
        SendMessageW(f.hwnd(), WM_COMMAND, static_cast<WPARAM>(row.menu), 0);
        HWND dialog = nullptr;
        REQUIRE(WaitFor([&] {
            dialog = row.menu == frmMain::ID_MIABOUT ? f.window.dialogs().about()
                                                     : f.window.dialogs().others();
            return dialog && IsWindowVisible(dialog);
        }));
        Settle();
        const SIZE client = ClientSize(dialog);
        CHECK_EQ(client.cx, TwipsToPixels(row.form.clientWidth, dpi));
        CHECK_EQ(client.cy, TwipsToPixels(row.form.clientHeight, dpi));
        // The icons at 32 pixels a side at 96 dpi, from their images of that size.
        for (int id : row.icons) {
            const SIZE icon = ClientSize(GetDlgItem(dialog, id));
            CHECK_EQ(icon.cx, PixelsAt(32, dpi));
            CHECK_EQ(icon.cy, PixelsAt(32, dpi));
        }
        if (row.menu == frmMain::ID_MIABOUT) {
            // The photograph reaches as far into the dialog as at 96 dpi: its
            // lower right corner, where no text stands, is not the dialog's face.
            const POINT corner{PixelsAt(420, dpi), PixelsAt(440, dpi)};
            CHECK(ScreenPixel(dialog, corner) != GetSysColor(COLOR_BTNFACE));
        }
        FontsAt(dialog, dpi);
        NothingClipped(dialog);
        SendMessageW(dialog, WM_CLOSE, 0, 0);
        Settle();
    }
}

TEST_CASE(a_move_to_a_monitor_of_another_dpi_lays_the_window_out_anew)
{
    MainWindowFixture f;
    const int dpi = PrefixDpi();
    const int other = dpi == 96 ? 144 : 96;
    RECT suggested;
    GetWindowRect(f.hwnd(), &suggested);
    SendMessageW(f.hwnd(), WM_DPICHANGED, MAKEWPARAM(other, other),
                 reinterpret_cast<LPARAM>(&suggested));
    Settle();
    RECT now;
    GetWindowRect(f.hwnd(), &now);
    CHECK_EQ(now.left, suggested.left);
    CHECK_EQ(now.top, suggested.top);
    // "MS Sans Serif" is a bitmap face, drawn for the system's DPI: below it
    // the system has no face as small as 8.25 points and gives its smallest,
    // so the captions are only sure to fit from the system's DPI up.
    MainWindowAt(f, other, other > dpi);
    // The links were refitted in their new font.
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        CONTEXT("link " + std::to_string(k));
        HWND link = f.link(k);
        HDC dc = GetDC(link);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
        SIZE extent{};
        const std::u16string caption = Text(link);
        GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(caption.c_str()),
                              static_cast<int>(caption.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(link, dc);
        CHECK_EQ(ClientSize(link).cx, extent.cx);
    }
    // The window keeps its new size.
    SendMessageW(f.hwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Settle();
    CHECK_EQ(ClientSize(f.hwnd()).cx, MainClientAt(other).cx);
}
