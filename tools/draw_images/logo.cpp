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

}  // namespace draw_images
