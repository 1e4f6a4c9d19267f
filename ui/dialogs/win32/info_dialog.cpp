// SPDX-License-Identifier: MIT
#include "info_dialog.h"

#include <commctrl.h>

#include "ui/common/win32/dpi_change.h"
#include "ui/common/win32/fonts.h"
#include "ui/common/win32/message_loop.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"

namespace grinmark {
namespace {

// A dialog without controls of its own; they are made in pixels from twips.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

constexpr short CW_USEDEFAULT16 = static_cast<short>(0x8000);

// A new child goes behind its siblings; each control here lies in front of
// those made before it (the links over the labels whose box they share).
HWND InFront(HWND control)
{
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

void InitToolTips()
{
    static const bool done = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)done;
}

}  // namespace

InfoDialog::InfoDialog(HWND* slot, ShellExecuteAFn shellExecute)
    : slot_(slot), shellExecute_(shellExecute)
{
}

bool InfoDialog::create(HWND owner, std::u16string_view caption, int clientWidth, int clientHeight,
                        bool centred)
{
    caption_ = caption;
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    centred_ = centred;
    InitToolTips();
    EmptyDialogTemplate dialog{};
    // Overlapped, not popup: only an overlapped window gets the default place.
    dialog.header.style = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
    dialog.header.x = centred ? 0 : CW_USEDEFAULT16;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, DialogProc,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

INT_PTR CALLBACK InfoDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<InfoDialog*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        self->hwnd_ = dialog;
        *self->slot_ = dialog;
        self->initialise();
        return FALSE;  // the focus goes to the OK button when the dialog is activated
    }
    auto* self = reinterpret_cast<InfoDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        *self->slot_ = nullptr;
        delete self;
        return FALSE;
    }
    return self->handle(message, wParam, lParam);
}

void InfoDialog::initialise()
{
    SetWindowText(hwnd_, caption_);
    RECT frame{0, 0, TwipsToPixelsX(clientWidth_), TwipsToPixelsY(clientHeight_)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    int x = 0, y = 0;
    if (centred_) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    } else {
        flags |= SWP_NOMOVE;
    }
    SetWindowPos(hwnd_, nullptr, x, y, width, height, flags);
    createControls();
    SendMessageW(hwnd_, DM_SETDEFID, static_cast<WPARAM>(okId_), 0);
}

INT_PTR InfoDialog::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TranslateKeysMessage()) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        // OK is the one focus: arrows would walk it onto the labels.
        if (msg->message == WM_KEYDOWN && IsArrowKey(msg->wParam)) {
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        // Enter or Alt+F4 may close the dialog inside IsDialogMessage, and
        // delete this object with it: keep to the handle from here on.
        const HWND dialog = hwnd_;
        const BOOL handled = IsDialogMessageW(dialog, msg);
        if (IsWindow(dialog))
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, handled);
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == okId_ && HIWORD(wParam) == BN_CLICKED) {
            DestroyWindow(hwnd_);
            return TRUE;
        }
        if (id == IDCANCEL)
            return TRUE;  // Esc: the dialog has no cancel button
        const auto link = links_.find(id);
        if (link != links_.end() && HIWORD(wParam) == STN_CLICKED) {
            OpenLink(hwnd_, link->second, shellExecute_);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd_);
        return TRUE;
    case WM_DPICHANGED:
        ApplyDpiChange(hwnd_, wParam, lParam);
        return TRUE;
    case WM_ERASEBKGND:
        paintBackground(reinterpret_cast<HDC>(wParam));
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (HBRUSH brush = LabelColours(reinterpret_cast<HWND>(lParam), dc))
            return reinterpret_cast<INT_PTR>(brush);
        // The pictures: whatever lies under them shows where they are transparent.
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    }
    }
    return FALSE;
}

void InfoDialog::paintBackground(HDC dc)
{
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    paintPicture(dc);
    const int dpi = WindowDpi(hwnd_);
    for (const Line& line : lines_) {
        const RECT r{TwipsToPixels(line.x1, dpi), TwipsToPixels(line.y, dpi),
                     TwipsToPixels(line.x2, dpi),
                     TwipsToPixels(line.y, dpi) + PixelsAt(line.pixels, dpi)};
        HBRUSH brush = CreateSolidBrush(line.colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
}

HWND InfoDialog::addLabel(int id, std::u16string_view caption, const LabelLook& look, int left,
                          int top, int width, int height)
{
    return InFront(CreateLabel(hwnd_, id, caption, look, TwipsRect(left, top, width, height)));
}

HWND InfoDialog::addLink(int id, std::u16string_view caption, std::u16string_view link,
                         std::u16string_view toolTip, LabelLook look, int left, int top, int width,
                         int height)
{
    look.link = true;
    HWND label = addLabel(id, caption, look, left, top, width, height);
    links_[id] = std::u16string(link);

    if (!toolTip_)
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    std::u16string text(toolTip);
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(Wide(text));
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return label;
}

void InfoDialog::addLine(int x1, int x2, int y, COLORREF colour, int pixels)
{
    lines_.push_back({x1, x2, y, colour, pixels});
}

HWND InfoDialog::addImage(int id, int iconId, int left, int top)
{
    HWND image = CreateWindowExW(
        0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE,
        TwipsToPixelsX(left), TwipsToPixelsY(top), 0, 0, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // 32 x 32 at 96 dpi, whatever the system's icon size; larger at higher DPI,
    // from the icon's image of that size.
    const int size = PixelsAt(32, WindowDpi(hwnd_));
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size,
                             size, LR_SHARED);
    SendMessageW(image, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    return InFront(image);
}

HWND InfoDialog::addOkButton(int id, int left, int top, int width, int height)
{
    okId_ = id;
    const RECT box = TwipsRect(left, top, width, height);
    HWND button = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, box.left,
        box.top, box.right - box.left, box.bottom - box.top, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    return InFront(button);
}

}  // namespace grinmark
