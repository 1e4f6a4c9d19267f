// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <limits>

#include "browse/browse.h"
#include "copy_menu.h"
#include "found_count_notice.h"
#include "left_pane.h"
#include "menu_bar_keys.h"
#include "result_list_box.h"
#include "row_description.h"
#include "strip_pane.h"
#include "ui/common/qt/fonts.h"
#include "ui/common/qt/label_text_accessible.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/qt_text.h"
#include "ui/common/twips.h"

namespace grinmark {
namespace {

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// A picture box used as a pane: opaque, borderless, and a focus stop of its
// own. A click on its own area focuses it; a click on a link it holds does not.
class Pane final : public QWidget {
public:
    explicit Pane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(event);
    }
};

QWidget* MakePane(QWidget* parent, const char* name, QRect geometry)
{
    auto* pane = new Pane(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setGeometry(geometry);
    pane->setAutoFillBackground(true);
    return pane;
}

QListWidget* MakeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = new ResultListBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setSortingEnabled(false);
    list->setUniformItemSizes(true);
    return list;
}

}  // namespace

frmMain::frmMain(LinkOpener openLink) : dialogs_(std::move(openLink))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Duzevaro vodododuv 10.0"));
    // Fixed single border: minimise and close, never maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createControls();
    createMenu();
    addKeyboardAndScreenReaderHelps();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the catalog, then the counts on the links.
    FillCatalog(catalog_);
    AppendCategoryCounts(catalog_, *this);

    txtFind_->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::addKeyboardAndScreenReaderHelps()
{
    new LeftPaneKeyboard(picLeftPane_, {lblCategories_.begin(), lblCategories_.end()});
    new CopyMenu(lstSmileys_,
                 [this](int row) { return rowText(ResultList::Descrs, std::int16_t(row)); });
    auto* notice = new FoundCountNotice(lblCountFound_);
    connect(this, &frmMain::findClicked, notice, &FoundCountNotice::tell);
    KeepEnterInActiveMenuBar(menuBar());
    TellPicksInPlace(lstSmileys_);
    ExposeLabelText(lblStatus_);
    ExposeLabelText(lblCountFound_);
}

void frmMain::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips(6225), Twips(5145));
    client->setFont(DialogFont());
    setCentralWidget(client);

    picLeftPane_ = MakePane(client, "picLeftPane", TwipsRect(375, 0, 3225, 5145));
    picLeftPane_->setAccessibleName(QStringLiteral("Категории"));
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
        tags_[k] = CATEGORY_NAMES[k];
        auto* link = new LinkLabel(ToQString(CATEGORY_NAMES[k]), picLeftPane_);
        link->setObjectName(QStringLiteral("lblCategories_%1").arg(k));
        link->setFont(DialogFont(false, true));
        link->move(Twips(60), Twips(720 + 210 * k));
        link->setFixedHeight(Twips(195));
        link->setLinkColour(LINK_BLUE);
        link->adjustSize();
        connect(link, &LinkLabel::clicked, this, [this, k] { onCategoryClicked(k); });
        lblCategories_[k] = link;
    }

    lstSmileys_ = MakeList(client, "lstSmileys", TwipsRect(3600, 750, 2610, 2985));
    lstSmileys_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSmileys_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstSmileys_->setAccessibleName(QStringLiteral("Смайлики"));
    connect(lstSmileys_, &QListWidget::itemSelectionChanged, this, &frmMain::onSelectionChanged);

    picTopPane_ = MakePane(client, "picTopPane", TwipsRect(0, 0, 6210, 735));
    lblFind_ = new QLabel(QStringLiteral("&Найти:"), picTopPane_);
    lblFind_->setObjectName(QStringLiteral("lblFind"));
    lblFind_->setGeometry(TwipsRect(480, 120, 1125, 255));
    lblFind_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtFind_ = new QLineEdit(picTopPane_);
    txtFind_->setObjectName(QStringLiteral("txtFind"));
    txtFind_->setGeometry(TwipsRect(1080, 90, 4035, 285));
    txtFind_->setMaxLength(std::numeric_limits<int>::max());
    lblFind_->setBuddy(txtFind_);
    chkSearchDescrs_ = new QCheckBox(QStringLiteral("Искать в &описаниях"), picTopPane_);
    chkSearchDescrs_->setObjectName(QStringLiteral("chkSearchDescrs"));
    chkSearchDescrs_->setGeometry(TwipsRect(1110, 420, 1845, 255));
    chkSearchDescrs_->setChecked(true);
    chkMatchCase_ = new QCheckBox(QStringLiteral("&Учитывать регистр"), picTopPane_);
    chkMatchCase_->setObjectName(QStringLiteral("chkMatchCase"));
    chkMatchCase_->setGeometry(TwipsRect(3390, 420, 1845, 255));
    cmdFind_ = new QPushButton(QStringLiteral("Найти"), picTopPane_);
    cmdFind_->setObjectName(QStringLiteral("cmdFind"));
    cmdFind_->setGeometry(TwipsRect(5220, 60, 915, 315));
    // Drawn as the default button; Enter reaches it through the shortcut below.
    cmdFind_->setAutoDefault(false);
    cmdFind_->setDefault(true);
    connect(cmdFind_, &QPushButton::clicked, this, &frmMain::onFindClicked);
    txtFind_->raise();

    lblCountFound_ = new QLabel(client);
    lblCountFound_->setObjectName(QStringLiteral("lblCountFound"));
    lblCountFound_->setGeometry(TwipsRect(3630, 3780, 2535, 285));
    lblCountFound_->setTextFormat(Qt::PlainText);
    lblCountFound_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    picPaneBottom_ = MakePane(client, "picPaneBottom", TwipsRect(0, 4140, 6210, 1005));
    lblStatus_ = new QLabel(picPaneBottom_);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setGeometry(TwipsRect(480, 0, 5625, 975));
    lblStatus_->setTextFormat(Qt::PlainText);
    lblStatus_->setWordWrap(true);
    lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Read by its text; what the line is for comes after it.
    lblStatus_->setAccessibleDescription(QStringLiteral("Описание"));

    // Row stores parallel to lstSmileys; never shown, never focused.
    lstDescrs_ = MakeList(client, "lstDescrs", TwipsRect(3420, 1860, 1245, 450));
    lstCategories_ = MakeList(client, "lstCategories", TwipsRect(3660, 2370, 1245, 450));
    for (QListWidget* hidden : {lstDescrs_, lstCategories_}) {
        hidden->setFocusPolicy(Qt::NoFocus);
        hidden->hide();
    }

    Pic_ = new StripPane(client, client);
    Pic_->setObjectName(QStringLiteral("Pic"));
    Pic_->setGeometry(TwipsRect(0, 0, 375, 5145));
    Pic_->setFocusPolicy(Qt::StrongFocus);
    imgLogo_ = new QLabel(Pic_);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setPixmap(QPixmap(QStringLiteral(":/grinmark/logo.png")));
    imgLogo_->setGeometry(TwipsRect(30, 3240, 315, 1830));

    // Front to back: the strip, the hidden lists, the bottom pane, the top
    // pane, the emoticon list, the left pane.
    QWidget* const backToFront[] = {picLeftPane_,   lstSmileys_, lblCountFound_, picTopPane_,
                                    picPaneBottom_, lstDescrs_,  lstCategories_, Pic_};
    for (QWidget* w : backToFront)
        w->raise();

    QWidget* const order[] = {txtFind_,     chkSearchDescrs_, chkMatchCase_,  cmdFind_, lstSmileys_,
                              picLeftPane_, picTopPane_,      picPaneBottom_, Pic_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // No default button in a main window: Enter anywhere presses Find.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, cmdFind_, &QPushButton::click);
    }
}

