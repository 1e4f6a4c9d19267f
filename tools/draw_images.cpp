// SPDX-License-Identifier: MIT
// Draws every picture the program shows and writes it into the source tree,
// together with the .ico, .cur and .bmp copies that the Windows build needs.
// Run: draw_images <repository root>
// The output depends on nothing but this file: no fonts, no clock, fixed seeds,
// so a second run rewrites the same bytes.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Paints rows of characters at (x0, y0); each character that the palette
// knows sets one pixel, any other leaves it alone.
struct Ink {
    char key;
    QRgb colour;
};

// Pixels that fall outside the image are dropped, so art may hang over an edge. Colours replace
// what was there without blending, and if a key stood twice in the palette the later entry would
// win.
void paintArt(QImage& image, int x0, int y0, std::initializer_list<std::string_view> rows,
              std::initializer_list<Ink> palette)
{
    int y = y0;
    for (std::string_view row : rows) {
        for (int i = 0; i < int(row.size()); ++i) {
            for (const Ink& ink : palette) {
                if (ink.key == row[i] && image.rect().contains(x0 + i, y))
                    image.setPixel(x0 + i, y, ink.colour);
            }
        }
        ++y;
    }
}

// A bitmap glyph: '#' is ink. All glyphs of a face have the same height.
struct Glyph {
    char ch;
    std::vector<std::string_view> rows;
    // Taken from the first row alone, so all rows of a glyph must be equally long: setText indexes
    // each row up to this width.
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
};

// The lettering of the logo: a bold sans face, 14 pixels from cap top to
// baseline (x-height 10), so that it fits the 21-pixel strip across.
const std::vector<Glyph>& logoFace()
{
    // Each glyph has 14 rows, the number drawLogo uses to centre the strip. Letters without an
    // ascender begin with four blank rows, which puts the baselines level without any offset per
    // letter. The views point at string literals, so they stay valid for the whole run.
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

// Small digits for the icon: 8 rows, heavy verticals so they stay legible at 32 px.
const std::vector<Glyph>& iconDigits()
{
    // All three glyphs are 8 rows high; drawIcon relies on that when it reserves a box of 10 rows
    // for the digits and a margin.
    static const std::vector<Glyph> face = {
        {'1', {".##", "###", ".##", ".##", ".##", ".##", ".##", ".##"}},
        {'0', {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."}},
        {'.', {"..", "..", "..", "..", "..", "..", "##", "##"}},
    };
    return face;
}

// A character without a glyph ends the program instead of leaving a gap in the lettering, so new
// text needs its glyphs added to the face first. The reference returned points into the static
// face.
const Glyph& glyphFor(const std::vector<Glyph>& face, char ch)
{
    for (const Glyph& g : face) {
        if (g.ch == ch)
            return g;
    }
    std::fprintf(stderr, "draw_images: no glyph for '%c'\n", ch);
    std::exit(1);
}

// The gap counts between letters and not after the last one. With the icon digits, "10.0" is 3 + 5
// + 2 + 5 wide plus three gaps of 1, which makes 18.
int textWidth(const std::vector<Glyph>& face, std::string_view text, int gap)
{
    int w = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        w += glyphFor(face, text[i]).width() + (i + 1 < text.size() ? gap : 0);
    return w;
}

// Calls plot(x, y) for every ink pixel of text set with its top-left at (0, 0).
template <typename Plot>
void setText(const std::vector<Glyph>& face, std::string_view text, int gap, Plot plot)
{
    // The pen advances by the same width and gap that textWidth adds up, so a caller must pass the
    // same gap to both or the text will not sit where it was centred.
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

// Noise for the photograph.

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // All the arithmetic is on unsigned 32-bit values, where overflow wraps by definition, so
    // negative coordinates are fine and the result is the same everywhere. x and y enter at
    // different stages, which keeps the noise from being mirrored along the diagonal.
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= std::uint32_t(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= std::uint32_t(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    return h ^ (h >> 16);
}

double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // The low 24 bits divided by their largest value, so both 0 and 1 can come out.
    return double(hash3(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise in [0, 1].
double noise(double x, double y, std::uint32_t seed)
{
    // Rounding down rather than towards zero keeps the cells even across zero: x = -0.3 falls in
    // cell -1 with tx = 0.7. fbm does reach negative coordinates, since it shifts y down from
    // octave to octave.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int32_t(fx), iy = std::int32_t(fy);
    double tx = x - fx, ty = y - fy;
    // This fade curve has zero slope and zero curvature at both ends, so neighbouring cells join
    // without visible creases. It maps 0 to 0, 0.5 to 0.5 and 1 to 1.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    // Blends along x on the upper and the lower edge of the cell, then along y between the two
    // results.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal noise in [0, 1]; each octave roughly doubles the frequency.
double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5)
{
    // Dividing by the sum of the weights keeps the result in [0, 1] for any gain used here: three
    // octaves at 0.5 weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or the division
    // is zero by zero.
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        amp *= gain;
        // A factor slightly off 2 and a shift per octave keep the lattice points of the octaves
        // from falling on top of each other, which would show as a grid.
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 9.7;
    }
    return sum / norm;
}

// Deterministic random numbers for placing things (trees).
struct Rng {
    // A SplitMix64 generator whose whole state is this one counter. The same seed gives the same
    // sequence, so one draw added or removed changes everything drawn after it.
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fit a double exactly, and scaling them by 2 to the power -53 gives a
    // fraction from 0 up to but not including 1.
    double uniform(double lo, double hi) { return lo + (hi - lo) * double(next() >> 11) * 0x1.0p-53; }
};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smoothstep(double e0, double e1, double v)
{
    // The edges may also be given in falling order, as drawAbout does for the woods:
    // smoothstep(34, 14, v) is 0 at v = 34, 0.5 at 24 and 1 at 14. Equal edges would divide by
    // zero.
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Channels on the 0 to 255 scale, kept as doubles so that the many layers of drawAbout blend
// without rounding. Values may leave the range on the way; they are clamped when the final image
// is written.
struct Rgb {
    double r, g, b;
};
Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// The application icon: a smiling face with the version across its lower part.
QImage drawIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
    // Distances are taken from pixel centres, hence the 0.5. The middle at 16 lies on the border
    // between pixels 15 and 16, so the disc comes out symmetric in 32 pixels.
    auto radius = [](double x, double y, double cy = 16.0) { return std::hypot(x + 0.5 - 16.0, y + 0.5 - cy); };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double d = radius(x, y);
            // The outer 1.9 pixels of the disc form the black rim. The corners stay transparent:
            // pixel (0, 0) is about 21.9 away from the middle.
            if (d <= 15.9)
                img.setPixel(x, y, d > 14.0 ? black : white);
        }
    }
    for (int ex : {10, 19})
        paintArt(img, ex, 8, {".##.", "####", "####", "####", ".##."}, {{'#', black}});

    const std::string_view digits = "10.0";
    const int w = textWidth(iconDigits(), digits, 1);
    const int x0 = (32 - w) / 2, y0 = 20;
    // The text is 18 wide, so x0 is 7 and the digits fill columns 7 to 24 and rows 20 to 27. The
    // box adds one pixel on each side, which keeps the smile from touching them.
    const QRect digitBox(x0 - 1, y0 - 1, w + 2, 10);
    // The smile runs behind the digits, so only its upturned ends show.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The smile is part of a ring of radius 11.4 around (16, 8.5), about two pixels thick.
            // The y > 12 test cuts off the upper part of that ring, which would otherwise run
            // through the eyes and brow.
            const double r = radius(x, y, 8.5);
            if (y > 12 && std::abs(r - 11.4) < 0.95 && !digitBox.contains(x, y))
                img.setPixel(x, y, black);
        }
    }
    setText(iconDigits(), digits, 1, [&](int x, int y) { img.setPixel(x0 + x, y0 + y, red); });
    return img;
}

// The link cursor: hot spot at the fingertip, (11, 4).

QImage drawCursor()
{
    // The art has 28 rows, so the last four stay transparent. Its colours must stay pure black and
    // white: withPalette ends the program on any other opaque colour, and a smoothed edge would
    // bring some in.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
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
    return img;
}

// The vertical logo: white lettering on transparent black, read bottom to top.

QImage drawLogo()
{
    const int width = 21, height = 122, gap = 2;
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 0));
    const std::string_view title = "Grinmark 10.0";
    const int length = textWidth(logoFace(), title, gap);
    // The title is 110 long with its gaps, which leaves 6 pixels free at each end of the strip.
    // Across it, (21 - 14) / 2 leaves 3 on the left and 4 on the right.
    const int along0 = (height - length) / 2;
    const int across0 = (width - 14) / 2;
    // Text x runs up the strip from the bottom; text y (top of the letters)
    // runs from the left edge.
    setText(logoFace(), title, gap, [&](int x, int y) {
        // This turns the text a quarter to the left. The first column of the G lands on row 121 -
        // 6 = 115 and the last column of the final 0 on row 6, while the cap tops lie in column 3
        // and the baseline row in column 16.
        img.setPixel(across0 + y, height - 1 - (along0 + x), qRgba(255, 255, 255, 255));
    });
    return img;
}

