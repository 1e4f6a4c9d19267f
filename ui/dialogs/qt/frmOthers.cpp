// SPDX-License-Identifier: MIT
#include "frmOthers.h"

#include <QLabel>
#include <utility>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/qt_text.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/maker.h"

namespace grinmark {

namespace {
const QColor BLUE(0, 0, 255);
const QColor WHITE(255, 255, 255);
}  // namespace

frmOthers::frmOthers(QWidget* owner, LinkOpener opener)
    : InfoDialog(owner, std::move(opener), ToQString(OTHERS_CAPTION), 6210, 5415)
{
    setObjectName(QStringLiteral("frmOthers"));
    const QFont plain = DialogFont();
    const QFont bold = DialogFont(true);
    const QFont link = DialogFont(false, true);
    const QColor dark = palette().color(QPalette::WindowText);

    addImage("imgProgram1", QStringLiteral(":/grinmark/program1.png"), 30, 30);
    addLabel("Label1", ToQString(OTHER_PROGRAMS[0].title), bold, 600, 150, 2865, 285);
    addLabel("Label2", ToQString(OTHER_PROGRAMS[0].description), plain, 60, 600, 6105, 645);
    addLine("Line1", 60, 6150, 1260, WHITE, 2);
    addLine("Line2", 60, 6180, 1260, dark, 1);

    addImage("Image1", QStringLiteral(":/grinmark/program2.png"), 30, 1380);
    addLabel("Label3", ToQString(OTHER_PROGRAMS[1].title), bold, 600, 1470, 2865, 285);
    addLabel("Label4", ToQString(OTHER_PROGRAMS[1].description), plain, 60, 1920, 6105, 465);
    addLine("Line3", 60, 6180, 2400, WHITE, 2);
    addLine("Line4", 60, 6180, 2400, dark, 1);

    addImage("Image2", QStringLiteral(":/grinmark/program3.png"), 30, 2490);
    addLabel("Label5", ToQString(OTHER_PROGRAMS[2].title), bold, 600, 2580, 2865, 285);
    addLabel("Label6", ToQString(OTHER_PROGRAMS[2].description), plain, 30, 3000, 6135, 825);
    addLine("Line5", 60, 6120, 3810, WHITE, 2);
    addLine("Line6", 60, 6150, 3810, dark, 1);

    addLabel("Label7", ToQString(OTHERS_DOWNLOAD), plain, 60, 3930, 6105, 435);
    // Stands on the second line of Label7, right after "по адресу"; 30 twips
    // higher than at design, as the substitute font's lines are a pixel closer.
    auto* lblWWW =
        addLink("lblWWW", MAKER_WEB_ADDRESS, ToQString(WEB_LINK_TIP), link, BLUE, 1500, 4110);
    addLabel("Label8", ToQString(OTHERS_CLOSING), plain, 4920, 4470);
    auto* lblEMail =
        addLink("lblEMail", MAKER_SIGNATURE, ToQString(MAIL_LINK_TIP), link, BLUE, 5400, 4680);
    addOkButton("Command1", 5250, 4950, 825, 435);

    connect(lblWWW, &LinkLabel::clicked, this, [this] { openLink(MAKER_WEB_ADDRESS); });
    connect(lblEMail, &LinkLabel::clicked, this, [this] { openLink(MAIL_LINK); });
}

void frmOthers::showEvent(QShowEvent* event)
{
    // QDialog would centre the dialog over the main window; a new window of
    // ours goes wherever the window system puts new windows.
    QWidget::showEvent(event);
}

}  // namespace grinmark
