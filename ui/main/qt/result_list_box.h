// SPDX-License-Identifier: MIT
// A list box as the user knows it from the system's own: once a row is picked
// one row stays picked, and the first arrow key picks a row rather than
// skipping one. Its rows come from a ResultListModel of its own.
#pragma once

#include <QListView>

namespace grinmark {

class ResultListModel;

class ResultListBox final : public QListView {
    Q_OBJECT
public:
    explicit ResultListBox(QWidget* parent = nullptr);

    ResultListModel* rows() const { return rows_; }
    // The picked row, or -1.
    int selectedRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void pickCurrent();

    ResultListModel* rows_;
};

}  // namespace grinmark
