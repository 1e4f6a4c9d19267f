// SPDX-License-Identifier: MIT
#include <QTest>

#include "browse/window_controls.h"
#include "ui/common/link_palette.h"

using namespace grinmark;

// Lets a Colour travel in a QVariant, which is how addColumn and QFETCH carry test data. The macro
// has to stand outside any namespace, so the type is written with its full name.
Q_DECLARE_METATYPE(grinmark::Colour)

class TestLinkPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contrastOfKnownPairs()
    {
        // Black on white is the largest contrast there is, 21 to 1. Rounding after multiplying by
        // 100 compares whole numbers, free of floating-point noise.
        QCOMPARE(qRound(Contrast({0, 0, 0}, {255, 255, 255}) * 100), 2100);
        QCOMPARE(Contrast({0, 0, 255}, {0, 0, 255}), 1.0);
        // The blue links on a common dark pane: the figure users complained of.
        QVERIFY(Contrast(LINK_BLUE, {53, 53, 53}) < 2.0);
    }

    void lightPanesKeepTheExactColours_data()
    {
        QTest::addColumn<Colour>("pane");
        QTest::newRow("button face") << Colour{240, 240, 240};
        QTest::newRow("white") << Colour{255, 255, 255};
        QTest::newRow("classic grey") << Colour{192, 192, 192};
        // The lightest and darkest greys of the two tables enclose the border: 128 still keeps the
        // exact colours, while 105 counts as dark.
        QTest::newRow("mid grey") << Colour{128, 128, 128};
    }
    void lightPanesKeepTheExactColours()
    {
        QFETCH(Colour, pane);
        for (Colour link : {LINK_BLUE, LINK_MAGENTA, LINK_RED})
            QCOMPARE(LinkColourOn(link, pane), link);
    }

    void darkPanesGetReadableDistinctShades_data()
    {
        QTest::addColumn<Colour>("pane");
        QTest::newRow("fusion dark") << Colour{53, 53, 53};
        QTest::newRow("near black") << Colour{30, 30, 30};
        QTest::newRow("black") << Colour{0, 0, 0};
        QTest::newRow("dark blue grey") << Colour{35, 38, 41};
        QTest::newRow("dim grey") << Colour{105, 105, 105};
    }
    void darkPanesGetReadableDistinctShades()
    {
        QFETCH(Colour, pane);
        QVERIFY(IsDarkPane(pane));
        const Colour blue = LinkColourOn(LINK_BLUE, pane);
        const Colour magenta = LinkColourOn(LINK_MAGENTA, pane);
        const Colour red = LinkColourOn(LINK_RED, pane);
        for (Colour c : {blue, magenta, red})
            QVERIFY2(Contrast(c, pane) >= READABLE_CONTRAST,
                     qPrintable(QString::number(Contrast(c, pane))));
        // Each keeps its hue: the channel that was full stays full, and the
        // three stay apart from one another.
        QCOMPARE(blue.blue, 255);
        // Blue may be lightened only by raising red and green together, as in (120, 120, 255).
        // Uneven steps would shift the hue, and reaching 255 would turn the link white.
        QVERIFY(blue.red == blue.green && blue.red < 255);
        QCOMPARE(magenta.red, 255);
        QCOMPARE(magenta.blue, 255);
        QVERIFY(magenta.green < 255);
        QCOMPARE(red.red, 255);
        QVERIFY(red.green == red.blue && red.green < 255);
        // Readable shades are not enough, since the colour also tells what state a link is in.
        QVERIFY(blue != magenta && magenta != red && blue != red);
    }
};

QTEST_APPLESS_MAIN(TestLinkPalette)
#include "test_link_palette.moc"
