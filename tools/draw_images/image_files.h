// SPDX-License-Identifier: MIT
// The Windows picture files the generator writes (.ico, .cur, .bmp) and a
// reader of icon files that decodes the AND mask too, which Qt's own reader
// ignores for 24-bit icons. The image test reads the files back with it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace image_files {

// How one image of an icon file is stored. Rgb24 keeps only clear or opaque
// pixels (the mask says which); Argb32 keeps the alpha channel beside the mask;
// Png is the compressed form Windows takes for 256-pixel images.
enum class IconEncoding { Rgb24, Argb32, Png };

struct IconImage {
    QImage image;
    IconEncoding encoding;
};

// An .ico with one entry per image, in the order given.
QByteArray WriteIcon(const std::vector<IconImage>& images);
// A one-image .cur in 16 colours (the standard palette); stops the program on
// any other colour.
QByteArray WriteCursor(const QImage& image, int hotX, int hotY);
// A 24-bit bottom-up BMP; clear pixels become black.
QByteArray WriteBmp(const QImage& image);

// One entry of an icon or cursor file as stored: the directory's fields and
// the image decoded from the colour bitmap and the AND mask (or from the PNG).
struct IconEntry {
    int width = 0, height = 0;  // from the directory; 0 there reads as 256
    int colours = 0;
    int field4 = 0, field6 = 0;  // planes and bit count of an icon, hot spot of a cursor
    bool png = false;
    int headerHeight = 0, bits = 0;  // from the bitmap's header
    QImage image;                    // ARGB32
};

struct IconFile {
    int type = 0;  // 1 icon, 2 cursor
    std::vector<IconEntry> entries;
    QString error;  // empty when every entry was read whole
};

// A clear pixel that is not black in the colour bitmap would tint the screen
// behind it; the reader gives such a pixel this colour so that a comparison
// with the picture fails.
inline constexpr QRgb TINTED_CLEAR_PIXEL = qRgba(255, 0, 0, 1);

IconFile ReadIcon(const QByteArray& bytes);

}  // namespace image_files
