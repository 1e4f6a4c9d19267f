// SPDX-License-Identifier: MIT
// The About dialog: title, version and description over a photograph, the
// maker's web and mail links, a notice and OK.
#pragma once

#include <string_view>

#include "info_dialog.h"

namespace grinmark {

class frmAbout final : public InfoDialog {
public:
    enum ControlId {
        ID_IMAGE1 = 101,
        ID_LBLTITLE,
        ID_LBLVERSION,
        ID_LBLDESCRIPTION,
        ID_LBLWWW,
        ID_LBLEMAIL,
        ID_LBLDISCLAIMER,
        ID_CMDOK = IDOK,
    };

    // Creates the dialog hidden; `*slot` holds its window while it exists.
    static void Create(HWND owner, HWND* slot, ShellExecuteAFn shellExecute);
    // The id of a row of the dialog's table (ui/dialogs/dialog_forms.h).
    static int ControlIdOf(std::string_view name);
    ~frmAbout() override;

private:
    frmAbout(HWND* slot, ShellExecuteAFn shellExecute);
    void createControls() override;
    void paintPicture(HDC dc) override;
    void SetVersionText();

    HBITMAP picture_ = nullptr;
};

}  // namespace grinmark
