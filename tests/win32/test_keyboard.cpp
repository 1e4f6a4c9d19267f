// SPDX-License-Identifier: MIT
// The keyboard where the mouse used to be needed: the category links from the
// left pane (a focus mark moved by Up, Down, Home and End, Space browsing the
// marked link), and the menu opened by F10 or a tap of Alt, whose Return never
// reaches the search.
#include "main_window_fixture.h"
#include "ui/common/win32/static_label.h"
#include "ui/main/win32/left_pane_keys.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF MAGENTA = RGB(255, 0, 255);

// Pixels of the pane beside link k, left and right of it, that are not the
// pane's own colour: the dotted sides of the focus mark.
int MarkPixelsBeside(const MainWindowFixture& f, int k)
{
    const RECT link = RectIn(f.link(k), f.c.picLeftPane);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    int marked = 0;
    for (int y = link.top; y < link.bottom; ++y)
        for (LONG x : {link.left - 1, link.right})
            marked += ScreenPixel(f.c.picLeftPane, POINT{x, y}) != face;
    return marked;
}

void CheckMarkOn(const MainWindowFixture& f, int marked)
{
    CHECK_EQ(MarkedLink(f.c.picLeftPane), marked);
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        CONTEXT("mark beside link " + std::to_string(k));
        if (k == marked)
            CHECK(MarkPixelsBeside(f, k) >= 8);
        else
            CHECK_EQ(MarkPixelsBeside(f, k), 0);
    }
}

int Rows(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

void TabTo(HWND stop)
{
    for (int i = 0; i < 9 && GetFocus() != stop; ++i)
        Press(VK_TAB);
    REQUIRE(GetFocus() == stop);
}

// The last focus event a screen reader would have heard of.
HWND g_focusEvent = nullptr;
void CALLBACK RecordFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                               DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        g_focusEvent = window;
}

}  // namespace

TEST_CASE(left_pane_arrows_home_and_end_move_the_mark_space_browses_it)
{
    MainWindowFixture f;
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordFocusEvent,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    // No mark while the focus is elsewhere.
    CHECK_EQ(MarkedLink(f.c.picLeftPane), 0);
    for (int k = 0; k < CATEGORY_COUNT; ++k)
        CHECK_EQ(MarkPixelsBeside(f, k), 0);

    TabTo(f.c.picLeftPane);
    CheckMarkOn(f, 0);
    CHECK(g_focusEvent == f.link(0));

    struct Step {
        const char* name;
        WORD key;
        int marked;
    };
    const Step steps[] = {
        {"Down", VK_DOWN, 1},        {"Down again", VK_DOWN, 2},          {"Up", VK_UP, 1},
        {"End", VK_END, 14},         {"Down at the end", VK_DOWN, 14},    {"Home", VK_HOME, 0},
        {"Up at the top", VK_UP, 0}, {"Right does nothing", VK_RIGHT, 0},
    };
    for (const Step& step : steps) {
        CONTEXT(step.name);
        Press(step.key);
        CHECK(GetFocus() == f.c.picLeftPane);
        CheckMarkOn(f, step.marked);
        CHECK_EQ(Rows(f.c.lstSmileys), 0);  // moving the mark browses nothing
        if (step.marked > 0)
            CHECK(g_focusEvent == f.link(step.marked));
    }

    // Space browses the marked link, as a click does.
    const Catalog& catalog = f.window.catalog();
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_SPACE);
    CHECK(GetFocus() == f.c.picLeftPane);
    CHECK_EQ(Rows(f.c.lstSmileys), 15);
    CHECK_EQ(f.window.rowText(ResultList::Smileys, 0), catalog.arrEmoticons[7 + 48 + 12]);
    CheckMarkOn(f, 3);
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        CONTEXT("link " + std::to_string(k));
        CHECK_EQ(LabelColour(f.link(k)).value_or(CLR_INVALID), k == 3 ? MAGENTA : BLUE);
    }
    CHECK(ShowsColour(f.link(3), MAGENTA));

    // Back in the pane, the mark is on the link last browsed, by Space or by click.
    Press(VK_DOWN);
    Press(VK_DOWN);
    CheckMarkOn(f, 5);
    Press(VK_TAB);
    for (int k = 0; k < CATEGORY_COUNT; ++k)
        CHECK_EQ(MarkPixelsBeside(f, k), 0);
    Press(VK_TAB, {VK_SHIFT});
    CheckMarkOn(f, 3);
    Press(VK_TAB);
    Click(f.link(9));
    CHECK_EQ(Rows(f.c.lstSmileys), 29);
    Press(VK_TAB, {VK_SHIFT});
    REQUIRE(GetFocus() == f.c.picLeftPane);
    CheckMarkOn(f, 9);
    CHECK(g_focusEvent == f.link(9));
    CHECK(ShowsColour(f.link(9), MAGENTA));
    Press(VK_UP);
    Press(VK_SPACE);
    CHECK_EQ(Rows(f.c.lstSmileys), 35);
    CHECK_EQ(LabelColour(f.link(8)).value_or(CLR_INVALID), MAGENTA);
    CHECK_EQ(LabelColour(f.link(9)).value_or(CLR_INVALID), BLUE);

    // Enter in the pane still searches.
    Press(VK_RETURN);
    CHECK_EQ(Rows(f.c.lstSmileys), 516);
    CHECK(GetFocus() == f.c.picLeftPane);
    UnhookWinEvent(hook);
}

