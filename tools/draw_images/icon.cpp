// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

#include "pixel_art.h"

namespace draw_images {
namespace {

const std::string_view VERSION_DIGITS = "10.0";

// Where the digits stand on the 32-pixel face, and the box kept clear around them.
struct DigitPlace {
    int x0, y0;
    QRect box;
};

DigitPlace digitPlace()
{
    const int w = textWidth(iconDigits(), VERSION_DIGITS, 1);
    const int x0 = (32 - w) / 2, y0 = 20;
    return {x0, y0, QRect(x0 - 1, y0 - 1, w + 2, 10)};
}

// One colour of the drawing, in the face's 32-unit square.
struct Layer {
    QPainterPath path;
    QColor colour;
};

QPainterPath ring(QPointF centre, double inner, double outer)
{
    QPainterPath p;
    p.addEllipse(centre, outer, outer);
    p.addEllipse(centre, inner, inner);
    return p;  // odd-even: the band between the two circles
}

// The smile: the band 1.9 wide along a circle of 11.4 about (16, 8.5), from
// y = 13 down. With the digits it stops short of their box at `bottom`, above
// the band's lowest point, which leaves only its two upturned ends.
QPainterPath smile(double bottom)
{
    const QPointF centre(16, 8.5);
    const double inner = 11.4 - 0.95, outer = 11.4 + 0.95;
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    // Angles as QPainterPath takes them: degrees, counter-clockwise from 3 o'clock.
    auto below = [&](double y, double radius) {
        return -std::asin((y - centre.y()) / radius) * 180 / std::numbers::pi;
    };
    auto mirrored = [](double angle) { return -180 - angle; };
    const double outerTop = below(13, outer), innerTop = below(13, inner);
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (bottom >= centre.y() + outer) {
        p.arcMoveTo(outerBox, outerTop);
        p.arcTo(outerBox, outerTop, mirrored(outerTop) - outerTop);
        p.arcTo(innerBox, mirrored(innerTop), innerTop - mirrored(innerTop));
        p.closeSubpath();
        return p;
    }
    const double outerEnd = below(bottom, outer), innerEnd = below(bottom, inner);
    for (bool right : {true, false}) {
        auto side = [&](double angle) { return right ? angle : mirrored(angle); };
        const double turn = right ? 1 : -1;
        p.arcMoveTo(outerBox, side(outerTop));
        p.arcTo(outerBox, side(outerTop), turn * (outerEnd - outerTop));
        p.arcTo(innerBox, side(innerEnd), turn * (innerTop - innerEnd));
        p.closeSubpath();
    }
    return p;
}

// The 32-pixel icon's design as shapes: the same face, eyes and smile, and
// the digits' pixels as squares. Below 32 pixels the digits could not be read,
// so the smile runs through.
std::vector<Layer> iconLayers(bool withDigits)
{
    std::vector<Layer> layers;
    QPainterPath face;
    face.addEllipse(QPointF(16, 16), 15.9, 15.9);
    layers.push_back({face, Qt::white});
    QPainterPath ink = ring(QPointF(16, 16), 14.0, 15.9);
    layers.push_back({ink, Qt::black});
    QPainterPath eyes;
    eyes.setFillRule(Qt::WindingFill);
    for (int ex : {10, 19})
        eyes.addEllipse(QRectF(ex, 8, 4, 5));
    layers.push_back({eyes, Qt::black});

    // The smile stops a little above the digits' box: no hairline of it shows
    // above the box where its inner edge just dips below the top.
    const DigitPlace place = digitPlace();
    layers.push_back({smile(withDigits ? place.box.top() - 0.1 : 32), Qt::black});
    if (withDigits) {
        QPainterPath digits;
        digits.setFillRule(Qt::WindingFill);
        setText(iconDigits(), VERSION_DIGITS, 1,
                [&](int x, int y) { digits.addRect(QRectF(place.x0 + x, place.y0 + y, 1, 1)); });
        layers.push_back({digits, QColor(255, 0, 0)});
    }
    return layers;
}

QString number(double v) { return QString::number(v, 'g', 6); }

QString svgPath(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(e.x) + QLatin1Char(' ') + number(e.y);
        if (e.isMoveTo()) {
            if (i > 0)
                d += QLatin1String("Z");
            d += QLatin1String("M") + point;
        } else if (e.isLineTo()) {
            d += QLatin1String("L") + point;
        } else if (e.isCurveTo()) {
            d += QLatin1String("C") + point;
        } else {
            d += QLatin1Char(' ') + point;
        }
    }
    return d + QLatin1String("Z");
}

QString fillRule(const QPainterPath& path)
{
    return path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                              : QStringLiteral("nonzero");
}

}  // namespace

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

    const DigitPlace place = digitPlace();
    // The smile runs behind the digits, so only its upturned ends show.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double r = radius(x, y, 8.5);
            if (y > 12 && std::abs(r - 11.4) < 0.95 && !place.box.contains(x, y))
                img.setPixel(x, y, black);
        }
    }
    setText(iconDigits(), VERSION_DIGITS, 1,
            [&](int x, int y) { img.setPixel(place.x0 + x, place.y0 + y, red); });
    return img;
}

QImage drawIcon(int size)
{
    if (size == 32)
        return drawIcon();
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    for (const Layer& layer : iconLayers(size > 32))
        p.fillPath(layer.path, layer.colour);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray iconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\">\n");
    for (const Layer& layer : iconLayers(true)) {
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(layer.colour.name(), fillRule(layer.path), svgPath(layer.path));
    }
    return (svg + QStringLiteral("</svg>\n")).toUtf8();
}

}  // namespace draw_images