// The About photograph: a winter valley under a pale sky. The top left, where
// the title and links stand, and the strip along the bottom, where the notice
// stands, are kept light and quiet.

struct Tree {
    // y grows downwards, so the top of the tree is at baseY - height. The seed sets the outline as
    // well as the pattern of needles and snow, so a tree keeps its look whatever order the trees
    // are painted in.
    double x, baseY, height, width;
    std::uint32_t seed;
};

QPainterPath coniferPath(const Tree& t, Rng& rng)
{
    // Taller trees get more tiers: a height of 150 gives 7 + 6 = 13. The crown takes 93 percent of
    // the height and the rest is bare trunk.
    const int tiers = 7 + int(t.height / 25);
    const double top = t.baseY - t.height;
    const double crown = t.height * 0.93;
    QPolygonF right, left;
    for (int i = 0; i <= tiers; ++i) {
        // f runs from just below the top to exactly 1 at the foot of the crown. With 13 tiers the
        // loop makes 14 rounds and f goes from 1/14 to 14/14, so the first tier already has some
        // width.
        const double f = double(i + 1) / (tiers + 1);
        const double y = top + f * crown;
        const double tierH = crown / (tiers + 1);
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1.0 : -1.0;
            const double w = t.width * 0.5 * std::pow(f, 0.9) * rng.uniform(0.78, 1.15);
            // Each tier gives a notch close to the trunk and a tip further out and lower, which
            // makes the branches droop. The two sides draw their own random values, so the tree is
            // not mirrored.
            const QPointF notch(t.x + s * w * rng.uniform(0.25, 0.45), y - tierH * rng.uniform(0.45, 0.7));
            const QPointF tip(t.x + s * w, y + tierH * rng.uniform(0.05, 0.3));
            QPolygonF& p = side == 0 ? right : left;
            p << notch << tip;
        }
    }
    QPainterPath path;
    path.moveTo(t.x + rng.uniform(-0.6, 0.6), top - 2);
    for (const QPointF& p : right)
        path.lineTo(p);
    // At least one pixel to each side, so that small distant trees still have a visible trunk.
    const double trunk = std::max(1.0, t.width * 0.04);
    path.lineTo(t.x + trunk, t.baseY);
    path.lineTo(t.x - trunk, t.baseY);
    // Both sides were collected from top to bottom. The outline goes down the right side and
    // across the foot, so the left side has to be walked backwards to return to the top.
    for (auto it = left.crbegin(); it != left.crend(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    return path;
}

QImage drawAbout()
{
    // The picture is built from far to near in one buffer of doubles: sky, mountains, snow field,
    // trees, then grain. Each pass blends over what the earlier ones left, so the passes cannot
    // change places.
    const int W = 426, H = 466;
    std::vector<Rgb> px(std::size_t(W) * H);
    auto at = [&](int x, int y) -> Rgb& { return px[std::size_t(y) * W + std::size_t(x)]; };

    // Shared by the snow field and the trees, so that the trees stand on the snow. The noise lies
    // in [0, 1], which keeps the line between rows 313 and 323.
    auto groundLine = [&](double x) { return 318 + 10 * (fbm(x / 90.0, 3.3, 3, 37) - 0.5); };

    const Rgb skyTop{184, 206, 233}, skyMid{208, 223, 241}, skyLow{234, 236, 239};
    const Rgb haze{226, 231, 238};
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // fy reaches 1 at row 250, the horizon of the terrain below. Further down smoothstep
            // stays at 1, so the colour simply remains skyLow.
            const double fy = y / 250.0;
            Rgb c = fy < 0.5 ? mix(skyTop, skyMid, smoothstep(0, 0.5, fy)) : mix(skyMid, skyLow, smoothstep(0.5, 1.0, fy));
            // The low sun stands off to the right: its haze is warmer there.
            const double sun = std::exp(-std::hypot((x - 390) / 150.0, (y - 205) / 110.0));
            c = mix(c, Rgb{248, 242, 228}, 0.45 * sun);
            // Soft stratus: wide, flat, faint, a little greyer underneath.
            const double cx = x / 190.0, cy = y / 55.0;
            // The horizontal position is itself shifted by noise, which pulls the clouds into
            // uneven streaks instead of round blobs.
            const double cl = smoothstep(0.48, 0.78, fbm(cx + 0.3 * fbm(cx, cy, 3, 5), cy, 6, 7));
            // Samples the cloud noise six pixels higher and subtracts the cover found here. The
            // result is positive where there is cloud above but less at this pixel, which is an
            // underside; negative values are cut off below.
            const double under = smoothstep(0.5, 0.8, fbm(cx, (y - 6) / 55.0, 6, 7)) - cl;
            c = mix(c, Rgb{244, 246, 249}, 0.55 * cl);
            c = mix(c, Rgb{196, 204, 218}, 0.25 * std::max(0.0, under) * smoothstep(60, 200, y));
            at(x, y) = c;
        }
    }

    // The mountains and the wooded foothills before them: a height field seen
    // from a little above the valley floor, drawn one column at a time.
    const double horizon = 250, eye = 1.0, focal = 300;
    auto terrain = [](double wx, double wz) {
        double ridged = 0, amp = 1, norm = 0, fx = wx * 0.09, fz = wz * 0.09;
        for (int i = 0; i < 6; ++i) {
            // Folding the noise around its middle value turns the places where it crosses 0.5 into
            // sharp crests, and squaring narrows them into ridges.
            const double r = 1 - std::abs(2 * noise(fx, fz, 53 + std::uint32_t(i)) - 1);
            ridged += amp * r * r;
            norm += amp;
            amp *= 0.42;
            fx *= 2.1;
            fz *= 2.1;
        }
        ridged /= norm;
        // Both parts grow with depth: the range between 11 and 24, the hills between 3.5 and 9. At
        // the nearest depth, 3.5, the height is therefore zero. It cannot go beyond 7.5 + 1.7 =
        // 9.2.
        const double range = smoothstep(11, 24, wz) * 7.5 * std::pow(ridged, 1.5);
        const double hills = 1.7 * fbm(wx * 0.28, wz * 0.28, 4, 59) * smoothstep(3.5, 9, wz);
        return range + hills;
    };
    // Points towards the sun: right, up and, as depth grows away from the viewer, a little to the
    // front. Flat ground gets a light of sunY, 0.55.
    const double sunX = 0.7, sunY = 0.55, sunZ = -0.35;
    struct Slice {
        double wz, wx, h, top, bottom;
    };
    std::vector<Slice> slices;
    for (int x = 0; x < W; ++x) {
        const double ray = (x - W / 2.0) / focal;
        // Near to far: each slice shows only down to the top of the nearer ones.
        slices.clear();
        // Starts at the lower edge of the picture, so the first slice of a column reaches all the
        // way down.
        double nearTop = H;
        // The step grows with the depth, from 0.014 in front to about 0.18 at the far end, because
        // distant ground is squeezed into fewer rows. A fixed step fine enough for the front would
        // waste most of its work at the back.
        for (double wz = 3.5; wz < 46; wz *= 1.004) {
            const double wx = ray * wz;
            const double h = terrain(wx, wz);
            const double top = std::max(0.0, horizon - (h - eye) * focal / wz);
            // A slice that does not rise above the nearer ones is hidden and dropped. nearTop may
            // be lowered only after this test, as the old value is the lower end of the new slice.
            if (top < nearTop)
                slices.push_back({wz, wx, h, top, nearTop});
            nearTop = std::min(nearTop, top);
        }
        // Far to near, so that a silhouette's partly covered pixel blends with
        // what lies behind it.
        for (auto it = slices.crbegin(); it != slices.crend(); ++it) {
            const Slice& s = *it;
            const double e = 0.02;
            // The slopes come from the height a small step to the right and a small step further
            // away. That costs two more terrain calls, but only for the slices that turned out to
            // be visible.
            const double gx = (terrain(s.wx + e, s.wz) - s.h) / e, gz = (terrain(s.wx, s.wz + e) - s.h) / e;
            const double nl = 1 / std::sqrt(gx * gx + gz * gz + 1);
            // The surface normal (-gx, 1, -gz), scaled to length 1, times the sun direction.
            // Slopes facing away would come out negative and are held at 0.
            const double light = std::max(0.0, (-gx * sunX + sunY - gz * sunZ) * nl);
            const double steep = std::sqrt(gx * gx + gz * gz);
            // Snow everywhere but on crags too steep to hold it; forest on
            // the low slopes, thinning out towards the tree line.
            const Rgb snowC = mix(Rgb{156, 172, 206}, Rgb{250, 250, 252}, smoothstep(0.1, 0.85, light));
            const Rgb rockC = mix(Rgb{72, 76, 88}, Rgb{152, 148, 148}, light);
            // Rock begins to show at a slope of 1.8 and is complete at 2.8. The noise moves that
            // limit by up to 0.4 either way, so the snow line comes out ragged.
            const double rock = smoothstep(1.8, 2.8, steep + 0.8 * (fbm(s.wx * 3, s.wz * 3, 3, 61) - 0.5));
            // A product of four masks, so any one of them can clear the trees. They thin out
            // between heights 0.8 and 1.7, follow patches of noise, fade in between depths 5.5 and
            // 8 and fade out from 14 to 34.
            const double woods = (1 - smoothstep(0.8, 1.7, s.h)) * smoothstep(0.38, 0.6, fbm(s.wx * 0.9, s.wz * 0.9, 4, 67))
                                 * smoothstep(34, 14, s.wz) * smoothstep(5.5, 8, s.wz);
            // Haze covers 20 percent of the colour in front and 80 percent at the far end.
            const double air = 0.2 + 0.6 * smoothstep(8, 46, s.wz);
            const int first = int(std::floor(s.top));
            // Runs into the row that the nearer slice covers only in part. If that slice begins at
            // 240.3, this one paints down to row 241, so row 240 has a proper colour to blend
            // with. The limit H - 1 keeps the first slice inside the buffer.
            const int last = std::min(H - 1, int(std::ceil(s.bottom)));
            for (int y = first; y <= last; ++y) {
                // The height on the slope that this pixel looks at gives the
                // crags their strata. Seen from this low, woods read as
                // upright streaks: narrow across, long in depth.
                const double hp = eye + (horizon - (y + 0.5)) * s.wz / focal;
                const double strata = fbm(s.wx * 1.2, hp * 3.5, 3, 73);
                Rgb c = mix(snowC, scale(rockC, 0.8 + 0.45 * strata), rock);
                c = scale(c, 0.97 + 0.06 * strata);
                const double crowns = 0.7 * noise(s.wx * 28, s.wz * 2.5, 71) + 0.3 * noise(s.wx * 61, hp * 9, 72);
                const Rgb forest = mix(Rgb{38, 54, 56}, mix(Rgb{196, 208, 228}, Rgb{236, 240, 248}, light), smoothstep(0.5, 0.75, crowns));
                c = mix(c, forest, woods);
                c = mix(c, haze, air);
                // The first row is covered only below the exact edge: a top of 240.3 covers 0.7 of
                // row 240.
                const double cover = y == first ? 1 - (s.top - first) : 1.0;
                at(x, y) = mix(at(x, y), c, cover);
            }
        }
    }

    // The snow field in front, seen in perspective from slightly above.
    const Rgb snowLit{244, 246, 250}, snowShade{186, 201, 226};
    for (int x = 0; x < W; ++x) {
        const double top = groundLine(x);
        for (int y = int(std::floor(top)); y < H; ++y) {
            // The field has a vanishing row of its own at 290. Dividing by the distance below it
            // squeezes the pattern towards the back. Rows start at 313 or lower, so d is at least
            // 23 and the lower limit of 1 is only a guard.
            const double d = std::max(1.0, y - 290.0);
            const double u = (x - W / 2.0) / d, v = 600.0 / d;
            const double h = fbm(u * 1.1, v * 0.35, 5, 43);
            // The change of height over a small step to the side stands in for the slope.
            // Multiplied by 25 below, it lights one flank of each drift and shades the other.
            const double hx = fbm(u * 1.1 + 0.02, v * 0.35, 5, 43) - h;
            const double drift = clamp01(0.62 + hx * 25.0 + (h - 0.5) * 0.6);
            Rgb c = mix(snowShade, snowLit, drift);
            // Near the bottom the snow lies smooth and even.
            c = mix(c, Rgb{236, 240, 247}, smoothstep(370, 420, y) * 0.75);
            const double fine = fbm(x / 1.7, y / 1.2, 2, 47) - 0.5;
            c = mix(c, Rgb{250, 251, 253}, clamp01(fine * 0.6));
            // Softens the upper edge: with top at 318.4, row 318 gets 0.6 and the rows from 319 on
            // get 1.
            const double a = clamp01(y - top + 1);
            at(x, y) = mix(at(x, y), c, a);
        }
    }

    // Fir trees along the edge of the field, taller at the sides so that the
    // middle of the picture stays open.
    std::vector<Tree> trees;
    // One generator places all the trees, so changing a group's count or an earlier draw moves
    // each tree that comes after it.
    Rng rng{20040414};
    auto addGroup = [&](double x0, double x1, int count, double hLo, double hHi) {
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(x0, x1);
            const double base = groundLine(x) + rng.uniform(0, 26);
            // The base lies between rows 313 and 349, so this runs from about 0.08 to 0.98 and
            // scales the height by 0.83 to 1.14: trees lower in the picture stand nearer and look
            // larger.
            const double near = (base - 310) / 40.0;
            const double h = rng.uniform(hLo, hHi) * (0.8 + 0.35 * near);
            trees.push_back({x, base, h, h * rng.uniform(0.36, 0.46), std::uint32_t(rng.next())});
        }
    };
    // The outer groups reach past both edges of the picture, so some trees are cut off by the
    // frame instead of stopping short of it.
    addGroup(-20, 70, 6, 120, 165);
    addGroup(70, 150, 6, 45, 95);
    addGroup(150, 280, 5, 18, 40);
    addGroup(280, 345, 6, 45, 90);
    addGroup(345, 445, 7, 110, 160);
    // A lower base means a nearer tree. Sorting by it lets near trees, with their shadows, cover
    // the ones behind.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.baseY < b.baseY; });

    // One buffer serves first the shadow and then the outline of each tree, so it must be cleared
    // before either is drawn. It holds the smoothed coverage from 0 to 255, which the loops below
    // use as blending weight.
    QImage mask(W, H, QImage::Format_Grayscale8);
    for (const Tree& t : trees) {
        Rng shape{t.seed};
        const QPainterPath path = coniferPath(t, shape);

        // Shadow first: the low sun on the right throws it to the left across the snow.
        mask.fill(0);
        {
            // The inner braces end the painter, and with it the drawing, before the mask is read
            // line by line.
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            QPainterPath sh;
            const double len = t.height * 0.55, wid = t.width * 0.22;
            sh.moveTo(t.x + wid, t.baseY);
            sh.cubicTo(t.x - len * 0.3, t.baseY - wid * 0.6, t.x - len * 0.8, t.baseY + wid * 0.2, t.x - len, t.baseY + wid * 0.9);
            sh.cubicTo(t.x - len * 0.7, t.baseY + wid * 1.4, t.x - len * 0.2, t.baseY + wid * 1.3, t.x + wid, t.baseY);
            p.drawPath(sh);
        }
        for (int y = 0; y < H; ++y) {
            const uchar* m = mask.constScanLine(y);
            for (int x = 0; x < W; ++x) {
                // Full coverage blends in 38 percent of the shadow colour, so the drifts still
                // show through; the smoothed edge gets less in proportion.
                if (m[x])
                    at(x, y) = mix(at(x, y), Rgb{150, 168, 204}, 0.38 * m[x] / 255.0);
            }
        }

        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(path);
        }
        // Two extra pixels take in the smoothed edge, and the cut with the image keeps the loops
        // inside both mask and buffer. A tree wholly outside gives an empty box and the loops do
        // nothing.
        const QRect box = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2).intersected(mask.rect());
        // Height stands for distance here: up to 60 a tree counts as far, from 160 as near. Far
        // trees are greyer and take up to 35 percent haze.
        const double nearness = smoothstep(60, 160, t.height);
        const Rgb needles = mix(Rgb{62, 78, 84}, Rgb{20, 40, 32}, nearness);
        const Rgb snow{226, 233, 244};
        const double airy = 0.35 * (1 - nearness);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int m = mask.constScanLine(y)[x];
                if (m == 0)
                    continue;
                // Snow lies where the branch has open air just above it.
                int open = 0;
                // Counts how many of the three pixels above are less than half covered; rows above
                // the picture do not count. One open pixel gives a snow weight of 0.3, three give
                // 0.9.
                for (int k = 1; k <= 3; ++k)
                    open += y - k >= 0 && mask.constScanLine(y - k)[x] < 128;
                // Goes from about -1 at the left edge of the tree to 1 at the right, which
                // brightens the needles on the side of the sun.
                const double side = (x - t.x) / std::max(1.0, t.width * 0.5);
                Rgb c = scale(needles, 1.1 + 0.35 * side + 0.5 * (fbm(x / 2.0, y / 2.0, 2, t.seed) - 0.5));
                const double patch = smoothstep(0.55, 0.75, fbm(x / 3.0, y / 2.0, 3, t.seed + 1));
                // The stronger of the two wins rather than their sum, so the weight never exceeds
                // 0.9 and some green remains under the snow.
                c = mix(c, snow, std::max(open / 3.0 * 0.9, patch * 0.7));
                c = mix(c, haze, airy);
                at(x, y) = mix(at(x, y), c, m / 255.0);
            }
        }
    }

    // Film grain, and a slight darkening towards the corners as a lens gives.
    QImage out(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const double vx = (x - W / 2.0) / W, vy = (y - H / 2.0) / H;
            // In a corner vx and vy are both 0.5 in size, so the sum is 0.5 and the brightness
            // drops to 0.94.
            const double vignette = 1 - 0.12 * (vx * vx + vy * vy);
            // Three uniform values added together give a bell-shaped spread within 7.5 either way.
            // This part is shared by the three channels, so it changes brightness and not hue; ch
            // adds a separate shift of at most 1 to each channel.
            const double grain = (lattice(x, y, 91) + lattice(x, y, 92) + lattice(x, y, 93) - 1.5) * 5.0;
            const Rgb c = at(x, y);
            auto ch = [&](double v, std::uint32_t s) {
                const double n = (lattice(x, y, s) - 0.5) * 2.0;
                // Clamped before rounding, since grain can push bright snow beyond 255 and qRgb
                // would keep just the low 8 bits.
                return int(std::lround(std::clamp(v * vignette + grain + n, 0.0, 255.0)));
            };
            line[x] = qRgb(ch(c.r, 94), ch(c.g, 95), ch(c.b, 96));
        }
    }
    return out;
}

