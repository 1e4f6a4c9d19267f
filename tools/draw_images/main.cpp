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
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "image_files.h"
#include "pictures.h"

namespace {

using namespace draw_images;
using image_files::IconEncoding;

QString root;
bool failed = false;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(root + QLatin1Char('/') + path);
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

QByteArray oneImageIcon(const QImage& img)
{
    return image_files::WriteIcon({{img, IconEncoding::Rgb24}});
}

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
    writeBytes(QStringLiteral("ui/common/images/grinmark.ico"), oneImageIcon(icon));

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

    // The BMP is decoded from the JPEG so that both builds show the same pixels.
    const QByteArray jpeg = encode(drawAbout(), "jpeg", 90);
    writeBytes(QStringLiteral("ui/dialogs/images/about.jpg"), jpeg);
    writeBytes(QStringLiteral("ui/dialogs/images/about.bmp"),
               image_files::WriteBmp(
                   QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32)));

    const QImage programs[] = {drawProgram1(), drawProgram2(), drawProgram3()};
    for (int i = 0; i < 3; ++i) {
        const QString base = QStringLiteral("ui/dialogs/images/program%1").arg(i + 1);
        writeBytes(base + QStringLiteral(".png"), encode(programs[i], "png"));
        writeBytes(base + QStringLiteral(".ico"), oneImageIcon(programs[i]));
    }
    return failed ? 1 : 0;
}
