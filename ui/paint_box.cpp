/*
 * Turns Qt's paint and mouse events into calls of the owner's handlers; an event whose handler is
 * unset does nothing. Mouse handlers run inside errorBox_.runEvent with the position in whole
 * pixels. Painting catches a failure itself and leaves its display to the event loop.
 */
#include "paint_box.h"

#include "canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <utility>

namespace cordic::ui {
namespace {

QPoint pixelOf(const QMouseEvent* event)
{
    // Floor, not a bare cast, which rounds towards zero: -0.4 becomes -1, still outside, where a
    // cast would give 0, the first pixel inside.
    const QPointF p = event->position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

} // namespace

PaintBox::PaintBox(ErrorBox errorBox, QWidget* parent) : QWidget(parent), errorBox_(std::move(errorBox))
{
    // Qt no longer fills the background before a paint, so the painting itself must cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves without a held button are delivered too; the handler decides.
    setMouseTracking(true);
}

void PaintBox::Repaint() { repaint(); }

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    // Carries the text out of the catch block, as the exception ends there. The timer's lambda
    // copies it, and with this box as context the call is dropped if the box is destroyed first.
    std::string failure;
    {
        // The inner block ends the canvas and then the painter before the failure is looked at.
        QPainter painter(this);
        Canvas canvas(painter, font(), palette().color(QPalette::WindowText), Qt::white);
        try {
            OnPaint(canvas);
        } catch (const std::exception& e) {
            failure = e.what();
        }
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
