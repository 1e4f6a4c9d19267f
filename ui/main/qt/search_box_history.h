// SPDX-License-Identifier: MIT
// The search box's undo history keeps no huge edit: Qt's text box remembers a
// paste one character at a time, some 20 bytes each, and never lets go, so a
// pasted megabyte would take and keep tens of megabytes. After an edit of
// more than HUGE_EDIT characters at once the history starts afresh; typing
// and short pastes undo as before.
#pragma once

class QLineEdit;

namespace grinmark {

inline constexpr int HUGE_EDIT = 1024;

void ForgetHugeEdits(QLineEdit* box);

}  // namespace grinmark
