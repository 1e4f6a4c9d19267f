// SPDX-License-Identifier: MIT
// Checks the committed pictures: the properties the windows rely on, and that
// the Windows copies (.ico, .cur, .bmp) show the same pixels as the pictures
// the Qt build embeds.
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "image_files.h"

namespace {

// GRINMARK_SOURCE_DIR has to be a macro holding a string literal, because it is joined to "/"
// while compiling. The tests therefore read the pictures in the source tree, whatever directory
// they are started from.
QString sourcePath(const QString& relative)
{
    return QStringLiteral(GRINMARK_SOURCE_DIR "/") + relative;
}

// A picture that cannot be loaded comes back null, so callers test isNull() before they use it.
// Everything else is brought to one format, because images read from PNG, JPEG and BMP compare
// with == only when their formats agree.
QImage loadArgb(const QString& relative)
{
    QImage image(sourcePath(relative));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// A file that cannot be opened gives an empty array, just as an empty file would. A caller that
// reads at an offset has to check the contents first.
QByteArray readAll(const QString& relative)
{
    QFile f(sourcePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Low byte first. The uchar casts matter where char is signed: byte 0xFF would otherwise widen to
// -1 and spoil the sum. Both at and at + 1 have to lie inside the array.
int le16(const QByteArray& b, int at) { return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8; }

// Two 16-bit halves, the low one first: the bytes 36 00 01 00 (hex) give 54 + 65536 = 65590.
int le32(const QByteArray& b, int at) { return le16(b, at) | le16(b, at + 2) << 16; }

// All four channels are compared, so a clear pixel whose colour bytes are zero does not count as
// black.
bool opaqueBlack(QRgb c) { return c == qRgba(0, 0, 0, 255); }
bool opaqueWhite(QRgb c) { return c == qRgba(255, 255, 255, 255); }

}  // namespace

// Qt Test pairs the slots by name: it calls the one ending in _data first, then runs its partner
// once for each row added there. The column names and types given in the first have to match the
// QFETCH lines in the second. The tests share no fields and load their files anew.
class TestImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureKinds_data();
    void pictureKinds();
    void logoIsWhiteLetteringOnClear();
    void cursorTipIsTheHotSpot();
    void iconAtEverySize_data();
    void iconAtEverySize();
    void iconAt32IsTheOneItAlwaysWas();
    void scalableIconDrawsTheSameFace();
    void doublePicturesAreTwiceTheSize_data();
    void doublePicturesAreTwiceTheSize();
    void iconFilesMatchPictures_data();
    void iconFilesMatchPictures();
    void bitmapsMatchPictures_data();
    void bitmapsMatchPictures();
};

// masked: only fully opaque or fully clear pixels, clear in the corner;
// otherwise no alpha channel at all.
void TestImages::pictureKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("masked");
    QTest::newRow("icon") << "ui/common/images/grinmark_icon.png" << QSize(32, 32) << true;
    QTest::newRow("cursor") << "ui/common/images/link_cursor.png" << QSize(32, 32) << true;
    QTest::newRow("logo") << "ui/main/images/logo.png" << QSize(21, 122) << true;
    QTest::newRow("about") << "ui/dialogs/images/about.jpg" << QSize(426, 466) << false;
    QTest::newRow("program1") << "ui/dialogs/images/program1.png" << QSize(32, 32) << false;
    QTest::newRow("program2") << "ui/dialogs/images/program2.png" << QSize(32, 32) << false;
    QTest::newRow("program3") << "ui/dialogs/images/program3.png" << QSize(32, 32) << false;
    // The expected size is in real pixels, so an @2x picture is listed at its full doubled size:
    // 21 by 122 becomes 42 by 244.
    QTest::newRow("logo@2x") << "ui/main/images/logo@2x.png" << QSize(42, 244) << true;
    QTest::newRow("about@2x") << "ui/dialogs/images/about@2x.jpg" << QSize(852, 932) << false;
    QTest::newRow("program1@2x") << "ui/dialogs/images/program1@2x.png" << QSize(64, 64) << false;
    QTest::newRow("program2@2x") << "ui/dialogs/images/program2@2x.png" << QSize(64, 64) << false;
    QTest::newRow("program3@2x") << "ui/dialogs/images/program3@2x.png" << QSize(64, 64) << false;
}

void TestImages::pictureKinds()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, masked);
    const QImage image = loadArgb(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // The file is loaded again here, because the image from loadArgb is already ARGB32 and would
    // report an alpha channel whatever the file holds.
    if (!masked) {
        QVERIFY(!QImage(sourcePath(path)).hasAlphaChannel());
        return;
    }
    // A one-bit mask can say only clear or opaque, so a partly clear pixel could not be carried
    // over to a masked copy. An alpha of 128, for example, fails and names its position.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            QVERIFY2(a == 0 || a == 255,
                     qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(a).arg(x).arg(y)));
        }
    }
    // The loop would also accept a picture that is opaque throughout; the clear corner rules that
    // out.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestImages::logoIsWhiteLetteringOnClear()
{
    const QImage logo = loadArgb(QStringLiteral("ui/main/images/logo.png"));
    QVERIFY(!logo.isNull());
    // Starts as a null rectangle, which adds nothing to a union, so the first lettering pixel sets
    // the bounds by itself instead of stretching them from the origin.
    QRect ink;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = logo.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || opaqueWhite(c),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c, 8, 16).arg(x).arg(y)));
            // Any pixel with alpha has just been shown to be opaque white, so the bounds enclose
            // exactly the lettering.
            if (qAlpha(c))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // The title runs along most of the strip, centred across its width.
    QVERIFY2(ink.height() >= 100, qPrintable(QString::number(ink.height())));
    QVERIFY(ink.width() >= 10);
    // right() and bottom() are the last pixel inside, hence the - 1 on the picture's size. In a
    // strip 21 wide, ink from column 4 to column 16 leaves 4 on the left and 20 - 16 = 4 on the
    // right. A difference of one is allowed, since an odd remainder cannot be split evenly.
    QVERIFY(qAbs(ink.left() - (logo.width() - 1 - ink.right())) <= 1);
    QVERIFY(qAbs(ink.top() - (logo.height() - 1 - ink.bottom())) <= 1);
}

