// SPDX-License-Identifier: MIT
#include "row_description.h"

#include <QAbstractItemView>
#include <QAccessible>

#include "ui/common/qt/qt_text.h"

namespace grinmark {

// Turns descriptions into spoken phrases and reports to assistive technology a pick that left the
// list's cursor in place. PickTeller listens to both signals of the selection model, then decides
// in a queued call, once it is known whether the cursor moved as well.
QString SpokenDescription(std::u16string_view description)
{
    // Only the pair is replaced: "smile\r\nhappy" becomes "smile, happy", while a lone line feed
    // stays.
    return ToQString(description).replace(QLatin1String("\r\n"), QLatin1String(", "));
}

namespace {

class PickTeller final : public QObject {
public:
    explicit PickTeller(QAbstractItemView* list) : QObject(list), list_(list)
    {
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] { moved_ = true; });
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
            // The cursor's own change, if any, is signalled right after.
            moved_ = false;
            QMetaObject::invokeMethod(this, &PickTeller::tellIfInPlace, Qt::QueuedConnection);
        });
    }

private:
    void tellIfInPlace()
    {
        const QModelIndex current = list_->currentIndex();
        if (moved_ || !list_->hasFocus() || !current.isValid() ||
            !list_->selectionModel()->isSelected(current))
            return;
        QAccessibleEvent focus(list_, QAccessible::Focus);
        // The list has one column, so the row number serves as the child's index.
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* list_;
    bool moved_ = false;
};

}  // namespace

// The list owns the teller. Its selection model must already be in place, since the signals are
// connected to that one object.
void TellPicksInPlace(QAbstractItemView* list) { new PickTeller(list); }

}  // namespace grinmark
