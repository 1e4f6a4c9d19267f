// SPDX-License-Identifier: MIT
// Tells a screen reader the count line after a search without moving the
// focus: an object of role Notification, drawn as nothing, that holds the line
// and is shown anew after each search (a screen reader speaks a notification
// when it appears, not a label whose text changes).
#pragma once

#include <QWidget>

class QLabel;

namespace grinmark {

class FoundCountNotice final : public QWidget {
    Q_OBJECT
public:
    // Stands behind countLine, as its sibling, and repeats its text.
    explicit FoundCountNotice(QLabel* countLine);

    QString text() const { return text_; }
    // Takes the count line's text now and announces it.
    void tell();

private:
    QLabel* countLine_;
    QString text_;
};

}  // namespace grinmark
