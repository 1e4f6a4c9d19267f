// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/qt_text.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/maker.h"

namespace grinmark {

namespace {
const QColor BLUE(0, 0, 255);
const QColor MAGENTA(255, 0, 255);
const QColor GREY(128, 128, 128);
const QColor WHITE(255, 255, 255);

QColor AverageColour(const QPixmap& picture, const QRect& area)
{
    const QImage image = picture.toImage();
    const QRect inside = area.intersected(image.rect());
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    if (count == 0)
        return QColor(255, 255, 255);
    return QColor(int(red / count), int(green / count), int(blue / count));
}
}  // namespace

frmAbout::frmAbout(QWidget* owner, LinkOpener opener)
    : InfoDialog(owner, std::move(opener), ToQString(ABOUT_CAPTION), 6390, 7005),
      picture_(QStringLiteral(":/grinmark/about.jpg"))
{
    setObjectName(QStringLiteral("frmAbout"));
    const QFont bold = DialogFont(true);
    const QFont boldLink = DialogFont(true, true);

    addImage("Image1", QStringLiteral(":/grinmark/grinmark_icon.png"), 120, 150);
    auto* lblTitle = addLabel("lblTitle", ToQString(ABOUT_TITLE), bold, 810, 150, 4785, 300);
    lblVersion_ = addLabel("lblVersion", ToQString(ABOUT_VERSION_LABEL), bold, 810, 420, 3885, 225);
    auto* lblDescription =
        addLabel("lblDescription", ToQString(ABOUT_DESCRIPTION), bold, 810, 690, 5325, 1050);
    auto* lblWWW =
        addLink("lblWWW", MAKER_WEB_ADDRESS, ToQString(WEB_LINK_TIP), boldLink, MAGENTA, 750, 1290);
    auto* lblEMail = addLink("lblEMail", MAKER_EMAIL_ADDRESS, ToQString(MAIL_LINK_TIP), boldLink,
                             MAGENTA, 750, 1530, 1695, 225);
    // The grey line in front of the wider white one reads as an etched groove.
    addLine("Line1(0)", 105, 6210, 6000, WHITE, 2);
    addLine("Line1(1)", 90, 6210, 6000, GREY, 1);
    auto* lblDisclaimer =
        addLabel("lblDisclaimer", ToQString(ABOUT_DISCLAIMER), bold, 90, 6060, 4800, 855);
    addOkButton("cmdOK", 5280, 6120, 945, 465);

    for (QLabel* label : {lblTitle, lblVersion_, lblDescription, lblDisclaimer})
        SetTextColour(label, BLUE);
    connect(lblWWW, &LinkLabel::clicked, this, [this] { openLink(MAKER_WEB_ADDRESS); });
    connect(lblEMail, &LinkLabel::clicked, this, [this] { openLink(MAIL_LINK); });

    // The links stand on the picture, whatever the palette: the picture's own
    // colour under them is the pane they must read against.
    const QColor underLinks = AverageColour(picture_, lblWWW->geometry() | lblEMail->geometry());
    for (LinkLabel* link : {lblWWW, lblEMail}) {
        QPalette onPicture = link->palette();
        onPicture.setColor(QPalette::Window, underLinks);
        link->setPalette(onPicture);
    }

    // Centred on the screen every time it is created; an explicit position also
    // keeps QDialog from centring it over the main window instead. The frame is
    // not known before the first show, so the owner's stands in for it.
    QMargins border;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (owner) {
        const QWidget* window = owner->window();
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        border = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
        screen = window->screen();
    }
    QRect frame = QRect(QPoint(), size()).marginsAdded(border);
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());

    SetVersionText();
}

void frmAbout::SetVersionText() { lblVersion_->setText(ToQString(AboutVersionText())); }

void frmAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace grinmark
