// SPDX-License-Identifier: MIT
#include "link_label.h"

#include <QAccessible>
#include <QMouseEvent>

#include "link_accessible.h"
#include "ui/common/link_palette.h"

namespace grinmark {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    InstallLinkAccessibility();
    // Built as a plain label so far: a screen reader must meet the link.
    RenewAccessibleInterface(this);
    // The format first: set after the text, it would lay the text out again.
    setTextFormat(Qt::PlainText);
    setText(text);
    setCursor(LinkCursor());
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::setLinkColour(Colour colour)
{
    colour_ = colour;
    hasColour_ = true;
    applyLinkColour();
}

void LinkLabel::applyLinkColour()
{
    if (!hasColour_)
        return;
    // The label paints no background of its own: its Window colour is the
    // pane's behind it (unless the owner says the link stands on something else).
    const QColor back = palette().color(QPalette::Window);
    const Colour shade = LinkColourOn(
        colour_,
        Colour{std::uint8_t(back.red()), std::uint8_t(back.green()), std::uint8_t(back.blue())});
    const QColor wanted(shade.red, shade.green, shade.blue);
    if (palette().color(QPalette::WindowText) != wanted)
        SetTextColour(this, wanted);
}

void LinkLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The pane behind may have turned dark or light.
    if (event->type() == QEvent::PaletteChange)
        applyLinkColour();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // The press is the link's: the pane under it neither sees it nor takes
    // the focus from where the user was typing.
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

const QCursor& LinkCursor()
{
    static const QCursor cursor(QPixmap(QStringLiteral(":/grinmark/link_cursor.png")), 11, 4);
    return cursor;
}

}  // namespace grinmark
