// SPDX-License-Identifier: MIT
// The maker's other programs: three blocks of icon, title and description, the
// web address, the signature and OK.
#pragma once

#include <string_view>

#include "info_dialog.h"

namespace grinmark {

class frmOthers final : public InfoDialog {
public:
    enum ControlId {
        ID_IMGPROGRAM1 = 101,
        ID_LABEL1,
        ID_LABEL2,
        ID_IMAGE1,
        ID_LABEL3,
        ID_LABEL4,
        ID_IMAGE2,
        ID_LABEL5,
        ID_LABEL6,
        ID_LABEL7,
        ID_LBLWWW,
        ID_LABEL8,
        ID_LBLEMAIL,
        ID_COMMAND1 = IDOK,
    };

    static void Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute);
    // The id of a row of the dialog's table (ui/dialogs/dialog_forms.h).
    static int ControlIdOf(std::string_view name);

private:
    using InfoDialog::InfoDialog;
    void createControls() override;
};

}  // namespace grinmark
