// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdlib>

namespace cordic::ui {

Canvas::Canvas(QPainter& painter, double scale, const QFont& font, const QColor& textColor,
               const QColor& brushColor)
    : painter_(painter), scale_(scale), font_(font), text_(textColor), brush_(brushColor)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

int Canvas::device(int pixel) const
{
    // Rounded down: a pixel covers the device pixels from here up to the next
    // pixel's start. Exact at scale 1.
    return static_cast<int>(std::floor(pixel * scale_));
}

void Canvas::setFontSize(int points) { font_.setPointSize(points); }

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    if (right > left && bottom > top)
        painter_.fillRect(QRect(QPoint(device(left), device(top)), QPoint(device(right) - 1, device(bottom) - 1)),
                          brush_);
}

void Canvas::ellipse(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;  // nothing inside the rectangle to draw
    // An aliased 1-pixel outline of QRect(l, t, w, h) covers l..l+w.
    painter_.setPen(QPen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.setBrush(brush_);
    const int l = device(left), t = device(top);
    painter_.drawEllipse(QRect(l, t, device(right) - l - 1, device(bottom) - t - 1));
}

QPolygon linePixels(QPoint from, QPoint to)
{
    // Bresenham, stepping from `from` towards `to`, without `to` itself.
    QPolygon pixels;
    const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
    const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        pixels << p;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return pixels;
}

void Canvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    const QPolygon pixels =
        linePixels(QPoint(device(position_.x()), device(position_.y())), QPoint(device(x), device(y)));
    if (!pixels.isEmpty()) {
        painter_.setPen(QPen(pen_, 1));
        painter_.drawPoints(pixels);
    }
    position_ = to;
}

void Canvas::textOut(int x, int y, const QString& text)
{
    QFont font = font_;
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale_)));
    else
        font.setPointSizeF(font.pointSizeF() * scale_);
    painter_.setFont(font);
    painter_.setPen(text_);
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(brush_);
    // drawText takes the baseline; the cell's top is one ascent above it.
    painter_.drawText(QPoint(device(x), device(y) + QFontMetrics(font, painter_.device()).ascent()), text);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

} // namespace cordic::ui
