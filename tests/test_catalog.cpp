// SPDX-License-Identifier: MIT
#include <QTest>

#include "catalog/catalog.h"
#include "qt_u16.h"

using namespace grinmark;

// Pins down what FillCatalog produces and how the category helpers read it. initTestCase fills one
// shared catalog before the first test, and the later tests compare it with fixed rows, block
// bounds and texts. AppendCategoryCounts and CategoryIndexOf are run against the same fixed
// category names, so a renamed category or a moved row shows up in several tests.
class TestCatalog : public QObject {
    Q_OBJECT
    Catalog catalog;

private Q_SLOTS:
    void initTestCase() { FillCatalog(catalog); }

    void arraysHaveOneElementPerEntry()
    {
        QCOMPARE(catalog.arrEmoticons.size(), size_t(CATALOG_SIZE));
        QCOMPARE(catalog.arrDescrs.size(), size_t(CATALOG_SIZE));
        QCOMPARE(catalog.arrCategories.size(), size_t(CATALOG_SIZE));
        QCOMPARE(catalog.upperBound(), std::int16_t(515));
        // upperBound is inclusive, hence the <=: 516 entries end at index 515.
        for (std::int16_t i = 0; i <= catalog.upperBound(); ++i) {
            QVERIFY2(!catalog.arrEmoticons[i].empty(), qPrintable(QString::number(i)));
            QVERIFY2(!catalog.arrDescrs[i].empty(), qPrintable(QString::number(i)));
        }
    }

    void blocksFollowTheCategoryTable_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // First and last index of the block, both inclusive, at the position of its category
        // number. The blocks adjoin: one ends at 54 and the next starts at 55.
        const int bounds[CATEGORY_COUNT][2] = {{0, 6},     {7, 54},    {55, 66},   {67, 81},
                                               {82, 115},  {116, 187}, {188, 242}, {243, 274},
                                               {275, 309}, {310, 338}, {339, 380}, {381, 434},
                                               {435, 440}, {441, 447}, {448, 515}};
        for (int c = 0; c < CATEGORY_COUNT; ++c)
            QTest::addRow("%d", c) << c << bounds[c][0] << bounds[c][1];
    }
    void blocksFollowTheCategoryTable()
    {
        QFETCH(int, category);
        QFETCH(int, first);
        QFETCH(int, last);
        const std::u16string name(CATEGORY_NAMES[category]);
        for (int i = first; i <= last; ++i)
            QCOMPARE(Q(catalog.arrCategories[i]), Q(name));
        // The neighbours must belong to another category, otherwise a block longer than its bounds
        // would pass. The outermost blocks have a neighbour on one side only.
        if (first > 0)
            QVERIFY(catalog.arrCategories[first - 1] != name);
        if (last < 515)
            QVERIFY(catalog.arrCategories[last + 1] != name);
    }

    void duplicateKeysAreSeparateEntries()
    {
        // Rows 4 and 8 share a key, so a key does not identify an entry; the index does.
        QCOMPARE(Q(catalog.arrEmoticons[4]), QStringLiteral(":->"));
        QCOMPARE(Q(catalog.arrEmoticons[8]), QStringLiteral(":->"));
        QCOMPARE(Q(catalog.arrCategories[4]), QStringLiteral("Основные"));
        QCOMPARE(Q(catalog.arrCategories[8]), QStringLiteral("С измененным ртом"));
        QCOMPARE(Q(catalog.arrDescrs[8]), QStringLiteral("Дьявольская улыбка"));
    }

    void linesAreJoinedByOneCrLf()
    {
        QCOMPARE(Q(catalog.arrDescrs[4]),
                 QStringLiteral("Угрожающая, резкая, ехидная улыбка\r\nСарказм"));
        // Equal lines are kept, not merged.
        QCOMPARE(Q(catalog.arrDescrs[85]), QStringLiteral("Зевает\r\nЗевает"));
        // Five lines take four joins, with no CR LF after the last.
        QCOMPARE(Q(catalog.arrDescrs[17]),
                 QStringLiteral("В наручниках\r\nОскалил зубы\r\nОдел вставную челюсть\r\n"
                                "С густыми усами\r\nМолчит"));
    }

    void countsAreAppendedToTheBareNames()
    {
        std::array<std::u16string, CATEGORY_COUNT> captions;
        for (int n = 0; n < CATEGORY_COUNT; ++n)
            captions[n] = CATEGORY_NAMES[n];
        AppendCategoryCounts(catalog, captions);
        // Block lengths, last - first + 1: category 1 covers 7 to 54, which is 48. Together they
        // make 516.
        const int counts[CATEGORY_COUNT] = {7,  48, 12, 15, 34, 72, 55, 32,
                                            35, 29, 42, 54, 6,  7,  68};
        for (int n = 0; n < CATEGORY_COUNT; ++n)
            QCOMPARE(Q(captions[n]), Q(CATEGORY_NAMES[n]) + QStringLiteral(" (%1)").arg(counts[n]));
        QCOMPARE(Q(captions[0]), QStringLiteral("Основные (7)"));
        QCOMPARE(Q(captions[14]), QStringLiteral("Прямые смайлики (68)"));
    }

    // The count follows the caption as it reads, not the link's position.
    void aCaptionThatNamesNoCategoryCountsZero()
    {
        std::array<std::u16string, CATEGORY_COUNT> captions;
        for (int n = 0; n < CATEGORY_COUNT; ++n)
            captions[n] = CATEGORY_NAMES[n];
        // Differs from the name of category 3 in the case of its first letter alone, which is
        // enough to match no row.
        captions[3] = u"с измененными глазами";
        AppendCategoryCounts(catalog, captions);
        QCOMPARE(Q(captions[3]), QStringLiteral("с измененными глазами (0)"));
        QCOMPARE(Q(captions[2]), QStringLiteral("С измененным носом (12)"));
        QCOMPARE(Q(captions[4]), QStringLiteral("С изменением нескольких символов (34)"));
    }

    void categoryIndexOf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << QStringLiteral("Основные") << 0;
        QTest::newRow("sex") << QStringLiteral("Секс") << 12;
        QTest::newRow("last") << QStringLiteral("Прямые смайлики") << 14;
        QTest::newRow("lower case") << QStringLiteral("секс") << -1;
        QTest::newRow("upper case") << QStringLiteral("ОСНОВНЫЕ") << -1;
        // A caption that already carries its count no longer resolves to a category, so lookups
        // need the bare name.
        QTest::newRow("with count") << QStringLiteral("Секс (6)") << -1;
        QTest::newRow("part of a name") << QStringLiteral("Прямые") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void categoryIndexOf()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        const auto found = CategoryIndexOf(name.toStdU16String());
        // -1 stands for an empty result, which no real index can equal.
        QCOMPARE(found ? int(*found) : -1, index);
    }

    void noCategoryNameContainsAnother()
    {
        // Going through both loops in full tests each pair in both orders, since containment is
        // one-sided.
        for (auto a : CATEGORY_NAMES)
            for (auto b : CATEGORY_NAMES)
                if (a != b)
                    QVERIFY(!Q(a).contains(Q(b), Qt::CaseInsensitive));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestCatalog)
#include "test_catalog.moc"
