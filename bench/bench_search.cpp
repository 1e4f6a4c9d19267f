// SPDX-License-Identifier: MIT
// How long a search takes: the core over the catalog, and the window's whole
// search with listing against only filling the list with the same rows.
//   bench_search [--benchmark_filter=...]   (bench/README.md)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include "browse/browse.h"
#include "browse/text_compare.h"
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

// The case-insensitive match alone over every key and description, beside
// std::u16string_view::find over copies of the same texts folded beforehand:
// the fastest a match could be, as both stop at the first hit. Bytes are the
// texts' whole UTF-16 size per pass.
const std::vector<std::u16string>& CatalogTexts()
{
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> t(TheCatalog().arrEmoticons.begin(),
                                      TheCatalog().arrEmoticons.end());
        t.insert(t.end(), TheCatalog().arrDescrs.begin(), TheCatalog().arrDescrs.end());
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
