// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "noise.h"

namespace draw_images {

// The About photograph: a winter valley under a pale sky. The top left, where
// the title and links stand, and the strip along the bottom, where the notice
// stands, are kept light and quiet.

namespace {

struct Tree {
    double x, baseY, height, width;
    std::uint32_t seed;
};

QPainterPath coniferPath(const Tree& t, Rng& rng)
{
    const int tiers = 7 + int(t.height / 25);
    const double top = t.baseY - t.height;
    const double crown = t.height * 0.93;
    QPolygonF right, left;
    for (int i = 0; i <= tiers; ++i) {
        const double f = double(i + 1) / (tiers + 1);
        const double y = top + f * crown;
        const double tierH = crown / (tiers + 1);
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1.0 : -1.0;
            const double w = t.width * 0.5 * std::pow(f, 0.9) * rng.uniform(0.78, 1.15);
            const QPointF notch(t.x + s * w * rng.uniform(0.25, 0.45),
                                y - tierH * rng.uniform(0.45, 0.7));
            const QPointF tip(t.x + s * w, y + tierH * rng.uniform(0.05, 0.3));
            QPolygonF& p = side == 0 ? right : left;
            p << notch << tip;
        }
    }
    QPainterPath path;
    path.moveTo(t.x + rng.uniform(-0.6, 0.6), top - 2);
    for (const QPointF& p : right)
        path.lineTo(p);
    const double trunk = std::max(1.0, t.width * 0.04);
    path.lineTo(t.x + trunk, t.baseY);
    path.lineTo(t.x - trunk, t.baseY);
    for (auto it = left.crbegin(); it != left.crend(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage drawAbout(int zoom)
{
    // W and H are the design's size; the picture has zoom pixels a design
    // pixel. ox, oy count the picture's pixels, x, y are design coordinates of
    // their centres, toOut turns a design coordinate into the picture's. At
    // zoom 1 both are the identity, so the 1x picture is drawn unchanged.
    const int W = 426, H = 466;
    const int OW = W * zoom, OH = H * zoom;
    const double k = zoom;
    auto design = [&](int o) { return zoom == 1 ? double(o) : (o + 0.5) / k - 0.5; };
    auto toOut = [&](double v) { return zoom == 1 ? v : (v + 0.5) * k - 0.5; };
    std::vector<Rgb> px(std::size_t(OW) * OH);
    auto at = [&](int ox, int oy) -> Rgb& { return px[std::size_t(oy) * OW + std::size_t(ox)]; };

    auto groundLine = [&](double x) { return 318 + 10 * (fbm(x / 90.0, 3.3, 3, 37) - 0.5); };

    const Rgb skyTop{184, 206, 233}, skyMid{208, 223, 241}, skyLow{234, 236, 239};
    const Rgb haze{226, 231, 238};
    for (int oy = 0; oy < OH; ++oy) {
        const double y = design(oy);
        for (int ox = 0; ox < OW; ++ox) {
            const double x = design(ox);
            const double fy = y / 250.0;
            Rgb c = fy < 0.5 ? mix(skyTop, skyMid, smoothstep(0, 0.5, fy))
                             : mix(skyMid, skyLow, smoothstep(0.5, 1.0, fy));
            // The low sun stands off to the right: its haze is warmer there.
            const double sun = std::exp(-std::hypot((x - 390) / 150.0, (y - 205) / 110.0));
            c = mix(c, Rgb{248, 242, 228}, 0.45 * sun);
            // Soft stratus: wide, flat, faint, a little greyer underneath.
            const double cx = x / 190.0, cy = y / 55.0;
            const double cl = smoothstep(0.48, 0.78, fbm(cx + 0.3 * fbm(cx, cy, 3, 5), cy, 6, 7));
            const double under = smoothstep(0.5, 0.8, fbm(cx, (y - 6) / 55.0, 6, 7)) - cl;
            c = mix(c, Rgb{244, 246, 249}, 0.55 * cl);
            c = mix(c, Rgb{196, 204, 218}, 0.25 * std::max(0.0, under) * smoothstep(60, 200, y));
            at(ox, oy) = c;
        }
    }

    // The mountains and the wooded foothills before them: a height field seen
    // from a little above the valley floor, drawn one column at a time.
    const double horizon = 250, eye = 1.0, focal = 300;
    auto terrain = [](double wx, double wz) {
        double ridged = 0, amp = 1, norm = 0, fx = wx * 0.09, fz = wz * 0.09;
        for (int i = 0; i < 6; ++i) {
            const double r = 1 - std::abs(2 * noise(fx, fz, 53 + std::uint32_t(i)) - 1);
            ridged += amp * r * r;
            norm += amp;
            amp *= 0.42;
            fx *= 2.1;
            fz *= 2.1;
        }
        ridged /= norm;
        const double range = smoothstep(11, 24, wz) * 7.5 * std::pow(ridged, 1.5);
        const double hills = 1.7 * fbm(wx * 0.28, wz * 0.28, 4, 59) * smoothstep(3.5, 9, wz);
        return range + hills;
    };
    const double sunX = 0.7, sunY = 0.55, sunZ = -0.35;
    struct Slice {
        double wz, wx, h, top, bottom;
    };
    std::vector<Slice> slices;
    for (int ox = 0; ox < OW; ++ox) {
        const double ray = (design(ox) - W / 2.0) / focal;
        // Near to far: each slice shows only down to the top of the nearer ones.
        slices.clear();
        double nearTop = H;
        for (double wz = 3.5; wz < 46; wz *= 1.004) {
            const double wx = ray * wz;
            const double h = terrain(wx, wz);
            const double top = std::max(0.0, horizon - (h - eye) * focal / wz);
            if (top < nearTop)
                slices.push_back({wz, wx, h, top, nearTop});
            nearTop = std::min(nearTop, top);
        }
        // Far to near, so that a silhouette's partly covered pixel blends with
        // what lies behind it.
        for (auto it = slices.crbegin(); it != slices.crend(); ++it) {
            const Slice& s = *it;
            const double e = 0.02;
            const double gx = (terrain(s.wx + e, s.wz) - s.h) / e,
                         gz = (terrain(s.wx, s.wz + e) - s.h) / e;
            const double nl = 1 / std::sqrt(gx * gx + gz * gz + 1);
            const double light = std::max(0.0, (-gx * sunX + sunY - gz * sunZ) * nl);
            const double steep = std::sqrt(gx * gx + gz * gz);
            // Snow everywhere but on crags too steep to hold it; forest on
            // the low slopes, thinning out towards the tree line.
            const Rgb snowC =
                mix(Rgb{156, 172, 206}, Rgb{250, 250, 252}, smoothstep(0.1, 0.85, light));
            const Rgb rockC = mix(Rgb{72, 76, 88}, Rgb{152, 148, 148}, light);
            const double rock =
                smoothstep(1.8, 2.8, steep + 0.8 * (fbm(s.wx * 3, s.wz * 3, 3, 61) - 0.5));
            const double woods = (1 - smoothstep(0.8, 1.7, s.h)) *
                smoothstep(0.38, 0.6, fbm(s.wx * 0.9, s.wz * 0.9, 4, 67)) *
                smoothstep(34, 14, s.wz) * smoothstep(5.5, 8, s.wz);
            const double air = 0.2 + 0.6 * smoothstep(8, 46, s.wz);
            const double top = toOut(s.top);
            const int first = int(std::floor(top));
            const int last = std::min(OH - 1, int(std::ceil(toOut(s.bottom))));
            for (int oy = first; oy <= last; ++oy) {
                const double y = design(oy);
                // The height on the slope that this pixel looks at gives the
                // crags their strata. Seen from this low, woods read as
                // upright streaks: narrow across, long in depth.
                const double hp = eye + (horizon - (y + 0.5)) * s.wz / focal;
                const double strata = fbm(s.wx * 1.2, hp * 3.5, 3, 73);
                Rgb c = mix(snowC, scale(rockC, 0.8 + 0.45 * strata), rock);
                c = scale(c, 0.97 + 0.06 * strata);
                const double crowns =
                    0.7 * noise(s.wx * 28, s.wz * 2.5, 71) + 0.3 * noise(s.wx * 61, hp * 9, 72);
                const Rgb forest =
                    mix(Rgb{38, 54, 56}, mix(Rgb{196, 208, 228}, Rgb{236, 240, 248}, light),
                        smoothstep(0.5, 0.75, crowns));
                c = mix(c, forest, woods);
                c = mix(c, haze, air);
                const double cover = oy == first ? 1 - (top - first) : 1.0;
                at(ox, oy) = mix(at(ox, oy), c, cover);
            }
        }
    }

    // The snow field in front, seen in perspective from slightly above.
    const Rgb snowLit{244, 246, 250}, snowShade{186, 201, 226};
    for (int ox = 0; ox < OW; ++ox) {
        const double x = design(ox);
        const double top = toOut(groundLine(x));
        for (int oy = int(std::floor(top)); oy < OH; ++oy) {
            const double y = design(oy);
            const double d = std::max(1.0, y - 290.0);
            const double u = (x - W / 2.0) / d, v = 600.0 / d;
            const double h = fbm(u * 1.1, v * 0.35, 5, 43);
            const double hx = fbm(u * 1.1 + 0.02, v * 0.35, 5, 43) - h;
            const double drift = clamp01(0.62 + hx * 25.0 + (h - 0.5) * 0.6);
            Rgb c = mix(snowShade, snowLit, drift);
            // Near the bottom the snow lies smooth and even.
            c = mix(c, Rgb{236, 240, 247}, smoothstep(370, 420, y) * 0.75);
            const double fine = fbm(x / 1.7, y / 1.2, 2, 47) - 0.5;
            c = mix(c, Rgb{250, 251, 253}, clamp01(fine * 0.6));
            const double a = clamp01(oy - top + 1);
            at(ox, oy) = mix(at(ox, oy), c, a);
        }
    }

    // Fir trees along the edge of the field, taller at the sides so that the
    // middle of the picture stays open.
    std::vector<Tree> trees;
    Rng rng{20040414};
    auto addGroup = [&](double x0, double x1, int count, double hLo, double hHi) {
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(x0, x1);
            const double base = groundLine(x) + rng.uniform(0, 26);
            const double near = (base - 310) / 40.0;
            const double h = rng.uniform(hLo, hHi) * (0.8 + 0.35 * near);
            trees.push_back({x, base, h, h * rng.uniform(0.36, 0.46), std::uint32_t(rng.next())});
        }
    };
    addGroup(-20, 70, 6, 120, 165);
    addGroup(70, 150, 6, 45, 95);
    addGroup(150, 280, 5, 18, 40);
    addGroup(280, 345, 6, 45, 90);
    addGroup(345, 445, 7, 110, 160);
    std::sort(trees.begin(), trees.end(),
              [](const Tree& a, const Tree& b) { return a.baseY < b.baseY; });

    QImage mask(OW, OH, QImage::Format_Grayscale8);
    for (const Tree& t : trees) {
        Rng shape{t.seed};
        const QPainterPath path = coniferPath(t, shape);

        // Shadow first: the low sun on the right throws it to the left across the snow.
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            if (zoom != 1)
                p.scale(k, k);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            QPainterPath sh;
            const double len = t.height * 0.55, wid = t.width * 0.22;
            sh.moveTo(t.x + wid, t.baseY);
            sh.cubicTo(t.x - len * 0.3, t.baseY - wid * 0.6, t.x - len * 0.8, t.baseY + wid * 0.2,
                       t.x - len, t.baseY + wid * 0.9);
            sh.cubicTo(t.x - len * 0.7, t.baseY + wid * 1.4, t.x - len * 0.2, t.baseY + wid * 1.3,
                       t.x + wid, t.baseY);
            p.drawPath(sh);
        }
        for (int oy = 0; oy < OH; ++oy) {
            const uchar* m = mask.constScanLine(oy);
            for (int ox = 0; ox < OW; ++ox) {
                if (m[ox])
                    at(ox, oy) = mix(at(ox, oy), Rgb{150, 168, 204}, 0.38 * m[ox] / 255.0);
            }
        }

        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            if (zoom != 1)
                p.scale(k, k);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(path);
        }
        QRectF bounds = path.boundingRect();
        if (zoom != 1)
            bounds = QRectF(bounds.topLeft() * k, bounds.size() * k);
        const QRect box = bounds.toAlignedRect()
                              .adjusted(-2 * zoom, -2 * zoom, 2 * zoom, 2 * zoom)
                              .intersected(mask.rect());
        const double nearness = smoothstep(60, 160, t.height);
        const Rgb needles = mix(Rgb{62, 78, 84}, Rgb{20, 40, 32}, nearness);
        const Rgb snow{226, 233, 244};
        const double airy = 0.35 * (1 - nearness);
        for (int oy = box.top(); oy <= box.bottom(); ++oy) {
            const double y = design(oy);
            for (int ox = box.left(); ox <= box.right(); ++ox) {
                const double x = design(ox);
                const int m = mask.constScanLine(oy)[ox];
                if (m == 0)
                    continue;
                // Snow lies where the branch has open air just above it.
                int open = 0;
                for (int i = 1; i <= 3 * zoom; ++i)
                    open += oy - i >= 0 && mask.constScanLine(oy - i)[ox] < 128;
                const double side = (x - t.x) / std::max(1.0, t.width * 0.5);
                Rgb c = scale(needles,
                              1.1 + 0.35 * side + 0.5 * (fbm(x / 2.0, y / 2.0, 2, t.seed) - 0.5));
                const double patch = smoothstep(0.55, 0.75, fbm(x / 3.0, y / 2.0, 3, t.seed + 1));
                c = mix(c, snow, std::max(open / (3.0 * zoom) * 0.9, patch * 0.7));
                c = mix(c, haze, airy);
                at(ox, oy) = mix(at(ox, oy), c, m / 255.0);
            }
        }
    }

    // Film grain, and a slight darkening towards the corners as a lens gives.
    QImage out(OW, OH, QImage::Format_RGB32);
    for (int oy = 0; oy < OH; ++oy) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(oy));
        for (int ox = 0; ox < OW; ++ox) {
            const double vx = (design(ox) - W / 2.0) / W, vy = (design(oy) - H / 2.0) / H;
            const double vignette = 1 - 0.12 * (vx * vx + vy * vy);
            const double grain =
                (lattice(ox, oy, 91) + lattice(ox, oy, 92) + lattice(ox, oy, 93) - 1.5) * 5.0;
            const Rgb c = at(ox, oy);
            auto ch = [&](double v, std::uint32_t s) {
                const double n = (lattice(ox, oy, s) - 0.5) * 2.0;
                return int(std::lround(std::clamp(v * vignette + grain + n, 0.0, 255.0)));
            };
            line[ox] = qRgb(ch(c.r, 94), ch(c.g, 95), ch(c.b, 96));
        }
    }
    return out;
}

}  // namespace draw_images
