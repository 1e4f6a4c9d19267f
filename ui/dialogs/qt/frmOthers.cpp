// SPDX-License-Identifier: MIT
#include "frmOthers.h"

#include <utility>

#include "ui/dialogs/dialog_forms.h"

namespace grinmark {

frmOthers::frmOthers(QWidget* owner, LinkOpener opener)
    : InfoDialog(owner, std::move(opener), OTHERS_FORM_FOR_LIBERATION_SANS)
{
    createFromForm(OTHERS_FORM_FOR_LIBERATION_SANS,
                   {{"imgProgram1", ":/grinmark/program1.png"},
                    {"Image1", ":/grinmark/program2.png"},
                    {"Image2", ":/grinmark/program3.png"}});
}

void frmOthers::showEvent(QShowEvent* event)
{
    // QDialog would centre the dialog over the main window; a new window of
    // ours goes wherever the window system puts new windows.
    QWidget::showEvent(event);
}

}  // namespace grinmark
