// SPDX-License-Identifier: MIT
#include "result_list_model.h"

#include "row_description.h"
#include "ui/common/qt/qt_text.h"

namespace grinmark {

// Serves the rows of a RowStore to a Qt view as a flat, one-column list. Whole batches are swapped
// in or appended between the model's begin and end calls, which keeps attached views in step with
// the store. Descriptions come from a second, borrowed store under the same row number, and a row
// beyond its end simply has none.
int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return ToQString(rows_[std::size_t(index.row())]);
    if (role == Qt::AccessibleDescriptionRole && descriptions_ &&
        std::size_t(index.row()) < descriptions_->size())
        return SpokenDescription((*descriptions_)[std::size_t(index.row())]);
    return {};
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ResultListModel::swapRows(RowStore& rows)
{
    beginResetModel();
    rows_.swap(rows);
    endResetModel();
}

void ResultListModel::appendRows(const RowStore& rows)
{
    if (rows.empty())
        return;
    const int first = int(rows_.size());
    // Qt counts the last row in: 3 rows added to 10 are announced as 10 to 12. An empty batch
    // would give 10 to 9, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows_.append(rows[r]);
    endInsertRows();
}

}  // namespace grinmark
