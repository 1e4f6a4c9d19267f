// SPDX-License-Identifier: MIT
#include "dpi_change.h"

#include <vector>

#include "fonts.h"
#include "static_label.h"
#include "twips.h"

namespace grinmark {
namespace {

// Windows 10's frame metrics at a given DPI; earlier systems have one DPI, the
// system's, for which AdjustWindowRectEx is right.
void AdjustFrame(RECT& rect, HWND window, int dpi)
{
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    const BOOL menu = GetMenu(window) != nullptr;
    if (adjustForDpi)
        adjustForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

int Scale(int pixels, int from, int to) { return MulDiv(pixels, to, from); }

}  // namespace

void ApplyDpiChange(HWND window, WPARAM wParam, LPARAM lParam, SIZE* frameSize)
{
    const int from = WindowDpi(window);
    const int to = HIWORD(wParam);
    if (to <= 0 || to == from)
        return;
    SetWindowDpi(window, to);

    // Every control, nested ones too, in its parent's coordinates; taken all
    // before any moves, from the places they have at the old DPI.
    std::vector<HWND> children;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    std::vector<RECT> boxes;
    for (HWND child : children) {
        RECT box;
        GetWindowRect(child, &box);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
        boxes.push_back(box);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        HWND child = children[i];
        const RECT& box = boxes[i];
        // Place and size scaled each on its own, as twips turn into pixels.
        SetWindowPos(child, nullptr, Scale(box.left, from, to), Scale(box.top, from, to),
                     Scale(box.right - box.left, from, to), Scale(box.bottom - box.top, from, to),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
        if (HFONT scaled = DialogFontLike(font, to); scaled && !SetLabelFont(child, scaled))
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(scaled), FALSE);
    }

    RECT client;
    GetClientRect(window, &client);
    const SIZE wanted{Scale(client.right, from, to), Scale(client.bottom, from, to)};
    RECT frame{0, 0, wanted.cx, wanted.cy};
    AdjustFrame(frame, window, to);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (suggested ? 0 : SWP_NOMOVE);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (frameSize)
            *frameSize = size;
        SetWindowPos(window, nullptr, suggested ? suggested->left : 0,
                     suggested ? suggested->top : 0, size.cx, size.cy, flags);
        // The menu bar need not have the height the frame metrics gave it for
        // this DPI: the client area is what must come out right.
        GetClientRect(window, &client);
        if (client.right == wanted.cx && client.bottom == wanted.cy)
            break;
        size.cx += wanted.cx - client.right;
        size.cy += wanted.cy - client.bottom;
    }
    RedrawWindow(window, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace grinmark