void frmMain::createMenu()
{
    mnuHelp_ = menuBar()->addMenu(QStringLiteral("&?"));
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    QAction* miOthers = mnuHelp_->addAction(QStringLiteral("&Другие Продукты"));
    miOthers->setObjectName(QStringLiteral("miOthers"));
    connect(miOthers, &QAction::triggered, this,
            [this] { dialogs_.OpenOtherProgramsDialog(this); });
    QAction* miAbout = mnuHelp_->addAction(QStringLiteral("&О Программе"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miAbout, &QAction::triggered, this, [this] { dialogs_.OpenAboutDialog(this); });
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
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
        return;
    }
    if ((before & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        Pic_->repaintGradient();
}

void frmMain::onCategoryClicked(int k) { BrowseCategory(*this, catalog_, std::int16_t(k)); }

void frmMain::onFindClicked()
{
    RunSearch(*this, catalog_);
    Q_EMIT findClicked();
}

void frmMain::onSelectionChanged() { ShowSelectedEntry(*this); }

QListWidget* frmMain::list(ResultList which) const
{
    switch (which) {
    case ResultList::Smileys:
        return lstSmileys_;
    case ResultList::Descrs:
        return lstDescrs_;
    case ResultList::Categories:
        return lstCategories_;
    }
    return lstSmileys_;
}

std::u16string frmMain::linkTag(std::int16_t k) const { return tags_.at(k); }

void frmMain::setLinkColour(std::int16_t k, Colour c) { lblCategories_.at(k)->setLinkColour(c); }

void frmMain::clearList(ResultList which) { list(which)->clear(); }

void frmMain::appendRow(ResultList which, std::u16string_view text)
{
    list(which)->addItem(ToQString(text));
    if (which == ResultList::Descrs)
        SetRowDescription(lstSmileys_, rowCount(ResultList::Descrs) - 1, text);
}

std::int16_t frmMain::rowCount(ResultList which) const
{
    return std::int16_t(list(which)->count());
}

std::u16string frmMain::rowText(ResultList which, std::int16_t row) const
{
    const QListWidgetItem* item = list(which)->item(row);
    return item ? item->text().toStdU16String() : std::u16string();
}

std::int16_t frmMain::selectedRow() const
{
    const QList<QListWidgetItem*> selected = lstSmileys_->selectedItems();
    return selected.isEmpty() ? std::int16_t(-1) : std::int16_t(lstSmileys_->row(selected.first()));
}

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

std::u16string frmMain::caption(std::int16_t n) const
{
    return lblCategories_.at(n)->text().toStdU16String();
}

void frmMain::setCaption(std::int16_t n, std::u16string caption)
{
    LinkLabel* link = lblCategories_.at(n);
    link->setText(ToQString(caption));
    link->adjustSize();
}

}  // namespace grinmark
