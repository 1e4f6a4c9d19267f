// SPDX-License-Identifier: MIT
#include "copy_menu.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include "ui/common/qt/qt_text.h"
#include "ui/common/qt/spoken_notice.h"
#include "ui/main/copy_texts.h"

namespace grinmark {
namespace {

// Besides the platform's own copy sequence, Ctrl+C and Ctrl+Insert are tested by hand, so both
// copy even where the platform binds copying to something else.
bool IsCopyKey(const QKeyEvent* key)
{
    // The keypad bit is dropped so that Ctrl+Insert from the numeric keypad equals plain Ctrl; an
    // extra Shift or Alt still fails the comparison.
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return key->matches(QKeySequence::Copy) ||
        (mods == Qt::ControlModifier && (key->key() == Qt::Key_C || key->key() == Qt::Key_Insert));
}

}  // namespace

CopyMenu::CopyMenu(QAbstractItemView* list, std::function<std::u16string(int row)> descriptionOf)
    : QObject(list), list_(list), descriptionOf_(std::move(descriptionOf))
{
    // Both objects are watched because eventFilter() takes keys from the list itself, but mouse
    // context menus from the viewport, whose coordinates indexAt() expects.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    // Beside the list: a tooltip is not read out, so the note is told too.
    notice_ = new SpokenNotice(list_->parentWidget());
    notice_->setObjectName(QStringLiteral("lstSmileysCopyNotice"));
    notice_->move(list_->pos());
    // stackUnder() works only between siblings, which is why the notice is given the list's
    // parent.
    notice_->stackUnder(list_);
}

QString CopyMenu::ClipboardText(std::u16string_view description)
{
    // "a\r\nb" becomes "a\nb"; a CR without an LF after it stays.
    return ToQString(description).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Gives an invalid index when nothing is selected, even if the list has a cursor row, so callers
// test isValid().
QModelIndex CopyMenu::pickedRow() const
{
    const QModelIndexList picked = list_->selectionModel()->selectedRows();
    return picked.isEmpty() ? QModelIndex() : picked.first();
}

void CopyMenu::copyEmoticon(const QModelIndex& row)
{
    QGuiApplication::clipboard()->setText(row.data(Qt::DisplayRole).toString());
    confirm(row, COPIED_EMOTICON_TIP);
}

void CopyMenu::copyDescription(const QModelIndex& row)
{
    QGuiApplication::clipboard()->setText(ClipboardText(descriptionOf_(row.row())));
    confirm(row, COPIED_DESCRIPTION_TIP);
}

void CopyMenu::confirm(const QModelIndex& row, std::u16string_view tip)
{
    const QRect rect = list_->visualRect(row);
    // The tip starts one row height in from the row's left edge: for a row 20 pixels high, 20
    // pixels to the right.
    const QPoint at = list_->viewport()->mapToGlobal(rect.bottomLeft() + QPoint(rect.height(), 0));
    // Leaving the row's rectangle with the mouse hides the tip before its 1500 ms are up.
    QToolTip::showText(at, ToQString(tip), list_->viewport(), rect, 1500);
    notice_->say(ToQString(tip));
}

void CopyMenu::openMenu(const QModelIndex& row, const QPoint& globalPos)
{
    auto* menu = new QMenu(list_);
    menu->setObjectName(QStringLiteral("mnuCopy"));
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* emoticon = menu->addAction(ToQString(COPY_EMOTICON_CAPTION));
    emoticon->setObjectName(QStringLiteral("miCopyEmoticon"));
    emoticon->setShortcut(QKeySequence::Copy);
    emoticon->setShortcutVisibleInContextMenu(true);
    QAction* description = menu->addAction(ToQString(COPY_DESCRIPTION_CAPTION));
    description->setObjectName(QStringLiteral("miCopyDescription"));
    // The list may be refilled while the menu is open. A persistent index follows its row and
    // turns invalid once the row is gone, and the handlers then copy nothing.
    const QPersistentModelIndex target(row);
    connect(emoticon, &QAction::triggered, this, [this, target] {
        if (target.isValid())
            copyEmoticon(target);
    });
    connect(description, &QAction::triggered, this, [this, target] {
        if (target.isValid())
            copyDescription(target);
    });
    menu->popup(globalPos);
}

bool CopyMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == list_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+F10 stands in for the Menu key, which many keyboards lack.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            if (const QModelIndex row = pickedRow(); row.isValid())
                openMenu(row, list_->viewport()->mapToGlobal(list_->visualRect(row).center()));
            // Consumed even with no row picked, so the key goes no further.
            return true;
        }
        if (!IsCopyKey(key))
            return false;
        if (const QModelIndex row = pickedRow(); row.isValid())
            copyEmoticon(row);
        // With nothing picked there is nothing to copy, and the list's own copy
        // of its cursor row would copy a row the user never chose.
        return true;
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    QModelIndex row;
    QPoint at;
    if (menuEvent->reason() == QContextMenuEvent::Mouse && watched == list_->viewport()) {
        row = list_->indexAt(menuEvent->pos());
        at = menuEvent->globalPos();
    } else {
        // A keyboard request has no useful pointer position, so the menu opens over the picked
        // row. With no pick the index is invalid and the point goes unused.
        row = pickedRow();
        at = list_->viewport()->mapToGlobal(list_->visualRect(row).center());
    }
    if (row.isValid())
        openMenu(row, at);
    return true;
}

}  // namespace grinmark
