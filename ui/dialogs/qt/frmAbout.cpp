// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "ui/common/qt/pictures.h"
#include "ui/common/qt/qt_text.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {

frmAbout::frmAbout(QWidget* owner, LinkOpener opener)
    : InfoDialog(owner, std::move(opener), ABOUT_FORM),
      picture_(grinmark::Picture(QStringLiteral(":/grinmark/about.jpg")))
{
    createFromForm(ABOUT_FORM, {{"Image1", ":/grinmark/grinmark_icon.png"}});
    lblVersion_ = findChild<QLabel*>(QStringLiteral("lblVersion"));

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
