// SPDX-License-Identifier: MIT
#include <QTest>

#include "browse/browse.h"
#include "fake_window.h"
#include "qt_u16.h"

using namespace grinmark;

namespace {

// Gives the index of the one link painted in this colour, -1 if no link has it, and -2 if two or
// more do. The -2 matters: a plain first match would let a test pass while a second link still
// carried a mark that should have moved.
int LinkOf(const FakeWindow& w, Colour colour)
{
    int found = -1;
    for (int k = 0; k < CATEGORY_COUNT; ++k)
        if (w.colours[k] == colour) {
            if (found >= 0)
                return -2;  // more than one
            found = k;
        }
    return found;
}

// Finds the first row whose key and category both match exactly, or -1. The category is needed
// because the same key can stand in several categories. It indexes categories in step with
// smileys, so call it only after a search: browsing leaves categories empty.
int RowOf(const FakeWindow& w, std::u16string_view key, std::u16string_view category)
{
    for (std::size_t r = 0; r < w.smileys.size(); ++r)
        if (w.smileys[r] == key && w.categories[r] == category)
            return int(r);
    return -1;
}

}  // namespace

// Qt Test calls initTestCase first, then runs each slot, once per row of the _data function with
// the same name plus that suffix. The catalog is filled once and shared, and tests only read it;
// every test builds its own FakeWindow, so no window state passes from one to the next.
class TestBrowse : public QObject {
    Q_OBJECT
    Catalog catalog;

private Q_SLOTS:
    void initTestCase() { FillCatalog(catalog); }

