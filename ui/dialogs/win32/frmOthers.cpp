// SPDX-License-Identifier: MIT
#include "frmOthers.h"

#include "ui/common/win32/resource_ids.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {
namespace {

// Maps the rows of the other-programs form to control ids and, for the three pictures, to icons.
// Create hands a new object to InfoDialog::create, which calls createControls while the window is
// being made; after that the window's destruction deletes the object. Rows are matched by name, so
// an entry here must be spelled as in the form.
constexpr InfoDialog::ControlId IDS[] = {
    {"imgProgram1", frmOthers::ID_IMGPROGRAM1, IDI_PROGRAM1},
    {"Label1", frmOthers::ID_LABEL1},
    {"Label2", frmOthers::ID_LABEL2},
    {"Image1", frmOthers::ID_IMAGE1, IDI_PROGRAM2},
    {"Label3", frmOthers::ID_LABEL3},
    {"Label4", frmOthers::ID_LABEL4},
    {"Image2", frmOthers::ID_IMAGE2, IDI_PROGRAM3},
    {"Label5", frmOthers::ID_LABEL5},
    {"Label6", frmOthers::ID_LABEL6},
    {"Label7", frmOthers::ID_LABEL7},
    {"lblWWW", frmOthers::ID_LBLWWW},
    {"Label8", frmOthers::ID_LABEL8},
    {"lblEMail", frmOthers::ID_LBLEMAIL},
    {"Command1", frmOthers::ID_COMMAND1},
};

}  // namespace

// "Label3" gives 105, the fifth id counting from 101.
int frmOthers::ControlIdOf(std::string_view name) { return IdOf(IDS, name); }

void frmOthers::Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute)
{
    auto* dialog = new frmOthers(slot, shellExecute);
    if (!dialog->create(owner, OTHERS_FORM, false))
        delete dialog;
}

// Transparent throughout: the web link lies on the second line of Label7.
void frmOthers::createControls() { createFromForm(OTHERS_FORM, IDS); }

}  // namespace grinmark
