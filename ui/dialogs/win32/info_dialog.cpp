// SPDX-License-Identifier: MIT
#include "info_dialog.h"

#include <commctrl.h>

#include "ui/common/win32/dpi_change.h"
#include "ui/common/win32/fonts.h"
#include "ui/common/win32/form_windows.h"
#include "ui/common/win32/message_loop.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {
namespace {

// A dialog without controls of its own; they are made in pixels from twips.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    // A DLGTEMPLATE is followed by menu, class and title; zero in each means no menu, the standard
    // dialog class and an empty title.
    WORD menu;
    WORD windowClass;
    WORD title;
};

// The template's coordinates are 16 bits wide, so the default-place marker is needed in its short
// form.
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
    // A static initialiser runs once, at the first dialog. It registers the common control
    // classes, among them the tooltip class that addLink uses.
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

bool InfoDialog::create(HWND owner, const FormWindow& form, bool centred)
{
    // Kept as a pointer and read again in initialise, so the form must stay alive during the
    // creation call.
    form_ = &form;
    centred_ = centred;
    InitToolTips();
    // Zeroed, so the template announces no controls, and without WS_VISIBLE the window starts
    // hidden.
    EmptyDialogTemplate dialog{};
    // Overlapped, not popup: only an overlapped window gets the default place.
    dialog.header.style = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
    dialog.header.x = centred ? 0 : CW_USEDEFAULT16;
    // WM_INITDIALOG is sent inside this call: when it returns a window, the caption, size and
    // controls are already in place.
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, DialogProc,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

INT_PTR CALLBACK InfoDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<InfoDialog*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        // The handle and the slot are filled before initialise, which sizes the window and makes
        // its children through hwnd_.
        self->hwnd_ = dialog;
        *self->slot_ = dialog;
        self->initialise();
        return FALSE;  // the focus goes to the OK button when the dialog is activated
    }
    auto* self = reinterpret_cast<InfoDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Some messages arrive before WM_INITDIALOG has stored the pointer; they get the default
    // handling.
    if (!self)
        return FALSE;
    if (message == WM_NCDESTROY) {
        // This is the last message a window receives. The pointer is cleared before the object
        // goes, and nothing may use self after the delete.
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        *self->slot_ = nullptr;
        delete self;
        return FALSE;
    }
    return self->handle(message, wParam, lParam);
}

void InfoDialog::initialise()
{
    SetControlText(hwnd_, form_->caption);
    // The form gives the client area, and AdjustWindowRectEx widens it by caption and borders.
    // With a 3-pixel border, a client width of 300 becomes left -3 and right 303, so the window is
    // 306 wide.
    RECT frame{0, 0, TwipsToPixelsX(form_->clientWidth), TwipsToPixelsY(form_->clientHeight)};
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
        // Keeps the place the system chose at creation; x and y are then ignored.
        flags |= SWP_NOMOVE;
    }
    SetWindowPos(hwnd_, nullptr, x, y, width, height, flags);
    createControls();
    // Comes after createControls, because addOkButton sets okId_. Enter then presses that button.
    SendMessageW(hwnd_, DM_SETDEFID, static_cast<WPARAM>(okId_), 0);
}

