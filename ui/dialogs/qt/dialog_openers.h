// SPDX-License-Identifier: MIT
// What the main window's menu items call: each opens its dialog if it is
// closed, or brings the open one to the front.
#pragma once

#include <QPointer>

#include "ui/dialogs/qt/open_link.h"

class QWidget;

namespace grinmark {

class frmAbout;
class frmOthers;

class DialogOpeners {
public:
    explicit DialogOpeners(LinkOpener opener = OpenLink);

    frmAbout* OpenAboutDialog(QWidget* owner);
    frmOthers* OpenOtherProgramsDialog(QWidget* owner);

private:
    LinkOpener openLink_;
    QPointer<frmAbout> about_;
    QPointer<frmOthers> others_;
};

}  // namespace grinmark
