// SPDX-License-Identifier: GPL-3.0-or-later
#include "faecherbild.h"
#include "step_colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

// The drawn region of the plane: the right half of the unit circle, where
// every vector lies once the quadrant is taken off, with a margin; left of
// it the rest of the circle when the point lies there.
constexpr double kRight = 1.12, kHalfHeight = 1.12;

const QColor kCircle(200, 0, 0);
const QColor kStart(120, 120, 120);
const QColor kVector(0, 0, 255);
const QColor kQuarterTurns(150, 0, 170);

using namespace step_colours;

} // namespace

Faecherbild::Faecherbild(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(160, 160);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Faecherbild::setFan(std::vector<Einheitspunkt> points, Einheitspunkt point, int quadrant)
{
    points_ = std::move(points);
    point_ = point;
    if ((quadrant != 0) != (quadrant_ != 0))
        background_ = QPixmap();  // the region changes
    quadrant_ = quadrant;
    if (chosen_ >= static_cast<int>(points_.size()))
        chosen_ = -1;
    if (hovered_ >= static_cast<int>(points_.size()))
        hovered_ = 0;
    update();
}

void Faecherbild::setChosen(int k)
{
    if (k == chosen_)
        return;
    chosen_ = k;
    update();
}

void Faecherbild::setZoom(double zoom)
{
    zoom_ = zoom;
    background_ = QPixmap();
    update();
}

QString Faecherbild::caption() const { return tr("Zeiger nach jedem Schritt, ohne den Längenzuwachs"); }

QRect Faecherbild::captionBox() const
{
    // Measured once a size: every point's place depends on it.
    if (captionFor_ != size()) {
        captionBox_ = QFontMetrics(font()).boundingRect(QRect(6, 4, std::max(1, width() - 12), height()),
                                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
        captionFor_ = size();
    }
    return captionBox_;
}

// The plane lies below the caption, which wraps where the view is narrow:
// it neither crosses the axis nor lies on the arc, and a saved picture
// shows it whole.
double Faecherbild::scale() const
{
    const int top = captionBox().bottom() + 4;
    return std::max(1.0, std::min((width() - 8) / (kRight - left()), (height() - top - 4) / (2 * kHalfHeight)));
}

QPointF Faecherbild::toPixels(double x, double y) const
{
    const double s = scale();
    const double margin = (width() - s * (kRight - left())) / 2;
    const int top = captionBox().bottom() + 4;
    return {margin + (x - left()) * s, (top + height()) / 2.0 - y * s};
}

QPointF Faecherbild::tip(int k) const
{
    const Einheitspunkt& p = points_.at(static_cast<size_t>(k));
    return toPixels(p.x, p.y);
}

QPixmap Faecherbild::backgroundPicture() const
{
    QPixmap pixmap(size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    drawBackground(painter);
    return pixmap;
}

void Faecherbild::drawBackground(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = toPixels(0, 0);
    const double s = scale();
    painter.setPen(QPen(kAxis, zoom_));
    painter.drawLine(toPixels(left(), 0), toPixels(kRight, 0));
    painter.drawLine(toPixels(0, -kHalfHeight), toPixels(0, kHalfHeight));
    painter.setPen(QPen(kCircle, zoom_));
    const QRectF circle(origin.x() - s, origin.y() - s, 2 * s, 2 * s);
    if (quadrant_)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, -90 * 16, 180 * 16);
    painter.setPen(Qt::black);
    painter.setFont(font());  // a picture's painter starts with the program's font, not the view's
    painter.drawText(captionBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
}

void Faecherbild::zeichnen(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    drawBackground(painter);
    drawFan(painter);
}

void Faecherbild::changeEvent(QEvent* event)
{
    // The caption is part of the background picture, and its height places
    // the plane.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        background_ = QPixmap();
        captionFor_ = QSize();
        update();
    }
    QWidget::changeEvent(event);
}

void Faecherbild::paintEvent(QPaintEvent*)
{
    if (background_.deviceIndependentSize() != QSizeF(size()) || background_.devicePixelRatio() != devicePixelRatioF())
        background_ = backgroundPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    drawFan(painter);
}

void Faecherbild::drawFan(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = toPixels(0, 0);
    const double s = scale();
    if (points_.empty())
        return;

    // The point and the quarter turns that took it to the start vector.
    const bool startChosen = chosen_ == 0;
    const QPointF point = toPixels(point_.x, point_.y);
    if (quadrant_) {
        const double r = s * 0.3;
        const double from = QLineF(origin, point).angle();
        painter.setPen(QPen(kQuarterTurns, startChosen ? 2.5 : 1));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16),
                        -quadrant_ * 90 * 16);
        painter.setPen(QPen(kQuarterTurns, startChosen ? 2 : 1, Qt::DashLine));
        painter.drawLine(origin, point);
        painter.setPen(kQuarterTurns);
        painter.drawText(origin + QPointF(-r - 4, -r - 4), QStringLiteral("−%1·90°").arg(quadrant_));
    }
    painter.setPen(QPen(kQuarterTurns, 1));
    painter.setBrush(kQuarterTurns);
    painter.drawEllipse(point, 3, 3);
    painter.setBrush(Qt::NoBrush);

    // Each step's angle as an arc from the vector before to the vector after
    // it, the later steps nearer the centre so that the arcs do not overlap.
    const int n = static_cast<int>(points_.size()) - 1;
    const auto angleOf = [&](int k) { return QLineF(origin, tip(k)).angle(); };
    for (int k = 1; k <= n; ++k) {
        const double r = s * (0.92 - 0.6 * (k - 1) / std::max(1, n - 1));
        const double from = angleOf(k - 1);
        double span = angleOf(k) - from;
        if (span > 180)
            span -= 360;
        if (span < -180)
            span += 360;
        painter.setPen(QPen(k == chosen_ ? kChosen : kArc, (k == chosen_ ? 2.5 : 1) * zoom_));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16),
                        qRound(span * 16));
    }

    painter.setPen(QPen(kStart, zoom_, Qt::DashLine));
    painter.drawLine(origin, tip(0));
    painter.setPen(QPen(kVector, zoom_));
    for (int k = 1; k <= n; ++k)
        if (k != chosen_ && k != hovered_)
            painter.drawLine(origin, tip(k));
    if (hovered_ > 0 && hovered_ <= n && hovered_ != chosen_) {
        painter.setPen(QPen(kChosen.lighter(130), 2 * zoom_));
        painter.drawLine(origin, tip(hovered_));
    }
    if (chosen_ >= 0) {
        painter.setPen(QPen(kChosen, 3 * zoom_));
        painter.drawLine(origin, tip(chosen_));
        painter.setBrush(kChosen);
        painter.drawEllipse(tip(chosen_), 3.5 * zoom_, 3.5 * zoom_);
    }
}

int Faecherbild::vectorAt(QPointF at) const
{
    // The vector nearest the pointer, within a few pixels of its outer three
    // quarters (near the centre they all meet); later steps win ties, as they
    // are drawn on top.
    const QPointF origin = toPixels(0, 0);
    int nearest = 0;
    double best = 6;
    for (int k = 1; k < static_cast<int>(points_.size()); ++k) {
        const QPointF v = tip(k) - origin;
        const double t = QPointF::dotProduct(at - origin, v) / QPointF::dotProduct(v, v);
        if (t < 0.25 || t > 1.05)
            continue;
        const double d = QLineF(at, origin + t * v).length();
        if (d <= best) {
            best = d;
            nearest = k;
        }
    }
    return nearest;
}

void Faecherbild::mouseMoveEvent(QMouseEvent* event)
{
    const int k = vectorAt(event->position());
    if (k == hovered_)
        return;
    hovered_ = k;
    update();
    emit hovered(k);
}

void Faecherbild::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int k = vectorAt(event->position()); k > 0)
        emit clicked(k);
}

void Faecherbild::leaveEvent(QEvent*)
{
    if (hovered_ == 0)
        return;
    hovered_ = 0;
    update();
    emit hovered(0);
}

} // namespace cordic::ui
