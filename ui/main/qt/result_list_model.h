// SPDX-License-Identifier: MIT
// The rows lstSmileys shows: plain text, one column, handed over in batches so
// that a list of all 516 rows costs the view one reset, not 516 inserts.
#pragma once

#include <QAbstractListModel>

#include "result_row_store.h"

namespace grinmark {

class ResultListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::u16string& text(int row) const { return rows_[std::size_t(row)]; }
    // The rows' descriptions, which a screen reader reads after each emoticon:
    // lstDescrs' rows, parallel to these.
    void describeRowsBy(const RowStore* descriptions) { descriptions_ = descriptions; }

    // Every row replaced by `rows` at once; `rows` gets the old ones, to be
    // written over by the next fill.
    void swapRows(RowStore& rows);
    void appendRows(const RowStore& rows);

private:
    RowStore rows_;
    const RowStore* descriptions_ = nullptr;
};

}  // namespace grinmark
