// SPDX-License-Identifier: MIT
// How long a search takes: the core over the catalog, and the window's whole
// search with listing against only filling the list with the same rows.
//   bench_search [--benchmark_filter=...]   (bench/README.md)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>

#include "browse/browse.h"
#include "browse/text_compare.h"
#include "tests/fake_window.h"
#include "tests/filled_catalog.h"
#include "ui/main/qt/frmMain.h"
#include "ui/main/qt/result_list_box.h"
#include "ui/main/qt/result_list_model.h"

using namespace grinmark;

namespace {

void CoreSearch(benchmark::State& state, std::u16string text, bool descrs, bool matchCase)
{
    FakeWindow window;
    window.findText = std::move(text);
    window.searchDescrs = descrs;
    window.matchCase = matchCase;
    for (auto _ : state) {
        RunSearch(window, FilledCatalog());
        benchmark::DoNotOptimize(window.smileys.data());
    }
    state.counters["hits"] = double(window.smileys.size());
}

BENCHMARK_CAPTURE(CoreSearch, smile, std::u16string(u":-)"), true, false);
BENCHMARK_CAPTURE(CoreSearch, ulyb_any_case, std::u16string(u"улыб"), true, false);
BENCHMARK_CAPTURE(CoreSearch, ulyb_match_case, std::u16string(u"улыб"), true, true);
BENCHMARK_CAPTURE(CoreSearch, nothing_found, std::u16string(u"ЖЖЖ"), true, false);
BENCHMARK_CAPTURE(CoreSearch, everything, std::u16string(), true, false);

// The case-insensitive match alone over every key and description, beside
// std::u16string_view::find over copies of the same texts folded beforehand:
// the fastest a match could be, as both stop at the first hit. Bytes are the
// texts' whole UTF-16 size per pass.
const std::vector<std::u16string>& CatalogTexts()
{
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> t(FilledCatalog().arrEmoticons.begin(),
                                      FilledCatalog().arrEmoticons.end());
        t.insert(t.end(), FilledCatalog().arrDescrs.begin(), FilledCatalog().arrDescrs.end());
        return t;
    }();
    return texts;
}

std::u16string Folded(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& c : folded)
        c = FoldCase(c);
    return folded;
}

std::int64_t CatalogBytes()
{
    std::int64_t bytes = 0;
    for (const std::u16string& text : CatalogTexts())
        bytes += std::int64_t(text.size() * sizeof(char16_t));
    return bytes;
}

void MatchIgnoringCase(benchmark::State& state, std::u16string sought)
{
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        const SoughtText prepared(sought, Comparison::IgnoreCase);  // once a search, as RunSearch
        for (const std::u16string& text : CatalogTexts())
            hits += prepared.foundIn(text);
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * CatalogBytes());
    state.counters["hits"] = hits;
}

void FindInFolded(benchmark::State& state, std::u16string sought)
{
    std::vector<std::u16string> folded;
    for (const std::u16string& text : CatalogTexts())
        folded.push_back(Folded(text));
    const std::u16string foldedSought = Folded(sought);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const std::u16string& text : folded)
            hits += std::u16string_view(text).find(foldedSought) != std::u16string_view::npos;
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * CatalogBytes());
    state.counters["hits"] = hits;
}

BENCHMARK_CAPTURE(MatchIgnoringCase, ulyb, std::u16string(u"улыб"));
BENCHMARK_CAPTURE(FindInFolded, ulyb, std::u16string(u"улыб"));
BENCHMARK_CAPTURE(MatchIgnoringCase, ULYB, std::u16string(u"УЛЫБ"));
BENCHMARK_CAPTURE(FindInFolded, ULYB, std::u16string(u"УЛЫБ"));
BENCHMARK_CAPTURE(MatchIgnoringCase, nothing_found, std::u16string(u"ЖЖЖ"));
BENCHMARK_CAPTURE(FindInFolded, nothing_found, std::u16string(u"ЖЖЖ"));

