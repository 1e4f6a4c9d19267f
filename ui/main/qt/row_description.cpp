// SPDX-License-Identifier: MIT
#include "row_description.h"

#include <QAbstractItemView>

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
    model->setData(model->index(row, 0), SpokenDescription(description),
                   Qt::AccessibleDescriptionRole);
}

}  // namespace grinmark
