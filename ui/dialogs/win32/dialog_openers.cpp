// SPDX-License-Identifier: MIT
#include "dialog_openers.h"

#include "frmAbout.h"
#include "frmOthers.h"

namespace grinmark {
namespace {

// Shows each dialog at most once at a time: a null member makes Create build the window and store
// its handle there, and the window's destruction nulls it for the next opening.
void BringToFront(HWND dialog)
{
    if (!dialog)
        return;
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SetActiveWindow(dialog);
}

}  // namespace

void DialogOpeners::OpenAboutDialog(HWND owner)
{
    // The dialog writes through this address until it is destroyed, so this object must outlive
    // it.
    if (!about_)
        frmAbout::Create(owner, &about_, shellExecute_);
    BringToFront(about_);
}

void DialogOpeners::OpenOtherProgramsDialog(HWND owner)
{
    if (!others_)
        frmOthers::Create(owner, &others_, shellExecute_);
    BringToFront(others_);
}

}  // namespace grinmark