// The icons of the three other programs: 32 x 32, opaque.

// "Клавиарус": a keyboard key with a Cyrillic letter on it.
QImage drawProgram1()
{
    // This format has no alpha, so every pixel reads back as opaque and makeIco leaves the whole
    // mask clear.
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 32);
    bg.setColorAt(0, QColor(206, 222, 240));
    bg.setColorAt(1, QColor(150, 178, 214));
    p.fillRect(img.rect(), bg);
    // The key's skirt, then its top face, lit from the upper left.
    p.setPen(QPen(QColor(40, 44, 56), 1));
    p.setBrush(QColor(128, 132, 146));
    // The half-pixel corners put the one-pixel outline on pixel centres. On whole numbers the
    // smoothing would spread it over two paler pixels.
    p.drawRoundedRect(QRectF(2.5, 3.5, 27, 26), 4, 4);
    QLinearGradient face(0, 4, 0, 24);
    face.setColorAt(0, QColor(252, 252, 250));
    face.setColorAt(1, QColor(214, 216, 222));
    p.setPen(QPen(QColor(112, 116, 130), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(5.5, 4.5, 21, 19), 3, 3);
    // The painter has to finish before paintArt sets pixels of the same image directly.
    p.end();
    paintArt(img, 12, 9,
             {
                 ".#######",
                 "###...##",
                 "##....##",
                 "##....##",
                 "###...##",
                 ".#######",
                 "...##.##",
                 "..##..##",
                 ".##...##",
                 "##....##",
             },
             {{'#', qRgb(176, 24, 32)}});
    return img;
}

