// SPDX-License-Identifier: MIT
#include "list_box_fill.h"

namespace grinmark {

void ListBoxFill::begin(HWND list)
{
    if (depth_++ > 0)
        return;
    list_ = list;
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
}

void ListBoxFill::end()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    // Turning drawing back on does not draw what changed meanwhile.
    RedrawWindow(list_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace grinmark
