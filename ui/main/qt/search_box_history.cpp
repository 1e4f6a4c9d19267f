// SPDX-License-Identifier: MIT
#include "search_box_history.h"

#include <QLineEdit>
#include <cstdlib>
#include <memory>

namespace grinmark {

void ForgetHugeEdits(QLineEdit* box)
{
    auto length = std::make_shared<qsizetype>(box->text().size());
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [length](const QString& text) { *length = text.size(); });
    // textEdited comes before textChanged, so *length is still the old length.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, length](const QString& text) {
        if (std::abs(text.size() - *length) <= HUGE_EDIT)
            return;
        const int cursor = box->cursorPosition();
        box->setText(text);  // clears the undo history
        box->setCursorPosition(cursor);
    });
}

}  // namespace grinmark
