// SPDX-License-Identifier: MIT
// Browsing, search and selection driven through the real controls: clicks on
// the links and the list, typing, Enter, Tab and the access keys.
#include "form_check.h"
#include "main_window_fixture.h"
#include "ui/common/win32/static_label.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

// Drives the main window through its links, list, search box, check boxes and keys, and compares
// rows, texts, colours and focus with what is expected. Each case builds its own
// MainWindowFixture, so it starts with a fresh window and the focus in txtFind; within a case the
// steps build on each other. The helpers here read the controls directly or ask the window for a
// row's text. The expected counts, such as 71 hits or 516 rows, come from the catalog's contents
// and change with it.
const COLORREF BLUE = Rgb(LINK_BLUE);
const COLORREF MAGENTA = Rgb(LINK_MAGENTA);
const COLORREF RED = Rgb(LINK_RED);

// Each link's colour as the window holds it and as the screen shows it; the
// screen part only for the links that should stand out.
void CheckLinkColours(const MainWindowFixture& f, int marked, COLORREF mark)
{
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        CONTEXT("link " + std::to_string(k));
        // A `marked` of -1 matches no link, so every link is then expected to be blue.
        const COLORREF expected = k == marked ? mark : BLUE;
        // A label that reports no colour becomes CLR_INVALID, which fails the comparison instead
        // of passing unnoticed.
        CHECK_EQ(LabelColour(f.link(k)).value_or(CLR_INVALID), expected);
        // Link 0 speaks for the unmarked links on the screen; when it is the marked one, only it
        // is looked at.
        if (k == marked || k == 0)
            CHECK(ShowsColour(f.link(k), expected));
    }
}

int Rows(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

// The key alone does not identify a row: "+-:-)" is listed under two categories. Returns -1 when
// no row has both texts.
int RowOf(const MainWindowFixture& f, std::u16string_view key, std::u16string_view category)
{
    for (std::int16_t r = 0; r < f.window.rowCount(ResultList::Smileys); ++r)
        if (f.window.rowText(ResultList::Smileys, r) == key &&
            f.window.rowText(ResultList::Categories, r) == category)
            return r;
    return -1;
}

void SetTicked(HWND checkBox, bool ticked)
{
    // Clicks only when the state differs, since a click toggles. The click can also take the focus
    // to the check box, so callers must not count on the focus staying put.
    if ((SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED) != ticked)
        Click(checkBox, POINT{6, 8});
    REQUIRE((SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED) == ticked);
}

bool HasScrollBar(HWND list)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(list, OBJID_VSCROLL, &info);
    // The first state entry describes the scroll bar as a whole; the later ones describe its
    // arrows, shaft and thumb.
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

}  // namespace

TEST_CASE(search_lists_the_hits_and_writes_the_count_line)
{
    MainWindowFixture f;
    struct Row {
        const char* name;
        std::u16string_view text;
        bool descrs, matchCase;
        int hits;
        std::u16string_view countLine;
    };
    // Pairs of rows isolate one option each. ":-p" has 2 hits in any case and none with the case
    // matched, and "улыб" falls from 23 to 18. The same word without descriptions finds nothing,
    // so all its hits come from descriptions. Empty text lists all 516 rows. The counts also
    // exercise the Russian endings: 71 takes the singular, 2 and 23 the form for two to four, 0,
    // 18 and 516 the plural.
    const Row rows[] = {
        {"smile", u":-)", true, false, 71, u"Найден 71 смайлик"},
        {"smile, keys only", u":-)", false, false, 71, u"Найден 71 смайлик"},
        {"tongue any case", u":-p", false, false, 2, u"Найдено 2 смайлика"},
        {"tongue match case", u":-p", false, true, 0, u"Найдено 0 смайликов"},
        {"word any case", u"улыб", true, false, 23, u"Найдено 23 смайлика"},
        {"word match case", u"улыб", true, true, 18, u"Найдено 18 смайликов"},
        {"word, keys only", u"улыб", false, false, 0, u"Найдено 0 смайликов"},
        {"empty", u"", false, true, 516, u"Найдено 516 смайликов"},
    };
    for (const Row& row : rows) {
        CONTEXT(row.name);
        // All rows run in the same window, so both boxes are set each time and nothing is left
        // over from the row before.
        SetTicked(f.c.chkSearchDescrs, row.descrs);
        SetTicked(f.c.chkMatchCase, row.matchCase);
        f.search(row.text);
        CHECK_EQ(Text(f.c.txtFind), std::u16string(row.text));
        // A search fills three lists side by side; equal counts show that a row number means the
        // same hit in each.
        CHECK_EQ(Rows(f.c.lstSmileys), row.hits);
        CHECK_EQ(Rows(f.c.lstDescrs), row.hits);
        CHECK_EQ(Rows(f.c.lstCategories), row.hits);
        CHECK_EQ(Text(f.c.lblCountFound), std::u16string(row.countLine));
    }
    f.search(u":-)");
    CHECK_EQ(f.window.rowText(ResultList::Smileys, 0), u":-)");
    CHECK_EQ(f.window.rowText(ResultList::Categories, 0), u"Основные");
    CHECK(RowOf(f, u"+-:-)", u"С дополнительными символами") >= 0);
    CHECK(RowOf(f, u"+-:-)", u"Люди и профессии") >= 0);
    // Reads the screen as well, since the control could hold the right text without drawing it.
    CHECK(ShowsColour(f.c.lblCountFound, GetSysColor(COLOR_BTNTEXT)));
}

