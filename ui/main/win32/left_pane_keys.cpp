// SPDX-License-Identifier: MIT
#include "left_pane_keys.h"

#include <algorithm>
#include <vector>

namespace grinmark {
namespace {

// Gives a pane keyboard control of its links by subclassing it: AddLeftPaneKeys hangs a
// heap-allocated PaneKeys on the pane as a window property and swaps in PaneKeysProc. The pane
// itself holds the focus throughout; the mark is only an index into the links, drawn on WM_PAINT,
// so moving it means invalidating two rectangles. Space is turned into the WM_COMMAND a click
// sends, so both pass through one case before going on to the previous procedure. WM_NCDESTROY
// undoes the subclassing and frees the state.
constexpr wchar_t KEYS_PROPERTY[] = L"Grinmark.LeftPaneKeys";

// Both indices stay valid: `links` is never empty, MoveMark clamps, and a LinkIndex of -1 is never
// stored.
struct PaneKeys {
    WNDPROC paneProc;
    std::vector<HWND> links;
    int marked = 0;
    int browsed = 0;  // where the mark stands when the pane gets the focus
};

PaneKeys* KeysOf(HWND pane)
{
    return pane ? static_cast<PaneKeys*>(GetPropW(pane, KEYS_PROPERTY)) : nullptr;
}

// Measured afresh on each call, so the mark follows links that have moved. A link at
// (10,20)-(110,36) in the pane gives (9,19)-(111,37).
RECT MarkOf(HWND pane, const PaneKeys& keys)
{
    RECT r;
    GetWindowRect(keys.links[static_cast<std::size_t>(keys.marked)], &r);
    MapWindowPoints(HWND_DESKTOP, pane, reinterpret_cast<POINT*>(&r), 2);
    InflateRect(&r, 1, 1);
    return r;
}

void InvalidateMark(HWND pane, const PaneKeys& keys)
{
    const RECT r = MarkOf(pane, keys);
    // The erase is needed because DrawFocusRect inverts pixels: drawn over an old mark it would
    // wipe it out.
    InvalidateRect(pane, &r, TRUE);
}

// A screen reader follows the mark as it would a focus moving between links.
// On entering the pane, the announcement waits until the system has told of
// the pane's own focus.
UINT AnnounceMarkMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Grinmark.AnnounceMark");
    return message;
}

void AnnounceMark(const PaneKeys& keys)
{
    NotifyWinEvent(EVENT_OBJECT_FOCUS, keys.links[static_cast<std::size_t>(keys.marked)],
                   OBJID_CLIENT, CHILDID_SELF);
}

void MoveMark(HWND pane, PaneKeys& keys, int to)
{
    to = std::clamp(to, 0, static_cast<int>(keys.links.size()) - 1);
    if (to == keys.marked)
        return;
    // The first call covers the old place and the second the new one, so the index must change
    // between them.
    InvalidateMark(pane, keys);
    keys.marked = to;
    InvalidateMark(pane, keys);
    AnnounceMark(keys);
}

int LinkIndex(const PaneKeys& keys, HWND link)
{
    const auto found = std::find(keys.links.begin(), keys.links.end(), link);
    return found == keys.links.end() ? -1 : static_cast<int>(found - keys.links.begin());
}

LRESULT CALLBACK PaneKeysProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    PaneKeys* keys = KeysOf(pane);
    // Copied out because WM_NCDESTROY deletes `keys` before the last line calls this procedure.
    const WNDPROC paneProc = keys->paneProc;
    if (message == AnnounceMarkMessage()) {
        if (GetFocus() == pane)
            AnnounceMark(*keys);
        return 0;
    }
    switch (message) {
    case WM_GETDLGCODE:
        return CallWindowProcW(paneProc, pane, message, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        const int last = static_cast<int>(keys->links.size()) - 1;
        switch (wParam) {
        case VK_UP:
            MoveMark(pane, *keys, keys->marked - 1);
            return 0;
        case VK_DOWN:
            MoveMark(pane, *keys, keys->marked + 1);
            return 0;
        case VK_HOME:
            MoveMark(pane, *keys, 0);
            return 0;
        case VK_END:
            MoveMark(pane, *keys, last);
            return 0;
        case VK_SPACE:
            if (!(lParam & (1 << 30))) {  // once per press, not on the repeats
                HWND link = keys->links[static_cast<std::size_t>(keys->marked)];
                SendMessageW(pane, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link), STN_CLICKED),
                             reinterpret_cast<LPARAM>(link));
            }
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        // A browse, by click or by Space: the mark goes to that link.
        if (HIWORD(wParam) == STN_CLICKED) {
            const int k = LinkIndex(*keys, reinterpret_cast<HWND>(lParam));
            // MoveMark has to come before the assignment below, or it would find the mark already
            // there and neither redraw nor announce it. Without the focus no mark is drawn, so the
            // assignment is enough.
            if (k >= 0 && GetFocus() == pane)
                MoveMark(pane, *keys, k);
            if (k >= 0)
                keys->marked = keys->browsed = k;
        }
        break;
    case WM_SETFOCUS:
        // Arrow moves not followed by Space are dropped: browse link 2, move to 4, leave and
        // return, and the mark is on 2.
        keys->marked = keys->browsed;
        InvalidateMark(pane, *keys);
        PostMessageW(pane, AnnounceMarkMessage(), 0, 0);
        break;
    case WM_KILLFOCUS:
        InvalidateMark(pane, *keys);
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(pane, &paint);
        if (GetFocus() == pane) {
            const RECT mark = MarkOf(pane, *keys);
            DrawFocusRect(dc, &mark);
        }
        EndPaint(pane, &paint);
        return 0;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(paneProc));
        RemovePropW(pane, KEYS_PROPERTY);
        delete keys;
        break;
    }
    return CallWindowProcW(paneProc, pane, message, wParam, lParam);
}

}  // namespace

void AddLeftPaneKeys(HWND pane, std::span<const HWND> links)
{
    // Subclassing twice would make PaneKeysProc its own `paneProc` and recurse without end.
    if (!pane || links.empty() || KeysOf(pane))
        return;
    auto* keys = new PaneKeys{nullptr, std::vector<HWND>(links.begin(), links.end())};
    // The property goes in before the procedure, which uses it unchecked on every message.
    SetPropW(pane, KEYS_PROPERTY, keys);
    keys->paneProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PaneKeysProc)));
}

int MarkedLink(HWND pane)
{
    const PaneKeys* keys = KeysOf(pane);
    return keys ? keys->marked : -1;
}

RECT MarkRect(HWND pane)
{
    const PaneKeys* keys = KeysOf(pane);
    return keys ? MarkOf(pane, *keys) : RECT{};
}

}  // namespace grinmark
