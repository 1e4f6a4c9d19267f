// SPDX-License-Identifier: MIT
// The main window: search pane, category links, emoticon list, description
// line and the strip. What its events do is written once, in browse/.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "browse/window_controls.h"
#include "catalog/catalog.h"
#include "result_lists.h"
#include "ui/common/form.h"
#include "ui/dialogs/qt/dialog_openers.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace grinmark {

class LinkLabel;
class ResultListBox;
class StripPane;

class frmMain final : public QMainWindow, public WindowControls, public CategoryCaptions {
    Q_OBJECT
public:
    // The dialogs' links go to openLink (tests put a recorder there).
    explicit frmMain(LinkOpener openLink = OpenLink);
    ~frmMain() override;

    const Catalog& catalog() const { return catalog_; }
    LinkLabel* categoryLink(int k) const { return lblCategories_.at(k); }
    StripPane* strip() const { return Pic_; }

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

Q_SIGNALS:
    // Raised after each click of cmdFind has been handled.
    void findClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createFromForm(QWidget* client);
    QWidget* widgetOf(const FormControl& row, int k) const;
    template <typename T>
    T* control(std::string_view name) const;
    void setUpLeftPane();
    void setUpLists();
    void setUpTopPane();
    void setUpBottomPane();
    void setUpStrip();
    void createMenu();
    void addKeyboardAndScreenReaderHelps();
    void onCategoryClicked(int k);
    void onFindClicked();
    void onSelectionChanged();

    Catalog catalog_;
    DialogOpeners dialogs_;
    StripPane* Pic_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    QWidget* picLeftPane_ = nullptr;
    std::array<LinkLabel*, CATEGORY_COUNT> lblCategories_{};
    std::array<std::u16string, CATEGORY_COUNT> tags_;
    QWidget* picTopPane_ = nullptr;
    QLabel* lblFind_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QCheckBox* chkSearchDescrs_ = nullptr;
    QCheckBox* chkMatchCase_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    ResultListBox* lstSmileys_ = nullptr;
    QLabel* lblCountFound_ = nullptr;
    QWidget* picPaneBottom_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    // lstSmileys' rows, lstDescrs and lstCategories.
    std::unique_ptr<ResultLists> lists_;
    // The widget made for each row of the window's table, and element k of an array.
    struct Made {
        const FormControl* row;
        int k;
        QWidget* widget;
    };
    std::vector<Made> made_;
    QMenu* mnuHelp_ = nullptr;
    bool shownOnce_ = false;
};

}  // namespace grinmark
