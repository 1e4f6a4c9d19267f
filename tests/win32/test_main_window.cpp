// SPDX-License-Identifier: MIT
// The main window as the user meets it: its frame, its controls and their
// texts and fonts, the links with their counts, and the strip.
#include <array>

#include "form_check.h"
#include "main_window_fixture.h"
#include "ui/common/win32/static_label.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"
#include "ui/main/main_form.h"
#include "ui/main/win32/strip_pane.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

int TextWidth(HWND control, std::u16string_view text)
{
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

std::u16string MenuText(HMENU menu, UINT position)
{
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return reinterpret_cast<const char16_t*>(text);
}

}  // namespace

TEST_CASE(window_has_a_fixed_frame_and_its_client_area_below_the_menu)
{
    MainWindowFixture f;
    REQUIRE(ScreenDpiX() == 96 && ScreenDpiY() == 96);  // the pixel figures below are at 96 dpi
    CHECK_EQ(Text(f.hwnd()), MainWindowTitle());
    const SIZE client = ClientSize(f.hwnd());
    CHECK_EQ(client.cx, ClientPixels(MAIN_FORM).cx);
    CHECK_EQ(client.cy, ClientPixels(MAIN_FORM).cy);
    const LONG style = GetWindowLongW(f.hwnd(), GWL_STYLE);
    CHECK((style & WS_MINIMIZEBOX) && (style & WS_SYSMENU) && (style & WS_CAPTION));
    CHECK(!(style & WS_MAXIMIZEBOX));
    CHECK(!(style & WS_THICKFRAME));
    // An unowned, ordinary window: it has a task-bar button.
    CHECK(GetWindow(f.hwnd(), GW_OWNER) == nullptr);
    CHECK(!(GetWindowLongW(f.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW));
    CHECK(GetClassLongPtrW(f.hwnd(), GCLP_HICON) != 0);

    // One menu, "&?", with its two items, no separator, all enabled.
    HMENU bar = GetMenu(f.hwnd());
    REQUIRE(bar);
    CHECK_EQ(GetMenuItemCount(bar), 1);
    CHECK_EQ(MenuText(bar, 0), MAIN_MENU.caption);
    HMENU help = GetSubMenu(bar, 0);
    REQUIRE(help == f.c.mnuHelp);
    CHECK_EQ(GetMenuItemCount(help), 2);
    CHECK_EQ(MenuText(help, 0), MAIN_MENU_ITEMS[0].caption);
    CHECK_EQ(MenuText(help, 1), MAIN_MENU_ITEMS[1].caption);
    for (UINT i = 0; i < 2; ++i)
        CHECK_EQ(GetMenuState(help, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR),
                 0u);
}

TEST_CASE(window_refuses_to_be_maximised_or_resized)
{
    MainWindowFixture f;
    RECT before, after;
    GetWindowRect(f.hwnd(), &before);
    SendMessageW(f.hwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Settle();
    GetWindowRect(f.hwnd(), &after);
    CHECK(!IsZoomed(f.hwnd()));
    CHECK(EqualRect(&before, &after));
    // Double-clicking the title bar does not maximise either.
    RECT frame;
    GetWindowRect(f.hwnd(), &frame);
    const POINT title{(frame.right - frame.left) / 2, GetSystemMetrics(SM_CYFRAME) + 4};
    POINT onScreen{frame.left + title.x, frame.top + title.y};
    CHECK_EQ(SendMessageW(f.hwnd(), WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y)),
             HTCAPTION);
    SendMessageW(f.hwnd(), WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(onScreen.x, onScreen.y));
    Settle();
    GetWindowRect(f.hwnd(), &after);
    CHECK(!IsZoomed(f.hwnd()));
    CHECK(EqualRect(&before, &after));
    // No sizing border anywhere on the frame.
    for (const POINT p : {POINT{before.left, (before.top + before.bottom) / 2},
                          POINT{before.right - 1, before.bottom - 1},
                          POINT{(before.left + before.right) / 2, before.bottom - 1}}) {
        const LRESULT hit = SendMessageW(f.hwnd(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        CHECK(hit < HTSIZEFIRST || hit > HTSIZELAST);
    }
}

TEST_CASE(controls_stand_where_the_window_puts_them_with_their_texts)
{
    MainWindowFixture f;
    const auto& c = f.c;
    int rows = 0;
    for (const FormControl& row : MAIN_FORM.controls) {
        if (row.count != 1 || row.kind == FormKind::Image)
            continue;  // the links have their own test; the logo is drawn by the strip
        CONTEXT(std::string(row.name));
        const HWND control = f.window.controlNamed(row.name);
        const HWND parent = row.parent.empty() ? f.hwnd() : f.window.controlNamed(row.parent);
        REQUIRE(control);
        CHECK(GetParent(control) == parent);
        CHECK_EQ(BoxIn(control, parent), Pixels(row.box));
        CHECK_EQ(Text(control), row.caption);
        CHECK_EQ(IsWindowVisible(control) != FALSE, row.kind != FormKind::HiddenList);
        ++rows;
    }
    CHECK_EQ(rows, 14);
    CHECK_EQ(SendMessageW(c.chkSearchDescrs, BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK_EQ(SendMessageW(c.chkMatchCase, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    CHECK(GetWindowLongW(c.cmdFind, GWL_STYLE) & BS_DEFPUSHBUTTON);
    CHECK_EQ(SendMessageW(c.lstSmileys, LB_GETCOUNT, 0, 0), 0);
    CHECK(!(GetWindowLongW(c.lstSmileys, GWL_STYLE) & LBS_SORT));
    // "&" shows as itself everywhere but in lblFind, whose "&" marks Н.
    CHECK(!(GetWindowLongW(c.lblFind, GWL_STYLE) & SS_NOPREFIX));
    for (HWND label : {c.lblStatus, c.lblCountFound})
        CHECK(GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX);

    // Front to back where they overlap: the strip over the panes, the top
    // and bottom panes over the left pane.
    const POINT overlaps[] = {{10, 20}, {10, 300}, {100, 20}, {100, 300}};
    const HWND fronts[] = {c.Pic, c.Pic, c.picTopPane, c.picPaneBottom};
    for (int i = 0; i < 4; ++i)
        CHECK(ChildWindowFromPointEx(f.hwnd(), overlaps[i], CWP_SKIPINVISIBLE) == fronts[i]);
}

TEST_CASE(client_area_text_is_ms_sans_serif_with_its_cyrillic_face)
{
    MainWindowFixture f;
    const auto& c = f.c;
    std::vector<HWND> texts{c.lblFind, c.txtFind,    c.chkSearchDescrs, c.chkMatchCase,
                            c.cmdFind, c.lstSmileys, c.lblCountFound,   c.lblStatus};
    texts.insert(texts.end(), c.lblCategories.begin(), c.lblCategories.end());
    for (HWND control : texts) {
        CONTEXT(Printable(Text(control)));
        const LOGFONTW lf = FontOf(control);
        CHECK(std::wstring(lf.lfFaceName) == L"MS Sans Serif");
        CHECK_EQ(static_cast<int>(lf.lfCharSet), 204);
        CHECK_EQ(lf.lfHeight, -11);  // 8.25 points at 96 dpi
        CHECK_EQ(lf.lfWeight, FW_NORMAL);
        const bool isLink =
            ClassName(GetParent(control)) == L"GrinmarkPane" && GetParent(control) == c.picLeftPane;
        CHECK_EQ(lf.lfUnderline != 0, isLink);
        // The font the system really gives: a Cyrillic one, or the letters
        // would show as bars.
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        CHECK(std::wstring(face) == L"MS Sans Serif");
        CHECK_EQ(GetTextCharset(dc), RUSSIAN_CHARSET);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
    }
}

TEST_CASE(links_carry_their_counts_are_as_wide_as_their_captions_and_blue)
{
    MainWindowFixture f;
    struct Row {
        std::u16string_view caption;
        int bareWidthTwips;
    };
    const Row rows[] = {
        {u"Основные (7)", 780},
        {u"С измененным ртом (48)", 1560},
        {u"С измененным носом (12)", 1665},
        {u"С измененными глазами (15)", 1920},
        {u"С изменением нескольких символов (34)", 2835},
        {u"С дополнительными символами (72)", 2460},
        {u"Приколы (55)", 690},
        {u"Миниатюры (32)", 900},
        {u"Вещи (35)", 420},
        {u"Животные (29)", 810},
        {u"Люди и профессии (42)", 1440},
        {u"Знаменитости (54)", 1095},
        {u"Секс (6)", 375},
        {u"Супер-смайлики (7)", 1245},
        {u"Прямые смайлики (68)", 1425},
    };
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        const Row& row = rows[k];
        CONTEXT("link " + std::to_string(k));
        HWND link = f.link(k);
        CHECK_EQ(Text(link), row.caption);
        CHECK_EQ(f.window.linkTag(static_cast<std::int16_t>(k)), std::u16string(CATEGORY_NAMES[k]));
        const Box box = BoxIn(link, f.c.picLeftPane);
        const Box designed = Pixels(FormRow(MAIN_FORM, "lblCategories").boxOf(k));
        CHECK_EQ(box.left, designed.left);
        CHECK_EQ(box.top, designed.top);
        CHECK_EQ(box.height, designed.height);
        // Refitted after the counts were appended: exactly the caption's width.
        CHECK_EQ(box.width, TextWidth(link, row.caption));
        // The font measures the bare names as they were designed, give or take
        // a pixel or two, so no caption is clipped or crowded.
        const int bare = TextWidth(link, CATEGORY_NAMES[k]);
        CHECK(bare >= row.bareWidthTwips / 15 - 2 && bare <= row.bareWidthTwips / 15 + 2);
        CHECK(GetWindowLongW(link, GWL_STYLE) & SS_NOPREFIX);
        CHECK(ShowsColour(link, Rgb(LINK_BLUE)));
    }
}

TEST_CASE(link_shows_the_link_cursor)
{
    MainWindowFixture f;
    MoveMouse(f.c.picLeftPane, POINT{100, 265});  // below the last link
    CHECK(GetCursor() != LinkCursor());
    MoveMouse(f.link(3), POINT{5, 6});
    CHECK(GetCursor() == LinkCursor());
    CHECK(LinkCursor() != nullptr);
}

namespace {

// The middle pixel row of band i (1 to 128) of the strip, as high as the client area.
const int STRIP_HEIGHT = ClientPixels(MAIN_FORM).cy;
int BandRow(int i) { return (2 * i - 1) * STRIP_HEIGHT / 256; }

}  // namespace

TEST_CASE(strip_bands_run_from_near_black_to_blue)
{
    MainWindowFixture f;
    const StripPane& strip = f.window.strip();
    struct Band {
        int i;
        COLORREF colour;
    };
    const Band bands[] = {{1, RGB(1, 1, 1)},    {2, RGB(1, 1, 3)},    {64, RGB(1, 1, 127)},
                          {65, RGB(1, 1, 128)}, {66, RGB(1, 1, 130)}, {127, RGB(1, 1, 252)},
                          {128, RGB(1, 1, 254)}};
    for (const Band& band : bands) {
        CONTEXT("band " + std::to_string(band.i));
        for (int x : {0, 12, 24})
            CHECK_EQ(strip.bitmapPixel(x, BandRow(band.i)), band.colour);
        // Above the logo the screen shows the bitmap as it is.
        if (band.i < 80)
            CHECK_EQ(ScreenPixel(f.c.Pic, POINT{12, BandRow(band.i)}), band.colour);
    }
    int rowsNotOneOne = 0;  // red and green are 1 on every row
    for (int y = 0; y < STRIP_HEIGHT; ++y) {
        const COLORREF pixel = strip.bitmapPixel(0, y);
        rowsNotOneOne += GetRValue(pixel) != 1 || GetGValue(pixel) != 1;
    }
    CHECK_EQ(rowsNotOneOne, 0);
    CHECK_EQ(strip.bitmapPixel(24, 342), RGB(1, 1, 254));  // the bands reach the bottom
}

TEST_CASE(logo_shows_its_white_letters_over_the_bands)
{
    MainWindowFixture f;
    // Its box in the strip; black is transparent.
    const Box logo = Pixels(FormRow(MAIN_FORM, "imgLogo").box);
    int white = 0, bands = 0;
    for (int y = logo.top; y < logo.top + logo.height; ++y)
        for (int x = logo.left; x < logo.left + logo.width; ++x) {
            const COLORREF shown = ScreenPixel(f.c.Pic, POINT{x, y});
            if (shown == RGB(255, 255, 255))
                ++white;
            else if (shown == f.window.strip().bitmapPixel(x, y))
                ++bands;
        }
    CHECK(white > 100);
    CHECK(bands > logo.width * logo.height / 2);
    CHECK_EQ(white + bands, logo.width * logo.height);
    CHECK_EQ(ScreenPixel(f.c.Pic, POINT{1, 300}), f.window.strip().bitmapPixel(1, 300));
}

// A shortcut set to "maximised" starts the window at its one size, strip painted.
TEST_CASE(a_maximised_start_opens_at_the_one_size)
{
    frmMain window{RecordShellExecute};
    window.show(SW_SHOWMAXIMIZED);
    CHECK(WaitFor([&] { return IsWindowVisible(window.hwnd()) != FALSE; }));
    Settle();
    CHECK(!IsZoomed(window.hwnd()));
    const SIZE client = ClientSize(window.hwnd());
    CHECK_EQ(client.cx, ClientPixels(MAIN_FORM).cx);
    CHECK_EQ(window.strip().paintings(), 1);
    ShowWindow(window.hwnd(), SW_MAXIMIZE);  // another program asking
    Settle();
    CHECK(!IsZoomed(window.hwnd()));
    CHECK_EQ(ClientSize(window.hwnd()).cx, ClientPixels(MAIN_FORM).cx);
    DestroyWindow(window.hwnd());
    Settle();
}

TEST_CASE(strip_is_painted_on_first_show_and_on_restore_only)
{
    MainWindowFixture f;
    const StripPane& strip = f.window.strip();
    CHECK_EQ(strip.paintings(), 1);

    // Repainting the window, or covering and uncovering it, copies the kept bitmap.
    RedrawWindow(f.hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT frame;
    GetWindowRect(f.hwnd(), &frame);
    HWND cover =
        CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, frame.left, frame.top,
                        200, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    Settle();
    DestroyWindow(cover);
    Settle();
    CHECK_EQ(strip.paintings(), 1);
    CHECK_EQ(ScreenPixel(f.c.Pic, POINT{12, BandRow(2)}), RGB(1, 1, 3));

    SendMessageW(f.hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    CHECK(WaitFor([&] { return IsIconic(f.hwnd()) != FALSE; }));
    CHECK_EQ(strip.paintings(), 1);
    SendMessageW(f.hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    CHECK(WaitFor([&] { return !IsIconic(f.hwnd()); }));
    Settle();
    CHECK_EQ(strip.paintings(), 2);
    RECT after;
    GetWindowRect(f.hwnd(), &after);
    CHECK(EqualRect(&frame, &after));
    CHECK_EQ(ClientSize(f.hwnd()).cy, ClientPixels(MAIN_FORM).cy);
    CHECK_EQ(BoxIn(f.c.lstSmileys, f.hwnd()), Pixels(FormRow(MAIN_FORM, "lstSmileys").box));
    CHECK_EQ(strip.bitmapPixel(12, BandRow(65)), RGB(1, 1, 128));
    CHECK_EQ(ScreenPixel(f.c.Pic, POINT{12, BandRow(65)}), RGB(1, 1, 128));
}
