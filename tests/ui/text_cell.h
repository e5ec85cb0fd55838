// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as the drawing area should show it, rendered straight with QPainter
// in the expected font at the expected place, to compare pixel by pixel.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

// The text's cell: its top-left corner at (x, y) pixels of `area`, the font
// "Courier New" at 12 points, black on opaque white, drawn in device pixels
// at the area's scale factor. Returns the cell's rectangle in `image` (device
// pixels) and the rendered pixels in `expected`.
inline QRect expectedTextCell(const QWidget& area, int x, int y, const QString& text, QImage& expected)
{
    const double scale = area.devicePixelRatioF();
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(area.logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(area.logicalDpiY() / 0.0254)));
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(12 * scale);
    const QFontMetrics metrics(font, &image);
    const QRect cell(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)),
                     metrics.horizontalAdvance(text), metrics.height());
    expected = QImage(cell.size(), QImage::Format_RGB32);
    expected.setDotsPerMeterX(image.dotsPerMeterX());
    expected.setDotsPerMeterY(image.dotsPerMeterY());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, metrics.ascent()), text);
    return cell;
}

// How many pixels of the cell differ from the expected rendering.
inline int textCellDifference(const QImage& view, const QWidget& area, int x, int y, const QString& text)
{
    QImage expected;
    const QRect cell = expectedTextCell(area, x, y, text, expected);
    if (!view.rect().contains(cell))
        return cell.width() * cell.height();
    int differing = 0;
    for (int dy = 0; dy < cell.height(); ++dy)
        for (int dx = 0; dx < cell.width(); ++dx)
            differing += view.pixel(cell.x() + dx, cell.y() + dy) != expected.pixel(dx, dy);
    return differing;
}
