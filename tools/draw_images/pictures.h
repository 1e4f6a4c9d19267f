// SPDX-License-Identifier: MIT
// Every picture the program shows, drawn from nothing but code.
#pragma once

#include <QByteArray>
#include <QImage>

namespace draw_images {

// The application icon as drawn pixel by pixel at 32 x 32; at any other size,
// drawn from shapes of the same design; and those shapes as an SVG document.
QImage drawIcon();
QImage drawIcon(int size);
QByteArray iconSvg();

QImage drawCursor();

// The vertical logo, and the same lettering twice as large for 2x screens.
QImage drawLogo();
QImage drawLogo2x();

// The About photograph at 1 or 2 pixels a design pixel.
QImage drawAbout(int zoom = 1);

// The other programs' icons, size pixels square.
QImage drawProgram1(int size = 32);
QImage drawProgram2(int size = 32);
QImage drawProgram3(int size = 32);

}  // namespace draw_images
