// SPDX-License-Identifier: MIT
#include "link_label.h"

#include <QMouseEvent>

namespace grinmark {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // The format first: set after the text, it would lay the text out again.
    setTextFormat(Qt::PlainText);
    setText(text);
    setCursor(LinkCursor());
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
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
