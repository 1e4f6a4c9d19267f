// SPDX-License-Identifier: MIT
#include "copy_menu.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "ui/common/win32/clipboard.h"
#include "ui/common/win32/wide_text.h"
#include "ui/main/copy_texts.h"

namespace grinmark {
namespace {

// Lets a list box copy its picked row's text or description, from a context menu or by keyboard,
// and confirms the copy with a tooltip near the row. AddCopyMenu hangs a CopyMenu on the window as
// a property and puts CopyMenuProc before the list's own procedure, which still gets the messages
// not answered here. Menu and shortcut both end in Copy, which shows the note. A timer, a key, a
// click, scrolling, loss of focus or emptying the list hides it again, and WM_NCDESTROY frees the
// record.
constexpr wchar_t COPY_PROPERTY[] = L"Grinmark.CopyMenu";
constexpr UINT_PTR NOTE_TIMER = 0x4E4F;  // clear of the list box's own timers
constexpr UINT NOTE_MILLISECONDS = 1500;

struct CopyMenu {
    WNDPROC listProc;
    // Held by reference for as long as the list window lives, so the object must outlast that
    // window.
    const WindowControls& window;
    HWND note = nullptr;
};

// Null for a list that was never set up, and again once WM_NCDESTROY has removed the property.
CopyMenu* MenuOf(HWND list)
{
    return list ? static_cast<CopyMenu*>(GetPropW(list, COPY_PROPERTY)) : nullptr;
}

TOOLINFOW NoteTool(HWND list, const wchar_t* text = nullptr)
{
    TOOLINFOW tool{};
    // The V2 size leaves out the structure's last field, so common controls older than version 6
    // accept it too.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    // Window and id together name the tool. They are the same in each call, so updates, showing
    // and hiding all reach the one tool that MakeNote added.
    tool.hwnd = list;
    tool.uId = 1;
    tool.lpszText = const_cast<wchar_t*>(text ? text : L"");
    return tool;
}

HWND MakeNote(HWND list)
{
    static const bool initialised = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)initialised;
    // The list's top-level window owns the tooltip, which keeps it above that window and destroys
    // it along with it.
    HWND note = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(list, GA_ROOT),
        nullptr, GetModuleHandleW(nullptr), nullptr);
    TOOLINFOW tool = NoteTool(list);
    SendMessageW(note, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return note;
}

void HideNote(HWND list, CopyMenu& menu)
{
    if (!menu.note || !IsWindowVisible(menu.note))
        return;
    KillTimer(list, NOTE_TIMER);
    TOOLINFOW tool = NoteTool(list);
    SendMessageW(menu.note, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

// The row's place on the screen, kept within the list when it is scrolled away.
RECT RowOnScreen(HWND list, int row)
{
    RECT client, item{};
    GetClientRect(list, &client);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // A row even partly out of view is replaced by a strip of no height along the list's top edge,
    // so the note still appears at the list.
    if (item.top < client.top || item.bottom > client.bottom)
        item = {client.left, client.top, client.right, client.top};
    MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
    return item;
}

void ShowNote(HWND list, CopyMenu& menu, int row, std::u16string_view text)
{
    if (!menu.note)
        menu.note = MakeNote(list);
    // The tooltip needs text ending in a zero, which a view does not promise; the copy has one and
    // lives until the messages are sent.
    const std::u16string caption(text);
    TOOLINFOW tool = NoteTool(list, Wide(caption));
    SendMessageW(menu.note, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    const RECT at = RowOnScreen(list, row);
    // A row whose left edge is at 100 and bottom at 240 gets its note at 112, 242.
    SendMessageW(menu.note, TTM_TRACKPOSITION, 0, MAKELPARAM(at.left + 12, at.bottom + 2));
    SendMessageW(menu.note, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    // Setting a timer that is already running restarts it, so a second copy gives the note its
    // full time again.
    SetTimer(list, NOTE_TIMER, NOTE_MILLISECONDS, nullptr);
}

void Copy(HWND list, CopyMenu& menu, CopyCommand command)
{
    const std::int16_t row = menu.window.selectedRow();
    if (row < 0)
        return;
    const bool emoticon = command == CopyCommand::Emoticon;
    const std::u16string text =
        menu.window.rowText(emoticon ? ResultList::Smileys : ResultList::Descrs, row);
    // The note appears only if CopyToClipboard returns true.
    if (CopyToClipboard(GetAncestor(list, GA_ROOT), text))
        ShowNote(list, menu, row, emoticon ? COPIED_EMOTICON_TIP : COPIED_DESCRIPTION_TIP);
}

// A right click picks the row under the mouse, as a left click would.
void PickRowAt(HWND list, CopyMenu& menu, LPARAM point)
{
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
    if (HIWORD(hit) != 0)  // below the last row
        return;
    SetFocus(list);
    const auto row = static_cast<std::int16_t>(LOWORD(hit));
    if (row == menu.window.selectedRow())
        return;
    // LB_SETCURSEL sends the parent no notification, so LBN_SELCHANGE is sent by hand, as a user's
    // click would cause it.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

void ShowMenu(HWND list, const CopyMenu& menu, LPARAM where)
{
    const std::int16_t row = menu.window.selectedRow();
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (at.x == -1 && at.y == -1) {  // from the keyboard: under the picked row
        RECT place;
        if (row >= 0) {
            place = RowOnScreen(list, row);
        } else {
            GetClientRect(list, &place);
            MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
            place.bottom = place.top;
        }
        at = {place.left + 12, place.bottom};
    }
    // With no row picked the menu still opens, but both commands are greyed.
    const UINT state = row >= 0 ? MF_ENABLED : MF_GRAYED;
    HMENU popup = CreatePopupMenu();
    const std::u16string emoticon(COPY_EMOTICON_CAPTION), description(COPY_DESCRIPTION_CAPTION);
    AppendMenuW(popup, MF_STRING | state, static_cast<UINT_PTR>(CopyCommand::Emoticon),
                Wide(emoticon));
    AppendMenuW(popup, MF_STRING | state, static_cast<UINT_PTR>(CopyCommand::Description),
                Wide(description));
    // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND; a menu
    // closed without a choice returns 0.
    const int chosen =
        static_cast<int>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN,
                                        at.x, at.y, 0, GetAncestor(list, GA_ROOT), nullptr));
    DestroyMenu(popup);
    // The menu's loop ran everything queued: the list may be gone by now.
    CopyMenu* still = MenuOf(list);
    if (still &&
        (chosen == static_cast<int>(CopyCommand::Emoticon) ||
         chosen == static_cast<int>(CopyCommand::Description)))
        Copy(list, *still, static_cast<CopyCommand>(chosen));
}

// The high bit of the state means the key is down and makes the value negative.
bool Held(int key) { return GetKeyState(key) < 0; }

LRESULT CALLBACK CopyMenuProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    CopyMenu* menu = MenuOf(list);
    // Taken out first because WM_NCDESTROY deletes the record before the final call below.
    const WNDPROC listProc = menu->listProc;
    switch (message) {
    case WM_KEYDOWN:
        HideNote(list, *menu);
        // AltGr arrives as Ctrl with Alt, so asking for Alt to be up leaves AltGr characters to
        // the list.
        if (Held(VK_CONTROL) && !Held(VK_MENU) && !Held(VK_SHIFT) &&
            (wParam == 'C' || wParam == VK_INSERT)) {
            Copy(list, *menu, CopyCommand::Emoticon);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == 0x03)  // Ctrl+C's character: no row starts with it
            return 0;
        break;
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
    case WM_KILLFOCUS:
    case LB_RESETCONTENT:  // a browse or a search: the row is gone
        HideNote(list, *menu);
        break;
    case WM_RBUTTONDOWN:
        HideNote(list, *menu);
        PickRowAt(list, *menu, lParam);
        // The list box still gets the right click, and its release later brings WM_CONTEXTMENU, by
        // when the row is picked.
        break;
    case WM_CONTEXTMENU:
        ShowMenu(list, *menu, lParam);
        return 0;
    case WM_TIMER:
        // Other timer ids go on to the list box.
        if (wParam == NOTE_TIMER) {
            HideNote(list, *menu);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        if (menu->note)
            DestroyWindow(menu->note);
        // The list's own procedure goes back before the record is deleted, so that no later
        // message finds CopyMenuProc without its property.
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProc));
        RemovePropW(list, COPY_PROPERTY);
        delete menu;
        break;
    }
    return CallWindowProcW(listProc, list, message, wParam, lParam);
}

}  // namespace

void AddCopyMenu(HWND list, const WindowControls& window)
{
    // A second set-up would store CopyMenuProc as the procedure to pass messages on to, and it
    // would then call itself without end.
    if (!list || MenuOf(list))
        return;
    auto* menu = new CopyMenu{nullptr, window};
    // The property comes before the new procedure, which reads it on each message without a null
    // check.
    SetPropW(list, COPY_PROPERTY, menu);
    menu->listProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CopyMenuProc)));
}

// Null until the first copy shows a note; after that the same window is kept and reused, hidden or
// not.
HWND CopyNote(HWND list)
{
    const CopyMenu* menu = MenuOf(list);
    return menu ? menu->note : nullptr;
}

}  // namespace grinmark
