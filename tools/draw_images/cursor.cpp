// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "pixel_art.h"

namespace draw_images {

// The link cursor: hot spot at the fingertip, (11, 4).
QImage drawCursor()
{
    // ARGB32 is not premultiplied, so the colours painted here read back unchanged. That matters
    // because the writers match them exactly: the palette PNG accepts only clear, black and white,
    // and WriteCursor looks each opaque pixel up in its 16 colours. WriteCursor also packs two
    // pixels into a byte without padding its rows, which the width of 32 satisfies.
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the art. The art has 28
    // rows, which leaves rows 28 to 31 with nothing but this clear colour.
    img.fill(qRgba(0, 0, 0, 0));
    // clang-format off
    paintArt(img, 0, 0,
             {
                 "................................",
                 "................................",
                 "................................",
                 "................................",
                 "..........###...................",
                 ".........#ooo#..................",
                 ".........#ooo#..................",
                 ".........#ooo#..................",
                 ".........#ooo#..................",
                 ".........#ooo#..................",
                 ".........#ooo####...............",
                 ".........#ooo#ooo####...........",
                 ".........#ooo#ooo#ooo###........",
                 ".........#ooo#ooo#ooo#oo#.......",
                 ".........#ooo#ooo#ooo#oo#.......",
                 "...###...#ooo#ooo#ooo#oo#.......",
                 "..#ooo#..#ooooooooooooooo#......",
                 "..#oooo#.#oooooooooooooooo#.....",
                 "...#oooo##oooooooooooooooo#.....",
                 "....#ooooooooooooooooooooo#.....",
                 ".....#oooooooooooooooooooo#.....",
                 "......#ooooooooooooooooooo#.....",
                 ".......#oooooooooooooooooo#.....",
                 "........#ooooooooooooooooo#.....",
                 ".........#oooooooooooooooo#.....",
                 "..........#ooooooooooooo##......",
                 "..........#oooooooooooo#........",
                 "..........##############........",
             },
             {{'#', qRgb(0, 0, 0)}, {'o', qRgb(255, 255, 255)}});
    // clang-format on
    return img;
}

}  // namespace draw_images