// The point (11, 4) is also the hot spot that the cursor row of iconFilesMatchPictures_data
// expects in the .cur file. Moving the tip in the picture means changing both places.
void TestImages::cursorTipIsTheHotSpot()
{
    const QImage cursor = loadArgb(QStringLiteral("ui/common/images/link_cursor.png"));
    QVERIFY(!cursor.isNull());
    QVERIFY(opaqueBlack(cursor.pixel(11, 4)));
    // Nothing may be drawn above row 4, which makes the tip the topmost part of the hand as well
    // as a black pixel.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < cursor.width(); ++x)
            QCOMPARE(qAlpha(cursor.pixel(x, y)), 0);
    }
    // Three kinds of pixel are allowed: clear, black and white. The .cur copy has only 4 bits for
    // each pixel, so blended edge colours are kept out of the picture.
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            const QRgb c = cursor.pixel(x, y);
            QVERIFY(qAlpha(c) == 0 || opaqueBlack(c) || opaqueWhite(c));
        }
    }
}

// A single arg() replaces both places marked %1, so 48 gives the directory 48x48. The path is
// relative and still has to pass through loadArgb or readAll.
QString hicolorIcon(int size)
{
    return QStringLiteral("ui/common/images/icons/%1x%1/apps/com.example.Grinmark.png").arg(size);
}