// "Звездомер": the night sky with stars and a crescent moon.
QImage drawProgram2()
{
    // A new QImage holds undefined pixels. The gradient below fills the whole area, so no separate
    // clearing is needed.
    QImage img(32, 32, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor(4, 8, 40));
    sky.setColorAt(1, QColor(22, 44, 110));
    p.fillRect(img.rect(), sky);
    QPainterPath moon;
    moon.addEllipse(QPointF(21, 11), 8, 8);
    QPainterPath bite;
    bite.addEllipse(QPointF(24.5, 8.5), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 238, 160));
    // The crescent is a full disc with a second, smaller disc, shifted up and to the right, cut
    // out of it.
    p.drawPath(moon.subtracted(bite));
    p.end();
    const struct {
        int x, y, level;
    } stars[] = {{4, 4, 255}, {9, 10, 170}, {3, 17, 200}, {12, 21, 150}, {7, 27, 230},
                 {17, 26, 190}, {26, 22, 160}, {22, 29, 120}, {15, 4, 140}, {28, 27, 210},
                 {13, 14, 110}, {1, 10, 120}, {29, 3, 110}, {16, 17, 130}};
    // A slightly bluish white. The limit matters for the brightest stars: a level of 230 would
    // give a blue of 260.
    for (const auto& s : stars)
        img.setPixel(s.x, s.y, qRgb(s.level, s.level, std::min(255, s.level + 30)));
    // Two bright stars with rays.
    for (const QPoint c : {QPoint(7, 13), QPoint(24, 25)}) {
        // The art is 5 by 5, so stepping back by 2 puts its middle on c.
        paintArt(img, c.x() - 2, c.y() - 2, {"..+..", ".+*+.", "+***+", ".+*+.", "..+.."},
                 {{'*', qRgb(255, 255, 255)}, {'+', qRgb(150, 170, 230)}});
    }
    return img;
}

