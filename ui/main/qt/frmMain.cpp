// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "browse/browse.h"
#include "copy_menu.h"
#include "found_count_notice.h"
#include "left_pane.h"
#include "menu_bar_keys.h"
#include "result_list_box.h"
#include "result_list_model.h"
#include "row_description.h"
#include "search_box_history.h"
#include "strip_pane.h"
#include "ui/common/qt/fonts.h"
#include "ui/common/qt/form_widgets.h"
#include "ui/common/qt/label_text_accessible.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/pictures.h"
#include "ui/common/qt/qt_text.h"
#include "ui/common/twips.h"
#include "ui/main/main_form.h"

namespace grinmark {
namespace {

// Returns a reference into the table, not a copy, because widgetOf() compares row addresses.
const FormControl& Row(std::string_view name) { return FormRow(MAIN_FORM, name); }

ResultListBox* MakeList(const FormControl& row, QWidget* parent)
{
    auto* list = new ResultListBox(parent);
    list->setObjectName(ObjectNameOf(row));
    list->setGeometry(TwipsRect(row.box));
    return list;
}

}  // namespace

// The order matters: the menu and the helpers come after the controls because the helpers hook
// onto finished widgets, and the captions can take their counts only once the links exist and the
// catalog is filled.
frmMain::frmMain(LinkOpener openLink) : dialogs_(std::move(openLink))
{
    setObjectName(NameOf(MAIN_FORM.name));
    setWindowTitle(ToQString(MainWindowTitle()));
    // Fixed single border: minimise and close, never maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createControls();
    createMenu();
    addKeyboardAndScreenReaderHelps();
    // The window follows its layout's size hint, which rests on the client widget's fixed size, so
    // the user can't drag it larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the catalog, then the counts on the links.
    FillCatalog(catalog_);
    AppendCategoryCounts(catalog_, *this);

    txtFind_->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::addKeyboardAndScreenReaderHelps()
{
    // Neither this helper nor CopyMenu is kept in a member: each is a QObject child of the widget
    // it serves and is destroyed with it.
    new LeftPaneKeyboard(picLeftPane_, {lblCategories_.begin(), lblCategories_.end()});
    // The description is looked up at copy time by the emoticon's row number, which works because
    // the description rows run parallel to the emoticon rows.
    new CopyMenu(lstSmileys_,
                 [this](int row) { return rowText(ResultList::Descrs, std::int16_t(row)); });
    auto* notice = new FoundCountNotice(lblCountFound_);
    // onFindClicked() raises findClicked only after the search has run, so the notice reads the
    // new count and not the previous one.
    connect(this, &frmMain::findClicked, notice, &FoundCountNotice::tell);
    KeepEnterInActiveMenuBar(menuBar());
    TellPicksInPlace(lstSmileys_);
    ExposeLabelText(lblStatus_);
    ExposeLabelText(lblCountFound_);
}

// createFromForm() must come first, since it fills made_, which the setUp methods search for their
// widgets. Stacking and tab order come last, when every widget exists.
void frmMain::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips(MAIN_FORM.clientWidth), Twips(MAIN_FORM.clientHeight));
    client->setFont(DialogFont());
    setCentralWidget(client);

    createFromForm(client);
    setUpLeftPane();
    setUpLists();
    setUpTopPane();
    setUpBottomPane();
    setUpStrip();
    // Gives nullptr for the two hidden lists, which have rows in the table but no widget.
    const auto lookup = [this](const FormControl& row, int k) { return widgetOf(row, k); };
    StackByLayer(MAIN_FORM.controls, lookup);
    SetTabOrderOf(MAIN_FORM.controls, lookup);
}