void TestImages::iconAtEverySize_data()
{
    QTest::addColumn<int>("size");
    // addRow formats the row's name like printf, so a failure is reported under the size itself,
    // such as "48".
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

// The face fills the square: clear in the corners, opaque white in the middle
// and black on its rim, in every size.
void TestImages::iconAtEverySize()
{
    QFETCH(int, size);
    const QImage icon = loadArgb(hicolorIcon(size));
    QVERIFY2(!icon.isNull(), qPrintable(hicolorIcon(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // With an even size the middle falls between pixels; size / 2 takes the one just right of and
    // below it.
    QVERIFY(opaqueWhite(icon.pixel(size / 2, size / 2)));
    // The rim's position is given on a 32-unit square and scaled: 16 - 14.95 = 1.05 units below
    // the top edge. Cut to a whole pixel, that is row 0 at size 16, row 1 at 32 and row 8 (from
    // 8.4) at 256.
    const QRgb rim = icon.pixel(size / 2, int(size * (16 - 14.95) / 32));
    // Smoothed edges are neither fully opaque nor pure black in every size, so the limits leave
    // some room. qGray looks at the colour alone, which is why alpha has its own check.
    QVERIFY2(qAlpha(rim) > 200 && qGray(rim) < 40, qPrintable(QString::number(rim, 16)));
}

// The two files are first shown to be the same byte for byte, so the pixel check that follows on
// one of them holds for both.
void TestImages::iconAt32IsTheOneItAlwaysWas()
{
    const QByteArray original = readAll(QStringLiteral("ui/common/images/grinmark_icon.png"));
    QCOMPARE(readAll(hicolorIcon(32)), original);
    // The pixels of the icon as it was first drawn.
    const QImage icon = loadArgb(QStringLiteral("ui/common/images/grinmark_icon.png"));
    // The hash below reads the pixels as one block, which is right only if the rows have no
    // padding: 32 pixels of 4 bytes are 128 bytes a row and 4096 in all. A picture that failed to
    // load stops here too, before its bits are read.
    QCOMPARE(icon.bytesPerLine(), 32 * 4);
    // The bytes are copied in memory order, so the digest depends on the machine's byte order. It
    // also covers the colour stored behind clear pixels, which no viewer would show.
    const QByteArray pixels(reinterpret_cast<const char*>(icon.constBits()), 32 * 32 * 4);
    QCOMPARE(QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex(),
             QByteArray("c4b12fb85b4fb97e65cb19630af9be59e941f578c21bed100bb58e43f121006a"));
}

// The SVG holds the shapes the large PNGs are drawn from: rendered (by Qt's
// SVG reader, libqt6svg6) it shows the same pixels, give or take the edges.
void TestImages::scalableIconDrawsTheSameFace()
{
    // A reader is used instead of loadArgb because the size to draw at has to be set before the
    // picture is read.
    QImageReader reader(sourcePath(
        QStringLiteral("ui/common/images/icons/scalable/apps/com.example.Grinmark.svg")));
    // Where Qt has no SVG reader installed the format comes back empty, so the test stops here
    // with a plain reason instead of at a pixel.
    QCOMPARE(reader.format(), QByteArray("svg"));
    QCOMPARE(reader.size(), QSize(32, 32));
    // Set before read(), this makes the shapes be drawn at 256 pixels. Enlarging a finished
    // 32-pixel image would blur the edges and fail the comparison.
    reader.setScaledSize(QSize(256, 256));
    // Converting a null image gives a null image, so a failed read is still caught by the next
    // check, with the reader's own message.
    const QImage svg = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!svg.isNull(), qPrintable(reader.errorString()));
    const QImage png = loadArgb(hicolorIcon(256));
    // Counts pixels, not the amount of difference: a pixel is counted once when its worst channel
    // is off by more than 32. A red of 40 against 0 counts, however well the other channels agree.
    int differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            const int most = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                  qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            differing += most > 32;
        }
    }
    // Integer division gives 655, so at most 654 of the 65536 pixels may differ, just under one in
    // a hundred.
    QVERIFY2(differing < 256 * 256 / 100, qPrintable(QString::number(differing)));
}

// clang-format off
void TestImages::doublePicturesAreTwiceTheSize_data()
{
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("twice");
    QTest::newRow("logo") << "ui/main/images/logo.png" << "ui/main/images/logo@2x.png";
    // The bitmap pair has a row of its own, since bitmapsMatchPictures compares only the
    // single-size logo.bmp with its PNG.
    QTest::newRow("logo bitmap") << "ui/main/images/logo.bmp" << "ui/main/images/logo@2x.bmp";
    QTest::newRow("about") << "ui/dialogs/images/about.jpg" << "ui/dialogs/images/about@2x.jpg";
    QTest::newRow("icon") << "ui/common/images/grinmark_icon.png" << "ui/common/images/grinmark_icon@2x.png";
    QTest::newRow("program1") << "ui/dialogs/images/program1.png" << "ui/dialogs/images/program1@2x.png";
    QTest::newRow("program2") << "ui/dialogs/images/program2.png" << "ui/dialogs/images/program2@2x.png";
    QTest::newRow("program3") << "ui/dialogs/images/program3.png" << "ui/dialogs/images/program3@2x.png";
}
// clang-format on

void TestImages::doublePicturesAreTwiceTheSize()
{
    QFETCH(QString, single);
    QFETCH(QString, twice);
    const QImage small = loadArgb(single), large = loadArgb(twice);
    // Two pictures that failed to load would both be 0 by 0 and pass the size check, so both are
    // tested for null first.
    QVERIFY(!small.isNull() && !large.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    // The same picture: the large one scaled down comes close to the small one.
    const QImage down = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Sums the absolute differences of all four channels over the whole picture. It is kept as a
    // double, ready for the averaging below.
    double difference = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y), b = down.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                qAbs(qBlue(a) - qBlue(b)) + qAbs(qAlpha(a) - qAlpha(b));
        }
    }
    // The mean difference of one channel in one pixel. For a 32 by 32 picture the divisor is 4 x
    // 32 x 32 = 4096, so a total of 40960 gives 10.
    const double perChannel = difference / (4.0 * small.width() * small.height());
    // The limit is loose because scaling down smooths edges that the small picture may draw
    // sharply. It still tells a different picture from the same one drawn finer.
    QVERIFY2(perChannel < 24, qPrintable(QString::number(perChannel)));
}