frmMain& Window()
{
    static frmMain* window = [] {
        auto* w = new frmMain;
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

void WindowSearchAll(benchmark::State& state)
{
    frmMain& w = Window();
    w.findChild<QLineEdit*>(QStringLiteral("txtFind"))->clear();
    auto* find = w.findChild<QPushButton*>(QStringLiteral("cmdFind"));
    for (auto _ : state) {
        find->click();
        w.repaint();
    }
    state.counters["rows"] = w.rowCount(ResultList::Smileys);
}
BENCHMARK(WindowSearchAll)->Unit(benchmark::kMicrosecond);

void WindowFillListOnly(benchmark::State& state)
{
    frmMain& w = Window();
    auto* list = w.findChild<ResultListBox*>(QStringLiteral("lstSmileys"));
    RowStore rows;
    for (const std::u16string& key : FilledCatalog().arrEmoticons)
        rows.append(key);
    for (auto _ : state) {
        list->rows()->swapRows(rows);
        w.repaint();
    }
    state.counters["rows"] = list->rows()->rowCount();
}
BENCHMARK(WindowFillListOnly)->Unit(benchmark::kMicrosecond);

// Start-up: the main window built, filled and shown, against a bare window.
void StartMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        frmMain w;
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(StartMainWindow)->Unit(benchmark::kMicrosecond);

void StartBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow w;
        w.resize(415, 362);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(StartBareWindow)->Unit(benchmark::kMicrosecond);

// ---- Result lists and start-up ------------------------------------------------
// Enter in txtFind to the frame that shows the new rows; the window's full
// search of all 516 rows against only filling lstSmileys with them; the start
// against a bare window with the same controls.

// lstSmileys' own drawing of rows, counted: a frame that shows the new rows is
// a paint that draws at least one.
class CountingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    mutable int rowsPainted = 0;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        ++rowsPainted;
        QStyledItemDelegate::paint(painter, option, index);
    }
};

QAbstractItemView* SmileysView(frmMain& w)
{
    return w.findChild<QAbstractItemView*>(QStringLiteral("lstSmileys"));
}

// The shown window, active, its list's row drawing counted.
frmMain& ActiveWindow()
{
    frmMain& w = Window();
    w.activateWindow();
    while (!w.isActiveWindow())
        QApplication::processEvents();
    if (!dynamic_cast<CountingDelegate*>(SmileysView(w)->itemDelegate()))
        SmileysView(w)->setItemDelegate(new CountingDelegate(&w));
    return w;
}

// Runs the event loop until lstSmileys has drawn rows again.
void UntilRowsPainted(frmMain& w)
{
    auto* rows = static_cast<CountingDelegate*>(SmileysView(w)->itemDelegate());
    rows->rowsPainted = 0;
    while (rows->rowsPainted == 0)
        QApplication::processEvents();
}

void ListsEnterToFrame(benchmark::State& state, QString text)
{
    frmMain& w = ActiveWindow();
    auto* find = w.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    find->setText(text);
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Return);
    UntilRowsPainted(w);
    for (auto _ : state) {
        QTest::keyClick(find, Qt::Key_Return);
        UntilRowsPainted(w);
    }
    state.counters["rows"] = w.rowCount(ResultList::Smileys);
}
BENCHMARK_CAPTURE(ListsEnterToFrame, everything, QString())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsEnterToFrame, smile, QStringLiteral(":-)"))->Unit(benchmark::kMicrosecond);

// lstSmileys emptied and given the rows in one go, as plainly as the list
// allows: the rows already made, swapped in.
void FillVisibleListPlainly(frmMain& w, RowStore& rows)
{
    static_cast<ResultListBox*>(SmileysView(w))->rows()->swapRows(rows);
}

