// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <cmath>

#include "pixel_art.h"

namespace draw_images {

// The application icon: a smiling face with the version across its lower part.
QImage drawIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
    auto radius = [](double x, double y, double cy = 16.0) {
        return std::hypot(x + 0.5 - 16.0, y + 0.5 - cy);
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double d = radius(x, y);
            if (d <= 15.9)
                img.setPixel(x, y, d > 14.0 ? black : white);
        }
    }
    for (int ex : {10, 19})
        paintArt(img, ex, 8, {".##.", "####", "####", "####", ".##."}, {{'#', black}});

    const std::string_view digits = "10.0";
    const int w = textWidth(iconDigits(), digits, 1);
    const int x0 = (32 - w) / 2, y0 = 20;
    const QRect digitBox(x0 - 1, y0 - 1, w + 2, 10);
    // The smile runs behind the digits, so only its upturned ends show.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double r = radius(x, y, 8.5);
            if (y > 12 && std::abs(r - 11.4) < 0.95 && !digitBox.contains(x, y))
                img.setPixel(x, y, black);
        }
    }
    setText(iconDigits(), digits, 1, [&](int x, int y) { img.setPixel(x0 + x, y0 + y, red); });
    return img;
}

}  // namespace draw_images
