// SPDX-License-Identifier: MIT
// Pictures drawn pixel by pixel from rows of characters, and the bitmap faces
// their lettering is set in.
#pragma once

#include <QImage>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace draw_images {

// Each character that the palette knows sets one pixel, any other leaves it alone.
struct Ink {
    char key;
    QRgb colour;
};

// Paints rows of characters with their top-left at (x0, y0).
void paintArt(QImage& image, int x0, int y0, std::initializer_list<std::string_view> rows,
              std::initializer_list<Ink> palette);
// The same on a picture drawn at scale times its 32-pixel design, each art
// pixel a square of that side (anti-aliased where it falls between pixels).
void paintArt(QImage& image, double scale, int x0, int y0,
              std::initializer_list<std::string_view> rows, std::initializer_list<Ink> palette);

// A bitmap glyph: '#' is ink. All glyphs of a face have the same height.
struct Glyph {
    char ch;
    std::vector<std::string_view> rows;
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
};

// The lettering of the logo: a bold sans face, 14 pixels from cap top to
// baseline (x-height 10), so that it fits the 21-pixel strip across.
const std::vector<Glyph>& logoFace();
// Small digits for the icon: 8 rows, heavy verticals so they stay legible at 32 px.
const std::vector<Glyph>& iconDigits();

// Stops the program when the face has no glyph for ch.
const Glyph& glyphFor(const std::vector<Glyph>& face, char ch);
int textWidth(const std::vector<Glyph>& face, std::string_view text, int gap);

// Calls plot(x, y) for every ink pixel of text set with its top-left at (0, 0).
template <typename Plot>
void setText(const std::vector<Glyph>& face, std::string_view text, int gap, Plot plot)
{
    int x = 0;
    for (char ch : text) {
        const Glyph& g = glyphFor(face, ch);
        for (int y = 0; y < int(g.rows.size()); ++y) {
            for (int i = 0; i < g.width(); ++i) {
                if (g.rows[y][i] == '#')
                    plot(x + i, y);
            }
        }
        x += g.width() + gap;
    }
}

}  // namespace draw_images
