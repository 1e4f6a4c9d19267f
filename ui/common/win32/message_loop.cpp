// SPDX-License-Identifier: MIT
#include "message_loop.h"

namespace grinmark {
namespace {

// Sends each message along one path: a keyboard message is first offered to the root window above
// its target, and when that answers zero, or the message is of another kind, it is translated and
// dispatched. The blocking loop and the one that only drains the queue both come through here, so
// keys behave alike in either.
void Handle(MSG& msg)
{
    if (msg.hwnd && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (root && SendMessageW(root, TranslateKeysMessage(), 0, reinterpret_cast<LPARAM>(&msg)))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace

UINT TranslateKeysMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Grinmark.TranslateKeys");
    return message;
}

bool IsArrowKey(WPARAM key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
}

bool WantsArrows(HWND control, MSG& msg)
{
    const LRESULT code =
        SendMessageW(control, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

int RunMessageLoop()
{
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT but -1 on failure, so a plain truth test would keep looping
    // after an error.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        Handle(msg);
    return static_cast<int>(msg.wParam);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            Handle(msg);
}

}  // namespace grinmark
