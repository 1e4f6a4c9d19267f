// SPDX-License-Identifier: MIT
// A row of the emoticon list carries its entry's description for a screen
// reader, read after the emoticon as the row gets the focus (the list's model
// answers it as the row's accessible description).
#pragma once

#include <QString>
#include <string_view>

class QAbstractItemView;

namespace grinmark {

// The description as one spoken phrase: its lines joined by commas.
QString SpokenDescription(std::u16string_view description);

// A pick that leaves the list's cursor where it was (the first Down in a list
// just filled picks the row the cursor already stands on) changes no focus, so
// a screen reader would say nothing of the row: tell it as a focus change.
void TellPicksInPlace(QAbstractItemView* list);

}  // namespace grinmark
