// SPDX-License-Identifier: MIT
#include "left_pane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "ui/common/qt/link_accessible.h"
#include "ui/common/qt/link_label.h"

namespace grinmark {
namespace {

// Finds the helper through the parent link its constructor sets. A widget without one gives
// nullptr, which is how LeftPaneFactory() tells this pane from others.
LeftPaneKeyboard* KeyboardOf(QObject* pane)
{
    return pane->findChild<LeftPaneKeyboard*>(QString(), Qt::FindDirectChildrenOnly);
}

// The pane as a screen reader sees it: while it holds the focus, its focused
// child is the marked link.
class LeftPaneAccessible final : public QAccessibleWidget {
public:
    explicit LeftPaneAccessible(QWidget* pane) : QAccessibleWidget(pane) {}

    QAccessibleInterface* focusChild() const override
    {
        // Without focus or without links there is no shown mark, and the base class answers.
        if (const LeftPaneKeyboard* keys = KeyboardOf(object()))
            if (LinkLabel* link = keys->shownMark())
                return QAccessible::queryAccessibleInterface(link);
        return QAccessibleWidget::focusChild();
    }
};

QAccessibleInterface* LeftPaneFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && KeyboardOf(object))
        return new LeftPaneAccessible(static_cast<QWidget*>(object));
    // nullptr leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

LeftPaneKeyboard::LeftPaneKeyboard(QWidget* pane, std::vector<LinkLabel*> links)
    : QObject(pane), pane_(pane), links_(std::move(links))
{
    // The factory serves the whole process, so it is installed once however many panes are made.
    static const bool installed = [] {
        QAccessible::installFactory(LeftPaneFactory);
        return true;
    }();
    (void)installed;
    // This must follow the installation, and the helper must already be the pane's child, or
    // LeftPaneFactory() would turn the pane down.
    RenewAccessibleInterface(pane_);
    // A mouse click moves the mark too, so the arrow keys carry on from the clicked link.
    for (int k = 0; k < int(links_.size()); ++k)
        connect(links_[k], &LinkLabel::clicked, this, [this, k] { moveMark(k); });
    pane_->installEventFilter(this);
}

LinkLabel* LeftPaneKeyboard::shownMark() const
{
    return pane_->hasFocus() && !links_.empty() ? links_[marked_] : nullptr;
}

QRect LeftPaneKeyboard::markRect() const
{
    // One pixel outside the link, in the gaps between the links; where a pane
    // in front covers the top line (the first link), the line moves down.
    QRect mark = links_[marked_]->geometry().adjusted(-1, -1, 1, 1);
    QWidget* window = pane_->window();
    // Tests the middle of the top line until the pane or one of its children shows there; the
    // height limit ends the loop. At 15 twips a pixel the first link starts at 48, so its mark
    // starts at 47; the top pane covers rows 0 to 48, and the line stops at 49.
    while (mark.height() > 2) {
        QWidget* top = window->childAt(pane_->mapTo(window, QPoint(mark.center().x(), mark.top())));
        if (top == pane_ || (top && pane_->isAncestorOf(top)))
            break;
        mark.setTop(mark.top() + 1);
    }
    return mark;
}

void LeftPaneKeyboard::moveMark(int k)
{
    if (k == marked_)
        return;
    // Without the focus only the position is stored; FocusIn later draws and announces it.
    marked_ = k;
    if (pane_->hasFocus()) {
        pane_->update();
        tellMarkedLink();
    }
}

void LeftPaneKeyboard::tellMarkedLink()
{
    if (LinkLabel* link = shownMark()) {
        // Qt's focus stays on the pane; only assistive tools are told that the link has it.
        QAccessibleEvent focus(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void LeftPaneKeyboard::paintMark()
{
    QPainter painter(pane_);
    QPen dots(pane_->palette().color(QPalette::WindowText), 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    // A one-pixel outline reaches one pixel past the given width and height, hence the -1.
    painter.drawRect(markRect().adjusted(0, 0, -1, -1));
}

bool LeftPaneKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pane_ || links_.empty())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Ctrl, Alt or Shift pass through; keypad arrows still count.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int last = int(links_.size()) - 1;
        switch (key->key()) {
        case Qt::Key_Up:
            // The mark stops at either end and doesn't wrap round.
            moveMark(std::max(marked_ - 1, 0));
            return true;
        case Qt::Key_Down:
            moveMark(std::min(marked_ + 1, last));
            return true;
        case Qt::Key_Home:
            moveMark(0);
            return true;
        case Qt::Key_End:
            moveMark(last);
            return true;
        case Qt::Key_Space:
            // Emitting the link's own signal runs the same handlers as a mouse click.
            Q_EMIT links_[marked_]->clicked();
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusIn:
        pane_->update();
        // After Qt has told of the pane itself, tell of the link within it.
        QMetaObject::invokeMethod(this, &LeftPaneKeyboard::tellMarkedLink, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        pane_->update();
        return false;
    case QEvent::Paint:
        // The pane paints nothing of its own above its background.
        if (pane_->hasFocus())
            paintMark();
        // The pane's own paint handling still follows, after the mark is drawn.
        return false;
    default:
        return false;
    }
}

}  // namespace grinmark
