// SPDX-License-Identifier: MIT
// The dialog that presents three other programs of the maker, with a link to
// the site they come from and a signature that starts a mail.
#pragma once

#include "ui/dialogs/qt/info_dialog.h"

namespace grinmark {

class frmOthers : public InfoDialog {
    Q_OBJECT
public:
    explicit frmOthers(QWidget* owner, LinkOpener opener = OpenLink);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace grinmark