// "Грифелек": a yellow sticky note with a pencil lying across it.
QImage drawProgram3()
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(qRgb(236, 240, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow, then the note with its lower right corner turned up.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 202, 212));
    p.drawRect(QRectF(4, 4, 25, 25));
    QPolygonF note;
    // The lower right corner is cut from (27, 20) to (20, 27). The fold drawn afterwards shares
    // those two points and covers the cut with a darker flap.
    note << QPointF(2, 2) << QPointF(27, 2) << QPointF(27, 20) << QPointF(20, 27) << QPointF(2, 27);
    QLinearGradient paper(2, 2, 27, 27);
    paper.setColorAt(0, QColor(255, 240, 120));
    paper.setColorAt(1, QColor(246, 214, 64));
    p.setBrush(paper);
    p.setPen(QPen(QColor(196, 160, 30), 1));
    p.drawPolygon(note);
    QPolygonF fold;
    fold << QPointF(27, 20) << QPointF(21, 21) << QPointF(20, 27);
    p.setBrush(QColor(226, 186, 40));
    p.drawPolygon(fold);
    // Handwriting lines.
    p.setPen(QPen(QColor(170, 140, 60), 1));
    // The third line is shorter; its end lies under the pencil, which is painted later.
    for (int y : {8, 12, 16})
        p.drawLine(QPointF(5, y + 0.5), QPointF(y == 16 ? 15 : 23, y + 0.5));
    // The pencil, from the upper right down to its point at the lower left.
    p.translate(10, 23);
    // From here on the pencil is drawn lying flat along x, with its point at the origin, which is
    // now (10, 23). The turn takes x up to the right, so the full length of 26.5 ends near (28.7,
    // 4.3).
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 36, 40));
    QPolygonF lead;
    lead << QPointF(-0.5, 0) << QPointF(3.0, -1.4) << QPointF(3.0, 1.4);
    p.drawPolygon(lead);
    QPolygonF wood;
    wood << QPointF(3.0, -1.4) << QPointF(6.5, -2.6) << QPointF(6.5, 2.6) << QPointF(3.0, 1.4);
    p.setBrush(QColor(236, 196, 142));
    p.drawPolygon(wood);
    p.setBrush(QColor(40, 96, 200));
    p.drawRect(QRectF(6.5, -2.6, 14, 5.2));
    p.setBrush(QColor(90, 150, 240));
    // Covers the upper part of the body just drawn as a highlight, so it has to come after it.
    p.drawRect(QRectF(6.5, -2.6, 14, 1.6));
    p.setBrush(QColor(176, 180, 188));
    p.drawRect(QRectF(20.5, -2.6, 2.5, 5.2));
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(23, -2.6, 3.5, 5.2), 1.2, 1.2);
    p.end();
    return img;
}