// Every row of the table, parents before children; the kinds of this window's
// own classes, and the links' captions, as their own branches.
void frmMain::createFromForm(QWidget* client)
{
    for (const FormControl& row : MAIN_FORM.controls) {
        // A parent has to stand earlier in the table than its children: picLeftPane, for instance,
        // comes before lblCategories. Otherwise the lookup gives nullptr and the child would be
        // made without a parent.
        QWidget* parent = row.parent.empty() ? client : widgetOf(FormRow(MAIN_FORM, row.parent), 0);
        switch (row.kind) {
        case FormKind::List:
            made_.push_back({&row, 0, MakeList(row, parent)});
            break;
        case FormKind::HiddenList:
            break;  // rows of text in lists_, never shown: no widget
        case FormKind::Strip:
            Pic_ = new StripPane(client, parent);
            Pic_->setObjectName(ObjectNameOf(row));
            Pic_->setGeometry(TwipsRect(row.box));
            made_.push_back({&row, 0, Pic_});
            break;
        case FormKind::Image:
            made_.push_back(
                {&row, 0,
                 CreateFormImage(row, parent, Picture(QStringLiteral(":/grinmark/logo.png")))});
            break;
        case FormKind::Link:
            // The pane's text takes the links' colour, so that on a light pane
            // each link has it already and needs no palette of its own.
            if (row.colour)
                SetTextColour(parent, QColor(row.colour->red, row.colour->green, row.colour->blue));
            // One widget for each element of the control array. The index also picks the caption,
            // so the row's count must not exceed the number of category names.
            for (int k = 0; k < row.count; ++k)
                made_.push_back({&row, k, CreateFormControl(row, parent, k, CATEGORY_NAMES[k])});
            break;
        default:
            made_.push_back({&row, 0, CreateFormControl(row, parent)});
            break;
        }
    }
}

// Rows are matched by address, not by name, so the argument must refer to an element of
// MAIN_FORM.controls; a copy of a row would find nothing.
QWidget* frmMain::widgetOf(const FormControl& row, int k) const
{
    for (const Made& m : made_)
        if (m.row == &row && m.k == k)
            return m.widget;
    return nullptr;
}

template <typename T>
T* frmMain::control(std::string_view name) const
{
    // The cast gives nullptr when the widget is missing or of another class, so T must fit the
    // kind given in the table. Element 0 is the only one for a row that isn't an array.
    return qobject_cast<T*>(widgetOf(Row(name), 0));
}

void frmMain::setUpLeftPane()
{
    picLeftPane_ = control<QWidget>("picLeftPane");
    picLeftPane_->setAccessibleName(QStringLiteral("Категории"));
    const FormControl& links = Row("lblCategories");
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        // The tag keeps the bare category name, while the caption is changed later through
        // setCaption().
        tags_[k] = CATEGORY_NAMES[k];
        // This cast is unchecked: it relies on Link rows being made as LinkLabel.
        auto* link = static_cast<LinkLabel*>(widgetOf(links, k));
        connect(link, &LinkLabel::clicked, this, [this, k] { onCategoryClicked(k); });
        lblCategories_[k] = link;
    }
}

void frmMain::setUpLists()
{
    lstSmileys_ = control<ResultListBox>("lstSmileys");
    lstSmileys_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSmileys_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstSmileys_->setAccessibleName(QStringLiteral("Смайлики"));
    // The connection belongs to the list's present selection model. Giving the list another model
    // later would replace that object and leave this slot unconnected.
    connect(lstSmileys_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMain::onSelectionChanged);
    // lstDescrs and lstCategories: rows of text parallel to lstSmileys'.
    lists_ = std::make_unique<ResultLists>(lstSmileys_->rows());
    lblCountFound_ = control<QLabel>("lblCountFound");
}

void frmMain::setUpTopPane()
{
    picTopPane_ = control<QWidget>("picTopPane");
    lblFind_ = control<QLabel>("lblFind");
    txtFind_ = control<QLineEdit>("txtFind");
    chkSearchDescrs_ = control<QCheckBox>("chkSearchDescrs");
    chkMatchCase_ = control<QCheckBox>("chkMatchCase");
    cmdFind_ = control<QPushButton>("cmdFind");
    // No key or description is near this long, so a longer text would find
    // nothing; beyond it a pasted megabyte makes every key crawl.
    txtFind_->setMaxLength(SEARCH_TEXT_LIMIT);
    ForgetHugeEdits(txtFind_);
    // The buddy label: its "&" marks the access key of the text box.
    lblFind_->setTextFormat(Qt::AutoText);
    lblFind_->setBuddy(txtFind_);
    // Drawn as the default button; Enter reaches it through the shortcuts below.
    cmdFind_->setAutoDefault(false);
    cmdFind_->setDefault(true);
    connect(cmdFind_, &QPushButton::clicked, this, &frmMain::onFindClicked);

    // No default button in a main window: Enter anywhere presses Find.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // The main Enter key and the one on the numeric keypad have different key codes, so each
        // needs its own shortcut.
        auto* enter = new QShortcut(QKeySequence(key), this);
        // Works from any focused widget of this window, but not from a dialog, which is a window
        // of its own.
        enter->setContext(Qt::WindowShortcut);
        // Going through click() puts Enter on the same path as the mouse: onFindClicked() runs and
        // findClicked is raised.
        connect(enter, &QShortcut::activated, cmdFind_, &QPushButton::click);
    }
}

