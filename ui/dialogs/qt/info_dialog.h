// SPDX-License-Identifier: MIT
// What the About and the other-programs dialogs have in common: a fixed-size,
// non-modal window owned by the main window, gone once closed, with Esc doing
// nothing, controls placed in twips and links opened through a LinkOpener.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <string_view>

#include "ui/dialogs/qt/open_link.h"

class QLabel;
class QPushButton;

namespace grinmark {

class LinkLabel;

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(QWidget* owner, LinkOpener opener, const QString& caption, int clientWidth,
               int clientHeight);

protected:
    // Positions and sizes are in twips. A width of 0 sizes the label to fit its
    // text on one line; otherwise the text wraps at blanks within the box.
    QLabel* addLabel(const char* name, const QString& text, const QFont& font, int left, int top,
                     int width = 0, int height = 0);
    QLabel* addImage(const char* name, const QString& resource, int left, int top);
    LinkLabel* addLink(const char* name, std::u16string_view text, const QString& toolTip,
                       const QFont& font, const QColor& colour, int left, int top, int width = 0,
                       int height = 0);
    QWidget* addLine(const char* name, int x1, int x2, int y, const QColor& colour, int pixels);
    QPushButton* addOkButton(const char* name, int left, int top, int width, int height);

    void openLink(std::u16string_view link);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LinkOpener openLink_;
    QWidget* owner_;
};

}  // namespace grinmark
