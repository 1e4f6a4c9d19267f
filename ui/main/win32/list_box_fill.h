// SPDX-License-Identifier: MIT
// Holds a list box's drawing back while it is emptied and refilled, then has
// it drawn once: left alone, a list box redraws itself (and its scroll bar)
// for every row it gets, which under Wine costs milliseconds a row.
#pragma once

#include <windows.h>

namespace grinmark {

class ListBoxFill {
public:
    void begin(HWND list);
    void end();

private:
    HWND list_ = nullptr;
    int depth_ = 0;
};

}  // namespace grinmark
