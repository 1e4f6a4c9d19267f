// SPDX-License-Identifier: MIT
// The strip `Pic` at the main window's left edge: keeps what was painted on
// it as an image and repaints only from that image.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/main/gradient_strip.h"

namespace grinmark {

class StripPane final : public QWidget, public StripSurface {
    Q_OBJECT
public:
    explicit StripPane(QWidget* client, QWidget* parent);

    // Runs the gradient over the whole strip again.
    void repaintGradient();
    int gradientPaintings() const { return paintings_; }
    const QImage& image() const { return image_; }

    float clientWidthTwips() const override;
    float clientHeightTwips() const override;
    void fillRect(float x1, float y1, float x2, float y2, Colour colour) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* client_;
    QImage image_;
    qreal ratio_ = 1.0;
    QPainter* painter_ = nullptr;  // open while the gradient runs
    int paintings_ = 0;
};

}  // namespace grinmark
