// SPDX-License-Identifier: MIT
#include "static_label.h"

#include "resource_ids.h"
#include "ui/common/link_palette.h"
#include "wide_text.h"

namespace grinmark {
namespace {

// Makes a STATIC control remember its look. The state lives on the heap and hangs on the window as
// a property under this name; CreateLabel attaches it and puts LabelProc in front of the control's
// own procedure, which frees it when the window is destroyed. The setters change the state and
// then refit or repaint, and LabelColours reads it when the parent is asked for colours. A window
// without the property counts as no label.
constexpr wchar_t LABEL_PROPERTY[] = L"Grinmark.Label";

struct LabelState {
    LabelLook look;
    WNDPROC staticProc;
};

LabelState* StateOf(HWND label)
{
    return label ? static_cast<LabelState*>(GetPropW(label, LABEL_PROPERTY)) : nullptr;
}

Colour ColourOf(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

COLORREF ShownColour(const LabelLook& look)
{
    if (!look.colour)
        return GetSysColor(COLOR_BTNTEXT);
    if (look.onPicture)
        return *look.colour;
    // The shade is worked out at each call from the current button face and is not stored, so a
    // repaint is enough to follow a change of the system's colours.
    const Colour shown = LinkColourOn(ColourOf(*look.colour), ColourOf(GetSysColor(COLOR_BTNFACE)));
    return RGB(shown.red, shown.green, shown.blue);
}

void FitToCaption(HWND label, const LabelState& state)
{
    if (!state.look.fitCaption)
        return;
    const std::u16string caption = WindowText(label);
    HDC dc = GetDC(label);
    // DrawTextW measures with the font selected into the DC, and the font given to the control by
    // WM_SETFONT is not selected in a DC fetched here.
    HGDIOBJ old = SelectObject(dc, state.look.font);
    RECT text{0, 0, 0, 0};
    DrawTextW(dc, Wide(caption), static_cast<int>(caption.size()), &text,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    RECT box;
    GetWindowRect(label, &box);
    // Only the width changes: the height is the one the window already has, and SWP_NOMOVE makes
    // the two zeros before it count for nothing.
    SetWindowPos(label, nullptr, 0, 0, text.right - text.left, box.bottom - box.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam)
{
    LabelState* state = StateOf(label);
    // Copied out before the switch, because WM_NCDESTROY deletes the state while the call at the
    // end still needs the procedure.
    const WNDPROC staticProc = state->staticProc;
    switch (message) {
    case WM_SETCURSOR:
        if (state->look.link) {
            SetCursor(LinkCursor());
            // TRUE ends the handling of the cursor; passing the message on would let the default
            // procedure set the class's cursor again.
            return TRUE;
        }
        break;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets. The old procedure goes back and the
        // property is removed before the state is freed, so no lookup can find a dangling pointer.
        SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProc));
        RemovePropW(label, LABEL_PROPERTY);
        delete state;
        break;
    }
    return CallWindowProcW(staticProc, label, message, wParam, lParam);
}

}  // namespace

HWND CreateLabel(HWND parent, int id, std::u16string_view caption, const LabelLook& look,
                 const RECT& box)
{
    DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (look.fitCaption ? SS_LEFTNOWORDWRAP : SS_LEFT);
    if (!look.accessKey)
        style |= SS_NOPREFIX;
    // A STATIC without SS_NOTIFY is transparent to the mouse, so neither clicks nor WM_SETCURSOR
    // would reach the link.
    if (look.link)
        style |= SS_NOTIFY;
    HWND label = CreateWindowExW(0, L"STATIC", Wide(std::u16string(caption)), style, box.left,
                                 box.top, box.right - box.left, box.bottom - box.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(look.font), FALSE);
    auto* state = new LabelState{look, nullptr};
    // The property must be set before the procedure is swapped, as LabelProc uses the state
    // without testing it for null.
    SetPropW(label, LABEL_PROPERTY, state);
    state->staticProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LabelProc)));
    FitToCaption(label, *state);
    return label;
}

void SetLabelCaption(HWND label, std::u16string_view caption)
{
    SetControlText(label, caption);
    if (const LabelState* state = StateOf(label))
        FitToCaption(label, *state);
}

void SetLabelColour(HWND label, COLORREF colour)
{
    LabelState* state = StateOf(label);
    // A label without a colour of its own compares unequal to every COLORREF, black included, so
    // its first colour is stored even if it looks the same.
    if (!state || state->look.colour == colour)
        return;
    state->look.colour = colour;
    InvalidateRect(label, nullptr, TRUE);
}

bool SetLabelFont(HWND label, HFONT font)
{
    LabelState* state = StateOf(label);
    if (!state)
        return false;
    // Stored before the refit, since FitToCaption measures with look.font and not with the font
    // the control holds.
    state->look.font = font;
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    FitToCaption(label, *state);
    return true;
}

std::optional<COLORREF> LabelColour(HWND label)
{
    const LabelState* state = StateOf(label);
    return state ? state->look.colour : std::nullopt;
}

COLORREF ShownLabelColour(HWND label)
{
    const LabelState* state = StateOf(label);
    return state ? ShownColour(state->look) : GetSysColor(COLOR_BTNTEXT);
}

void RecolourLabels(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH LabelColours(HWND control, HDC dc)
{
    const LabelState* state = StateOf(control);
    if (!state)
        return nullptr;
    // Opaque labels and the transparent ones off the pictures both stand on
    // the button face.
    SetTextColor(dc, ShownColour(state->look));
    if (state->look.transparent) {
        // TRANSPARENT leaves the gaps between the strokes alone and the null brush fills nothing,
        // so what the parent painted stays visible.
        SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

HCURSOR LinkCursor()
{
    static const HCURSOR cursor =
        LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_LINK_CURSOR));
    return cursor;
}

}  // namespace grinmark
