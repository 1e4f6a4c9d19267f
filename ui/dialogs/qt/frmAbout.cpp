// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "ui/common/qt/link_label.h"
#include "ui/common/qt/pictures.h"
#include "ui/common/qt/qt_text.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {

namespace {

// The picture's mean colour over an area: what a text there reads against.
QColor AverageColour(const QPixmap& picture, const QRect& area)
{
    const QImage image = picture.toImage();
    // The area in the picture's own pixels, which a 2x drawing has twice as many of.
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
    const QRect inside = pixels.intersected(image.rect());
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
    : InfoDialog(owner, std::move(opener), ABOUT_FORM),
      picture_(grinmark::Picture(QStringLiteral(":/grinmark/about.jpg")))
{
    createFromForm(ABOUT_FORM, {{"Image1", ":/grinmark/grinmark_icon.png"}});
    lblVersion_ = findChild<QLabel*>(QStringLiteral("lblVersion"));
    auto* lblWWW = findChild<LinkLabel*>(QStringLiteral("lblWWW"));
    auto* lblEMail = findChild<LinkLabel*>(QStringLiteral("lblEMail"));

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
