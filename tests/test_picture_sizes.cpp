// SPDX-License-Identifier: MIT
// On a screen of two device pixels a logical pixel (QT_SCALE_FACTOR=2, set
// for this test), the windows show the pictures drawn at twice the size, not
// the 1x ones magnified; and the window icon has an image for every size.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

#include "ui/common/qt/pictures.h"
#include "ui/dialogs/qt/frmAbout.h"
#include "ui/dialogs/qt/frmOthers.h"
#include "ui/main/qt/frmMain.h"

using namespace grinmark;

namespace {

// Compares the pictures that the labels, the painted About window and the program icon really
// hold, pixel for pixel, with the images in the program's resources. initTestCase runs first, and
// its failure stops the other tests, since the doubled sizes they expect rest on a ratio of 2. The
// windows are built with this opener, which does nothing, so no link can be followed from here.
void NoOpener(NativeWindowHandle, std::u16string_view) {}

// QImage's == calls images of different formats unequal even where their pixels agree, so both
// sides go through this first.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestPictureSizes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsShowTheDoublePictures_data();
    void labelsShowTheDoublePictures();
    void aboutPaintsTheDoublePhotograph();
    void windowIconHasEverySize();
};

void TestPictureSizes::initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

// The window column is needed to tell labels apart: Image1 is one label in frmAbout and another in
// frmOthers.
void TestPictureSizes::labelsShowTheDoublePictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    QTest::newRow("logo") << "frmMain"
                          << "imgLogo"
                          << "logo";
    QTest::newRow("about icon") << "frmAbout"
                                << "Image1"
                                << "grinmark_icon";
    QTest::newRow("program1") << "frmOthers"
                              << "imgProgram1"
                              << "program1";
    QTest::newRow("program2") << "frmOthers"
                              << "Image1"
                              << "program2";
    QTest::newRow("program3") << "frmOthers"
                              << "Image2"
                              << "program3";
}

void TestPictureSizes::labelsShowTheDoublePictures()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, picture);
    std::unique_ptr<QWidget> w;
    // A name other than the two tested here falls through to frmOthers, so a row for a further
    // window needs a branch of its own.
    if (window == QLatin1String("frmMain"))
        w = std::make_unique<frmMain>(NoOpener);
    else if (window == QLatin1String("frmAbout"))
        w = std::make_unique<frmAbout>(nullptr, NoOpener);
    else
        w = std::make_unique<frmOthers>(nullptr, NoOpener);
    // The unique_ptr owns the window; one that deleted itself on closing would be freed twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* shown = w->findChild<QLabel*>(label);
    QVERIFY(shown);
    const QImage small(QStringLiteral(":/grinmark/%1.png").arg(picture));
    const QImage large(QStringLiteral(":/grinmark/%1@2x.png").arg(picture));
    QVERIFY(!small.isNull() && !large.isNull());
    // For grinmark_icon this means 32x32 and 64x64 pixels. At a ratio of 2 the larger one still
    // covers 32x32 logical pixels, the size expected of the label below.
    QCOMPARE(large.size(), small.size() * 2);
    const QPixmap pixmap = shown->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(Argb(pixmap.toImage()), Argb(large));
    // The label keeps the logical size the 1x picture gave it.
    QCOMPARE(shown->size(), small.size());
}

void TestPictureSizes::aboutPaintsTheDoublePhotograph()
{
    frmAbout about(nullptr, NoOpener);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    // grab() paints at the window's own ratio, so the shot has two pixels for each logical one in
    // both directions.
    const QImage shot = Argb(about.grab().toImage());
    const QImage large = Argb(QImage(QStringLiteral(":/grinmark/about@2x.jpg")));
    QCOMPARE(large.size(), QSize(852, 932));
    QCOMPARE(shot.size(), about.size() * 2);
    // The top right corner, where no caption stands: the photograph's own pixels.
    for (int y = 0; y < 100; ++y) {
        // Device pixels 760 to 847 are logical columns 380 to 423, and rows 0 to 99 are the top 50
        // logical rows. The photograph is 852 pixels wide, so its last four columns are left out.
        for (int x = 2 * 380; x < 2 * 424; ++x)
            QCOMPARE(shot.pixel(x, y), large.pixel(x, y));
    }
}

void TestPictureSizes::windowIconHasEverySize()
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                   {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // The lists are compared in order, so the sizes must come smallest first.
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        // One arg() call fills both %1 marks: 16 gives icons/16x16.
        const QImage drawn(QStringLiteral(":/grinmark/icons/%1x%1/apps/com.example.Grinmark.png")
                               .arg(size.width()));
        // The ratio of 1.0 is given outright, because the icon would otherwise use the
        // application's ratio of 2 and return 32 pixels for a size of 16.
        QCOMPARE(Argb(icon.pixmap(size, 1.0).toImage()), Argb(drawn));
    }
    // The 32-pixel image is the icon that was always there.
    QCOMPARE(Argb(icon.pixmap(QSize(32, 32), 1.0).toImage()),
             Argb(QImage(QStringLiteral(":/grinmark/grinmark_icon.png"))));
}

QTEST_MAIN(TestPictureSizes)
#include "test_picture_sizes.moc"
