// SPDX-License-Identifier: MIT
#include "dialog_openers.h"

#include <utility>

#include "ui/dialogs/qt/frmAbout.h"
#include "ui/dialogs/qt/frmOthers.h"

namespace grinmark {

namespace {
// Keeps at most one dialog of each kind for a DialogOpeners object. An opener creates its dialog
// when the QPointer is null, at the first call or after the earlier dialog was destroyed, and then
// hands it here to be shown or raised and activated.
void ShowInFront(QWidget* dialog)
{
    if (dialog->isVisible())
        dialog->raise();
    else
        dialog->show();
    dialog->activateWindow();
}
}  // namespace

DialogOpeners::DialogOpeners(LinkOpener opener) : openLink_(std::move(opener)) {}

frmAbout* DialogOpeners::OpenAboutDialog(QWidget* owner)
{
    // A dialog that still exists keeps the owner it was made with; the argument counts only for a
    // new one.
    if (!about_)
        about_ = new frmAbout(owner, openLink_);
    ShowInFront(about_);
    return about_;
}

frmOthers* DialogOpeners::OpenOtherProgramsDialog(QWidget* owner)
{
    if (!others_)
        others_ = new frmOthers(owner, openLink_);
    ShowInFront(others_);
    return others_;
}

}  // namespace grinmark
