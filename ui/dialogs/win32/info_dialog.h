// SPDX-License-Identifier: MIT
// What the About and the other-programs dialogs have in common: a fixed-frame
// window owned by the main window, not modal, created on opening and gone once
// closed (by its OK button, Enter or the close box; Esc does nothing), with
// controls placed in twips and links opened through OpenLink.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/win32/static_label.h"
#include "ui/dialogs/win32/open_link.h"

namespace grinmark {

class InfoDialog {
public:
    InfoDialog(const InfoDialog&) = delete;
    InfoDialog& operator=(const InfoDialog&) = delete;
    virtual ~InfoDialog() = default;

    HWND hwnd() const { return hwnd_; }

protected:
    // `*slot` holds the dialog's window from creation until it is destroyed.
    InfoDialog(HWND* slot, ShellExecuteAFn shellExecute);

    // Creates the window hidden, with a client area of the given twips, centred
    // on the screen or at the system's default place for a new window.
    bool create(HWND owner, std::u16string_view caption, int clientWidth, int clientHeight,
                bool centred);

    // The dialog's controls, made while it is created.
    virtual void createControls() = 0;
    // Drawn over the background colour, under the lines and the controls.
    virtual void paintPicture(HDC) {}

    // Positions and sizes are twips; a label with look.fitCaption is exactly as
    // wide as its caption.
    HWND addLabel(int id, std::u16string_view caption, const LabelLook& look, int left, int top,
                  int width, int height);
    HWND addLink(int id, std::u16string_view caption, std::u16string_view link,
                 std::u16string_view toolTip, LabelLook look, int left, int top, int width,
                 int height);
    void addLine(int x1, int x2, int y, COLORREF colour, int pixels);
    HWND addImage(int id, int iconId, int left, int top);
    HWND addOkButton(int id, int left, int top, int width, int height);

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

    HWND hwnd_ = nullptr;
    HWND* slot_;
    ShellExecuteAFn shellExecute_;
    std::u16string caption_;
    int clientWidth_ = 0, clientHeight_ = 0;
    bool centred_ = false;
    int okId_ = IDOK;
    HWND toolTip_ = nullptr;
    std::map<int, std::u16string> links_;
    std::vector<Line> lines_;
};

}  // namespace grinmark