namespace {

// What the menu showed while its own loop ran, looked at from a timer there.
struct MenuSeen {
    bool barHighlighted = false;
    HMENU popup = nullptr;
};
MenuSeen g_seen;
HMENU g_bar = nullptr;

void CALLBACK LookAtTheMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    g_seen.barHighlighted = (GetMenuState(g_bar, 0, MF_BYPOSITION) & MF_HILITE) != 0;
    for (HWND w = FindWindowW(L"#32768", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32768", nullptr))
        if (IsWindowVisible(w))
            g_seen.popup = reinterpret_cast<HMENU>(SendMessageW(w, MN_GETHMENU, 0, 0));
    EndMenu();
}

}  // namespace

TEST_CASE(f10_or_a_tap_of_alt_opens_the_menu_and_return_opens_its_items)
{
    MainWindowFixture f;
    const auto& c = f.c;
    g_bar = GetMenu(f.hwnd());
    struct Row {
        const char* name;
        HWND stop;
        WORD opener;
        bool returnAfter;
        bool popupShown;
    };
    const Row rows[] = {
        {"F10 highlights the bar", c.txtFind, VK_F10, false, false},
        {"Alt highlights the bar", c.txtFind, VK_MENU, false, false},
        {"F10, Return opens the popup", c.txtFind, VK_F10, true, true},
        {"Alt, Return opens the popup", c.txtFind, VK_MENU, true, true},
        {"Alt, Return from the left pane", c.picLeftPane, VK_MENU, true, true},
        {"F10, Return from the list", c.lstSmileys, VK_F10, true, true},
        {"Alt, Return from cmdFind", c.cmdFind, VK_MENU, true, true},
    };
    for (const Row& row : rows) {
        CONTEXT(row.name);
        TabTo(row.stop);
        g_seen = {};
        SetTimer(nullptr, 0, 400, LookAtTheMenu);
        Input in;
        in.key(row.opener, true).key(row.opener, false);
        if (row.returnAfter)
            in.key(VK_RETURN, true).key(VK_RETURN, false);
        in.send();
        Settle();
        CHECK(g_seen.barHighlighted);
        CHECK(g_seen.popup == (row.popupShown ? c.mnuHelp : nullptr));
        Settle();
        CHECK_EQ(Rows(c.lstSmileys), 0);  // no search of the empty text
        CHECK(Text(c.lblCountFound).empty());
        CHECK(GetFocus() == row.stop);
    }
}

TEST_CASE(return_on_a_menu_item_opens_its_dialog_and_searches_nothing)
{
    struct Row {
        const char* name;
        WORD opener;
        int downs;
        bool about;
    };
    const Row rows[] = {
        {"F10, Return, Return", VK_F10, 0, false},
        {"Alt, Return, Down, Return", VK_MENU, 1, true},
    };
    for (const Row& row : rows) {
        CONTEXT(row.name);
        MainWindowFixture f;
        Input in;
        in.key(row.opener, true).key(row.opener, false);
        in.key(VK_RETURN, true).key(VK_RETURN, false);
        for (int i = 0; i < row.downs; ++i)
            in.key(VK_DOWN, true).key(VK_DOWN, false);
        in.key(VK_RETURN, true).key(VK_RETURN, false);
        in.send();
        const DialogOpeners& dialogs = f.window.dialogs();
        CHECK(WaitFor([&] { return (row.about ? dialogs.about() : dialogs.others()) != nullptr; }));
        CHECK((row.about ? dialogs.others() : dialogs.about()) == nullptr);
        Settle();
        CHECK_EQ(Rows(f.c.lstSmileys), 0);
        CHECK(Text(f.c.lblCountFound).empty());
    }
}
