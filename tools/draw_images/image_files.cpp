// SPDX-License-Identifier: MIT
#include "image_files.h"

#include <QBuffer>
#include <QImageWriter>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace image_files {
namespace {

// Appends the low 16 bits of v, low byte first, the order le16 reads them in: 40 becomes the bytes
// 28 00 in hex.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// The value is unsigned so that the shifts stay well defined for sizes and offsets with the top
// bit set.
void put32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Writes the 40-byte header that precedes the pixels. For an icon or cursor the caller passes
// twice the picture's height, since colour rows and mask rows are counted together; WriteBmp
// passes the plain height. A positive height means bottom-up rows, so the pixel loops run from the
// last row to the first.
void putInfoHeader(QByteArray& b, int width, int height, int bits, std::uint32_t imageSize,
                   int colours)
{
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, bits);
    put32(b, 0);  // BI_RGB
    put32(b, imageSize);
    put32(b, 3780);  // 96 dpi
    put32(b, 3780);
    put32(b, std::uint32_t(colours));
    put32(b, 0);
}

// The one threshold between clear and opaque: alpha 127 is clear, 128 is opaque. Mask, colour
// bitmap and decoder share it, so changing it in one place only would make them disagree.
bool transparent(QRgb c) { return qAlpha(c) < 128; }

// The AND mask of an icon or cursor: one bit per pixel, set where the screen
// shows through; rows bottom-up, each padded to 32 bits.
QByteArray andMask(const QImage& img)
{
    QByteArray b;
    // Rounds the row up to whole 32-bit words: 32 pixels take 4 bytes, 48 pixels take 8.
    const int stride = (img.width() + 31) / 32 * 4;
    for (int y = img.height() - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        for (int x = 0; x < img.width(); ++x) {
            if (transparent(img.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        b += row;
    }
    return b;
}

// One image ready to be placed in a file. field4 and field6 go into the directory as they are, and
// their meaning depends on the file type given to directory.
struct Entry {
    int width, height, colours, field4, field6;
    QByteArray data;
};

QByteArray directory(int type, const std::vector<Entry>& entries)
{
    QByteArray b;
    put16(b, 0);
    put16(b, type);
    put16(b, int(entries.size()));
    // The first image starts right after the 6-byte header and the 16-byte records, so with five
    // entries at byte 86. Each later offset adds the sizes before it, which holds only while the
    // data is appended in the same order below.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const Entry& e : entries) {
        // The field is a single byte, so 256 is stored as 0, and ReadIcon turns it back.
        b.append(char(e.width >= 256 ? 0 : e.width));
        b.append(char(e.height >= 256 ? 0 : e.height));
        b.append(char(e.colours));
        b.append(char(0));
        put16(b, e.field4);
        put16(b, e.field6);
        put32(b, std::uint32_t(e.data.size()));
        put32(b, offset);
        offset += std::uint32_t(e.data.size());
    }
    for (const Entry& e : entries)
        b += e.data;
    return b;
}

// Transparent pixels are black in a 24-bit colour bitmap and set in the mask,
// so the screen shows through unchanged.
QByteArray iconBitmap(const QImage& img, IconEncoding encoding)
{
    const bool alpha = encoding == IconEncoding::Argb32;
    QByteArray bits;
    // Rows are appended without padding, while the format wants multiples of 4 bytes. At 24 bits
    // the width must therefore be divisible by 4, as 32 is with its 96 bytes a row.
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = !alpha && transparent(img.pixel(x, y)) ? 0 : img.pixel(x, y);
            bits.append(char(qBlue(c)));
            bits.append(char(qGreen(c)));
            bits.append(char(qRed(c)));
            if (alpha)
                bits.append(char(qAlpha(c)));
        }
    }
    const QByteArray mask = andMask(img);
    QByteArray res;
    putInfoHeader(res, img.width(), img.height() * 2, alpha ? 32 : 24,
                  std::uint32_t(bits.size() + mask.size()), 0);
    res += bits;
    res += mask;
    return res;
}