// clang-format off
void TestImages::iconFilesMatchPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");
    // The sizes stand in the order of the images inside the file. The test takes the first to be
    // 32 and compares the rest by position.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("field4");
    QTest::addColumn<int>("field6");
    QTest::addColumn<int>("bits");
    // For an icon the directory entry holds planes and bit count; for a
    // cursor, the hot spot. The 32-pixel image comes first, as it always stood
    // alone; Windows picks the others by size.
    QTest::newRow("icon") << "ui/common/images/grinmark.ico" << "ui/common/images/grinmark_icon.png" << QList<int>{32, 16, 24, 48, 256} << 1 << 1 << 24 << 24;
    // Here the two fields are the hot spot, 11 across and 4 down, the same point that
    // cursorTipIsTheHotSpot finds black in the PNG.
    QTest::newRow("cursor") << "ui/common/images/link_cursor.cur" << "ui/common/images/link_cursor.png" << QList<int>{32} << 2 << 11 << 4 << 4;
    QTest::newRow("program1") << "ui/dialogs/images/program1.ico" << "ui/dialogs/images/program1.png" << QList<int>{32, 16, 24, 48, 256} << 1 << 1 << 24 << 24;
    QTest::newRow("program2") << "ui/dialogs/images/program2.ico" << "ui/dialogs/images/program2.png" << QList<int>{32, 16, 24, 48, 256} << 1 << 1 << 24 << 24;
    QTest::newRow("program3") << "ui/dialogs/images/program3.ico" << "ui/dialogs/images/program3.png" << QList<int>{32, 16, 24, 48, 256} << 1 << 1 << 24 << 24;
}
// clang-format on

