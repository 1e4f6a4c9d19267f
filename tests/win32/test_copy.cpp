// SPDX-License-Identifier: MIT
// Copying from the emoticon list: Ctrl+C, Ctrl+Insert and the context menu
// (right click, Shift+F10, the menu key) put the emoticon or its description
// on the clipboard exactly as the catalog holds them; a short note by the row
// confirms it, and nothing else of the window changes.
#include "main_window_fixture.h"
#include "tests/filled_catalog.h"
// After windows.h, which it needs.
#include <commctrl.h>

#include "ui/common/win32/static_label.h"
#include "ui/common/win32/wide_text.h"
#include "ui/main/copy_texts.h"
#include "ui/main/win32/copy_menu.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

// Gives a marker text instead of failing: "(clipboard busy)" when the clipboard cannot be opened,
// "(no text)" when it holds no Unicode text. A comparison with the expected text then fails with a
// readable value.
std::u16string ClipboardText()
{
    std::u16string text = u"(no text)";
    if (!OpenClipboard(nullptr))
        return u"(clipboard busy)";
    // The handle stays the clipboard's property: it is locked and unlocked here but not freed, and
    // the text is copied out before CloseClipboard.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void PutOnClipboard(std::u16string_view text)
{
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard wants movable memory and a closing null, hence the extra unit: "abc" takes 4
    // units, 8 bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* units = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = u'\0';
    GlobalUnlock(memory);
    // From here the system owns the memory, so there is no GlobalFree.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Put on the clipboard ahead of each copy, so that a copy that did nothing leaves this text and
// not the result of an earlier run.
constexpr std::u16string_view BEFORE = u"(what was there before)";

// Gives the lowest index whose emoticon and description satisfy `match`; the two arrays are
// parallel, one index serving both. There is no index for "not found": that case goes to Abort.
template <typename Match>
std::size_t FirstEntry(Match match)
{
    const Catalog& catalog = FilledCatalog();
    for (std::size_t i = 0; i < catalog.arrEmoticons.size(); ++i)
        if (match(catalog.arrEmoticons[i], catalog.arrDescrs[i]))
            return i;
    Abort(__FILE__, __LINE__, "no such entry");
}

std::size_t EntryWithKey(std::u16string_view key)
{
    return FirstEntry([&](const std::u16string& k, const std::u16string&) { return k == key; });
}

std::size_t CountOf(std::u16string_view text, std::u16string_view part)
{
    std::size_t count = 0;
    // The search moves on by one unit, so overlapping finds count too: "aa" is found twice in
    // "aaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The entries the copies are tried on: the plainest, the one everyone
// retypes, a key with "&", one with a blank, and one of five lines.
struct Entry {
    const char* name;
    std::size_t index;
};
// Searches the catalog anew at each call. The five-line entry has to stay last, because the
// context menu test takes it with back().
std::vector<Entry> Entries()
{
    return {
        {"smile", EntryWithKey(u":-)")},
        {"E=mc2", EntryWithKey(u"(_E=mc2_)")},
        {"ampersand", FirstEntry([](const std::u16string& k, const std::u16string&) {
             return k.find(u'&') != k.npos;
         })},
        {"blank", FirstEntry([](const std::u16string& k, const std::u16string&) {
             return k.find(u' ') != k.npos;
         })},
        {"five lines", FirstEntry([](const std::u16string&, const std::u16string& d) {
             // Four line ends separate five lines.
             return CountOf(d, u"\r\n") == 4;
         })},
    };
}

// Browses the entry's category and picks its row with a click; gives the row.
int Pick(const MainWindowFixture& f, std::size_t entry)
{
    const Catalog& catalog = FilledCatalog();
    const auto category = CategoryIndexOf(catalog.arrCategories[entry]);
    REQUIRE(category.has_value());
    Click(f.link(*category));
    // The list shows one category, so the row is the number of earlier catalog entries of the same
    // category. With categories 0, 1, 0, 0 the entry at index 3 counts indexes 0 and 2 and gets
    // row 2.
    int row = 0;
    for (std::size_t i = 0; i < entry; ++i)
        row += catalog.arrCategories[i] == catalog.arrCategories[entry];
    // Checked before the click, so that a list in another order than the catalog stops the test
    // here and not as a puzzling wrong copy later.
    REQUIRE(f.window.rowText(ResultList::Smileys, static_cast<std::int16_t>(row)) ==
            catalog.arrEmoticons[entry]);
    f.clickRow(row);
    REQUIRE(f.window.selectedRow() == row);
    // The keys pressed afterwards go to the window with the focus, so the list must have it.
    REQUIRE(GetFocus() == f.c.lstSmileys);
    return row;
}

// Asks the tooltip control for the text of the tool registered under the list's handle and the id
// 1. Both must match the registration; otherwise the zeroed buffer gives an empty string.
std::u16string NoteText(HWND note, HWND list)
{
    wchar_t text[128] = {};
    TOOLINFOW tool{};
    // The version 2 size leaves out the structure's last member, which older common controls do
    // not accept.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = list;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(note, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
    return reinterpret_cast<const char16_t*>(text);
}

// What the user sees of the window, to be the same before and after a copy.
struct Look {
    std::u16string status, count;
    int selected, rows;
    std::array<COLORREF, CATEGORY_COUNT> links;
    HWND focus;
    // Compares member by member, so a member added to Look takes part in the comparison without
    // further code.
    friend bool operator==(const Look&, const Look&) = default;
};
Look LookOf(const MainWindowFixture& f)
{
    Look look{Text(f.c.lblStatus),
              Text(f.c.lblCountFound),
              f.window.selectedRow(),
              f.window.rowCount(ResultList::Smileys),
              {},
              GetFocus()};
    // A label that reports no colour is stored as CLR_INVALID, which still compares equal before
    // and after.
    for (int k = 0; k < CATEGORY_COUNT; ++k)
        look.links[static_cast<std::size_t>(k)] = LabelColour(f.link(k)).value_or(CLR_INVALID);
    return look;
}

// The note is up, says what was copied, and stands just below the row.
void CheckNote(const MainWindowFixture& f, int row, std::u16string_view text)
{
    HWND note = CopyNote(f.c.lstSmileys);
    REQUIRE(note);
    // Showing the note may need messages to be handled first, so it gets up to a second.
    CHECK(WaitFor([&] { return IsWindowVisible(note) != FALSE; }, 1000));
    CHECK_EQ(NoteText(note, f.c.lstSmileys), std::u16string(text));
    RECT item, shown;
    SendMessageW(f.c.lstSmileys, LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    // LB_GETITEMRECT answers in the list's client coordinates and GetWindowRect in screen
    // coordinates; both corners are mapped so that they can be compared.
    MapWindowPoints(f.c.lstSmileys, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
    GetWindowRect(note, &shown);
    // With the row's bottom at 200, a note top from 200 to 208 passes.
    CHECK(shown.top >= item.bottom && shown.top <= item.bottom + 8);
    CHECK(shown.left >= item.left && shown.left < item.right);
    CHECK(GetForegroundWindow() == f.hwnd());  // the note takes no activation
}

// False both when there is no note window and when it exists but is hidden.
bool NoteShown(const MainWindowFixture& f)
{
    HWND note = CopyNote(f.c.lstSmileys);
    return note && IsWindowVisible(note);
}

}  // namespace

TEST_CASE(ctrl_c_and_ctrl_insert_copy_the_picked_emoticon_exactly)
{
    MainWindowFixture f;
    const Catalog& catalog = FilledCatalog();
    for (const Entry& entry : Entries()) {
        for (const WORD key : {WORD('C'), WORD(VK_INSERT)}) {
            CONTEXT(std::string(entry.name) + (key == 'C' ? " Ctrl+C" : " Ctrl+Insert"));
            const int row = Pick(f, entry.index);
            // Picking comes first and the snapshot last, so that the comparison after the key
            // press covers the copy alone.
            PutOnClipboard(BEFORE);
            const Look before = LookOf(f);
            Press(key, {VK_CONTROL});
            CHECK_EQ(ClipboardText(), catalog.arrEmoticons[entry.index]);
            CHECK(LookOf(f) == before);
            CheckNote(f, row, COPIED_EMOTICON_TIP);
        }
    }
    // The note goes at the next key or click, or after a moment.
    Press(VK_DOWN);
    CHECK(!NoteShown(f));
    Press(VK_INSERT, {VK_CONTROL});
    CHECK(NoteShown(f));
    Click(f.link(2));
    CHECK(!NoteShown(f));
    // Picks a row in the newly browsed category, so that Ctrl+C has something to copy.
    f.clickRow(0);
    Press('C', {VK_CONTROL});
    CHECK(NoteShown(f));
    // No key or click is sent while waiting, so the note has to go by itself.
    CHECK(WaitFor([&] { return !NoteShown(f); }, 3000));
}

namespace {

// The order matters: the context menu test casts a number from 0 to 2 to this type and uses the
// same number for its array of names.
enum class Opener { RightClick, ShiftF10, MenuKey };

// Opens the list's context menu on `row` and chooses item `item` (1 or 2)
// with Down and Return, in one go: the menu's own loop reads the keys.
void CopyThroughMenu(const MainWindowFixture& f, int row, Opener opener, int item)
{
    Input in;
    if (opener == Opener::RightClick) {
        // Brings the row into view; the rectangle of a row scrolled out would lie outside the
        // list, and the click with it.
        SendMessageW(f.c.lstSmileys, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
        RECT r;
        SendMessageW(f.c.lstSmileys, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&r));
        // Six pixels in from the left edge and halfway down: a row from 40 to 56 is clicked at 48.
        in.mouse(f.c.lstSmileys, POINT{r.left + 6, (r.top + r.bottom) / 2},
                 MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
    } else if (opener == Opener::ShiftF10) {
        in.key(VK_SHIFT, true).key(VK_F10, true).key(VK_F10, false).key(VK_SHIFT, false);
    } else {
        in.key(VK_APPS, true).key(VK_APPS, false);
    }
    // A freshly opened menu has no item selected, so the first Down goes to item 1 and the second
    // to item 2.
    for (int i = 0; i < item; ++i)
        in.key(VK_DOWN, true).key(VK_DOWN, false);
    in.key(VK_RETURN, true).key(VK_RETURN, false).send();
    Settle();
}

}  // namespace

TEST_CASE(context_menu_copies_the_emoticon_or_its_description)
{
    MainWindowFixture f;
    const Catalog& catalog = FilledCatalog();
    const char* const openers[] = {"right click", "Shift+F10", "menu key"};
    // Counts runs across both loops, so the openers rotate: smile is copied by right click and its
    // description by Shift+F10, then the next emoticon by the menu key. Two items against three
    // openers means that six runs in a row cover all six pairs.
    int n = 0;
    for (const Entry& entry : Entries()) {
        for (int item : {1, 2}) {
            const auto opener = static_cast<Opener>(n++ % 3);
            CONTEXT(std::string(entry.name) + ", " + openers[static_cast<int>(opener)] +
                    (item == 1 ? ", emoticon" : ", description"));
            const int row = Pick(f, entry.index);
            if (opener == Opener::RightClick) {
                // The click lands on the row, picked or not: pick a neighbour first.
                f.clickRow(row == 0 ? 1 : row - 1);
            }
            PutOnClipboard(BEFORE);
            CopyThroughMenu(f, row, opener, item);
            // The row the menu acted on is the one picked; the copy changed nothing.
            CHECK_EQ(f.window.selectedRow(), row);
            // The status still shows the picked entry's description, whichever of the two texts
            // was copied.
            CHECK_EQ(Text(f.c.lblStatus), catalog.arrDescrs[entry.index]);
            CHECK(GetFocus() == f.c.lstSmileys);
            const std::u16string& expected =
                item == 1 ? catalog.arrEmoticons[entry.index] : catalog.arrDescrs[entry.index];
            CHECK_EQ(ClipboardText(), expected);
            CheckNote(f, row, item == 1 ? COPIED_EMOTICON_TIP : COPIED_DESCRIPTION_TIP);
        }
    }
    // Windows' line ends, as the catalog holds them.
    const std::size_t five = Entries().back().index;
    Pick(f, five);
    CopyThroughMenu(f, f.window.selectedRow(), Opener::ShiftF10, 2);
    // Equal counts show that each line feed has its carriage return; a bare line feed would raise
    // only the second count.
    CHECK_EQ(CountOf(ClipboardText(), u"\r\n"), 4u);
    CHECK_EQ(CountOf(ClipboardText(), u"\n"), 4u);
    CHECK(IsWindowVisible(f.hwnd()));
    // F10 without Shift activates the menu bar, so its first item must not be left highlighted.
    CHECK(!(GetMenuState(GetMenu(f.hwnd()), 0, MF_BYPOSITION) & MF_HILITE));
}

namespace {

struct PopupSeen {
    int items = 0;
    std::u16string captions[2];
    UINT states[2] = {};
};
// A timer callback receives no pointer of the caller's, so what it sees is passed back through
// this global.
PopupSeen g_popup;

// Runs from inside the open menu's own message loop, while OpenAndLook is still waiting for that
// menu to end. It reads the items and then closes the menu without choosing.
void CALLBACK LookAtThePopup(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer repeats until it is killed; one look is enough.
    KillTimer(nullptr, timer);
    // "#32768" is the window class of popup menus. Several such windows can exist, so the hidden
    // ones are passed over.
    for (HWND w = FindWindowW(L"#32768", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
        if (!IsWindowVisible(w))
            continue;
        HMENU menu = reinterpret_cast<HMENU>(SendMessageW(w, MN_GETHMENU, 0, 0));
        g_popup.items = GetMenuItemCount(menu);
        for (UINT i = 0; i < 2; ++i) {
            wchar_t text[64] = {};
            GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
            g_popup.captions[i] = reinterpret_cast<const char16_t*>(text);
            g_popup.states[i] = GetMenuState(menu, i, MF_BYPOSITION);
        }
    }
    // Done even when no popup was found, since a menu left open would keep the thread in its loop.
    EndMenu();
}

PopupSeen OpenAndLook(WORD key, std::initializer_list<WORD> modifiers)
{
    // Cleared first, so that a menu that did not open shows as 0 items and not as the previous
    // look.
    g_popup = {};
    // Set before the key press: once the menu is open, its loop holds the thread. With no window
    // given, the system chooses the timer's id and hands it to the callback.
    SetTimer(nullptr, 0, 400, LookAtThePopup);
    Press(key, modifiers);
    Settle();
    return g_popup;
}

}  // namespace

TEST_CASE(context_menu_offers_both_copies_and_greys_them_without_a_pick)
{
    MainWindowFixture f;
    Click(f.link(0));
    // Focus is set directly, because a click in the list would pick a row.
    SetFocus(f.c.lstSmileys);
    Settle();
    REQUIRE(f.window.selectedRow() == -1);
    PutOnClipboard(BEFORE);
    Press('C', {VK_CONTROL});
    CHECK_EQ(ClipboardText(), std::u16string(BEFORE));
    CHECK(!NoteShown(f));

    for (bool picked : {false, true}) {
        CONTEXT(picked ? "picked" : "nothing picked");
        if (picked)
            f.clickRow(2);
        const PopupSeen seen = OpenAndLook(VK_F10, {VK_SHIFT});
        CHECK_EQ(seen.items, 2);
        CHECK_EQ(seen.captions[0], std::u16string(COPY_EMOTICON_CAPTION));
        CHECK_EQ(seen.captions[1], std::u16string(COPY_DESCRIPTION_CAPTION));
        // Both items must be grey without a pick and neither with one.
        for (UINT state : seen.states)
            CHECK_EQ((state & MF_GRAYED) != 0, !picked);
    }
    // Looking at the menu without choosing an item copies nothing, even with a row picked.
    CHECK_EQ(ClipboardText(), std::u16string(BEFORE));
    // Row 2 of the first category is taken as catalog index 2, so this relies on the catalog
    // beginning with three entries of that category.
    CHECK_EQ(Text(f.c.lblStatus), FilledCatalog().arrDescrs[2]);
}