// These two write the low byte first whatever the byte order of the machine, as the Windows
// formats require: 0x1234 becomes 34 12.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The 40-byte BITMAPINFOHEADER common to all three formats. A positive height means rows run
// bottom-up, so the writers start with the last row. For icons and cursors the caller passes twice
// the height, because colour bitmap and mask count together.
void putInfoHeader(QByteArray& b, int width, int height, int bits, std::uint32_t imageSize, int colours)
{
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, bits);
    put32(b, 0);  // BI_RGB
    put32(b, imageSize);
    // Pixels per metre: 96 / 0.0254 is 3779.5, rounded up.
    put32(b, 3780);  // 96 dpi
    put32(b, 3780);
    put32(b, std::uint32_t(colours));
    put32(b, 0);
}

// The one threshold for masks, colour bitmaps and palettes. They must agree, or a pixel could be
// masked out and still carry a colour, which would disturb the screen behind it.
bool transparent(QRgb c) { return qAlpha(c) < 128; }

// The AND mask of an icon or cursor: one bit per pixel, set where the screen
// shows through; rows bottom-up, each padded to 32 bits.
QByteArray andMask(const QImage& img)
{
    QByteArray b;
    // Whole groups of 32 bits: a width of 32 needs 4 bytes and a width of 33 would need 8.
    const int stride = (img.width() + 31) / 32 * 4;
    for (int y = img.height() - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        for (int x = 0; x < img.width(); ++x) {
            // The leftmost pixel is the highest bit of its byte, so x = 10 sets 0x20 in byte 1.
            if (transparent(img.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        b += row;
    }
    return b;
}

// A 6-byte header and one 16-byte entry, so the image data starts at offset 22. The size is fixed
// at 32 by 32 and callers must bring pictures of that size. Type 1 is an icon and 2 a cursor; a
// cursor keeps its hot spot where an icon has planes and bits.
QByteArray iconDirectory(int type, int colours, int planesOrHotX, int bitsOrHotY, int resourceSize)
{
    QByteArray b;
    put16(b, 0);
    put16(b, type);
    put16(b, 1);
    b.append(char(32));
    b.append(char(32));
    b.append(char(colours));
    b.append(char(0));
    put16(b, planesOrHotX);
    put16(b, bitsOrHotY);
    put32(b, std::uint32_t(resourceSize));
    put32(b, 6 + 16);
    return b;
}

// A one-image .ico: 24-bit colour; transparent pixels are black in the colour
// bitmap and set in the mask, so the screen shows through unchanged.
QByteArray makeIco(const QImage& img)
{
    QByteArray bits;
    // Rows are written without padding. That fits because 32 pixels take 96 bytes, already a
    // multiple of 4; another width might need filling up as in makeBmp.
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = transparent(img.pixel(x, y)) ? 0 : img.pixel(x, y);
            bits.append(char(qBlue(c)));
            bits.append(char(qGreen(c)));
            bits.append(char(qRed(c)));
        }
    }
    const QByteArray mask = andMask(img);
    QByteArray res;
    // For 32 by 32 the height is given as 64, and the size is 3072 bytes of colour plus 128 of
    // mask.
    putInfoHeader(res, img.width(), img.height() * 2, 24, std::uint32_t(bits.size() + mask.size()), 0);
    res += bits;
    res += mask;
    return iconDirectory(1, 0, 1, 24, int(res.size())) + res;
}

// A one-image .cur in 16 colours (the standard palette; the hand needs only
// black and white).
QByteArray makeCur(const QImage& img, int hotX, int hotY)
{
    // The order counts, as the pixels store positions in this table. Black must stay first:
    // transparent pixels are written as index 0, and only black under a set mask bit leaves the
    // screen unchanged.
    static const std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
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
        // Two pixels share a byte, the left one in the high half, so the width must be even. A row
        // of 32 takes 16 bytes and needs no padding.
        for (int x = 0; x < img.width(); x += 2)
            bits.append(char(index(img.pixel(x, y)) << 4 | index(img.pixel(x + 1, y))));
    }
    const QByteArray mask = andMask(img);
    QByteArray res;
    putInfoHeader(res, img.width(), img.height() * 2, 4, std::uint32_t(bits.size() + mask.size()), 16);
    // The colour table stands between the header and the pixels, each entry as blue, green, red
    // and a zero byte.
    for (QRgb c : palette) {
        res.append(char(qBlue(c)));
        res.append(char(qGreen(c)));
        res.append(char(qRed(c)));
        res.append(char(0));
    }
    res += bits;
    res += mask;
    return iconDirectory(2, 16, hotX, hotY, int(res.size())) + res;
}

