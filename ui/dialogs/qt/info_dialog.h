// SPDX-License-Identifier: MIT
// What the About and the other-programs dialogs have in common: a fixed-size,
// non-modal window owned by the main window, gone once closed, with Esc doing
// nothing, controls made from the dialog's table and links opened through a
// LinkOpener.
#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <string_view>

#include "ui/common/form.h"
#include "ui/dialogs/qt/open_link.h"

namespace grinmark {

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(QWidget* owner, LinkOpener opener, const FormWindow& form);

protected:
    // Which picture each image row shows.
    struct Picture {
        std::string_view name;
        const char* resource;
    };

    // Makes every control of the table: the links open their targets, OK
    // closes the dialog and has the focus.
    void createFromForm(const FormWindow& form, std::initializer_list<Picture> pictures);

    void openLink(std::u16string_view link);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LinkOpener openLink_;
    QWidget* owner_;
};

}  // namespace grinmark
