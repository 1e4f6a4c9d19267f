// SPDX-License-Identifier: MIT
// An underlined label that acts on a single click and shows the link cursor.
#pragma once

#include <QLabel>

namespace grinmark {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label's text colour: the links' state, the dialogs' blue lettering.
void SetTextColour(QWidget* widget, const QColor& colour);

// The pointing-hand cursor of every link, hot spot at the fingertip.
const QCursor& LinkCursor();

}  // namespace grinmark