INT_PTR InfoDialog::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TranslateKeysMessage()) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        // OK is the one focus: arrows would walk it onto the labels.
        if (msg->message == WM_KEYDOWN && IsArrowKey(msg->wParam)) {
            // A dialog procedure's return value just says that the message was handled; the result
            // for the sender goes through DWLP_MSGRESULT.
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
        // Enter arrives here too, as a click on the default button.
        if (id == okId_ && HIWORD(wParam) == BN_CLICKED) {
            // DestroyWindow sends WM_NCDESTROY before it returns, which deletes this object; no
            // member may be touched afterwards.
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
    case WM_SYSCOLORCHANGE:
        RecolourLabels(hwnd_);
        return FALSE;
    case WM_DPICHANGED:
        ApplyDpiChange(hwnd_, wParam, lParam);
        return TRUE;
    case WM_ERASEBKGND:
        paintBackground(reinterpret_cast<HDC>(wParam));
        // A nonzero result tells Windows that the background is already erased.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        // For the WM_CTLCOLOR messages the brush is returned directly, not through DWLP_MSGRESULT.
        // A null brush from LabelColours leads to the picture case below.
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
    // The order matters: the colour fills the whole client area, the picture covers it, and the
    // lines go on top.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    paintPicture(dc);
    const int dpi = WindowDpi(hwnd_);
    for (const Line& line : lines_) {
        // Positions are twips, but the thickness is pixels at 96 dpi. There, y = 1500 twips is
        // pixel 100, and a thickness of 2 gives a rectangle from 100 to 102, whose bottom edge is
        // exclusive.
        const RECT r{TwipsToPixels(line.x1, dpi), TwipsToPixels(line.y, dpi),
                     TwipsToPixels(line.x2, dpi),
                     TwipsToPixels(line.y, dpi) + PixelsAt(line.pixels, dpi)};
        HBRUSH brush = CreateSolidBrush(line.colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
}

int InfoDialog::IdOf(std::span<const ControlId> ids, std::string_view name)
{
    // The first match wins; 0 means that the name has no entry.
    for (const ControlId& c : ids)
        if (c.name == name)
            return c.id;
    return 0;
}

void InfoDialog::createFromForm(const FormWindow& form, std::span<const ControlId> ids,
                                bool onPicture)
{
    onPicture_ = onPicture;
    // The order of the rows is also the stacking order, since each control made here is put in
    // front of the earlier ones.
    for (const FormControl& row : form.controls) {
        const int id = IdOf(ids, row.name);
        switch (row.kind) {
        case FormKind::Line: {
            const COLORREF colour =
                row.colour ? ToColorRef(*row.colour) : GetSysColor(COLOR_WINDOWTEXT);
            // A line gets no window. It is stored in twips and converted at each painting, so it
            // follows a change of DPI.
            lines_.push_back(
                {row.box.left, row.box.left + row.box.width, row.box.top, colour, row.value});
            break;
        }
        case FormKind::Image:
            // Searches again because IdOf yields just the id and the icon is needed as well. A row
            // without an entry produces no picture.
            for (const ControlId& c : ids)
                if (c.name == row.name)
                    addImage(row, id, c.icon);
            break;
        case FormKind::Link:
            addLink(row, id);
            break;
        case FormKind::Button:
            addOkButton(row, id);
            break;
        default: {
            LabelLook look = LookOf(row);
            look.transparent = true;
            look.onPicture = onPicture_;
            InFront(CreateFormControl(row, hwnd_, id, 0, row.caption, look));
            break;
        }
        }
    }
}

HWND InfoDialog::addLink(const FormControl& row, int id)
{
    LabelLook look = LookOf(row);
    look.transparent = true;
    look.onPicture = onPicture_;
    HWND label = InFront(CreateFormControl(row, hwnd_, id, 0, row.caption, look));
    const DialogLink& target = DialogLinkOf(row.name);
    // Copied under the control's id, which is how WM_COMMAND finds the target again. Links
    // therefore need distinct ids, or the later target replaces the earlier one.
    links_[id] = std::u16string(target.target);

    // One tooltip window serves all links of the dialog. It is made with the first link and owned
    // by the dialog, so it is destroyed with it.
    if (!toolTip_)
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    // The local copy is null-terminated and stays alive through the TTM_ADDTOOLW call, which reads
    // it through lpszText.
    std::u16string text(target.toolTip);
    TOOLINFOW tool{};
    // Common controls before version 6 reject the larger size that sizeof can give.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // uId is a window handle, and the tooltip subclasses that window to see the mouse itself, so
    // no messages have to be relayed to it.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(Wide(text));
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return label;
}

void InfoDialog::addImage(const FormControl& row, int id, int icon)
{
    // Created with no size: an SS_ICON control takes the size of its image when STM_SETIMAGE
    // arrives, and SS_REALSIZEIMAGE keeps it from using the system's icon size instead.
    HWND image = CreateWindowExW(
        0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE,
        TwipsToPixelsX(row.box.left), TwipsToPixelsY(row.box.top), 0, 0, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // 32 x 32 at 96 dpi, whatever the system's icon size; larger at higher DPI,
    // from the icon's image of that size.
    const int size = PixelsAt(32, WindowDpi(hwnd_));
    // LR_SHARED leaves the icon with the system, so it must not be destroyed here.
    HANDLE picture = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon), IMAGE_ICON, size,
                                size, LR_SHARED);
    SendMessageW(image, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
    InFront(image);
}

HWND InfoDialog::addOkButton(const FormControl& row, int id)
{
    // Remembered for the default button in initialise and for the click that closes the dialog in
    // handle.
    okId_ = id;
    return InFront(CreateFormControl(row, hwnd_, id));
}

}  // namespace grinmark
