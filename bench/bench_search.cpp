// SPDX-License-Identifier: MIT
// How long a search takes: the core over the catalog, and the window's whole
// search with listing against only filling the list with the same rows.
//   bench_search [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include "browse/browse.h"
#include "tests/fake_window.h"
#include "ui/main/qt/frmMain.h"

using namespace grinmark;

namespace {

const Catalog& TheCatalog()
{
    static const Catalog catalog = [] {
        Catalog c;
        FillCatalog(c);
        return c;
    }();
    return catalog;
}

void CoreSearch(benchmark::State& state, std::u16string text, bool descrs, bool matchCase)
{
    FakeWindow window;
    window.findText = std::move(text);
    window.searchDescrs = descrs;
    window.matchCase = matchCase;
    for (auto _ : state) {
        RunSearch(window, TheCatalog());
        benchmark::DoNotOptimize(window.smileys.data());
    }
    state.counters["hits"] = double(window.smileys.size());
}

BENCHMARK_CAPTURE(CoreSearch, smile, std::u16string(u":-)"), true, false);
BENCHMARK_CAPTURE(CoreSearch, ulyb_any_case, std::u16string(u"улыб"), true, false);
BENCHMARK_CAPTURE(CoreSearch, ulyb_match_case, std::u16string(u"улыб"), true, true);
BENCHMARK_CAPTURE(CoreSearch, nothing_found, std::u16string(u"ЖЖЖ"), true, false);
BENCHMARK_CAPTURE(CoreSearch, everything, std::u16string(), true, false);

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
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstSmileys"));
    QStringList rows;
    for (const std::u16string& key : TheCatalog().arrEmoticons)
        rows << QString::fromStdU16String(key);
    for (auto _ : state) {
        list->clear();
        list->addItems(rows);
        w.repaint();
    }
    state.counters["rows"] = list->count();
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
