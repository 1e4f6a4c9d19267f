// SPDX-License-Identifier: MIT
// Checks the committed pictures: the properties the windows rely on, and that
// the Windows copies (.ico, .cur, .bmp) show the same pixels as the pictures
// the Qt build embeds.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "image_files.h"

namespace {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(GRINMARK_SOURCE_DIR "/") + relative;
}

QImage loadArgb(const QString& relative)
{
    QImage image(sourcePath(relative));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray readAll(const QString& relative)
{
    QFile f(sourcePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int le16(const QByteArray& b, int at) { return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8; }

int le32(const QByteArray& b, int at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool opaqueBlack(QRgb c) { return c == qRgba(0, 0, 0, 255); }
bool opaqueWhite(QRgb c) { return c == qRgba(255, 255, 255, 255); }

}  // namespace

class TestImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureKinds_data();
    void pictureKinds();
    void logoIsWhiteLetteringOnClear();
    void cursorTipIsTheHotSpot();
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
}

void TestImages::pictureKinds()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, masked);
    const QImage image = loadArgb(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    if (!masked) {
        QVERIFY(!QImage(sourcePath(path)).hasAlphaChannel());
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            QVERIFY2(a == 0 || a == 255,
                     qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(a).arg(x).arg(y)));
        }
    }
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestImages::logoIsWhiteLetteringOnClear()
{
    const QImage logo = loadArgb(QStringLiteral("ui/main/images/logo.png"));
    QVERIFY(!logo.isNull());
    QRect ink;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = logo.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || opaqueWhite(c),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c, 8, 16).arg(x).arg(y)));
            if (qAlpha(c))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // The title runs along most of the strip, centred across its width.
    QVERIFY2(ink.height() >= 100, qPrintable(QString::number(ink.height())));
    QVERIFY(ink.width() >= 10);
    QVERIFY(qAbs(ink.left() - (logo.width() - 1 - ink.right())) <= 1);
    QVERIFY(qAbs(ink.top() - (logo.height() - 1 - ink.bottom())) <= 1);
}

void TestImages::cursorTipIsTheHotSpot()
{
    const QImage cursor = loadArgb(QStringLiteral("ui/common/images/link_cursor.png"));
    QVERIFY(!cursor.isNull());
    QVERIFY(opaqueBlack(cursor.pixel(11, 4)));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < cursor.width(); ++x)
            QCOMPARE(qAlpha(cursor.pixel(x, y)), 0);
    }
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            const QRgb c = cursor.pixel(x, y);
            QVERIFY(qAlpha(c) == 0 || opaqueBlack(c) || opaqueWhite(c));
        }
    }
}

// clang-format off
void TestImages::iconFilesMatchPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("field4");
    QTest::addColumn<int>("field6");
    QTest::addColumn<int>("bits");
    // For an icon the directory entry holds planes and bit count; for a
    // cursor, the hot spot.
    QTest::newRow("icon") << "ui/common/images/grinmark.ico" << "ui/common/images/grinmark_icon.png" << 1 << 1 << 24 << 24;
    QTest::newRow("cursor") << "ui/common/images/link_cursor.cur" << "ui/common/images/link_cursor.png" << 2 << 11 << 4 << 4;
    QTest::newRow("program1") << "ui/dialogs/images/program1.ico" << "ui/dialogs/images/program1.png" << 1 << 1 << 24 << 24;
    QTest::newRow("program2") << "ui/dialogs/images/program2.ico" << "ui/dialogs/images/program2.png" << 1 << 1 << 24 << 24;
    QTest::newRow("program3") << "ui/dialogs/images/program3.ico" << "ui/dialogs/images/program3.png" << 1 << 1 << 24 << 24;
}
// clang-format on

void TestImages::iconFilesMatchPictures()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(int, type);
    QFETCH(int, field4);
    QFETCH(int, field6);
    QFETCH(int, bits);
    const QImage expected = loadArgb(picture);
    QVERIFY(!expected.isNull());
    const image_files::IconFile read = image_files::ReadIcon(readAll(file));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(int(read.entries.size()), 1);
    const image_files::IconEntry& icon = read.entries.front();
    QCOMPARE(read.type, type);
    QCOMPARE(icon.width, 32);
    QCOMPARE(icon.height, 32);
    QCOMPARE(icon.field4, field4);
    QCOMPARE(icon.field6, field6);
    QCOMPARE(icon.headerHeight, 64);
    QCOMPARE(icon.bits, bits);
    QCOMPARE(icon.image, expected);

    // Qt's reader, as a second opinion on the colours and their row order.
    QImageReader reader(sourcePath(file));
    const QImage byQt = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!byQt.isNull(), qPrintable(reader.errorString()));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(expected.pixel(x, y)))
                QCOMPARE(byQt.pixel(x, y), expected.pixel(x, y));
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
    QVERIFY(bytes.startsWith("BM"));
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
    QCOMPARE(bmp, expected);
}

QTEST_GUILESS_MAIN(TestImages)
#include "test_images.moc"
