// SPDX-License-Identifier: MIT
#include "frmOthers.h"

#include "ui/common/win32/fonts.h"
#include "ui/common/win32/resource_ids.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/maker.h"

namespace grinmark {
namespace {

constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF WHITE = RGB(255, 255, 255);

}  // namespace

void frmOthers::Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute)
{
    auto* dialog = new frmOthers(slot, shellExecute);
    if (!dialog->create(owner, OTHERS_CAPTION, 6210, 5415, false))
        delete dialog;
}

void frmOthers::createControls()
{
    // Transparent throughout: the web link lies on the second line of Label7.
    const LabelLook plain{.font = DialogFont(), .transparent = true};
    const LabelLook title{.font = DialogFont(true), .transparent = true};
    const LabelLook fitted{.font = DialogFont(), .transparent = true, .fitCaption = true};
    const LabelLook link{
        .font = DialogFont(false, true), .colour = BLUE, .transparent = true, .fitCaption = true};
    const COLORREF dark = GetSysColor(COLOR_WINDOWTEXT);

    addImage(ID_IMGPROGRAM1, IDI_PROGRAM1, 30, 30);
    addLabel(ID_LABEL1, OTHER_PROGRAMS[0].title, title, 600, 150, 2865, 285);
    addLabel(ID_LABEL2, OTHER_PROGRAMS[0].description, plain, 60, 600, 6105, 645);
    addLine(60, 6150, 1260, WHITE, 2);
    addLine(60, 6180, 1260, dark, 1);

    addImage(ID_IMAGE1, IDI_PROGRAM2, 30, 1380);
    addLabel(ID_LABEL3, OTHER_PROGRAMS[1].title, title, 600, 1470, 2865, 285);
    addLabel(ID_LABEL4, OTHER_PROGRAMS[1].description, plain, 60, 1920, 6105, 465);
    addLine(60, 6180, 2400, WHITE, 2);
    addLine(60, 6180, 2400, dark, 1);

    addImage(ID_IMAGE2, IDI_PROGRAM3, 30, 2490);
    addLabel(ID_LABEL5, OTHER_PROGRAMS[2].title, title, 600, 2580, 2865, 285);
    addLabel(ID_LABEL6, OTHER_PROGRAMS[2].description, plain, 30, 3000, 6135, 825);
    addLine(60, 6120, 3810, WHITE, 2);
    addLine(60, 6150, 3810, dark, 1);

    addLabel(ID_LABEL7, OTHERS_DOWNLOAD, plain, 60, 3930, 6105, 435);
    addLink(ID_LBLWWW, MAKER_WEB_ADDRESS, MAKER_WEB_ADDRESS, WEB_LINK_TIP, link, 1500, 4140, 0,
            195);
    addLabel(ID_LABEL8, OTHERS_CLOSING, fitted, 4920, 4470, 0, 195);
    addLink(ID_LBLEMAIL, MAKER_SIGNATURE, MAIL_LINK, MAIL_LINK_TIP, link, 5400, 4680, 0, 195);
    addOkButton(ID_COMMAND1, 5250, 4950, 825, 435);
}

}  // namespace grinmark
