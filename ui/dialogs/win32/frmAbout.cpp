// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include <string>

#include "ui/common/win32/fonts.h"
#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/maker.h"

namespace grinmark {
namespace {

constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF MAGENTA = RGB(255, 0, 255);
constexpr COLORREF GREY = RGB(128, 128, 128);
constexpr COLORREF WHITE = RGB(255, 255, 255);

}  // namespace

void frmAbout::Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute)
{
    auto* dialog = new frmAbout(slot, shellExecute);
    if (!dialog->create(owner, ABOUT_CAPTION, 6390, 7005, true))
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
    if (picture_)
        DeleteObject(picture_);
}

void frmAbout::createControls()
{
    // Every text stands on the photograph.
    const LabelLook text{.font = DialogFont(true), .colour = BLUE, .transparent = true};
    const LabelLook link{.font = DialogFont(true, true), .colour = MAGENTA, .transparent = true};
    LabelLook fittedLink = link;
    fittedLink.fitCaption = true;

    addImage(ID_IMAGE1, IDI_GRINMARK, 120, 150);
    addLabel(ID_LBLTITLE, ABOUT_TITLE, text, 810, 150, 4785, 300);
    addLabel(ID_LBLVERSION, ABOUT_VERSION_LABEL, text, 810, 420, 3885, 225);
    addLabel(ID_LBLDESCRIPTION, ABOUT_DESCRIPTION, text, 810, 690, 5325, 1050);
    addLink(ID_LBLWWW, MAKER_WEB_ADDRESS, MAKER_WEB_ADDRESS, WEB_LINK_TIP, fittedLink, 750, 1290, 0,
            195);
    addLink(ID_LBLEMAIL, MAKER_EMAIL_ADDRESS, MAIL_LINK, MAIL_LINK_TIP, link, 750, 1530, 1695, 225);
    // The grey line in front of the wider white one reads as an etched groove.
    addLine(105, 6210, 6000, WHITE, 2);
    addLine(90, 6210, 6000, GREY, 1);
    addLabel(ID_LBLDISCLAIMER, ABOUT_DISCLAIMER, text, 90, 6060, 4800, 855);
    addOkButton(ID_CMDOK, 5280, 6120, 945, 465);

    SetVersionText();
}

void frmAbout::SetVersionText()
{
    SetLabelCaption(GetDlgItem(hwnd(), ID_LBLVERSION), AboutVersionText());
}

void frmAbout::paintPicture(HDC dc)
{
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
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, PixelsAt(size.bmWidth, dpi), PixelsAt(size.bmHeight, dpi), pictureDc,
                   0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SetStretchBltMode(dc, previous);
    }
    SelectObject(pictureDc, old);
    DeleteDC(pictureDc);
}

}  // namespace grinmark
