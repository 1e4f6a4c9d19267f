// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include <string>

#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {
namespace {

// Supplies the About dialog's control ids, its version text and the photograph behind its
// controls. Create makes the object, and InfoDialog::create calls back into createControls while
// the window is being made. The background painting later calls paintPicture with the bitmap
// loaded in the constructor. Once the window exists, its destruction deletes the object and so
// frees the bitmap.
constexpr InfoDialog::ControlId IDS[] = {
    {"Image1", frmAbout::ID_IMAGE1, IDI_GRINMARK},
    {"lblTitle", frmAbout::ID_LBLTITLE},
    {"lblVersion", frmAbout::ID_LBLVERSION},
    {"lblDescription", frmAbout::ID_LBLDESCRIPTION},
    {"lblWWW", frmAbout::ID_LBLWWW},
    {"lblEMail", frmAbout::ID_LBLEMAIL},
    {"lblDisclaimer", frmAbout::ID_LBLDISCLAIMER},
    {"cmdOK", frmAbout::ID_CMDOK},
};

}  // namespace

// Ids count up from 101, so "lblVersion" gives 103; "cmdOK" gives IDOK, and an unknown name gives
// 0.
int frmAbout::ControlIdOf(std::string_view name) { return IdOf(IDS, name); }

void frmAbout::Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute)
{
    auto* dialog = new frmAbout(slot, shellExecute);
    if (!dialog->create(owner, ABOUT_FORM, true))
        delete dialog;
}

frmAbout::frmAbout(HWND* slot, ShellExecuteAFn shellExecute) : InfoDialog(slot, shellExecute)
{
    picture_ =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ABOUT),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

frmAbout::~frmAbout()
{
    // The bitmap was loaded without LR_SHARED, so it belongs to this object.
    if (picture_)
        DeleteObject(picture_);
}

void frmAbout::createControls()
{
    // Every text stands on the photograph, which covers the whole dialog.
    createFromForm(ABOUT_FORM, IDS, true);
    // Has to follow createFromForm, because the label is looked up by id among the controls made
    // there.
    SetVersionText();
}

void frmAbout::SetVersionText()
{
    SetLabelCaption(GetDlgItem(hwnd(), ID_LBLVERSION), AboutVersionText());
}

void frmAbout::paintPicture(HDC dc)
{
    // If the bitmap could not be loaded, the plain background colour remains.
    if (!picture_)
        return;
    BITMAP size;
    GetObjectW(picture_, sizeof size, &size);
    HDC pictureDc = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(pictureDc, picture_);
    const int dpi = WindowDpi(hwnd());
    if (dpi == 96) {
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, pictureDc, 0, 0, SRCCOPY);
    } else {
        // The photograph fills the same part of the dialog at any DPI.
        const int previous = SetStretchBltMode(dc, HALFTONE);
        // Windows requires the brush origin to be set again after choosing HALFTONE, or the brush
        // pattern may be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, PixelsAt(size.bmWidth, dpi), PixelsAt(size.bmHeight, dpi), pictureDc,
                   0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // The device context is the caller's, so its mode is put back.
        SetStretchBltMode(dc, previous);
    }
    // A bitmap still selected into a device context cannot be deleted, so it is taken out first.
    SelectObject(pictureDc, old);
    DeleteDC(pictureDc);
}

}  // namespace grinmark