QByteArray png(const QImage& img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is written only if encoding succeeds; a failure ends the program, so no entry is
    // left with partial data.
    if (!QImageWriter(&buffer, "png").write(img.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "draw_images: cannot encode a PNG icon image\n");
        std::exit(1);
    }
    return bytes;
}

// The casts to uchar keep a byte such as FF from being sign-extended into the result. The caller
// must have checked that both bytes exist.
int le16(const QByteArray& b, qsizetype at)
{
    return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8;
}

int le32(const QByteArray& b, qsizetype at) { return le16(b, at) | le16(b, at + 2) << 16; }

// The colour bitmap and mask of one entry; an empty image when they do not
// fill the entry's bytes exactly.
QImage decodeBitmap(const QByteArray& b, qsizetype offset, qsizetype size, IconEntry& e)
{
    if (size < 40 || le32(b, offset) != 40)
        return {};
    const int w = le32(b, offset + 4);
    e.headerHeight = le32(b, offset + 8);
    e.bits = le16(b, offset + 14);
    // The header counts colour rows and mask rows together, so the picture is half as high.
    const int h = e.headerHeight / 2;
    const int colours = e.bits == 4 ? 16 : 0;
    const qsizetype palette = offset + 40;
    const qsizetype xor0 = palette + 4 * colours;
    const int xorStride = (w * e.bits + 31) / 32 * 4;
    const qsizetype and0 = xor0 + qsizetype(xorStride) * h;
    const int andStride = (w + 31) / 32 * 4;
    // The sizes must add up exactly. A 32 by 32 cursor in 4 bits needs 40 header, 64 palette, 512
    // colour and 128 mask bytes, 744 in all.
    if ((e.bits != 24 && e.bits != 32 && e.bits != 4) || w <= 0 || h <= 0 ||
        and0 + qsizetype(andStride) * h != offset + size)
        return {};
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            qsizetype p;
            if (e.bits == 4) {
                // Two pixels share a byte, the even x in the high half, as WriteCursor packs them.
                const int index =
                    (uchar(b[xor0 + row * xorStride + x / 2]) >> (x % 2 ? 0 : 4)) & 0xF;
                p = palette + 4 * index;
            } else {
                p = xor0 + row * xorStride + e.bits / 8 * x;
            }
            const bool clear = uchar(b[and0 + row * andStride + x / 8]) & (0x80 >> (x % 8));
            QRgb colour = qRgb(uchar(b[p + 2]), uchar(b[p + 1]), uchar(b[p]));
            if (e.bits == 32) {
                // The alpha channel decides; the mask must say the same.
                colour = qRgba(qRed(colour), qGreen(colour), qBlue(colour), uchar(b[p + 3]));
                if (clear != transparent(colour))
                    colour = TINTED_CLEAR_PIXEL;
            } else if (clear) {
                // Without alpha, black under a set mask bit leaves the screen as it is, so only
                // black counts as properly clear.
                colour = colour == qRgb(0, 0, 0) ? qRgba(0, 0, 0, 0) : TINTED_CLEAR_PIXEL;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace

QByteArray WriteIcon(const std::vector<IconImage>& images)
{
    std::vector<Entry> entries;
    for (const IconImage& i : images) {
        const bool compressed = i.encoding == IconEncoding::Png;
        // PNG entries are listed as 32 bits too, because png converts to ARGB32 before encoding.
        const int bits = i.encoding == IconEncoding::Rgb24 ? 24 : 32;
        entries.push_back({i.image.width(), i.image.height(), 0, 1, bits,
                           compressed ? png(i.image) : iconBitmap(i.image, i.encoding)});
    }
    return directory(1, entries);
}

QByteArray WriteCursor(const QImage& img, int hotX, int hotY)
{
    static const std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // Clear pixels take index 0, black, which the mask needs to let the screen through. Other
    // pixels must match a palette entry exactly; their alpha is not compared.
    auto index = [&](QRgb c) {
        if (transparent(c))
            return 0;
        for (int i = 0; i < 16; ++i) {
            if (qRgb(qRed(c), qGreen(c), qBlue(c)) == palette[std::size_t(i)])
                return i;
        }
        std::fprintf(stderr, "draw_images: cursor colour %08x is not in the palette\n", c);
        std::exit(1);
    };
    QByteArray bits;
    for (int y = img.height() - 1; y >= 0; --y) {
        // White followed by black gives the byte F0. Reading x + 1 requires an even width, and as
        // no padding is added, the width must be a multiple of 8 to keep rows at whole 32-bit
        // words.
        for (int x = 0; x < img.width(); x += 2)
            bits.append(char(index(img.pixel(x, y)) << 4 | index(img.pixel(x + 1, y))));
    }
    const QByteArray mask = andMask(img);
    QByteArray res;
    putInfoHeader(res, img.width(), img.height() * 2, 4, std::uint32_t(bits.size() + mask.size()),
                  16);
    for (QRgb c : palette) {
        res.append(char(qBlue(c)));
        res.append(char(qGreen(c)));
        res.append(char(qRed(c)));
        res.append(char(0));
    }
    res += bits;
    res += mask;
    // Type 2 marks a cursor, where the hot spot takes the two fields that hold planes and bit
    // count in an icon.
    return directory(2, {{img.width(), img.height(), 16, hotX, hotY, res}});
}

QByteArray WriteBmp(const QImage& img)
{
    // Rows are padded to 4 bytes: the 21-pixel logo needs 63 bytes and gets 64. The zeroed row
    // below supplies the padding.
    const int stride = (img.width() * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = std::uint32_t(stride * img.height());
    QByteArray b;
    b.append("BM");
    put32(b, 14 + 40 + imageSize);
    put32(b, 0);
    put32(b, 14 + 40);
    putInfoHeader(b, img.width(), img.height(), 24, imageSize, 0);
    for (int y = img.height() - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = transparent(img.pixel(x, y)) ? 0 : img.pixel(x, y);
            row[3 * x] = char(qBlue(c));
            row[3 * x + 1] = char(qGreen(c));
            row[3 * x + 2] = char(qRed(c));
        }
        b += row;
    }
    return b;
}

// Stops at the first fault with error set; entries decoded before it remain in the result, so
// callers must look at error and not just at the count.
IconFile ReadIcon(const QByteArray& b)
{
    IconFile f;
    if (b.size() < 6 || le16(b, 0) != 0) {
        f.error = QStringLiteral("no icon directory");
        return f;
    }
    f.type = le16(b, 2);
    const int count = le16(b, 4);
    if (count == 0 || b.size() < 6 + 16 * count) {
        f.error = QStringLiteral("directory of %1 entries cut short").arg(count);
        return f;
    }
    // Tracks where the next image has to begin, which exposes gaps, overlaps and, after the loop,
    // trailing bytes.
    qsizetype end = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const qsizetype d = 6 + 16 * i;
        IconEntry e;
        e.width = uchar(b[d]) ? uchar(b[d]) : 256;
        e.height = uchar(b[d + 1]) ? uchar(b[d + 1]) : 256;
        e.colours = uchar(b[d + 2]);
        e.field4 = le16(b, d + 4);
        e.field6 = le16(b, d + 6);
        const qsizetype size = le32(b, d + 8), offset = le32(b, d + 12);
        // Entries follow the directory in its order, without gaps.
        if (offset != end || size <= 0 || offset + size > b.size()) {
            f.error = QStringLiteral("entry %1 not where the directory says").arg(i);
            return f;
        }
        end = offset + size;
        e.png = b.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
        // decodeBitmap also fills headerHeight and bits in e, which stay 0 for a PNG. Data that
        // cannot be decoded gives a null image either way, caught by the check below.
        e.image = e.png
            ? QImage::fromData(b.mid(offset, size), "PNG").convertToFormat(QImage::Format_ARGB32)
            : decodeBitmap(b, offset, size, e);
        if (e.image.isNull()) {
            f.error = QStringLiteral("entry %1 is no complete image").arg(i);
            return f;
        }
        f.entries.push_back(e);
    }
    if (end != b.size())
        f.error = QStringLiteral("%1 bytes after the last entry").arg(b.size() - end);
    return f;
}

}  // namespace image_files