// A 24-bit bottom-up BMP; transparent pixels become black.
QByteArray makeBmp(const QImage& img)
{
    // Rows are padded to a multiple of 4 bytes: the logo's 21 pixels take 63 bytes and become 64,
    // the photograph's 426 take 1278 and become 1280.
    const int stride = (img.width() * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = std::uint32_t(stride * img.height());
    QByteArray b;
    b.append("BM");
    // The file size: 14 bytes of file header, 40 of info header and the pixels. For the logo that
    // is 54 + 64 * 122 = 7862.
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

QString root;
// Set by writeBytes and encode, which report the trouble and let the run go on, so one run shows
// all such errors. main turns it into the exit code.
bool failed = false;

// The path is relative to root, which main must have set. QFile creates the file but not its
// folder, so the image folders have to exist already.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(root + QLatin1Char('/') + path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "draw_images: cannot write %s\n", qPrintable(f.fileName()));
        failed = true;
    }
}

QByteArray encode(const QImage& img, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A quality of -1 leaves the choice to the encoder; only the photograph passes a value.
    writer.setQuality(quality);
    if (!writer.write(img)) {
        std::fprintf(stderr, "draw_images: %s encoder: %s\n", format, qPrintable(writer.errorString()));
        failed = true;
    }
    return bytes;
}

