// SPDX-License-Identifier: MIT
// A list box as the user knows it from the system's own: once a row is picked
// one row stays picked, and the first arrow key picks a row rather than
// skipping one.
#pragma once

#include <QListWidget>

namespace grinmark {

class ResultListBox final : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

}  // namespace grinmark
