// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeigerbild.h"
#include "palette.h"

#include "cordic/zahlentext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

// The margin around the origin and the vectors' tips, a part of the longest
// vector.
constexpr double kTipMargin = 0.12;

using namespace farben;

} // namespace

Zeigerbild::Zeigerbild(QWidget* parent) : Ansicht(parent)
{
    setMinimumSize(120, 100);
    // Qt no longer clears the background for this widget, so paintEvent has to cover the whole
    // area itself, even when there is nothing to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Both modes' steps as the view keeps them: the start vector (x0, y0), then
// each step's X and Y, direction and angle in degrees.
template <class Schritte>
void uebernehmen(std::vector<QPointF>& vektoren, std::vector<int>& richtungen, std::vector<double>& winkel, double x0,
                 double y0, const Schritte& schritte)
{
    // The list restarts with the start vector, so vektoren ends up one entry longer than the other
    // two: step k has its vector at index k but its direction and angle at k - 1.
    vektoren.assign(1, QPointF(x0, y0));
    richtungen.clear();
    winkel.clear();
    for (const auto& s : schritte) {
        vektoren.emplace_back(s.x, s.y);
        richtungen.push_back(s.d);
        winkel.push_back(s.agrad);
    }
}

} // namespace

void Zeigerbild::setVerlauf(const CordicVerlauf& verlauf)
{
    // vector() uses n_ as its highest index, so a trace with n > 0 must hold n steps.
    n_ = verlauf.n;
    uebernehmen(vektoren_, richtungen_, schrittwinkel_, verlauf.x0, verlauf.y0, verlauf.schritte);
    korrektur_ = verlauf.korrektur;
    fitBox();
}

void Zeigerbild::setDrehVerlauf(const DrehVerlauf& verlauf)
{
    n_ = verlauf.drehung.n;
    // A rotation starts on the x axis, hence the y of 0.
    uebernehmen(vektoren_, richtungen_, schrittwinkel_, verlauf.drehung.x0, 0.0, verlauf.schritte);
    korrektur_ = verlauf.korrekturGrad;
    fitBox();
}

// The box of the origin and every tip, with a margin: it sets the scale.
void Zeigerbild::fitBox()
{
    largest_ = 0;
    // The bounds start at 0 so that the origin is inside even when all tips lie to one side. For
    // tips (1, 0) and (1, 1) the longest vector is 1.414 and the margin 0.17, so the box runs from
    // -0.17 to 1.17 on both axes.
    double left = 0, right = 0, bottom = 0, top = 0;
    if (n_ > 0)
        for (int k = 0; k <= n_; ++k) {
            const QPointF v = vector(k);
            largest_ = std::max(largest_, std::hypot(v.x(), v.y()));
            left = std::min(left, v.x());
            right = std::max(right, v.x());
            bottom = std::min(bottom, v.y());
            top = std::max(top, v.y());
        }
    const double margin = kTipMargin * largest_;
    // During a drag new traces can arrive for each point announced. Refitting then would change
    // the scale under the pointer, and the same pixel would mean another point. Without a usable
    // box it is set even so.
    if (!dragging_ || !box_.isValid())
        box_ = QRectF(QPointF(left - margin, bottom - margin), QPointF(right + margin, top + margin));
    // A shorter trace can leave the chosen step past its end: going from n = 16 to n = 8, step 12
    // becomes 9, which is "Ende".
    schritt_ = std::clamp(schritt_, 0, n_ + 1);
    update();
}

void Zeigerbild::setSchritt(int schritt, double phase)
{
    if (schritt == schritt_ && phase == phase_)
        return;
    schritt_ = schritt;
    phase_ = std::clamp(phase, 0.0, 1.0);
    update();
}

QPointF Zeigerbild::vector(int k) const
{
    // An index outside 0..n_ gives the nearest vector. at() throws while no trace is set, so
    // callers check n_ first.
    return vektoren_.at(static_cast<size_t>(std::clamp(k, 0, n_)));
}

QString Zeigerbild::caption() const { return tr("Zeiger mit dem Längenzuwachs"); }

QString Zeigerbild::endNote(const QString& turn) const
{
    return tr("Ende: die Korrektur durch den Rest dreht um %1°").arg(turn);
}

