// SPDX-License-Identifier: MIT
// A label a screen reader reads by its text: named by what it shows and
// offering that text through the text interface, so review commands can go
// through it line by line and word by word.
#pragma once

class QLabel;

namespace grinmark {

void ExposeLabelText(QLabel* label);

}  // namespace grinmark
