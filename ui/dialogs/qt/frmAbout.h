// SPDX-License-Identifier: MIT
// The About dialog: title, version and description over a photograph, links to
// the maker's site and mail, a notice and OK.
#pragma once

#include <QPixmap>

#include "ui/dialogs/qt/info_dialog.h"

class QLabel;

namespace grinmark {

class frmAbout : public InfoDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner, LinkOpener opener = OpenLink);

    // The dialog's load step: writes the program's version into lblVersion.
    void SetVersionText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QLabel* lblVersion_;
};

}  // namespace grinmark
