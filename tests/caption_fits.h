// SPDX-License-Identifier: MIT
// Whether a control's caption shows whole: its text fits the room the style
// leaves for it, and the control lies inside each of its parents. Measured
// with the font the control really got, so a missing font shows up here.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// The family the control is drawn in (what fontconfig found for the request).
inline QString FontInUse(const QWidget* w) { return QFontInfo(w->font()).family(); }

// Controls that show a caption of their own.
inline bool HasCaption(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    return false;
}

// Empty when the caption shows whole; otherwise what is cut off.
inline QString CaptionClipped(const QWidget* w)
{
    for (const QWidget* c = w; c->parentWidget() && !c->isWindow(); c = c->parentWidget())
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return QStringLiteral("%1 runs out of %2")
                .arg(c->objectName(), c->parentWidget()->objectName());

    const QFontMetrics fm = w->fontMetrics();
    QRect room;
    QSize need;
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap()) {
            const int h = label->heightForWidth(label->width());
            return h <= label->height() ? QString()
                                        : QStringLiteral("%1 needs %2 px of height, has %3")
                                              .arg(label->objectName())
                                              .arg(h)
                                              .arg(label->height());
        }
        // A label shows "&" as itself unless it has a buddy to mark.
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
        text = label->text();
        need = fm.size(label->buddy() ? Qt::TextShowMnemonic : 0, text);
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const bool indicator =
            qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
        room = w->style()->subElementRect(
            indicator ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, w);
        text = button->text();
        need = fm.size(Qt::TextShowMnemonic, text);
    } else {
        return QString();
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return QString();
    return QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
        .arg(w->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}
