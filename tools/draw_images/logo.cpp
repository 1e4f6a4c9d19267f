// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "pixel_art.h"

namespace draw_images {

// The vertical logo: white lettering on transparent black, read bottom to top.
QImage drawLogo()
{
    const int width = 21, height = 122, gap = 2;
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const std::string_view title = "Grinmark 10.0";
    const int length = textWidth(logoFace(), title, gap);
    const int along0 = (height - length) / 2;
    const int across0 = (width - 14) / 2;
    // Text x runs up the strip from the bottom; text y (top of the letters)
    // runs from the left edge.
    setText(logoFace(), title, gap, [&](int x, int y) {
        img.setPixel(across0 + y, height - 1 - (along0 + x), qRgba(255, 255, 255, 255));
    });
    return img;
}

// Each pixel becomes four; where two edges of a letter meet on a diagonal the
// corner pixel takes the colour of the edges (the Scale2x rule), so the
// staircases of the 1x lettering turn into finer steps rather than doubled ones.
QImage drawLogo2x()
{
    const QImage small = drawLogo();
    const int w = small.width(), h = small.height();
    auto at = [&](int x, int y, QRgb fallback) {
        return x < 0 || y < 0 || x >= w || y >= h ? fallback : small.pixel(x, y);
    };
    QImage img(2 * w, 2 * h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb e = small.pixel(x, y);
            const QRgb b = at(x, y - 1, e), d = at(x - 1, y, e);
            const QRgb f = at(x + 1, y, e), hh = at(x, y + 1, e);
            const bool corners = b != hh && d != f;
            img.setPixel(2 * x, 2 * y, corners && d == b ? d : e);
            img.setPixel(2 * x + 1, 2 * y, corners && b == f ? f : e);
            img.setPixel(2 * x, 2 * y + 1, corners && d == hh ? d : e);
            img.setPixel(2 * x + 1, 2 * y + 1, corners && hh == f ? f : e);
        }
    }
    return img;
}

}  // namespace draw_images
