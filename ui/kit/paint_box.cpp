// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_box.h"

#include "canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace cordic::ui {
namespace {

QPoint pixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

} // namespace

PaintBox::PaintBox(ErrorBox errorBox, QWidget* parent) : QWidget(parent), errorBox_(std::move(errorBox))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves without a held button are delivered too; the handler decides.
    setMouseTracking(true);
}

void PaintBox::Repaint() { repaint(); }

void PaintBox::PaintTo(QPainter& painter)
{
    if (!OnPaint)
        return;
    painter.fillRect(rect(), Qt::white);
    Canvas canvas(painter, 1, font(), palette().color(QPalette::WindowText), Qt::white);
    OnPaint(canvas);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    std::string failure;
    const auto paintOn = [&](QPainter& painter, double scale) {
        Canvas canvas(painter, scale, font(), palette().color(QPalette::WindowText), Qt::white);
        try {
            OnPaint(canvas);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    const double scale = devicePixelRatioF();
    if (scale == 1) {
        QPainter painter(this);
        paintOn(painter, 1);
    } else {
        // Drawn in device pixels into an image of the area's device size,
        // then put on the screen one to one: Qt would otherwise widen every
        // pixel to `scale` device pixels, unevenly.
        // (At least one pixel: the handler runs for an empty area too.)
        QImage image(std::max(1, static_cast<int>(std::ceil(width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(height() * scale))), QImage::Format_RGB32);
        // Points become as many device pixels as they would on the screen.
        image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintOn(painter, scale);
        }
        image.setDevicePixelRatio(scale);
        QPainter(this).drawImage(QPointF(0, 0), image);
    }
    // A box opened inside a paint would paint again underneath itself: show
    // it once this paint is over.
    if (!failure.empty())
        QTimer::singleShot(0, this, [this, failure] { errorBox_.show(this, failure); });
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    if (OnMouseDown)
        errorBox_.runEvent(this, [&] { OnMouseDown(event->button(), p.x(), p.y()); });
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    if (OnMouseMove)
        errorBox_.runEvent(this, [&] { OnMouseMove(p.x(), p.y()); });
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = pixelOf(event);
    if (OnMouseUp)
        errorBox_.runEvent(this, [&] { OnMouseUp(event->button(), p.x(), p.y()); });
}

} // namespace cordic::ui