TEST_CASE(list_shows_a_scroll_bar_when_its_rows_do_not_fit)
{
    MainWindowFixture f;
    // The list is still empty here, before any link or search.
    CHECK(!HasScrollBar(f.c.lstSmileys));
    Click(f.link(12));  // 6 rows fit
    CHECK_EQ(Rows(f.c.lstSmileys), 6);
    CHECK(!HasScrollBar(f.c.lstSmileys));
    Click(f.link(14));
    CHECK_EQ(Rows(f.c.lstSmileys), 68);
    CHECK(HasScrollBar(f.c.lstSmileys));
}

TEST_CASE(link_click_lists_its_category_and_marks_the_link_magenta)
{
    MainWindowFixture f;
    const Catalog& catalog = f.window.catalog();
    Click(f.link(0));
    REQUIRE(Rows(f.c.lstSmileys) == 7);
    for (std::int16_t r = 0; r < 7; ++r) {
        // Link 0 is the first category, so its row r is catalog entry r.
        CHECK_EQ(f.window.rowText(ResultList::Smileys, r), catalog.arrEmoticons[r]);
        CHECK_EQ(f.window.rowText(ResultList::Descrs, r), catalog.arrDescrs[r]);
    }
    // The category list is filled only for search hits; browsing leaves it empty.
    CHECK_EQ(Rows(f.c.lstCategories), 0);
    CHECK_EQ(f.window.selectedRow(), -1);
    CheckLinkColours(f, 0, MAGENTA);

    // A pick in a browsed category shows its description, lines kept, and
    // leaves the links as they are.
    f.clickRow(4);
    CHECK_EQ(Text(f.c.lblStatus), u"Угрожающая, резкая, ехидная улыбка\r\nСарказм");
    CHECK(ShowsColour(f.c.lblStatus, GetSysColor(COLOR_BTNTEXT)));
    bool secondLine = false;
    // Rows 14 to 25 of the label lie below its first line, so a text-coloured pixel there shows
    // that the line break was drawn and not merely stored.
    for (int x = 0; x < 100 && !secondLine; ++x)
        for (int y = 14; y < 26 && !secondLine; ++y)
            secondLine = ScreenPixel(f.c.lblStatus, POINT{x, y}) == GetSysColor(COLOR_BTNTEXT);
    CHECK(secondLine);
    CheckLinkColours(f, 0, MAGENTA);

    Click(f.link(14));
    CHECK_EQ(Rows(f.c.lstSmileys), 68);
    // Row 67 is the last of the 68, and entry 515 the last of the 516 in the catalog.
    CHECK_EQ(f.window.rowText(ResultList::Smileys, 67), catalog.arrEmoticons[515]);
    CHECK_EQ(Text(f.c.lblStatus), u"");
    CheckLinkColours(f, 14, MAGENTA);

    // The same link again: the same rows, nothing selected.
    f.clickRow(3);
    Click(f.link(14));
    CHECK_EQ(Rows(f.c.lstSmileys), 68);
    CHECK_EQ(f.window.selectedRow(), -1);
    CHECK_EQ(Text(f.c.lblStatus), u"");
}

