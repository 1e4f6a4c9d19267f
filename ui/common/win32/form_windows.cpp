// SPDX-License-Identifier: MIT
#include "form_windows.h"

#include <algorithm>

#include "ui/common/win32/fonts.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"

namespace grinmark {
namespace {

// Turns description rows into child windows, then orders them. CreateFormControl scales the row's
// box to pixels, picks a font and chooses a window class by the row's kind: labels and links go to
// CreateLabel, the other kinds it can make go to this helper. Once the controls exist,
// StackByLayer and TabOrderOf walk the rows again and find each window through the caller's
// lookup, where null means that there is no window.
HWND CreateChild(const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                 HWND parent, int id, const RECT& box, HFONT font)
{
    HWND control = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_CLIPSIBLINGS | style,
                                   box.left, box.top, box.right - box.left, box.bottom - box.top,
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

}  // namespace

RECT TwipsRect(const TwipsBox& b) { return TwipsRect(b.left, b.top, b.width, b.height); }

COLORREF ToColorRef(Colour c) { return RGB(c.red, c.green, c.blue); }

LabelLook LookOf(const FormControl& row)
{
    LabelLook look{.font = DialogFont(row.bold(), row.underline())};
    if (row.colour)
        look.colour = ToColorRef(*row.colour);
    look.link = row.kind == FormKind::Link;
    look.fitCaption = row.box.width == 0;
    return look;
}

HWND CreateFormControl(const FormControl& row, HWND parent, int id, int k)
{
    return CreateFormControl(row, parent, id, k, row.caption, LookOf(row));
}

HWND CreateFormControl(const FormControl& row, HWND parent, int id, int k,
                       std::u16string_view caption, const LabelLook& look)
{
    const RECT box = TwipsRect(row.boxOf(k));
    // CreateWindowExW needs a terminated string, which a view does not promise; the copy must live
    // until the control is made.
    const std::u16string text(caption);
    const HFONT font = DialogFont(row.bold(), row.underline());
    switch (row.kind) {
    case FormKind::Label:
    case FormKind::Link:
        return CreateLabel(parent, id, caption, look, box);
    case FormKind::TextBox: {
        HWND edit = CreateChild(L"EDIT", Wide(text), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                WS_EX_CLIENTEDGE, parent, id, box, font);
        // Zero lifts the default limit on typed text to the largest the control allows.
        SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
        return edit;
    }
    case FormKind::CheckBox: {
        HWND check = CreateChild(L"BUTTON", Wide(text), WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                                 0, parent, id, box, font);
        if (row.value == 1)
            SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
        return check;
    }
    case FormKind::Button:
        return CreateChild(L"BUTTON", Wide(text), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                           parent, id, box, font);
    case FormKind::List:
        return CreateChild(L"LISTBOX", nullptr,
                           WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           WS_EX_CLIENTEDGE, parent, id, box, font);
    case FormKind::HiddenList:
        // Without WS_VISIBLE and WS_TABSTOP it stays out of sight and is no Tab stop, yet it can
        // hold items like any list box.
        return CreateChild(L"LISTBOX", nullptr, LBS_NOINTEGRALHEIGHT, 0, parent, id, box, font);
    case FormKind::Pane:
    case FormKind::Strip:
    case FormKind::Image:
    case FormKind::Line:
        break;
    }
    return nullptr;
}

void StackByLayer(std::span<const FormControl> rows, const FormLookup& windowOf)
{
    // Each window goes to the top of its siblings in turn, so the last one visited ends up in
    // front: visiting A, B, C leaves C on top.
    for (const FormControl* row : RowsBackToFront(rows))
        for (int k = 0; k < row->count; ++k)
            if (HWND w = windowOf(*row, k))
                SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::vector<HWND> TabOrderOf(std::span<const FormControl> rows, const FormLookup& windowOf)
{
    // One past the highest index used: a row at tab index 5 with 3 elements needs 5 + 3 = 8 slots,
    // 0 to 7.
    int slots = 0;
    for (const FormControl& row : rows)
        if (row.tabIndex >= 0)
            slots = std::max(slots, row.tabIndex + row.count);
    // Slots start null, so a gap in the indexes stays null; if two rows share an index, the later
    // row's entry replaces the earlier one.
    std::vector<HWND> order(static_cast<std::size_t>(slots));
    for (const FormControl& row : rows)
        for (int k = 0; row.tabIndex >= 0 && k < row.count; ++k)
            order[static_cast<std::size_t>(row.tabIndex + k)] = windowOf(row, k);
    return order;
}

}  // namespace grinmark
