// SPDX-License-Identifier: GPL-3.0-or-later
#include "faecherbild.h"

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
const QColor kAxis(150, 150, 150);
const QColor kStart(120, 120, 120);
const QColor kVector(0, 0, 255);
const QColor kArc(0, 140, 0);
const QColor kChosen(230, 120, 0);
const QColor kQuarterTurns(150, 0, 170);

} // namespace

Faecherbild::Faecherbild(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(200, 240);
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
    update();
}

void Faecherbild::setChosen(int k)
{
    if (k == chosen_)
        return;
    chosen_ = k;
    update();
}

double Faecherbild::scale() const
{
    return std::min((width() - 8) / (kRight - left()), (height() - 8) / (2 * kHalfHeight));
}

QPointF Faecherbild::toPixels(double x, double y) const
{
    const double s = scale();
    const double margin = (width() - s * (kRight - left())) / 2;
    return {margin + (x - left()) * s, height() / 2.0 - y * s};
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
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = toPixels(0, 0);
    const double s = scale();
    painter.setPen(QPen(kAxis, 1));
    painter.drawLine(toPixels(left(), 0), toPixels(kRight, 0));
    painter.drawLine(toPixels(0, -kHalfHeight), toPixels(0, kHalfHeight));
    painter.setPen(QPen(kCircle, 1));
    const QRectF circle(origin.x() - s, origin.y() - s, 2 * s, 2 * s);
    if (quadrant_)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, -90 * 16, 180 * 16);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(6, 4, width() - 12, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     tr("Zeiger nach jedem Schritt, ohne den Längenzuwachs"));
    return pixmap;
}

void Faecherbild::changeEvent(QEvent* event)
{
    // The caption is part of the background picture.
    if (event->type() == QEvent::LanguageChange) {
        background_ = QPixmap();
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
        painter.setPen(QPen(k == chosen_ ? kChosen : kArc, k == chosen_ ? 2.5 : 1));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16),
                        qRound(span * 16));
    }

    painter.setPen(QPen(kStart, 1, Qt::DashLine));
    painter.drawLine(origin, tip(0));
    painter.setPen(QPen(kVector, 1));
    for (int k = 1; k <= n; ++k)
        if (k != chosen_)
            painter.drawLine(origin, tip(k));
    if (chosen_ >= 0) {
        painter.setPen(QPen(kChosen, 3));
        painter.drawLine(origin, tip(chosen_));
        painter.setBrush(kChosen);
        painter.drawEllipse(tip(chosen_), 3.5, 3.5);
    }
}

void Faecherbild::mouseMoveEvent(QMouseEvent* event)
{
    // The vector nearest the pointer, within a few pixels of its outer three
    // quarters (near the centre they all meet); later steps win ties, as they
    // are drawn on top.
    const QPointF at = event->position();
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
    if (nearest > 0)
        emit hovered(nearest);
}

} // namespace cordic::ui