Zeigerbild::Bands Zeigerbild::bands() const
{
    // Measuring wrapped text is repeated only when the widget's size differs from the one last
    // measured. The 12 units taken off the width match the 6 left free on each side in paintEvent;
    // both must change together.
    if (bandsFor_ != size()) {
        const QFontMetrics metrics(font());
        const QSizeF design = designGroesse();
        const QRect wide(0, 0, std::max(1, int(design.width()) - 12), 10 * int(design.height()));
        const int flags = Qt::AlignLeft | Qt::TextWordWrap;
        bands_.top = 4 + metrics.boundingRect(wide, flags, caption()).height() + 4;
        bands_.bottom = 2 + metrics.boundingRect(wide, flags, endNote(QStringLiteral("-0.0000000000"))).height() + 4;
        bandsFor_ = size();
    }
    return bands_;
}

void Zeigerbild::changeEvent(QEvent* event)
{
    // A default QSize is invalid and equals no real widget size, so the next bands() call measures
    // again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        bandsFor_ = QSize();
    QWidget::changeEvent(event);
}

// Design units a unit of the plane.
double Zeigerbild::scale() const
{
    const Bands b = bands();
    const QSizeF design = designGroesse();
    // One factor serves both axes, so circles stay round, and the tighter side decides: 292 by 364
    // free units and a box of 2 by 2 give min(146, 182) = 146. The lower limit keeps the factor
    // positive when the bands leave no room, since imPunkt divides by it.
    return std::max(1e-9, std::min((design.width() - 8) / box_.width(),
                                   (design.height() - b.top - b.bottom - 8) / box_.height()));
}

QPointF Zeigerbild::toDesign(QPointF v) const
{
    // The box centred, y upwards, between the caption and the note.
    const double s = scale();
    const Bands b = bands();
    const QSizeF design = designGroesse();
    return {design.width() / 2.0 + (v.x() - box_.center().x()) * s,
            (b.top + design.height() - b.bottom) / 2.0 - (v.y() - box_.center().y()) * s};
}

QPointF Zeigerbild::imPunkt(QPointF pixel) const
{
    // The exact inverse of toDesign, after the step from pixels to design units. A change to the
    // centring in one must be made in the other, or a drag reports a point away from the pointer.
    const QPointF at = inDesign(pixel);
    const double s = scale();
    const Bands b = bands();
    const QSizeF design = designGroesse();
    return {box_.center().x() + (at.x() - design.width() / 2.0) / s,
            box_.center().y() - (at.y() - (b.top + design.height() - b.bottom) / 2.0) / s};
}

void Zeigerbild::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || n_ == 0 || !box_.isValid())
        return;
    // Set before the signal, because a directly connected slot may hand in a new trace at once,
    // and fitBox must already see the drag.
    dragging_ = true;
    const QPointF at = imPunkt(event->position());
    emit punktGezogen(at.x(), at.y());
}

void Zeigerbild::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPointF at = imPunkt(event->position());
    emit punktGezogen(at.x(), at.y());
}

void Zeigerbild::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    // Cleared first, otherwise fitBox would keep the old box.
    dragging_ = false;
    fitBox();  // the box fits the vectors again
}

// The chosen step's vector; while a step turns in, the turn and the growth
// so far from the vector before: its angle and length in proportion.
QPointF Zeigerbild::drawnVector() const
{
    const int k = std::min(schritt_, n_);
    if (k == 0 || phase_ >= 1 || schritt_ > n_)
        return vector(k);
    const QPointF a = vector(k - 1), b = vector(k);
    // Angle and length are blended separately, so the tip swings round the origin instead of
    // cutting straight across. Halfway from (1, 0) to (1, 1) it is at 22.5° with length 1.207. The
    // angles are not wrapped: the turn takes the short way as long as the two vectors do not lie
    // on either side of the negative x axis.
    const double from = std::atan2(a.y(), a.x()), to = std::atan2(b.y(), b.x());
    const double la = std::hypot(a.x(), a.y()), lb = std::hypot(b.x(), b.y());
    const double angle = from + phase_ * (to - from), length = la + phase_ * (lb - la);
    return {length * std::cos(angle), length * std::sin(angle)};
}

QPointF Zeigerbild::tip() const
{
    return n_ > 0 ? inPixeln(toDesign(drawnVector())) : QPointF();
}

