// SPDX-License-Identifier: MIT
// Copying from the emoticon list: Ctrl+C (or Ctrl+Insert) copies the picked
// emoticon exactly as the catalog holds it; a context menu on a row offers the
// emoticon or its description. A tooltip by the row says it was copied.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAbstractItemView;
class QMenu;
class QModelIndex;
class QPoint;

namespace grinmark {

class SpokenNotice;

class CopyMenu final : public QObject {
    Q_OBJECT
public:
    // descriptionOf gives a row's description as the catalog holds it.
    CopyMenu(QAbstractItemView* list, std::function<std::u16string(int row)> descriptionOf);

    // The description as the desktop writes text: lines broken by LF.
    static QString ClipboardText(std::u16string_view description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex pickedRow() const;
    void copyEmoticon(const QModelIndex& row);
    void copyDescription(const QModelIndex& row);
    void confirm(const QModelIndex& row, std::u16string_view tip);
    void openMenu(const QModelIndex& row, const QPoint& globalPos);

    QAbstractItemView* list_;
    SpokenNotice* notice_;
    std::function<std::u16string(int)> descriptionOf_;
};

}  // namespace grinmark
