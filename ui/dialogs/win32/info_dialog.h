// SPDX-License-Identifier: MIT
// What the About and the other-programs dialogs have in common: a fixed-frame
// window owned by the main window, not modal, created on opening and gone once
// closed (by its OK button, Enter or the close box; Esc does nothing), with
// controls placed in twips and links opened through OpenLink.
#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/form.h"
#include "ui/common/win32/static_label.h"
#include "ui/dialogs/win32/open_link.h"

namespace grinmark {

class InfoDialog {
public:
    InfoDialog(const InfoDialog&) = delete;
    InfoDialog& operator=(const InfoDialog&) = delete;
    virtual ~InfoDialog() = default;

    HWND hwnd() const { return hwnd_; }

    // The control id of each row that has a window, and the icon it shows.
    struct ControlId {
        std::string_view name;
        int id;
        int icon = 0;
    };

protected:
    // `*slot` holds the dialog's window from creation until it is destroyed.
    InfoDialog(HWND* slot, ShellExecuteAFn shellExecute);

    // Creates the window hidden, with the caption and client area of `form`,
    // centred on the screen or at the system's default place for a new window.
    bool create(HWND owner, const FormWindow& form, bool centred);

    // The dialog's controls, made while it is created.
    virtual void createControls() = 0;
    // Drawn over the background colour, under the lines and the controls.
    virtual void paintPicture(HDC) {}

    static int IdOf(std::span<const ControlId> ids, std::string_view name);

    // Makes every control of the form, transparent over the dialog's
    // background: the links open their targets, OK closes the dialog.
    // Texts on a picture keep their own colours whatever the system's pane
    // colour; elsewhere links take a shade readable on the pane.
    void createFromForm(const FormWindow& form, std::span<const ControlId> ids,
                        bool onPicture = false);

private:
    struct Line {
        int x1, x2, y;
        COLORREF colour;
        int pixels;
    };

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void initialise();
    void paintBackground(HDC dc);
    HWND addLink(const FormControl& row, int id);
    void addImage(const FormControl& row, int id, int icon);
    HWND addOkButton(const FormControl& row, int id);

    HWND hwnd_ = nullptr;
    HWND* slot_;
    ShellExecuteAFn shellExecute_;
    const FormWindow* form_ = nullptr;
    bool centred_ = false;
    bool onPicture_ = false;
    int okId_ = IDOK;
    HWND toolTip_ = nullptr;
    std::map<int, std::u16string> links_;
    std::vector<Line> lines_;
};

}  // namespace grinmark