TEST_CASE(click_beside_a_link_or_between_links_does_nothing)
{
    MainWindowFixture f;
    const RECT link0 = RectIn(f.link(0), f.c.picLeftPane);
    const RECT link1 = RectIn(f.link(1), f.c.picLeftPane);
    REQUIRE(link1.top > link0.bottom);  // a pixel row between them
    Click(f.c.picLeftPane, POINT{link0.right + 3, (link0.top + link0.bottom) / 2});
    // A rectangle's bottom is one past its last pixel row, so this point lies in the gap that the
    // REQUIRE above ensures.
    Click(f.c.picLeftPane, POINT{link0.left + 10, link0.bottom});
    CHECK_EQ(Rows(f.c.lstSmileys), 0);
    CheckLinkColours(f, -1, BLUE);
    // The control for the two misses: the same kind of click, 2 pixels inside the right edge, does
    // list the 7 rows.
    Click(f.c.picLeftPane, POINT{link0.right - 2, (link0.top + link0.bottom) / 2});
    CHECK_EQ(Rows(f.c.lstSmileys), 7);
}

TEST_CASE(pick_among_hits_shows_its_description_and_marks_its_category_red)
{
    MainWindowFixture f;
    f.search(u":-)");
    const int pope = RowOf(f, u"+-:-)", u"С дополнительными символами");
    const int priest = RowOf(f, u"+-:-)", u"Люди и профессии");
    // The case picks both rows by position later, so it stops here if either is absent or their
    // order is reversed.
    REQUIRE(pope >= 0 && priest > pope);
    CheckLinkColours(f, -1, BLUE);

    f.clickRow(pope);
    CHECK_EQ(f.window.selectedRow(), pope);
    CHECK_EQ(Text(f.c.lblStatus), u"Римский папа");
    CheckLinkColours(f, 5, RED);

    f.clickRow(priest);
    CHECK_EQ(Text(f.c.lblStatus), u"Священик");
    // This also checks that link 5 went back to blue, as the helper goes over all links.
    CheckLinkColours(f, 10, RED);

    // Moving the selection with the keyboard picks too.
    Press(VK_UP);
    const auto row = static_cast<std::int16_t>(priest - 1);
    CHECK_EQ(f.window.selectedRow(), row);
    CHECK_EQ(Text(f.c.lblStatus), f.window.rowText(ResultList::Descrs, row));
    // The neighbouring row's category is not fixed here, so the expected link is worked out from
    // the row's own category text.
    const auto category = CategoryIndexOf(f.window.rowText(ResultList::Categories, row));
    REQUIRE(category.has_value());
    CheckLinkColours(f, *category, RED);

    // A new search turns the red link blue and keeps the description.
    const std::u16string shown = Text(f.c.lblStatus);
    f.search(u"улыб");
    CheckLinkColours(f, -1, BLUE);
    CHECK_EQ(Text(f.c.lblStatus), shown);
    // A link click after a search: only that link marked, lines emptied.
    f.clickRow(0);
    Click(f.link(6));
    CheckLinkColours(f, 6, MAGENTA);
    CHECK_EQ(Rows(f.c.lstCategories), 0);
    CHECK_EQ(Text(f.c.lblStatus), u"");
    CHECK_EQ(Text(f.c.lblCountFound), u"");
}

TEST_CASE(tab_visits_the_focus_stops_in_order_both_ways)
{
    MainWindowFixture f;
    const auto& c = f.c;
    // The order matters: the loops below compare the focus with this array by index.
    const HWND stops[] = {c.txtFind,    c.chkSearchDescrs, c.chkMatchCase,
                          c.cmdFind,    c.lstSmileys,      c.picLeftPane,
                          c.picTopPane, c.picPaneBottom,   c.Pic};
    CHECK(GetFocus() == c.txtFind);
    for (int i = 1; i <= 9; ++i) {
        CONTEXT("Tab " + std::to_string(i));
        Press(VK_TAB);
        // The ninth Tab gives index 9 % 9 = 0, so it must wrap round to txtFind.
        CHECK(GetFocus() == stops[i % 9]);
    }
    // Starts from txtFind, so the first Shift+Tab wraps back to Pic and the last one returns to
    // txtFind.
    for (int i = 8; i >= 0; --i) {
        CONTEXT("Shift+Tab to " + std::to_string(i));
        Press(VK_TAB, {VK_SHIFT});
        CHECK(GetFocus() == stops[i]);
    }
}

