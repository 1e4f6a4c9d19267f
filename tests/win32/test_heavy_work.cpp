// SPDX-License-Identifier: MIT
// The window under the heaviest work a user can give it: a search that lists
// every entry, and a search box given a megabyte of pasted text.
#include <cstdio>
#include <cstring>
#include <string>

#include "main_window_fixture.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

// Counts what lstSmileys is asked to draw.
struct DrawCount {
    static inline int paints = 0, erases = 0;
    static inline WNDPROC original = nullptr;

    static LRESULT CALLBACK Proc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++paints;
        else if (message == WM_ERASEBKGND)
            ++erases;
        return CallWindowProcW(original, list, message, wParam, lParam);
    }
};

double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

int Rows(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

void PutOnClipboard(HWND owner, const std::u16string& text)
{
    REQUIRE(OpenClipboard(owner));
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    REQUIRE(memory);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    REQUIRE(SetClipboardData(CF_UNICODETEXT, memory));
    CloseClipboard();
}

}  // namespace

// The list is drawn once for a fill, not once for each row it gets: listing
// all 516 rows takes about as long as listing a few.
TEST_CASE(a_search_lists_its_rows_with_one_redraw)
{
    MainWindowFixture f;
    const HWND list = f.c.lstSmileys;
    DrawCount::original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DrawCount::Proc)));
    struct Row {
        const char* name;
        std::u16string_view text;
        int hits;
    };
    const Row rows[] = {{"smile", u":-)", 71}, {"everything", u"", 516}, {"again", u"", 516}};
    for (const Row& row : rows) {
        CONTEXT(row.name);
        Click(f.link(12));  // 6 rows, so that each search changes the list
        Click(f.c.txtFind);
        Press(VK_END);
        Press(VK_HOME, {VK_SHIFT});
        Press(VK_DELETE);
        Type(row.text);
        REQUIRE(Rows(list) == 6);
        DrawCount::paints = DrawCount::erases = 0;

        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        Input().key(VK_RETURN, true).key(VK_RETURN, false).send();
        // Keystroke to the last row present and drawn.
        CHECK(WaitFor(
            [&] { return Rows(list) == row.hits && !GetUpdateRect(list, nullptr, FALSE); }, 10000));
        const double took = MillisecondsSince(start);
        std::printf("listed %d rows in %.1f ms (%d paints, %d erases)\n", row.hits, took,
                    DrawCount::paints, DrawCount::erases);
        CHECK(DrawCount::paints >= 1 && DrawCount::paints <= 2);
        CHECK(DrawCount::erases <= 2);
        // A redraw for each row took seconds; one redraw takes milliseconds.
        CHECK(took < 100);
        if (row.hits == 516)
            CHECK_EQ(f.window.rowText(ResultList::Smileys, 515),
                     f.window.catalog().arrEmoticons[515]);
    }
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DrawCount::original));
}

// No entry's key or description comes near the system's own limit of a text
// box, so a longer paste is cut there and the search still finds nothing.
TEST_CASE(a_pasted_megabyte_is_cut_to_the_box_limit)
{
    MainWindowFixture f;
    const HWND box = f.c.txtFind;
    PutOnClipboard(f.hwnd(), std::u16string(1 << 20, u'ж'));
    Click(box);
    Press('V', {VK_CONTROL});
    CHECK_EQ(static_cast<int>(GetWindowTextLengthW(box)), 32767);
    CHECK_EQ(static_cast<int>(SendMessageW(box, EM_GETLIMITTEXT, 0, 0)), 32767);

    Press(VK_RETURN);
    CHECK_EQ(Rows(f.c.lstSmileys), 0);
    CHECK_EQ(Text(f.c.lblCountFound), u"Найдено 0 смайликов");

    // A key typed at the end of the box shows at once.
    Press(VK_END);
    Press(VK_BACK);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    Input().character(u'z', true).character(u'z', false).send();
    CHECK(WaitFor([&] { return Text(box).back() == u'z' && !GetUpdateRect(box, nullptr, FALSE); }));
    const double took = MillisecondsSince(start);
    std::printf("a key typed at the end of 32767 characters showed in %.1f ms\n", took);
    CHECK(took < 50);
}
