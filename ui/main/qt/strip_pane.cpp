// SPDX-License-Identifier: MIT
#include "strip_pane.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace grinmark {

StripPane::StripPane(QWidget* client, QWidget* parent) : QWidget(parent), client_(client)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripPane::repaintGradient()
{
    // Painted in device pixels, then marked with the screen's ratio so that a
    // dense screen gets sharp band edges.
    ratio_ = devicePixelRatioF();
    image_ = QImage((size() * ratio_), QImage::Format_RGB32);
    image_.fill(palette().window().color());
    {
        QPainter painter(&image_);
        painter_ = &painter;
        PaintGradientStrip(*this);
        painter_ = nullptr;
    }
    image_.setDevicePixelRatio(ratio_);
    ++paintings_;
    update();
}

float StripPane::clientWidthTwips() const { return float(client_->width() * 15); }
float StripPane::clientHeightTwips() const { return float(client_->height() * 15); }

void StripPane::fillRect(float x1, float y1, float x2, float y2, Colour colour)
{
    // Twips to device pixels; each edge rounds to the nearest row so that
    // neighbouring bands meet without a gap.
    const qreal scale = ratio_ / 15.0;
    const auto edge = [scale](float v) { return int(std::lround(v * scale)); };
    const QRect band = QRect(QPoint(edge(std::min(x1, x2)), edge(std::min(y1, y2))),
                             QPoint(edge(std::max(x1, x2)) - 1, edge(std::max(y1, y2)) - 1))
                           .intersected(image_.rect());
    if (band.isEmpty() || !painter_)
        return;
    painter_->fillRect(band, QColor(colour.red, colour.green, colour.blue));
}

void StripPane::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(event->rect(), palette().window());
    else
        p.drawImage(QPoint(0, 0), image_);
}

}  // namespace grinmark
