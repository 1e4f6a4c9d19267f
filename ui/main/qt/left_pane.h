// SPDX-License-Identifier: MIT
// The category links from the keyboard. While picLeftPane holds the focus a
// dotted mark stands around one link: Up, Down, Home and End move it, Space
// browses the marked category as a click would. The mark starts on the first
// link, or on the one last browsed. A screen reader meets the marked link as
// the pane's focused child.
#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace grinmark {

class LinkLabel;

class LeftPaneKeyboard final : public QObject {
    Q_OBJECT
public:
    // Becomes a child of pane and watches it; links are the pane's links, top
    // to bottom.
    LeftPaneKeyboard(QWidget* pane, std::vector<LinkLabel*> links);

    int markedLink() const { return marked_; }
    // The link the mark stands on while the pane holds the focus, else none.
    LinkLabel* shownMark() const;
    // The pixels the mark's outline covers, in the pane's coordinates.
    QRect markRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveMark(int k);
    void tellMarkedLink();
    void paintMark();

    QWidget* pane_;
    std::vector<LinkLabel*> links_;
    int marked_ = 0;
};

}  // namespace grinmark
