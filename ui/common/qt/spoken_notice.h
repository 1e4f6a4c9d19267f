// SPDX-License-Identifier: MIT
// News for a screen reader that must not move the focus: an object of role
// Notification, drawn as nothing, that holds the news and is shown anew each
// time (a screen reader speaks a notification as it appears; it does not speak
// a label whose text changes away from the focus).
#pragma once

#include <QWidget>

namespace grinmark {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    // A one-pixel child of parent at its top left, under its other children.
    explicit SpokenNotice(QWidget* parent);

    QString text() const { return text_; }
    // Shown again each time: the same news twice is news twice.
    void say(const QString& text);

private:
    QString text_;
};

}  // namespace grinmark
