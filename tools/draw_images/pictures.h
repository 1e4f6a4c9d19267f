// SPDX-License-Identifier: MIT
// Every picture the program shows, drawn from nothing but code.
#pragma once

#include <QImage>

namespace draw_images {

QImage drawIcon();
QImage drawCursor();
QImage drawLogo();
QImage drawAbout();
QImage drawProgram1();
QImage drawProgram2();
QImage drawProgram3();

}  // namespace draw_images
