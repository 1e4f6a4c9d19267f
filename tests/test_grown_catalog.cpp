// SPDX-License-Identifier: MIT
// Catalogs grown from the real rows repeated. Indices and counts are 16-bit:
// up to INT16_MAX rows every search, category and link count sees every row;
// a larger catalog is refused when it is made.
#include <stdexcept>

#include <QTest>

#include "browse/browse.h"
#include "fake_window.h"
#include "qt_u16.h"

using namespace grinmark;

class TestGrownCatalog : public QObject {
    Q_OBJECT
    Catalog real;

    // Rows 0 to rows - 1, row i being real row i % 516.
    Catalog grown(std::size_t rows) const
    {
        std::vector<std::u16string> emoticons, descrs, categories;
        for (std::size_t i = 0; i < rows; ++i) {
            emoticons.push_back(real.arrEmoticons[i % CATALOG_SIZE]);
            descrs.push_back(real.arrDescrs[i % CATALOG_SIZE]);
            categories.push_back(real.arrCategories[i % CATALOG_SIZE]);
        }
        return Catalog(std::move(emoticons), std::move(descrs), std::move(categories));
    }

private Q_SLOTS:
    void initTestCase() { FillCatalog(real); }

    void refusedPastTheLimit_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("32768") << 32768;
        QTest::newRow("40000") << 40000;
        QTest::newRow("65536") << 65536;
    }
    void refusedPastTheLimit()
    {
        QFETCH(int, rows);
        QVERIFY_THROWS_EXCEPTION(std::length_error, grown(std::size_t(rows)));
    }

    void arraysOfDifferentLengthsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::length_error, Catalog({u"a", u"b"}, {u"a", u"b"}, {u"a"}));
        QVERIFY_THROWS_EXCEPTION(std::length_error, Catalog({u"a"}, {}, {u"a"}));
    }

    // The search, a category and the link counts over a catalog at the limit,
    // against the real rows they repeat.
    void everyRowReachedAtTheLimit()
    {
        const std::size_t rows = MAX_CATALOG_ROWS;
        const Catalog big = grown(rows);
        QCOMPARE(big.upperBound(), std::int16_t(32766));

        FakeWindow w;
        RunSearch(w, big);  // the empty search lists everything
        QCOMPARE(w.smileys.size(), rows);
        QCOMPARE(w.rowCount(ResultList::Smileys), std::int16_t(32767));
        QCOMPARE(Q(w.countFound), QStringLiteral("Найдено 32767 смайликов"));
        QCOMPARE(Q(w.smileys.back()), Q(real.arrEmoticons[(rows - 1) % CATALOG_SIZE]));

        const QString sought = QStringLiteral("УЛЫБ");
        w.findText = sought.toStdU16String();
        RunSearch(w, big);
        std::vector<std::size_t> hits;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::size_t j = i % CATALOG_SIZE;
            if (Q(real.arrEmoticons[j]).contains(sought, Qt::CaseInsensitive) ||
                Q(real.arrDescrs[j]).contains(sought, Qt::CaseInsensitive))
                hits.push_back(i);
        }
        QVERIFY(hits.size() > 1000);
        QCOMPARE(w.smileys.size(), hits.size());
        for (std::size_t r = 0; r < hits.size(); ++r) {
            QCOMPARE(Q(w.descrs[r]), Q(big.arrDescrs[hits[r]]));
            QCOMPARE(Q(w.categories[r]), Q(big.arrCategories[hits[r]]));
        }
        QCOMPARE(Q(w.countFound), Q(FoundCountText(int(hits.size()))));

        std::array<int, CATEGORY_COUNT> perCategory{};
        for (std::size_t i = 0; i < rows; ++i)
            ++perCategory[*CategoryIndexOf(real.arrCategories[i % CATALOG_SIZE])];
        BrowseCategory(w, big, 14);
        QCOMPARE(w.smileys.size(), std::size_t(perCategory[14]));

        std::array<std::u16string, CATEGORY_COUNT> captions;
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            captions[k] = CATEGORY_NAMES[k];
        AppendCategoryCounts(big, captions);
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            QCOMPARE(Q(captions[k]),
                     Q(CATEGORY_NAMES[k]) + QStringLiteral(" (%1)").arg(perCategory[k]));
        QCOMPARE(Q(captions[1]), QStringLiteral("С измененным ртом (3072)"));
    }
};

QTEST_APPLESS_MAIN(TestGrownCatalog)
#include "test_grown_catalog.moc"
