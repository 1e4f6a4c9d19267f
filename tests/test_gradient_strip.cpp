// SPDX-License-Identifier: MIT
#include <QTest>
#include <vector>

#include "ui/main/gradient_strip.h"
#include "ui/main/main_form.h"

using namespace grinmark;

namespace {

// PaintGradientStrip() draws onto a surface that stores each rectangle instead of showing it, and
// the tests then read the stored bands back for colour and position. Bands are kept in drawing
// order, which the tests expect to run from top to bottom. Coordinates are in twips, as the
// surface reports its size.
struct Band {
    float x1, y1, x2, y2;
    Colour colour;
};

// Records what a painting draws, for a client area of the window's size.
struct RecordingSurface final : StripSurface {
    float width = MAIN_FORM.clientWidth, height = MAIN_FORM.clientHeight;
    std::vector<Band> bands;
    float clientWidthTwips() const override { return width; }
    float clientHeightTwips() const override { return height; }
    void fillRect(float x1, float y1, float x2, float y2, Colour c) override
    {
        bands.push_back({x1, y1, x2, y2, c});
    }
};

}  // namespace

class TestGradientStrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Up to band 64 blue is twice the band less one, so 64 gives 127; from band 65 it is twice the
    // band less two, so 65 gives 128 and 128 gives 254.
    void bandColours_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("blue");
        QTest::newRow("top") << 1 << 1;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("64") << 64 << 127;
        QTest::newRow("65 halfway to even") << 65 << 128;
        QTest::newRow("66") << 66 << 130;
        QTest::newRow("127") << 127 << 252;
        QTest::newRow("bottom") << 128 << 254;
    }
    void bandColours()
    {
        QFETCH(int, band);
        QFETCH(int, blue);
        RecordingSurface surface;
        PaintGradientStrip(surface);
        QCOMPARE(int(surface.bands.size()), BAND_COUNT);
        // Bands are numbered from 1 but stored from 0, so band 65 is at index 64. The count was
        // checked first, which keeps the index in range.
        const Colour c = surface.bands[band - 1].colour;
        QCOMPARE(int(c.red), 1);
        QCOMPARE(int(c.green), 1);
        QCOMPARE(int(c.blue), blue);
        QCOMPARE(GradientBandColour(band), c);
    }

    void blueRisesByTwoExceptAtBand65()
    {
        RecordingSurface surface;
        PaintGradientStrip(surface);
        for (int i = 1; i < BAND_COUNT; ++i) {
            const int step = surface.bands[i].colour.blue - surface.bands[i - 1].colour.blue;
            // Index 64 is the step from band 64 to band 65, 127 to 128, the one place where blue
            // rises by a single unit.
            QCOMPARE(step, i == 64 ? 1 : 2);
        }
    }

    void bandsTileTheClientHeight()
    {
        RecordingSurface surface;
        PaintGradientStrip(surface);
        QCOMPARE(surface.bands.front().y1, 0.0f);
        const float width = MAIN_FORM.clientWidth, height = MAIN_FORM.clientHeight;
        QCOMPARE(surface.bands.back().y2, height);
        for (int i = 0; i < BAND_COUNT; ++i) {
            const Band& b = surface.bands[i];
            QCOMPARE(b.x1, 0.0f);
            QCOMPARE(b.x2, width);  // clipped by the strip, not by the painting
            // The top edge is computed from the index, not by adding up heights, so rounding does
            // not build up. With the next check, no gap or overlap can pass.
            QCOMPARE(b.y1, float(i * height / BAND_COUNT));
            if (i > 0)
                QCOMPARE(b.y1, surface.bands[i - 1].y2);
        }
    }

    // Every painting starts afresh: nothing carries over.
    void aSecondPaintingIsTheSame()
    {
        RecordingSurface first, second;
        PaintGradientStrip(first);
        PaintGradientStrip(second);
        for (int i = 0; i < BAND_COUNT; ++i)
            QCOMPARE(first.bands[i].colour, second.bands[i].colour);
    }
};

// Runs without an application object, since nothing here touches a window or the event loop.
QTEST_APPLESS_MAIN(TestGradientStrip)
#include "test_gradient_strip.moc"
