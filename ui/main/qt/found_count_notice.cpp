// SPDX-License-Identifier: MIT
#include "found_count_notice.h"

#include <QLabel>

namespace grinmark {

FoundCountNotice::FoundCountNotice(QLabel* countLine)
    : SpokenNotice(countLine->parentWidget()), countLine_(countLine)
{
    // The object name tells this notice apart from the label it repeats.
    setObjectName(QStringLiteral("lblCountFoundNotice"));
    move(countLine->pos());
    stackUnder(countLine);
}

// The label must already hold the new count when this runs.
void FoundCountNotice::tell() { say(countLine_->text()); }

}  // namespace grinmark