void Zeigerbild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kHintergrund);
    vorbereiten(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kText);
    const Bands b = bands();
    const QSizeF design = designGroesse();
    const double width = design.width(), height = design.height();
    painter.drawText(QRectF(6, 4, width - 12, b.top - 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     caption());
    // The negated comparison also catches NaN. A positive largest_ gives the fitted box a margin,
    // so scale() has no zero width or height to divide by.
    if (n_ == 0 || !(largest_ > 0) || !std::isfinite(largest_) || !std::isfinite(box_.width()))
        return;
    const double s = scale();
    // The result is in design units, the ones used for all drawing below; tip() is what converts
    // to widget pixels.
    const auto toPixels = [this](QPointF v) { return toDesign(v); };
    const QPointF origin = toPixels({0, 0});
    // The plane between the caption and the note.
    painter.save();
    // While a drag holds the box still, vectors can reach beyond it; the clip keeps them off the
    // caption and the note.
    painter.setClipRect(QRectF(0, b.top, width, height - b.top - b.bottom));
    painter.setPen(QPen(kAchse, 1));
    painter.drawLine(toPixels({box_.left(), 0}), toPixels({box_.right(), 0}));
    painter.drawLine(toPixels({0, box_.top()}), toPixels({0, box_.bottom()}));
    // The start vector's length: every step lengthens the vector beyond it.
    const QPointF v0 = vector(0);
    const double r0 = std::hypot(v0.x(), v0.y()) * s;
    // Solid: a dotted arc is many short strokes to antialias.
    painter.setPen(QPen(kStartkreis, 1));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this is the
    // right half circle, from -90° to 90°.
    painter.drawArc(QRectF(origin.x() - r0, origin.y() - r0, 2 * r0, 2 * r0), -90 * 16, 180 * 16);

    const int last = std::min(schritt_, n_);
    // The way the tip went so far.
    painter.setPen(QPen(kSpur, 1));
    // Stops before the current vector, which may be only partly turned and comes from drawnVector
    // below.
    for (int k = 0; k < last; ++k)
        painter.drawLine(origin, toPixels(vector(k)));
    QPolygonF way;
    for (int k = 0; k < last; ++k)
        way << toPixels(vector(k));
    way << toPixels(drawnVector());
    painter.setPen(QPen(kSpur, 1.5));
    painter.drawPolyline(way);

    const QPointF tipNow = toPixels(drawnVector());
    if (schritt_ >= 1 && schritt_ <= n_) {
        // The vector before the step and the step's turn as an arc.
        const QPointF before = toPixels(vector(schritt_ - 1));
        painter.setPen(QPen(kStartvektor, 1.5));
        painter.drawLine(origin, before);
        // Below half of the shorter vector, so the arc touches both lines.
        const double r = std::min(QLineF(origin, before).length(), QLineF(origin, tipNow).length()) * 0.45;
        const double from = QLineF(origin, before).angle();
        // QLineF angles lie between 0 and 360, so a turn across the x axis needs wrapping: from
        // 350° to 10° is -340, which becomes +20.
        double span = QLineF(origin, tipNow).angle() - from;
        if (span > 180)
            span -= 360;
        if (span < -180)
            span += 360;
        painter.setPen(QPen(kSchrittwinkel, 2));
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), qRound(from * 16), qRound(span * 16));
    }
    painter.setPen(QPen(kGewaehlt, 3));
    painter.drawLine(origin, tipNow);
    painter.setBrush(kGewaehlt);
    painter.drawEllipse(tipNow, 3.5, 3.5);
    // Also lifts the clip, without which the note below the plane would not appear.
    painter.restore();

    painter.setPen(kText);
    QString note;
    if (schritt_ == 0)
        note = tr("Startvektor (X0, Y0)");
    else if (schritt_ > n_)
        note = endNote(QString::fromStdString(LesbarText(korrektur_, 10)));
    else {
        // Step k's direction and angle are at k - 1. The sign shown comes from the direction
        // alone.
        const size_t i = static_cast<size_t>(schritt_ - 1);
        note = tr("Schritt %1 dreht um %2%3°")
                   .arg(schritt_)
                   .arg(richtungen_[i] > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                        QString::fromStdString(FestkommaText(schrittwinkel_[i], 0, 6)));
    }
    painter.drawText(QRectF(6, height - b.bottom, width - 12, b.bottom - 2),
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, note);
}

} // namespace cordic::ui
