// SPDX-License-Identifier: MIT
#include "result_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace grinmark {

void ResultListBox::keyPressEvent(QKeyEvent* event)
{
    const bool nothingPicked = selectedItems().isEmpty();
    // A list just filled has no current row; the keys move from the first.
    if (!currentIndex().isValid() && count() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    if (nothingPicked && currentItem() &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        currentItem()->setSelected(true);
        return;
    }
    QListWidget::keyPressEvent(event);
    // Home on the first row, End on the last: the cursor did not move, but the
    // key still picks the row it stands on.
    if (nothingPicked && selectedItems().isEmpty() && currentItem() &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
         event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
        currentItem()->setSelected(true);
}

void ResultListBox::mousePressEvent(QMouseEvent* event)
{
    // A click below the last row picks nothing and keeps what is picked.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags ResultListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const
{
    // Ctrl+click on the picked row would leave none picked.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

}  // namespace grinmark
