// SPDX-License-Identifier: MIT
// Tells a screen reader the count line after a search, without moving the focus.
#pragma once

#include "ui/common/qt/spoken_notice.h"

class QLabel;

namespace grinmark {

class FoundCountNotice final : public SpokenNotice {
    Q_OBJECT
public:
    // Stands behind countLine, as its sibling, and repeats its text.
    explicit FoundCountNotice(QLabel* countLine);

    // Takes the count line's text now and announces it.
    void tell();

private:
    QLabel* countLine_;
};

}  // namespace grinmark
