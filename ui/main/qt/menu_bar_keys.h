// SPDX-License-Identifier: MIT
// Return and Enter belong to the menu bar once Alt has made it active: they
// open the highlighted menu instead of reaching the window's own Enter. A tap
// of Alt leaves the menu bar active also while a screen reader is running.
#pragma once

class QMenuBar;

namespace grinmark {

void KeepEnterInActiveMenuBar(QMenuBar* menuBar);

}  // namespace grinmark
