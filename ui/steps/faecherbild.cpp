// SPDX-License-Identifier: GPL-3.0-or-later
#include "faecherbild.h"
#include "palette.h"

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
// How far the pointer moves, in design units, before a press on a vector
// becomes a drag of the point.
constexpr double kDragStart = 4;

using namespace farben;

} // namespace

Faecherbild::Faecherbild(QWidget* parent) : Ansicht(parent)
{
    setMouseTracking(true);
    setMinimumSize(150, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Faecherbild::setDrehFan(std::vector<Einheitspunkt> points, Einheitspunkt ziel, int quadrant)
{
    setFan(std::move(points), ziel, quadrant);
    drehung_ = true;
}

void Faecherbild::setFan(std::vector<Einheitspunkt> points, Einheitspunkt point, int quadrant)
{
    drehung_ = false;
    points_ = std::move(points);
    point_ = point;
    if ((quadrant != 0) != (quadrant_ != 0) && !dragging_)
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

void Faecherbild::zoomGeaendert()
{
    background_ = QPixmap();
    captionFor_ = QSize();
}

QString Faecherbild::caption() const { return tr("Zeiger nach jedem Schritt, ohne den Längenzuwachs"); }

QRect Faecherbild::captionBox() const
{
    // Measured once a size: every point's place depends on it.
    if (captionFor_ != size()) {
        const QSizeF design = designGroesse();
        captionBox_ = QFontMetrics(font()).boundingRect(QRect(6, 4, std::max(1, int(design.width()) - 12), int(design.height())),
                                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
        captionFor_ = size();
    }
    return captionBox_;
}

// The plane lies below the caption, which wraps where the view is narrow:
// it neither crosses the axis nor lies on the arc, and a saved picture
// shows it whole.
// Design units a unit of the plane.
double Faecherbild::scale() const
{
    const QSizeF design = designGroesse();
    const int top = captionBox().bottom() + 4;
    return std::max(1.0,
                    std::min((design.width() - 8) / (kRight - left()), (design.height() - top - 4) / (2 * kHalfHeight)));
}

QPointF Faecherbild::toDesign(double x, double y) const
{
    const QSizeF design = designGroesse();
    const double s = scale();
    const double margin = (design.width() - s * (kRight - left())) / 2;
    const int top = captionBox().bottom() + 4;
    return {margin + (x - left()) * s, (top + design.height()) / 2.0 - y * s};
}

QPointF Faecherbild::imPunkt(QPointF pixel) const
{
    const QPointF at = inDesign(pixel);
    const QSizeF design = designGroesse();
    const double s = scale();
    const double margin = (design.width() - s * (kRight - left())) / 2;
    const int top = captionBox().bottom() + 4;
    return {(at.x() - margin) / s + left(), ((top + design.height()) / 2.0 - at.y()) / s};
}

QPointF Faecherbild::tip(int k) const
{
    const Einheitspunkt& p = points_.at(static_cast<size_t>(k));
    return inPixeln(toDesign(p.x, p.y));
}

QPixmap Faecherbild::backgroundPicture() const
{
    QPixmap pixmap(size() * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    vorbereiten(painter);
    drawBackground(painter);
    return pixmap;
}

void Faecherbild::drawBackground(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = toDesign(0, 0);
    const double s = scale();
    painter.setPen(QPen(kAchse, 1));
    painter.drawLine(toDesign(left(), 0), toDesign(kRight, 0));
    painter.drawLine(toDesign(0, -kHalfHeight), toDesign(0, kHalfHeight));
    painter.setPen(QPen(kKreis, 1));
    const QRectF circle(origin.x() - s, origin.y() - s, 2 * s, 2 * s);
    if (left() <= -kReach)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, -90 * 16, 180 * 16);
    painter.setPen(kText);
    painter.drawText(captionBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption());
}

void Faecherbild::zeichnen(QPainter& painter) const
{
    painter.fillRect(rect(), kHintergrund);
    painter.save();
    vorbereiten(painter);
    drawBackground(painter);
    drawFan(painter);
    painter.restore();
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
    vorbereiten(painter);
    drawFan(painter);
}

void Faecherbild::drawFan(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = toDesign(0, 0);
    const double s = scale();
    if (points_.empty())
        return;
    const auto tipAt = [&](int k) {
        const Einheitspunkt& p = points_.at(static_cast<size_t>(k));
        return toDesign(p.x, p.y);
    };

    // The point and the quarter turns that took it to the start vector; in
    // rotation mode the target direction and the quarter turns from the x
    // axis to the start vector.
    const bool startChosen = chosen_ == 0;
    const QPointF point = toDesign(point_.x, point_.y);
    if (drehung_) {
        if (quadrant_) {
            const double r = s * 0.3;
            painter.setPen(QPen(kVierteldrehung, startChosen ? 2.5 : 1));
            painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 0, quadrant_ * 90 * 16);
            painter.setPen(kVierteldrehung);
            painter.drawText(origin + QPointF(4, -r - 4), QStringLiteral("+%1·90°").arg(quadrant_));
        }
        painter.setPen(QPen(kZiel, 1, Qt::DashLine));
        painter.drawLine(origin, point);
        painter.setPen(QPen(kZiel, 1));
        painter.setBrush(kZiel);
        painter.drawEllipse(point, 3, 3);
        painter.setBrush(Qt::NoBrush);
    } else if (quadrant_) {
        const double r = s * 0.3;
        const double from = QLineF(origin, point).angle();
        painter.setPen(QPen(kVierteldrehung, startChosen ? 2.5 : 1));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16),
                        -quadrant_ * 90 * 16);
        painter.setPen(QPen(kVierteldrehung, startChosen ? 2 : 1, Qt::DashLine));
        painter.drawLine(origin, point);
        painter.setPen(kVierteldrehung);
        painter.drawText(origin + QPointF(-r - 4, -r - 4), QStringLiteral("−%1·90°").arg(quadrant_));
    }
    if (!drehung_) {
        painter.setPen(QPen(kVierteldrehung, 1));
        painter.setBrush(kVierteldrehung);
        painter.drawEllipse(point, 3, 3);
        painter.setBrush(Qt::NoBrush);
    }

    // Each step's angle as an arc from the vector before to the vector after
    // it, the later steps nearer the centre so that the arcs do not overlap.
    const int n = static_cast<int>(points_.size()) - 1;
    const auto angleOf = [&](int k) { return QLineF(origin, tipAt(k)).angle(); };
    for (int k = 1; k <= n; ++k) {
        const double r = s * (0.92 - 0.6 * (k - 1) / std::max(1, n - 1));
        const double from = angleOf(k - 1);
        double span = angleOf(k) - from;
        if (span > 180)
            span -= 360;
        if (span < -180)
            span += 360;
        painter.setPen(QPen(k == chosen_ ? kGewaehlt : kSchrittwinkel, k == chosen_ ? 2.5 : 1));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16),
                        qRound(span * 16));
    }

    painter.setPen(QPen(kStartvektor, 1, Qt::DashLine));
    painter.drawLine(origin, tipAt(0));
    painter.setPen(QPen(kVektor, 1));
    for (int k = 1; k <= n; ++k)
        if (k != chosen_ && k != hovered_)
            painter.drawLine(origin, tipAt(k));
    if (hovered_ > 0 && hovered_ <= n && hovered_ != chosen_) {
        painter.setPen(QPen(kGewaehlt.lighter(130), 2));
        painter.drawLine(origin, tipAt(hovered_));
    }
    if (chosen_ >= 0) {
        painter.setPen(QPen(kGewaehlt, 3));
        painter.drawLine(origin, tipAt(chosen_));
        painter.setBrush(kGewaehlt);
        painter.drawEllipse(tipAt(chosen_), 3.5, 3.5);
    }
}

