// SPDX-License-Identifier: MIT
#include "pixel_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace draw_images {

// Turns rows of characters into pixels and holds the bitmap faces used for lettering. Art is
// painted either straight into the image or, at other scales, as filled paths through a painter,
// with positions given in design pixels both ways. The faces are tables built on first use;
// glyphFor searches them, and textWidth adds up the glyphs it finds, so measuring a text already
// stops the program if a character is missing.
void paintArt(QImage& image, int x0, int y0, std::initializer_list<std::string_view> rows,
              std::initializer_list<Ink> palette)
{
    int y = y0;
    for (std::string_view row : rows) {
        for (int i = 0; i < int(row.size()); ++i) {
            for (const Ink& ink : palette) {
                // Art may hang over the edge of the image: cells outside it are skipped. The
                // search does not stop at a match, so if a key is listed twice the later ink wins.
                if (ink.key == row[i] && image.rect().contains(x0 + i, y))
                    image.setPixel(x0 + i, y, ink.colour);
            }
        }
        ++y;
    }
}

void paintArt(QImage& image, double scale, int x0, int y0,
              std::initializer_list<std::string_view> rows, std::initializer_list<Ink> palette)
{
    // At scale 1 each cell is exactly one pixel, so the colours are written directly, replacing
    // what is there, with no anti-aliasing or blending.
    if (scale == 1) {
        paintArt(image, x0, y0, rows, palette);
        return;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin scales along with the cells: at scale 2, art placed at (12, 9) starts at image
    // pixel (24, 18).
    p.scale(scale, scale);
    for (const Ink& ink : palette) {
        // One path per colour, so that neighbouring squares leave no seam.
        QPainterPath cells;
        cells.setFillRule(Qt::WindingFill);
        // Each ink walks the whole art again, so the row counter has to restart at the top for
        // every colour.
        int y = y0;
        for (std::string_view row : rows) {
            for (int i = 0; i < int(row.size()); ++i) {
                if (row[i] == ink.key)
                    cells.addRect(QRectF(x0 + i, y, 1, 1));
            }
            ++y;
        }
        p.fillPath(cells, QColor::fromRgba(ink.colour));
    }
}

// clang-format off
const std::vector<Glyph>& logoFace()
{
    // The rows view string literals, which live as long as the program, and the static table keeps
    // returned references valid. Within a glyph every row must be as long as the first, because
    // width() measures only that one and setText indexes all rows by it. Lower-case letters
    // without an ascender start with four blank rows, which puts their feet on the same baseline
    // as the capitals: 14 - 4 leaves the x-height of 10.
    static const std::vector<Glyph> face = {
        {'G', {"..######..",
               ".########.",
               "###....###",
               "##......#.",
               "##........",
               "##........",
               "##...#####",
               "##...#####",
               "##......##",
               "##......##",
               "##......##",
               "###....###",
               ".#########",
               "..######.#"}},
        {'r', {"......", "......", "......", "......",
               "##.###",
               "######",
               "###...",
               "##....",
               "##....",
               "##....",
               "##....",
               "##....",
               "##....",
               "##...."}},
        {'i', {"##", "##", "..", "..",
               "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}},
        {'n', {"........", "........", "........", "........",
               "##.####.",
               "########",
               "###..###",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##"}},
        {'m', {"............", "............", "............", "............",
               "##.###..###.",
               "############",
               "###..###..##",
               "##...##...##",
               "##...##...##",
               "##...##...##",
               "##...##...##",
               "##...##...##",
               "##...##...##",
               "##...##...##"}},
        {'a', {"........", "........", "........", "........",
               ".######.",
               ".#######",
               "......##",
               "......##",
               ".#######",
               "########",
               "##....##",
               "##...###",
               "########",
               ".####.##"}},
        {'k', {"##......",
               "##......",
               "##......",
               "##......",
               "##....##",
               "##...###",
               "##..###.",
               "##.###..",
               "#####...",
               "######..",
               "##..###.",
               "##...###",
               "##....##",
               "##....##"}},
        {'1', {"...##",
               "..###",
               ".####",
               "###.#",
               "##.##",
               "...##",
               "...##",
               "...##",
               "...##",
               "...##",
               "...##",
               "...##",
               "...##",
               "...##"}},
        {'0', {"..####..",
               ".######.",
               "###..###",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "##....##",
               "###..###",
               ".######.",
               "..####.."}},
        {'.', {"..", "..", "..", "..", "..", "..", "..", "..", "..", "..", "..", "..",
               "##", "##"}},
        {' ', {"...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...",
               "...", "...", "..."}},
    };
    return face;
}

const std::vector<Glyph>& iconDigits()
{
    // Only '1', '0' and '.' exist here; any other character, a space included, ends the program in
    // glyphFor.
    static const std::vector<Glyph> face = {
        {'1', {".##", "###", ".##", ".##", ".##", ".##", ".##", ".##"}},
        {'0', {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."}},
        {'.', {"..", "..", "..", "..", "..", "..", "##", "##"}},
    };
    return face;
}
// clang-format on

const Glyph& glyphFor(const std::vector<Glyph>& face, char ch)
{
    for (const Glyph& g : face) {
        // The returned reference points into face, so it is valid only while that vector lives
        // unchanged.
        if (g.ch == ch)
            return g;
    }
    std::fprintf(stderr, "draw_images: no glyph for '%c'\n", ch);
    std::exit(1);
}

int textWidth(const std::vector<Glyph>& face, std::string_view text, int gap)
{
    int w = 0;
    // The gap goes between glyphs, not after the last one: "1.0" in iconDigits with gap 1 is 3 + 1
    // + 2 + 1 + 5 = 12. An empty text is 0 wide.
    for (std::size_t i = 0; i < text.size(); ++i)
        w += glyphFor(face, text[i]).width() + (i + 1 < text.size() ? gap : 0);
    return w;
}

}  // namespace draw_images