// A palette PNG of exactly the colours given; the first may be transparent.
QImage withPalette(const QImage& img, const QList<QRgb>& colours)
{
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Transparent pixels take index 0 without a lookup, so the first colour must be the
            // transparent one if the image has any. The lookup compares alpha too, and a colour
            // that is not listed gives -1 and ends the program.
            const int i = transparent(c) ? 0 : int(colours.indexOf(c));
            if (i < 0) {
                std::fprintf(stderr, "draw_images: colour %08x outside the palette\n", c);
                std::exit(1);
            }
            out.setPixel(x, y, uint(i));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    // Lets the tool run without a display, while a platform already chosen in the environment is
    // kept. It has to come before QGuiApplication, which reads the variable when it is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_images <repository root>\n");
        return 2;
    }
    root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    const QImage icon = drawIcon();
    writeBytes(QStringLiteral("ui/common/images/grinmark_icon.png"), encode(icon, "png"));
    writeBytes(QStringLiteral("ui/common/images/grinmark.ico"), makeIco(icon));

    const QImage cursor = drawCursor();
    writeBytes(QStringLiteral("ui/common/images/link_cursor.png"),
               encode(withPalette(cursor, {qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)}), "png"));
    // The hot spot is the middle of the fingertip's outline in drawCursor, so redrawing the hand
    // may mean moving it.
    writeBytes(QStringLiteral("ui/common/images/link_cursor.cur"), makeCur(cursor, 11, 4));

    const QImage logo = drawLogo();
    writeBytes(QStringLiteral("ui/main/images/logo.png"),
               encode(withPalette(logo, {qRgba(0, 0, 0, 0), qRgb(255, 255, 255)}), "png"));
    writeBytes(QStringLiteral("ui/main/images/logo.bmp"), makeBmp(logo));

    // The BMP is decoded from the JPEG so that both builds show the same pixels.
    const QByteArray jpeg = encode(drawAbout(), "jpeg", 90);
    writeBytes(QStringLiteral("ui/dialogs/images/about.jpg"), jpeg);
    // JPEG loses detail, so a BMP made straight from the drawing would differ slightly. The
    // conversion gives makeBmp opaque 32-bit pixels whatever format the decoder returns.
    writeBytes(QStringLiteral("ui/dialogs/images/about.bmp"),
               makeBmp(QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32)));

    const QImage programs[] = {drawProgram1(), drawProgram2(), drawProgram3()};
    for (int i = 0; i < 3; ++i) {
        // The files count from 1 and the array from 0, so programs[0] becomes program1.
        const QString base = QStringLiteral("ui/dialogs/images/program%1").arg(i + 1);
        writeBytes(base + QStringLiteral(".png"), encode(programs[i], "png"));
        writeBytes(base + QStringLiteral(".ico"), makeIco(programs[i]));
    }
    return failed ? 1 : 0;
}