TEST_CASE(arrow_keys_never_put_the_focus_on_a_label)
{
    MainWindowFixture f;
    const auto& c = f.c;
    // txtFind and lstSmileys are left out, as they use the arrow keys themselves.
    const HWND stops[] = {c.chkSearchDescrs, c.chkMatchCase,  c.cmdFind, c.picLeftPane,
                          c.picTopPane,      c.picPaneBottom, c.Pic};
    for (HWND stop : stops) {
        for (WORD arrow : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) {
            // The focus is set again for every arrow, so one failure does not upset the checks
            // after it.
            SetFocus(stop);
            Settle();
            CONTEXT(std::to_string(GetDlgCtrlID(stop)) + " arrow " + std::to_string(arrow));
            Press(arrow);
            CHECK(GetFocus() == stop);
        }
    }
    // The list still moves its pick with them.
    f.search(u":-)");
    SetFocus(c.lstSmileys);
    Press(VK_DOWN);
    Press(VK_DOWN);
    CHECK(GetFocus() == c.lstSmileys);
    // Nothing is picked after a search, so the first Down picks row 0 and the second row 1.
    CHECK_EQ(f.window.selectedRow(), std::int16_t(1));
}

TEST_CASE(enter_searches_from_every_focus_stop)
{
    MainWindowFixture f;
    const auto& c = f.c;
    Type(u":-)");
    const HWND stops[] = {c.txtFind,    c.chkSearchDescrs, c.chkMatchCase,
                          c.cmdFind,    c.lstSmileys,      c.picLeftPane,
                          c.picTopPane, c.picPaneBottom,   c.Pic};
    for (int i = 0; i < 9; ++i) {
        const HWND stop = stops[i];
        CONTEXT(
            Printable(Text(stop)) + " " +
            Printable(std::u16string(reinterpret_cast<const char16_t*>(ClassName(stop).c_str()))));
        // Holds only because each round ends with a Tab to the next stop, in the same order as the
        // array.
        REQUIRE(GetFocus() == stop);
        Click(f.link(i % 2));  // empties the count line
        REQUIRE(Text(c.lblCountFound).empty());
        Press(VK_RETURN);
        CHECK_EQ(Text(c.lblCountFound), u"Найден 71 смайлик");
        // Neither the click on the link nor Enter may take the focus away from the stop.
        CHECK(GetFocus() == stop);
        // Enter on a check box must search and not toggle it: both boxes keep the state they start
        // in.
        CHECK_EQ(SendMessageW(c.chkSearchDescrs, BM_GETCHECK, 0, 0), BST_CHECKED);
        CHECK_EQ(SendMessageW(c.chkMatchCase, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        Press(VK_TAB);
    }
    // Esc does nothing: the window has no cancel button.
    Press(VK_ESCAPE);
    CHECK(IsWindowVisible(f.hwnd()));
    CHECK_EQ(Text(c.lblCountFound), u"Найден 71 смайлик");
}

TEST_CASE(access_keys_reach_the_search_box_and_the_check_boxes)
{
    MainWindowFixture f;
    const auto& c = f.c;
    // Wine matches a Cyrillic access key only in the case of the caption's
    // letter (Windows in either case), so each is given in its caption's case.
    Press(VK_TAB);
    Press(VK_TAB);
    Press(VK_TAB);
    Press(VK_TAB);
    REQUIRE(GetFocus() == c.lstSmileys);
    AccessKey(u'Н');
    CHECK(GetFocus() == c.txtFind);

    // An access key both focuses its check box and toggles it. The description box starts ticked,
    // so the first press clears it and the second ticks it again; the case box goes the other way.
    AccessKey(u'о');
    CHECK(GetFocus() == c.chkSearchDescrs);
    CHECK_EQ(SendMessageW(c.chkSearchDescrs, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    AccessKey(u'У');
    CHECK(GetFocus() == c.chkMatchCase);
    CHECK_EQ(SendMessageW(c.chkMatchCase, BM_GETCHECK, 0, 0), BST_CHECKED);
    AccessKey(u'о');
    CHECK_EQ(SendMessageW(c.chkSearchDescrs, BM_GETCHECK, 0, 0), BST_CHECKED);
    AccessKey(u'У');
    CHECK_EQ(SendMessageW(c.chkMatchCase, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    CHECK(Text(c.lblCountFound).empty());  // no access key searched
}