    void browsingListsOneCategoryInOrder_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // Each row gives the category index, the catalog index where its block starts, and the
        // block's length. The last block starts at 448 and holds 68 entries, so it ends at 516,
        // the size of the whole catalog. Adding an entry to an earlier block shifts every later
        // start.
        QTest::newRow("Основные") << 0 << 0 << 7;
        QTest::newRow("С дополнительными символами") << 5 << 116 << 72;
        QTest::newRow("Секс") << 12 << 435 << 6;
        QTest::newRow("Прямые смайлики") << 14 << 448 << 68;
    }
    void browsingListsOneCategoryInOrder()
    {
        QFETCH(int, k);
        QFETCH(int, first);
        QFETCH(int, count);
        FakeWindow w;
        // Leftovers from an earlier action are planted here, so the empty checks below show that
        // browsing clears them and not merely that they were never set.
        w.status = u"old description";
        w.countFound = u"Найдено 5 смайликов";
        w.categories = {u"stale"};
        BrowseCategory(w, catalog, std::int16_t(k));
        QCOMPARE(int(w.smileys.size()), count);
        QCOMPARE(int(w.descrs.size()), count);
        for (int r = 0; r < count; ++r) {
            // Row r must be catalog entry first + r: for category 5, row 0 is entry 116 and row 71
            // is entry 187. This checks order as well as membership.
            QCOMPARE(Q(w.smileys[r]), Q(catalog.arrEmoticons[first + r]));
            QCOMPARE(Q(w.descrs[r]), Q(catalog.arrDescrs[first + r]));
        }
        // A browsed list has a single category, shown by the magenta link, so the category column
        // stays empty.
        QVERIFY(w.categories.empty());
        QCOMPARE(LinkOf(w, LINK_MAGENTA), k);
        QVERIFY(w.status.empty());
        QVERIFY(w.countFound.empty());
    }

    // The tag is matched, not the caption with its count.
    void browsingMatchesTheTag()
    {
        FakeWindow w;
        BrowseCategory(w, catalog, 7);
        QCOMPARE(w.smileys.size(), size_t(32));
        // ":(" stands twice in this block, each with its own row.
        QCOMPARE(Q(w.smileys[1]), QStringLiteral(":("));
        QCOMPARE(Q(w.smileys[13]), QStringLiteral(":("));
        // With the count appended the tag no longer equals any category name, so the same call now
        // lists nothing, and the 32 rows from the first call must be gone too.
        w.tags[7] = u"Миниатюры (32)";
        BrowseCategory(w, catalog, 7);
        QVERIFY(w.smileys.empty());
    }

    void searchFigures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inDescrs");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("countLine");
        // The total is 71 with or without descriptions, so for this text the descriptions add no
        // entry that the keys had not already matched.
        QTest::newRow("smile") << ":-)" << true << false << 71 << "Найден 71 смайлик";
        QTest::newRow("smile, keys only") << ":-)" << false << false << 71 << "Найден 71 смайлик";
        // Two hits without case and none with it: both keys spell the letter differently from the
        // typed text.
        QTest::newRow(":-p any case") << ":-p" << false << false << 2 << "Найдено 2 смайлика";
        QTest::newRow(":-p with case") << ":-p" << false << true << 0 << "Найдено 0 смайликов";
        // Case must be ignored for Cyrillic too, not just ASCII: 23 hits fall to 18 once case
        // counts, so five entries match only in another case. None match on keys alone, which
        // shows that the descriptions flag is obeyed.
        QTest::newRow("улыб") << "улыб" << true << false << 23 << "Найдено 23 смайлика";
        QTest::newRow("улыб with case") << "улыб" << true << true << 18 << "Найдено 18 смайликов";
        QTest::newRow("улыб keys only") << "улыб" << false << false << 0 << "Найдено 0 смайликов";
        // An empty text is contained in every entry, so it lists the full catalog, whatever the
        // flags.
        QTest::newRow("empty") << "" << true << false << 516 << "Найдено 516 смайликов";
        QTest::newRow("empty with case") << "" << false << true << 516 << "Найдено 516 смайликов";
        // A single blank is a real search text. If it were trimmed it would become the empty
        // search and give 516 hits instead of 13.
        QTest::newRow("blank") << " " << false << false << 13 << "Найдено 13 смайликов";
        QTest::newRow("&#") << "&#" << false << false << 2 << "Найдено 2 смайлика";
        QTest::newRow("quotation mark") << "\"" << false << false << 4 << "Найдено 4 смайлика";
        QTest::newRow("Сарказм") << "Сарказм" << true << false << 3 << "Найдено 3 смайлика";
        QTest::newRow("сарказм with case")
            << "сарказм" << true << true << 0 << "Найдено 0 смайликов";
        QTest::newRow("trailing blank kept") << ":-) " << false << false << 1 << "Найден 1 смайлик";
    }
    void searchFigures()
    {
        QFETCH(QString, text);
        QFETCH(bool, inDescrs);
        QFETCH(bool, matchCase);
        QFETCH(int, hits);
        QFETCH(QString, countLine);
        FakeWindow w;
        w.findText = text.toStdU16String();
        w.searchDescrs = inDescrs;
        w.matchCase = matchCase;
        RunSearch(w, catalog);
        QCOMPARE(int(w.smileys.size()), hits);
        QCOMPARE(int(w.descrs.size()), hits);
        QCOMPARE(int(w.categories.size()), hits);
        QCOMPARE(Q(w.countFound), countLine);
    }

    void searchRowsAreParallelAndInCatalogOrder()
    {
        FakeWindow w;
        w.findText = u":-)";
        RunSearch(w, catalog);
        QCOMPARE(Q(w.smileys[0]), QStringLiteral(":-)"));
        QCOMPARE(Q(w.categories[0]), QStringLiteral("Основные"));
        // The scan resumes just after the last matched entry and never goes back, so a row out of
        // order runs i to the end and fails. Starting one past the previous match also makes two
        // identical rows use up two separate catalog entries.
        int previous = -1;
        for (std::size_t r = 0; r < w.smileys.size(); ++r) {
            int i = previous + 1;
            while (i < CATALOG_SIZE &&
                   !(catalog.arrEmoticons[i] == w.smileys[r] &&
                     catalog.arrDescrs[i] == w.descrs[r] &&
                     catalog.arrCategories[i] == w.categories[r]))
                ++i;
            QVERIFY2(i < CATALOG_SIZE, "row out of catalog order or not parallel");
            previous = i;
        }
        // Hits for ":-)" by category index. They add up to 1 + 42 + 3 + 13 + 10 + 1 + 1 = 71, the
        // figure in searchFigures, so a change to the catalog may need both updated.
        const int perCategory[CATEGORY_COUNT] = {1, 0, 0, 0, 0, 42, 3, 0, 0, 0, 13, 10, 1, 1, 0};
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            QCOMPARE(int(std::count(w.categories.begin(), w.categories.end(),
                                    std::u16string(CATEGORY_NAMES[k]))),
                     perCategory[k]);
    }

    // Whatever came before, the three lists hold exactly what the last action put there.
    // clang-format off
    void secondActionReplacesTheRows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Each action is a verb, a blank and an argument. "search " with nothing after the blank
        // is the empty search, which fills the lists with all 516 entries before the second action
        // has to replace them.
        QTest::newRow("browse, browse") << "browse 1" << "browse 5";
        QTest::newRow("browse, search") << "browse 14" << "search :-)";
        QTest::newRow("search, browse") << "search " << "browse 12";
        QTest::newRow("search, search") << "search " << "search улыб";
    }
    // clang-format on
    void secondActionReplacesTheRows()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        FakeWindow w;
        std::vector<int> expected;  // catalog indices the second action lists
        for (const QString& action : {first, second}) {
            const QString arg = action.section(QLatin1Char(' '), 1);
            // Cleared on each pass, so after the loop only the second action's entries remain to
            // compare with.
            expected.clear();
            if (action.startsWith(QLatin1String("browse"))) {
                const int k = arg.toInt();
                BrowseCategory(w, catalog, std::int16_t(k));
                for (int i = 0; i < CATALOG_SIZE; ++i)
                    if (catalog.arrCategories[i] == CATEGORY_NAMES[k])
                        expected.push_back(i);
            } else {
                w.findText = arg.toStdU16String();
                RunSearch(w, catalog);
                // The expected hits are worked out separately with Qt's own matching, in keys or
                // descriptions and ignoring case. The window's flags are left at their defaults,
                // so this condition has to agree with those defaults.
                for (int i = 0; i < CATALOG_SIZE; ++i)
                    if (Q(catalog.arrEmoticons[i]).contains(arg, Qt::CaseInsensitive) ||
                        Q(catalog.arrDescrs[i]).contains(arg, Qt::CaseInsensitive))
                        expected.push_back(i);
            }
        }
        QCOMPARE(w.smileys.size(), expected.size());
        QCOMPARE(w.descrs.size(), expected.size());
        QCOMPARE(w.categories.size(),
                 second.startsWith(QLatin1String("search")) ? expected.size() : 0);
        for (std::size_t r = 0; r < expected.size(); ++r) {
            QCOMPARE(Q(w.smileys[r]), Q(catalog.arrEmoticons[expected[r]]));
            QCOMPARE(Q(w.descrs[r]), Q(catalog.arrDescrs[expected[r]]));
            if (!w.categories.empty())
                QCOMPARE(Q(w.categories[r]), Q(catalog.arrCategories[expected[r]]));
        }
    }

    // Each action empties and refills the lists inside one fill, so that a
    // window can show the new rows at once instead of redrawing for each row.
    void eachActionIsOneFill_data() { secondActionReplacesTheRows_data(); }
    void eachActionIsOneFill()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        FakeWindow w;
        int actions = 0;
        for (const QString& action : {first, second}) {
            const QString arg = action.section(QLatin1Char(' '), 1);
            if (action.startsWith(QLatin1String("browse"))) {
                BrowseCategory(w, catalog, std::int16_t(arg.toInt()));
            } else {
                w.findText = arg.toStdU16String();
                RunSearch(w, catalog);
            }
            ++actions;
            // The counters run on across actions: 1 after the first and 2 after the second. Equal
            // begun and ended counts show that each fill was closed before the action returned.
            QCOMPARE(w.fillsBegun, actions);
            QCOMPARE(w.fillsEnded, actions);
        }
        QCOMPARE(w.listChangesOutsideFill, 0);
        // Selecting a row reads the lists and changes none.
        w.selected = 0;
        ShowSelectedEntry(w);
        QCOMPARE(w.fillsBegun, actions);
    }

    void countLine_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("line");
        // The wording follows the Russian plural rule. Numbers ending in 1 take the singular,
        // those ending in 2 to 4 the second form, the rest the third; endings 11 to 14 always take
        // the third. So 21 and 221 are singular, but 111 and 211 are not, and 22 differs from 112
        // and 212.
        const std::pair<int, const char*> rows[] = {
            {0, "Найдено 0 смайликов"},     {1, "Найден 1 смайлик"},
            {2, "Найдено 2 смайлика"},      {4, "Найдено 4 смайлика"},
            {5, "Найдено 5 смайликов"},     {11, "Найдено 11 смайликов"},
            {12, "Найдено 12 смайликов"},   {14, "Найдено 14 смайликов"},
            {15, "Найдено 15 смайликов"},   {21, "Найден 21 смайлик"},
            {22, "Найдено 22 смайлика"},    {101, "Найден 101 смайлик"},
            {111, "Найдено 111 смайликов"}, {112, "Найдено 112 смайликов"},
            {114, "Найдено 114 смайликов"}, {211, "Найдено 211 смайликов"},
            {212, "Найдено 212 смайликов"}, {221, "Найден 221 смайлик"},
            {516, "Найдено 516 смайликов"},
        };
        for (auto [n, line] : rows)
            QTest::addRow("%d", n) << n << QString::fromUtf8(line);
    }
    void countLine()
    {
        QFETCH(int, n);
        QFETCH(QString, line);
        QCOMPARE(Q(FoundCountText(n)), line);
    }

    void searchAfterBrowseAndSelection()
    {
        FakeWindow w;
        BrowseCategory(w, catalog, 3);
        w.selected = 0;
        ShowSelectedEntry(w);
        // Row 0 of category 3 is catalog entry 67.
        QCOMPARE(Q(w.status), Q(catalog.arrDescrs[67]));
        QCOMPARE(LinkOf(w, LINK_MAGENTA), 3);  // selection in a browsed list keeps the mark
        QCOMPARE(LinkOf(w, LINK_RED), -1);

        w.findText = u":-)";
        RunSearch(w, catalog);
        QCOMPARE(LinkOf(w, LINK_MAGENTA), -1);
        // LinkOf gives -2 for a colour shared by several links.
        QCOMPARE(LinkOf(w, LINK_BLUE), -2);               // all of them
        QCOMPARE(Q(w.status), Q(catalog.arrDescrs[67]));  // the search keeps the description
        // The search replaces the rows, so an old row number would point at an unrelated entry;
        // the selection is reset to none.
        QCOMPARE(w.selected, std::int16_t(-1));
    }

    void selectionAmongHitsMovesTheRedMark()
    {
        FakeWindow w;
        w.findText = u":-)";
        RunSearch(w, catalog);
        // The same key is found in categories 5 and 10, so only the row's category can tell which
        // link to mark. Rows keep catalog order, which puts the category 5 hit first.
        const int fromExtras = RowOf(w, u"+-:-)", CATEGORY_NAMES[5]);
        const int fromPeople = RowOf(w, u"+-:-)", CATEGORY_NAMES[10]);
        QVERIFY(fromExtras >= 0 && fromPeople > fromExtras);

        w.selected = std::int16_t(fromExtras);
        ShowSelectedEntry(w);
        QCOMPARE(LinkOf(w, LINK_RED), 5);
        // Entry 133 lies in the block of category 5, which starts at 116: it is the entry at
        // offset 17.
        QCOMPARE(Q(w.status), Q(catalog.arrDescrs[133]));

        w.selected = std::int16_t(fromPeople);
        ShowSelectedEntry(w);
        QCOMPARE(LinkOf(w, LINK_RED), 10);
        QCOMPARE(Q(w.status), QStringLiteral("Священик"));

        // Another hit of the same category keeps the mark and changes the text.
        w.selected = std::int16_t(fromPeople - 1);
        ShowSelectedEntry(w);
        QCOMPARE(LinkOf(w, LINK_RED), 10);

        BrowseCategory(w, catalog, 1);
        QCOMPARE(LinkOf(w, LINK_RED), -1);
        QCOMPARE(LinkOf(w, LINK_MAGENTA), 1);
        QVERIFY(w.status.empty());
        QVERIFY(w.countFound.empty());
    }

    void identicalRowsAreEachTheirOwnEntry()
    {
        FakeWindow w;
        w.findText = u":(";
        w.searchDescrs = false;
        RunSearch(w, catalog);
        const int first = RowOf(w, u":(", CATEGORY_NAMES[7]);
        QVERIFY(first >= 0);
        int second = -1;
        // Runs to the end without stopping, so it keeps the last row with exactly this key. Longer
        // keys that merely contain ":(" are hits too, but are passed over.
        for (std::size_t r = first + 1; r < w.smileys.size(); ++r)
            if (w.smileys[r] == u":(")
                second = int(r);
        QVERIFY(second > first);
        w.selected = std::int16_t(second);
        ShowSelectedEntry(w);
        // The description must come from the selected row itself. Looking it up by key would
        // always reach the first of the twins.
        QCOMPARE(Q(w.status), QStringLiteral("Грустный"));
        QCOMPARE(LinkOf(w, LINK_RED), 7);
    }

    void aCategoryNamedNowhereLeavesAllLinksBlue()
    {
        FakeWindow w;
        w.smileys = {u"x"};
        w.descrs = {u"y"};
        // Differs from the name of category 0 only in its first letter's case, so names are
        // compared exactly. The rows are set by hand, since a search would list only real
        // categories.
        w.categories = {u"основные"};
        // A red mark left on another link must be removed even though no link takes its place,
        // while the description is still shown.
        w.colours[4] = LINK_RED;
        w.selected = 0;
        ShowSelectedEntry(w);
        QCOMPARE(Q(w.status), QStringLiteral("y"));
        QCOMPARE(LinkOf(w, LINK_RED), -1);
    }

    void noSelectionChangesNothing()
    {
        FakeWindow w;
        w.status = u"kept";
        // -1 means no row is selected; the status must stay as it was and not be blanked.
        w.selected = -1;
        ShowSelectedEntry(w);
        QCOMPARE(Q(w.status), QStringLiteral("kept"));
    }
};

// These tests need no application object, so the main function is the one that creates none. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestBrowse)
#include "test_browse.moc"
