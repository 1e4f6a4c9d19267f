// SPDX-License-Identifier: MIT
// Draws every picture the program shows and writes it into the source tree,
// together with the .ico, .cur and .bmp copies that the Windows build needs.
// Run: draw_images <repository root>
// The output depends on nothing but this program: no fonts, no clock, fixed
// seeds, so a second run rewrites the same bytes.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "image_files.h"
#include "pictures.h"

namespace {

using namespace draw_images;
using image_files::IconEncoding;

QString root;
bool failed = false;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString name = root + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "draw_images: cannot write %s\n", qPrintable(f.fileName()));
        failed = true;
    }
}

QByteArray encode(const QImage& img, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(img)) {
        std::fprintf(stderr, "draw_images: %s encoder: %s\n", format,
                     qPrintable(writer.errorString()));
        failed = true;
    }
    return bytes;
}

// A palette PNG of exactly the colours given; the first may be transparent.
QImage withPalette(const QImage& img, const QList<QRgb>& colours)
{
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const int i = qAlpha(c) < 128 ? 0 : int(colours.indexOf(c));
            if (i < 0) {
                std::fprintf(stderr, "draw_images: colour %08x outside the palette\n", c);
                std::exit(1);
            }
            out.setPixel(x, y, uint(i));
        }
    }
    return out;
}

// The sizes Windows picks from for a window's icons, its shortcuts and the
// dialogs at 96 to 192 dpi; the 32-pixel image comes first, as it always
// stood alone. 256 pixels are stored compressed, as Windows expects them.
QByteArray iconGroup(QImage (*draw)(int), IconEncoding smallEncoding)
{
    std::vector<image_files::IconImage> images{{draw(32), IconEncoding::Rgb24}};
    for (int size : {16, 24, 48})
        images.push_back({draw(size), smallEncoding});
    images.push_back({draw(256), IconEncoding::Png});
    return image_files::WriteIcon(images);
}

QImage drawIconAt(int size) { return drawIcon(size); }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_images <repository root>\n");
        return 2;
    }
    root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    const QImage icon = drawIcon();
    writeBytes(QStringLiteral("ui/common/images/grinmark_icon.png"), encode(icon, "png"));
    writeBytes(QStringLiteral("ui/common/images/grinmark_icon@2x.png"),
               encode(drawIcon(64), "png"));
    // Named after the application id, laid out as the hicolor theme has them.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        writeBytes(
            QStringLiteral("ui/common/images/icons/%1x%1/apps/com.example.Grinmark.png").arg(size),
            encode(drawIcon(size), "png"));
    }
    writeBytes(QStringLiteral("ui/common/images/icons/scalable/apps/com.example.Grinmark.svg"),
               iconSvg());
    // Edges smoothed by the alpha channel at the sizes drawn from shapes.
    writeBytes(QStringLiteral("ui/common/images/grinmark.ico"),
               iconGroup(drawIconAt, IconEncoding::Argb32));

    const QImage cursor = drawCursor();
    writeBytes(QStringLiteral("ui/common/images/link_cursor.png"),
               encode(withPalette(cursor, {qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)}),
                      "png"));
    writeBytes(QStringLiteral("ui/common/images/link_cursor.cur"),
               image_files::WriteCursor(cursor, 11, 4));

    const QImage logo = drawLogo();
    writeBytes(QStringLiteral("ui/main/images/logo.png"),
               encode(withPalette(logo, {qRgba(0, 0, 0, 0), qRgb(255, 255, 255)}), "png"));
    writeBytes(QStringLiteral("ui/main/images/logo.bmp"), image_files::WriteBmp(logo));
    const QImage logo2x = drawLogo2x();
    writeBytes(QStringLiteral("ui/main/images/logo@2x.png"),
               encode(withPalette(logo2x, {qRgba(0, 0, 0, 0), qRgb(255, 255, 255)}), "png"));
    writeBytes(QStringLiteral("ui/main/images/logo@2x.bmp"), image_files::WriteBmp(logo2x));

    // The BMP is decoded from the JPEG so that both builds show the same pixels.
    const QByteArray jpeg = encode(drawAbout(), "jpeg", 90);
    writeBytes(QStringLiteral("ui/dialogs/images/about.jpg"), jpeg);
    writeBytes(QStringLiteral("ui/dialogs/images/about.bmp"),
               image_files::WriteBmp(
                   QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32)));
    writeBytes(QStringLiteral("ui/dialogs/images/about@2x.jpg"), encode(drawAbout(2), "jpeg", 90));

    QImage (*const programs[])(int) = {drawProgram1, drawProgram2, drawProgram3};
    for (int i = 0; i < 3; ++i) {
        const QString base = QStringLiteral("ui/dialogs/images/program%1").arg(i + 1);
        writeBytes(base + QStringLiteral(".png"), encode(programs[i](32), "png"));
        writeBytes(base + QStringLiteral("@2x.png"), encode(programs[i](64), "png"));
        writeBytes(base + QStringLiteral(".ico"), iconGroup(programs[i], IconEncoding::Rgb24));
    }
    return failed ? 1 : 0;
}
