// SPDX-License-Identifier: MIT
// The real main window, shown and active with the focus in txtFind, its
// dialogs' links going to the recorder instead of the shell.
#pragma once

#include "check.h"
#include "driver.h"
#include "ui/main/win32/frmMain.h"

namespace grinmark::test {

struct MainWindowFixture {
    frmMain window{RecordShellExecute};
    const frmMain::Controls& c = window.controls();

    MainWindowFixture()
    {
        window.show();
        REQUIRE(WaitFor(
            [&] { return GetForegroundWindow() == window.hwnd() && GetFocus() == c.txtFind; }));
    }
    ~MainWindowFixture()
    {
        DestroyWindow(window.hwnd());
        Settle();
    }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    HWND hwnd() const { return window.hwnd(); }
    HWND link(int k) const { return c.lblCategories.at(static_cast<std::size_t>(k)); }

    // Clicks on row `row` of lstSmileys, scrolled into view first.
    void clickRow(int row) const
    {
        SendMessageW(c.lstSmileys, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
        RECT item;
        SendMessageW(c.lstSmileys, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        Click(c.lstSmileys, POINT{item.left + 4, (item.top + item.bottom) / 2});
    }

    void search(std::u16string_view text) const
    {
        Click(c.txtFind);
        Press(VK_END);
        Press(VK_HOME, {VK_SHIFT});
        Press(VK_DELETE);
        Type(text);
        Press(VK_RETURN);
    }
};

}  // namespace grinmark::test
