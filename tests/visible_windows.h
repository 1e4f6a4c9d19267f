// SPDX-License-Identifier: MIT
// The top-level windows on screen now: a test compares them before and after
// to see that nothing new (a message box, a second dialog) appeared.
#pragma once

#include <QApplication>
#include <QWidget>
#include <set>

inline std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows.insert(w);
    return windows;
}