void ListsFullSearch(benchmark::State& state)
{
    frmMain& w = ActiveWindow();
    w.findChild<QLineEdit*>(QStringLiteral("txtFind"))->clear();
    auto* find = w.findChild<QPushButton*>(QStringLiteral("cmdFind"));
    for (auto _ : state) {
        find->click();
        UntilRowsPainted(w);
    }
    state.counters["rows"] = w.rowCount(ResultList::Smileys);
}
BENCHMARK(ListsFullSearch)->Unit(benchmark::kMicrosecond);

void ListsPlainFill(benchmark::State& state)
{
    frmMain& w = ActiveWindow();
    RowStore rows;
    for (const std::u16string& key : FilledCatalog().arrEmoticons)
        rows.append(key);
    for (auto _ : state) {
        FillVisibleListPlainly(w, rows);
        UntilRowsPainted(w);
    }
    state.counters["rows"] = SmileysView(w)->model()->rowCount();
}
BENCHMARK(ListsPlainFill)->Unit(benchmark::kMicrosecond);

// A window with as many controls of each kind as frmMain, and nothing else:
// no fonts, pictures, rows, counts or menu items; captioned, it also shows
// frmMain's texts at frmMain's places, so that only what frmMain builds
// beyond the controls and their texts is left in the difference.
enum class Kind { Plain, Label, Edit, CheckBox, Button, List, Menu };
struct Control {
    Kind kind;
    QString text;
    QRect place;  // in the client area
};

const std::vector<Control>& Census()
{
    static const std::vector<Control> census = [] {
        frmMain w;
        std::vector<Control> controls;
        QWidget* client = w.centralWidget();
        for (QWidget* child : w.findChildren<QWidget*>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || child == client)
                continue;
            Control c{Kind::Plain, QString(), QRect()};
            if (client->isAncestorOf(child))
                c.place = QRect(child->mapTo(client, QPoint(0, 0)), child->size());
            if (auto* label = qobject_cast<QLabel*>(child))
                c = {Kind::Label, label->text(), c.place};
            else if (qobject_cast<QLineEdit*>(child))
                c.kind = Kind::Edit;
            else if (auto* box = qobject_cast<QCheckBox*>(child))
                c = {Kind::CheckBox, box->text(), c.place};
            else if (auto* button = qobject_cast<QPushButton*>(child))
                c = {Kind::Button, button->text(), c.place};
            else if (qobject_cast<QAbstractItemView*>(child))
                c.kind = Kind::List;
            else if (auto* menu = qobject_cast<QMenu*>(child))
                c = {Kind::Menu, menu->title(), c.place};
            controls.push_back(c);
        }
        return controls;
    }();
    return census;
}

void BareControls(benchmark::State& state, bool captioned)
{
    const std::vector<Control>& census = Census();
    for (auto _ : state) {
        QMainWindow w;
        auto* client = new QWidget(&w);
        client->setFixedSize(415, 343);
        w.setCentralWidget(client);
        for (const Control& c : census) {
            const QString text = captioned ? c.text : QString();
            QWidget* control = nullptr;
            switch (c.kind) {
            case Kind::Plain:
                control = new QWidget(client);
                break;
            case Kind::Label:
                control = new QLabel(text, client);
                break;
            case Kind::Edit:
                control = new QLineEdit(client);
                break;
            case Kind::CheckBox:
                control = new QCheckBox(text, client);
                break;
            case Kind::Button:
                control = new QPushButton(text, client);
                break;
            case Kind::List:
                control = new QListView(client);
                break;
            case Kind::Menu:
                w.menuBar()->addMenu(c.text);
                continue;
            }
            control->setGeometry(captioned ? c.place : QRect(0, 0, 20, 20));
        }
        w.show();
        QApplication::processEvents();
    }
    state.counters["controls"] = double(census.size());
}
void StartBareControls(benchmark::State& state) { BareControls(state, false); }
BENCHMARK(StartBareControls)->Unit(benchmark::kMicrosecond);
void StartBareControlsCaptioned(benchmark::State& state) { BareControls(state, true); }
BENCHMARK(StartBareControlsCaptioned)->Unit(benchmark::kMicrosecond);
// ---- end of result lists and start-up ------------------------------------------

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
