// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

#include "pixel_art.h"

namespace draw_images {

// The icons of the three other programs, opaque, designed at 32 x 32 and
// drawn at any size from that design.
// "Клавиарус": a keyboard key with a Cyrillic letter on it.
QImage drawProgram1(int size)
{
    const double k = size / 32.0;
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (k != 1)
        p.scale(k, k);
    QLinearGradient bg(0, 0, 0, 32);
    bg.setColorAt(0, QColor(206, 222, 240));
    bg.setColorAt(1, QColor(150, 178, 214));
    p.fillRect(QRectF(0, 0, 32, 32), bg);
    // The key's skirt, then its top face, lit from the upper left.
    p.setPen(QPen(QColor(40, 44, 56), 1));
    p.setBrush(QColor(128, 132, 146));
    p.drawRoundedRect(QRectF(2.5, 3.5, 27, 26), 4, 4);
    QLinearGradient face(0, 4, 0, 24);
    face.setColorAt(0, QColor(252, 252, 250));
    face.setColorAt(1, QColor(214, 216, 222));
    p.setPen(QPen(QColor(112, 116, 130), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(5.5, 4.5, 21, 19), 3, 3);
    p.end();
    paintArt(img, k, 12, 9,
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
QImage drawProgram2(int size)
{
    const double k = size / 32.0;
    QImage img(size, size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (k != 1)
        p.scale(k, k);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor(4, 8, 40));
    sky.setColorAt(1, QColor(22, 44, 110));
    p.fillRect(QRectF(0, 0, 32, 32), sky);
    QPainterPath moon;
    moon.addEllipse(QPointF(21, 11), 8, 8);
    QPainterPath bite;
    bite.addEllipse(QPointF(24.5, 8.5), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 238, 160));
    p.drawPath(moon.subtracted(bite));
    p.end();
    const struct {
        int x, y, level;
    } stars[] = {{4, 4, 255},   {9, 10, 170},  {3, 17, 200},  {12, 21, 150}, {7, 27, 230},
                 {17, 26, 190}, {26, 22, 160}, {22, 29, 120}, {15, 4, 140},  {28, 27, 210},
                 {13, 14, 110}, {1, 10, 120},  {29, 3, 110},  {16, 17, 130}};
    for (const auto& s : stars) {
        paintArt(img, k, s.x, s.y, {"*"},
                 {{'*', qRgb(s.level, s.level, std::min(255, s.level + 30))}});
    }
    // Two bright stars with rays.
    for (const QPoint c : {QPoint(7, 13), QPoint(24, 25)}) {
        paintArt(img, k, c.x() - 2, c.y() - 2, {"..+..", ".+*+.", "+***+", ".+*+.", "..+.."},
                 {{'*', qRgb(255, 255, 255)}, {'+', qRgb(150, 170, 230)}});
    }
    return img;
}

// "Грифелек": a yellow sticky note with a pencil lying across it.
QImage drawProgram3(int size)
{
    const double k = size / 32.0;
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(qRgb(236, 240, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (k != 1)
        p.scale(k, k);
    // Shadow, then the note with its lower right corner turned up.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 202, 212));
    p.drawRect(QRectF(4, 4, 25, 25));
    QPolygonF note;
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
    for (int y : {8, 12, 16})
        p.drawLine(QPointF(5, y + 0.5), QPointF(y == 16 ? 15 : 23, y + 0.5));
    // The pencil, from the upper right down to its point at the lower left.
    p.translate(10, 23);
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
    p.drawRect(QRectF(6.5, -2.6, 14, 1.6));
    p.setBrush(QColor(176, 180, 188));
    p.drawRect(QRectF(20.5, -2.6, 2.5, 5.2));
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(23, -2.6, 3.5, 5.2), 1.2, 1.2);
    p.end();
    return img;
}

}  // namespace draw_images