void frmMain::setUpBottomPane()
{
    picPaneBottom_ = control<QWidget>("picPaneBottom");
    lblStatus_ = control<QLabel>("lblStatus");
    // Read by its text; what the line is for comes after it.
    lblStatus_->setAccessibleDescription(QStringLiteral("Описание"));
}

void frmMain::setUpStrip()
{
    // The strip takes the focus by Tab as well as by a click.
    Pic_->setFocusPolicy(Qt::StrongFocus);
    imgLogo_ = control<QLabel>("imgLogo");
}

void frmMain::createMenu()
{
    mnuHelp_ = menuBar()->addMenu(ToQString(MAIN_MENU.caption));
    mnuHelp_->setObjectName(NameOf(MAIN_MENU.name));
    for (const FormMenuItem& item : MAIN_MENU_ITEMS) {
        QAction* action = mnuHelp_->addAction(ToQString(item.caption));
        action->setObjectName(NameOf(item.name));
        // Whatever isn't miOthers opens the About dialog, so a third entry in MAIN_MENU_ITEMS
        // would need a branch here.
        if (item.name == "miOthers")
            connect(action, &QAction::triggered, this,
                    [this] { dialogs_.OpenOtherProgramsDialog(this); });
        else
            connect(action, &QAction::triggered, this, [this] { dialogs_.OpenAboutDialog(this); });
    }
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can be shown many times; only the first showing paints the gradient here. Coming
    // back from the minimised state is handled in changeEvent().
    if (!shownOnce_) {
        shownOnce_ = true;
        Pic_->repaintGradient();
    }
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The window keeps its one size, whatever asked for more.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // The call above raises a state change of its own, which passes through here again with
        // both bits clear.
        return;
    }
    // True only on the way out of the minimised state: minimised to normal repaints, normal to
    // minimised doesn't.
    if ((before & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        Pic_->repaintGradient();
}

void frmMain::onCategoryClicked(int k) { BrowseCategory(*this, catalog_, std::int16_t(k)); }

void frmMain::onFindClicked()
{
    // The search has to finish before the signal, whose listener reads the count line.
    RunSearch(*this, catalog_);
    Q_EMIT findClicked();
}

// Raised for a deselection as well as a pick, so there may be no selected row at this point.
void frmMain::onSelectionChanged() { ShowSelectedEntry(*this); }

// An index outside the category range throws std::out_of_range, as it does in the other methods
// that use at().
std::u16string frmMain::linkTag(std::int16_t k) const { return tags_.at(k); }

void frmMain::setLinkColour(std::int16_t k, Colour c) { lblCategories_.at(k)->setLinkColour(c); }

void frmMain::beginListFill() { lists_->beginFill(); }
void frmMain::endListFill() { lists_->endFill(); }
void frmMain::clearList(ResultList which) { lists_->clear(which); }

void frmMain::appendRow(ResultList which, std::u16string_view text) { lists_->append(which, text); }

std::int16_t frmMain::rowCount(ResultList which) const
{
    // The count is narrowed to 16 bits, so it must stay within 32767 to come through unchanged.
    return std::int16_t(lists_->count(which));
}

std::u16string frmMain::rowText(ResultList which, std::int16_t row) const
{
    return lists_->text(which, row);
}

std::int16_t frmMain::selectedRow() const { return std::int16_t(lstSmileys_->selectedRow()); }

std::u16string frmMain::searchText() const { return txtFind_->text().toStdU16String(); }
bool frmMain::searchDescrsTicked() const { return chkSearchDescrs_->isChecked(); }
bool frmMain::matchCaseTicked() const { return chkMatchCase_->isChecked(); }

void frmMain::setStatusText(std::u16string_view text)
{
    // Descriptions break their lines with CR LF; a label breaks on LF alone.
    lblStatus_->setText(ToQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmMain::setCountFoundText(std::u16string_view text)
{
    lblCountFound_->setText(ToQString(text));
}

// Gives the text the link shows now, including anything setCaption() has put there; linkTag()
// gives the unchanged name.
std::u16string frmMain::caption(std::int16_t n) const
{
    return lblCategories_.at(n)->text().toStdU16String();
}

void frmMain::setCaption(std::int16_t n, std::u16string caption)
{
    LinkLabel* link = lblCategories_.at(n);
    link->setText(ToQString(caption));
    // The table gives the links a width of 0 and lets the caption decide, so a changed caption
    // needs a new width.
    FitWidthToCaption(link);
}

}  // namespace grinmark