int Faecherbild::vectorAt(QPointF at) const
{
    // The vector nearest the pointer, within a few design units of its outer
    // three quarters (near the centre they all meet); later steps win ties,
    // as they are drawn on top.
    at = inDesign(at);
    const QPointF origin = toDesign(0, 0);
    int nearest = 0;
    double best = 6;
    for (int k = 1; k < static_cast<int>(points_.size()); ++k) {
        const Einheitspunkt& p = points_[static_cast<size_t>(k)];
        const QPointF v = toDesign(p.x, p.y) - origin;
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
    if (event->buttons() & Qt::LeftButton) {
        // A press on a vector that moves on is a drag of the point after all.
        if (!dragging_ && !pressedAt_.isNull() &&
            QLineF(pressedAt_, inDesign(event->position())).length() >= kDragStart) {
            dragLeft_ = left();
            dragging_ = true;
        }
        if (dragging_) {
            const QPointF at = imPunkt(event->position());
            emit punktGezogen(at.x(), at.y());
            return;
        }
    }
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
    if (const int k = vectorAt(event->position()); k > 0) {
        pressedAt_ = inDesign(event->position());
        emit clicked(k);
        return;
    }
    // Beside the vectors: the point goes where the pointer is, and follows it.
    const QPointF at = imPunkt(event->position());
    dragLeft_ = left();
    dragging_ = true;
    emit punktGezogen(at.x(), at.y());
}

void Faecherbild::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressedAt_ = QPointF();
    if (dragging_) {
        dragging_ = false;
        background_ = QPixmap();  // the region may follow the point's quadrant now
        update();
    }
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
