// SPDX-License-Identifier: MIT
#include "result_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "result_list_model.h"

namespace grinmark {

ResultListBox::ResultListBox(QWidget* parent) : QListView(parent), rows_(new ResultListModel(this))
{
    setModel(rows_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ResultListBox::selectedRow() const
{
    const QModelIndexList picked = selectionModel()->selectedIndexes();
    return picked.isEmpty() ? -1 : picked.first().row();
}

void ResultListBox::pickCurrent()
{
    selectionModel()->select(currentIndex(), QItemSelectionModel::Select);
}

void ResultListBox::keyPressEvent(QKeyEvent* event)
{
    const bool nothingPicked = !selectionModel()->hasSelection();
    // A list just filled has no current row; the keys move from the first.
    if (!currentIndex().isValid() && rows_->rowCount() > 0)
        selectionModel()->setCurrentIndex(rows_->index(0, 0), QItemSelectionModel::NoUpdate);
    if (nothingPicked && currentIndex().isValid() &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        pickCurrent();
        return;
    }
    QListView::keyPressEvent(event);
    // Home on the first row, End on the last: the cursor did not move, but the
    // key still picks the row it stands on.
    if (nothingPicked && !selectionModel()->hasSelection() && currentIndex().isValid() &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
         event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
        pickCurrent();
}

void ResultListBox::mousePressEvent(QMouseEvent* event)
{
    // A click below the last row picks nothing and keeps what is picked.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags ResultListBox::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const
{
    // Ctrl+click on the picked row would leave none picked.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

}  // namespace grinmark
