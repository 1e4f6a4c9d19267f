// SPDX-License-Identifier: MIT
#include "info_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/qt_text.h"
#include "ui/common/twips.h"

namespace grinmark {

// Sets up a fixed-size Qt dialog and makes its child controls. The constructor prepares the window
// and starts watching the owner; the add functions then each make one child widget, converting
// twips to pixels and setting an object name. The widgets are children of the dialog and die with
// it, so the returned pointers are valid just as long as the dialog. Closing ends in deletion,
// whether it comes from the OK button, the title bar or the owner being hidden.
InfoDialog::InfoDialog(QWidget* owner, LinkOpener opener, const QString& caption, int clientWidth,
                       int clientHeight)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openLink_(std::move(opener)), owner_(owner)
{
    // Closing deletes the object, so a dialog must be allocated with new, and a plain pointer to
    // it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFont(DialogFont());
    setFixedSize(Twips(clientWidth), Twips(clientHeight));
    // Routes the owner's events through eventFilter, which closes the dialog along with it.
    if (owner_)
        owner_->installEventFilter(this);
}

QLabel* InfoDialog::addLabel(const char* name, const QString& text, const QFont& font, int left,
                             int top, int width, int height)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    // Without this, QLabel guesses the format and would render text that looks like HTML as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->move(Twips(left), Twips(top));
    // A width of 0 asks for a single line sized to its text, and the height is then ignored. The
    // font has to be set before this point, because adjustSize measures with it.
    if (width > 0) {
        label->setWordWrap(true);
        label->resize(Twips(width), Twips(height));
    } else {
        label->adjustSize();
    }
    return label;
}

QLabel* InfoDialog::addImage(const char* name, const QString& resource, int left, int top)
{
    auto* image = new QLabel(this);
    image->setObjectName(QString::fromLatin1(name));
    const QPixmap picture(resource);
    image->setPixmap(picture);
    // The size is in device-independent units: a 64-pixel picture with a pixel ratio of 2 takes up
    // 32.
    image->setGeometry(
        QRect(QPoint(Twips(left), Twips(top)), picture.deviceIndependentSize().toSize()));
    return image;
}

LinkLabel* InfoDialog::addLink(const char* name, std::u16string_view text, const QString& toolTip,
                               const QFont& font, const QColor& colour, int left, int top,
                               int width, int height)
{
    auto* link = new LinkLabel(ToQString(text), this);
    link->setObjectName(QString::fromLatin1(name));
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setFont(font);
    link->setToolTip(toolTip);
    link->setLinkColour(Colour{std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                               std::uint8_t(colour.blue())});
    link->move(Twips(left), Twips(top));
    if (width > 0)
        link->resize(Twips(width), Twips(height));
    else
        link->adjustSize();
    return link;
}

QWidget* InfoDialog::addLine(const char* name, int x1, int x2, int y, const QColor& colour,
                             int pixels)
{
    auto* line = new QWidget(this);
    line->setObjectName(QString::fromLatin1(name));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // A plain child QWidget does not fill its background by itself; without this the line would be
    // invisible.
    line->setAutoFillBackground(true);
    // Both ends are converted before subtracting, so rounding cannot shift the right end away from
    // x2. The thickness is already in pixels.
    line->setGeometry(Twips(x1), Twips(y), Twips(x2) - Twips(x1), pixels);
    return line;
}

QPushButton* InfoDialog::addOkButton(const char* name, int left, int top, int width, int height)
{
    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    button->setDefault(true);
    button->setFocus();
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

void InfoDialog::openLink(std::u16string_view link)
{
    // Calling an empty std::function would throw, so without an opener a link does nothing.
    if (openLink_)
        openLink_(static_cast<NativeWindowHandle>(winId()), link);
}

void InfoDialog::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no cancel button, so Esc has nothing to press.
    if (event->matches(QKeySequence::Cancel)) {
        // Swallowed here because QDialog's own handler would reject the dialog on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Qt leaves an owned dialog on screen when its owner closes; this one goes
    // with the main window. A minimised owner hides spontaneously and keeps it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    // Passes on the base class's answer, so the owner still receives its event.
    return QDialog::eventFilter(watched, event);
}

}  // namespace grinmark
