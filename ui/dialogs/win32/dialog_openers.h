// SPDX-License-Identifier: MIT
// Opens the two dialogs for the main window: at most one of each, a second
// opening only brings the open one to the front.
#pragma once

#include <windows.h>

#include "ui/dialogs/win32/open_link.h"

namespace grinmark {

class DialogOpeners {
public:
    explicit DialogOpeners(ShellExecuteAFn shellExecute) : shellExecute_(shellExecute) {}

    void OpenAboutDialog(HWND owner);
    void OpenOtherProgramsDialog(HWND owner);

    // The open dialog's window, or null.
    HWND about() const { return about_; }
    HWND others() const { return others_; }

private:
    ShellExecuteAFn shellExecute_;
    HWND about_ = nullptr;
    HWND others_ = nullptr;
};

}  // namespace grinmark
