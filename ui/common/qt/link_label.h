// SPDX-License-Identifier: MIT
// An underlined label that acts on a single click and shows the link cursor.
#pragma once

#include <QLabel>

#include "browse/colour.h"

namespace grinmark {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // The link's colour as designed for a light pane; on a dark pane it is
    // painted in a lighter shade of the same hue that stays readable.
    void setLinkColour(Colour colour);
    Colour linkColour() const { return colour_; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLinkColour();

    Colour colour_{0, 0, 0};
    bool hasColour_ = false;
};

// A label's text colour: the links' state, the dialogs' blue lettering.
void SetTextColour(QWidget* widget, const QColor& colour);

// The pointing-hand cursor of every link, hot spot at the fingertip.
const QCursor& LinkCursor();

}  // namespace grinmark
