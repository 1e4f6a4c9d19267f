// SPDX-License-Identifier: MIT
#include "row_description.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QSignalBlocker>

#include "ui/common/qt/qt_text.h"

namespace grinmark {

QString SpokenDescription(std::u16string_view description)
{
    const QStringList lines = ToQString(description).split(QLatin1String("\r\n"));
    QString spoken;
    for (const QString& line : lines) {
        if (!spoken.isEmpty()) {
            // A line that ends in its own stop needs no comma after it.
            const QChar last = spoken.back();
            spoken += QStringView(u".,!?;:\u2026").contains(last) ? u' ' : u',';
            if (spoken.back() == u',')
                spoken += u' ';
        }
        spoken += line;
    }
    return spoken;
}

void SetRowDescription(QAbstractItemView* list, int row, std::u16string_view description)
{
    QAbstractItemModel* model = list->model();
    // A screen reader asks for the role when it needs it and no view paints
    // it, so there is nobody to tell of the change (telling costs a third of
    // a search's time).
    const QSignalBlocker quiet(model);
    model->setData(model->index(row, 0), SpokenDescription(description),
                   Qt::AccessibleDescriptionRole);
}

}  // namespace grinmark

namespace grinmark {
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
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* list_;
    bool moved_ = false;
};

}  // namespace

void TellPicksInPlace(QAbstractItemView* list) { new PickTeller(list); }

}  // namespace grinmark
