// SPDX-License-Identifier: MIT
// The main window: search pane, category links, emoticon list, count line,
// description pane, the strip and the menu. What its events do is written
// once, in browse/; its handlers are one-line calls.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browse/window_controls.h"
#include "catalog/catalog.h"
#include "list_box_fill.h"
#include "ui/common/form.h"
#include "ui/dialogs/win32/dialog_openers.h"
#include "ui/dialogs/win32/open_link.h"

namespace grinmark {

class StripPane;

class frmMain final : public WindowControls, public CategoryCaptions {
public:
    enum ControlId {
        ID_PIC = 100,
        ID_PICLEFTPANE,
        ID_PICTOPPANE,
        ID_PICPANEBOTTOM,
        ID_LBLFIND,
        ID_TXTFIND,
        ID_CHKSEARCHDESCRS,
        ID_CHKMATCHCASE,
        ID_CMDFIND,
        ID_LSTSMILEYS,
        ID_LBLCOUNTFOUND,
        ID_LBLSTATUS,
        ID_LSTDESCRS,
        ID_LSTCATEGORIES,
        ID_LBLCATEGORIES = 200,  // link k is ID_LBLCATEGORIES + k
        ID_MIOTHERS = 300,
        ID_MIABOUT,
    };

    struct Controls {
        HWND Pic, picLeftPane, picTopPane, picPaneBottom;
        HWND lblFind, txtFind, chkSearchDescrs, chkMatchCase, cmdFind;
        HWND lstSmileys, lblCountFound, lblStatus, lstDescrs, lstCategories;
        std::array<HWND, CATEGORY_COUNT> lblCategories;
        HMENU mnuHelp;
    };

    // The dialogs' links go to shellExecute (tests put a recorder there).
    explicit frmMain(ShellExecuteAFn shellExecute = ::ShellExecuteA);
    ~frmMain();
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    HWND hwnd() const { return hwnd_; }
    void show(int command = SW_SHOWNORMAL);

    const Catalog& catalog() const { return catalog_; }
    const Controls& controls() const { return controls_; }
    // The control of a row of the window's table (ui/main/main_form.h), element
    // k of an array; null for a row without a window of its own.
    HWND controlNamed(std::string_view name, int k = 0) const;
    const StripPane& strip() const { return *strip_; }
    const DialogOpeners& dialogs() const { return dialogs_; }

    // WindowControls
    std::u16string linkTag(std::int16_t k) const override;
    void setLinkColour(std::int16_t k, Colour colour) override;
    void beginListFill() override;
    void endListFill() override;
    void clearList(ResultList list) override;
    void appendRow(ResultList list, std::u16string_view text) override;
    std::int16_t rowCount(ResultList list) const override;
    std::u16string rowText(ResultList list, std::int16_t row) const override;
    std::int16_t selectedRow() const override;
    std::u16string searchText() const override;
    bool searchDescrsTicked() const override;
    bool matchCaseTicked() const override;
    void setStatusText(std::u16string_view text) override;
    void setCountFoundText(std::u16string_view text) override;

    // CategoryCaptions
    std::u16string caption(std::int16_t n) const override;
    void setCaption(std::int16_t n, std::u16string caption) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void createControls();
    std::optional<LRESULT> keepOneSize(UINT message, WPARAM wParam, LPARAM lParam);
    void paintStripWhenShown(UINT message, WPARAM wParam);
    std::optional<LRESULT> keepFocus(UINT message, WPARAM wParam);
    std::optional<LRESULT> dialogKeys(UINT message, WPARAM wParam, LPARAM lParam);
    bool translateKeys(MSG& msg);
    void moveFocus(HWND from, bool forward);
    void onCommand(int id, int code);
    HWND list(ResultList which) const;
    struct Binding;
    static const Binding BINDINGS[];
    static const Binding* bindingOf(std::string_view name);
    HWND windowOf(const FormControl& row, int k) const;

    Catalog catalog_;
    DialogOpeners dialogs_;
    HWND hwnd_ = nullptr;
    Controls controls_{};
    std::unique_ptr<StripPane> strip_;
    ListBoxFill smileysFill_;
    std::array<std::u16string, CATEGORY_COUNT> tags_;
    // Every control by its place in the tab order, focus stops or not.
    std::vector<HWND> tabOrder_;
    HWND lastFocus_ = nullptr;
    SIZE frameSize_{};
    bool shown_ = false;
    bool minimised_ = false;
};

}  // namespace grinmark