void TestImages::iconFilesMatchPictures()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(QList<int>, sizes);
    QFETCH(int, type);
    QFETCH(int, field4);
    QFETCH(int, field6);
    QFETCH(int, bits);
    const QImage expected = loadArgb(picture);
    QVERIFY(!expected.isNull());
    const image_files::IconFile read = image_files::ReadIcon(readAll(file));
    // The error and the number of images are checked before any image is touched. Every row lists
    // at least one size, so front() and the indexing in the last loop are then valid.
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(int(read.entries.size()), int(sizes.size()));
    const image_files::IconEntry& icon = read.entries.front();
    QCOMPARE(read.type, type);
    QCOMPARE(icon.width, 32);
    QCOMPARE(icon.height, 32);
    QCOMPARE(icon.field4, field4);
    QCOMPARE(icon.field6, field6);
    // The bitmap header inside an icon gives twice the real height, because the rows of the mask
    // follow the rows of colour: 32 + 32 = 64.
    QCOMPARE(icon.headerHeight, 64);
    QCOMPARE(icon.bits, bits);
    QCOMPARE(icon.image, expected);

    // Qt's reader, as a second opinion on the colours and their row order.
    QImageReader reader(sourcePath(file));
    // With no image chosen, the reader gives the first one in the file, which is the 32-pixel
    // image also taken as front() above.
    const QImage byQt = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!byQt.isNull(), qPrintable(reader.errorString()));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Colour behind a clear pixel is never seen, and two readers need not agree on it, so
            // only the visible pixels are compared.
            if (qAlpha(expected.pixel(x, y)))
                QCOMPARE(byQt.pixel(x, y), expected.pixel(x, y));
        }
    }

    // The other sizes: the application icon's are the hicolor icons' pixels,
    // alpha and all; the other programs' icons are opaque like their 32 px ones.
    for (std::size_t i = 1; i < read.entries.size(); ++i) {
        const image_files::IconEntry& entry = read.entries[i];
        // Position i in the file goes with position i in the list: for an icon, entry 1 is 16
        // pixels and entry 4 is 256.
        const int size = sizes[qsizetype(i)];
        QCOMPARE(entry.width, size);
        QCOMPARE(entry.image.size(), QSize(size, size));
        // Only the 256-pixel image is stored as a PNG; the smaller ones are plain bitmaps.
        QCOMPARE(entry.png, size == 256);
        // The ?: binds last, so this reads: 32 bits if the file is the application icon or the
        // image is a PNG, otherwise 24. program1.ico has 24 at size 48 and 32 at size 256, while
        // grinmark.ico has 32 from size 16 up.
        QCOMPARE(entry.field6, file.endsWith(QLatin1String("grinmark.ico")) || entry.png ? 32 : 24);
        if (file.endsWith(QLatin1String("grinmark.ico"))) {
            QCOMPARE(entry.image, loadArgb(hicolorIcon(size)));
            continue;
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                QCOMPARE(qAlpha(entry.image.pixel(x, y)), 255);
        }
    }
}

// clang-format off
void TestImages::bitmapsMatchPictures_data()
{
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<QString>("picture");
    QTest::newRow("logo") << "ui/main/images/logo.bmp" << "ui/main/images/logo.png";
    QTest::newRow("about") << "ui/dialogs/images/about.bmp" << "ui/dialogs/images/about.jpg";
}
// clang-format on

void TestImages::bitmapsMatchPictures()
{
    QFETCH(QString, bitmap);
    QFETCH(QString, picture);
    const QByteArray bytes = readAll(bitmap);
    // An unreadable file arrives as an empty array and fails here, before the header fields at
    // fixed offsets are read.
    QVERIFY(bytes.startsWith("BM"));
    // In a BMP header the bits per pixel stand at offset 28 and the length of the whole file at
    // offset 2. Comparing that length with the bytes read catches a file that was cut short or has
    // something added.
    QCOMPARE(le16(bytes, 28), 24);
    QCOMPARE(le32(bytes, 2), int(bytes.size()));
    const QImage bmp = loadArgb(bitmap);
    QImage expected = loadArgb(picture);
    QVERIFY(!bmp.isNull() && !expected.isNull());
    // The logo's clear background is black in the bitmap, its transparent colour.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (qAlpha(expected.pixel(x, y)) == 0)
                expected.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    // The comparison is exact, with no tolerance. For the JPEG, which has no clear pixels, the
    // bitmap therefore has to hold the very colours that decoding it gives.
    QCOMPARE(bmp, expected);
}

// A core application is enough: QImage works without a display, unlike QPixmap.
QTEST_GUILESS_MAIN(TestImages)
#include "test_images.moc"
