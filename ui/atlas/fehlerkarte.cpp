// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlerkarte.h"

#include "cordic/fehleratlas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

// Room around the map for the axes, their labels and the legend.
constexpr int kLinks = 54;
// The right margin holds the gap of 18 pixels, the legend bar and its labels, so a change to any
// of these offsets in legendenRechteck or zeichneLegende has to fit in here.
constexpr int kRechts = 118;
constexpr int kOben = 34;
constexpr int kUnten = 46;
constexpr int kLegendenBreite = 16;

// zelleBei inverts this mapping by hand; both must change together or the pointer reports the
// wrong n.
int rowOf(int n) { return kMaxIterations - n; }  // n = 25 at the top

} // namespace

Fehlerkarte::Fehlerkarte(QString titel, QString legendenTitel, Skala skala, Dekaden dekaden,
                         QWidget* parent)
    : QWidget(parent),
      titel_(std::move(titel)),
      legendenTitel_(std::move(legendenTitel)),
      skala_(skala),
      dekaden_(dekaden)
{
    // Without tracking, Qt delivers move events only while a button is held, and hovering would
    // show no cell.
    setMouseTracking(true);
    // Leaves the map at least 240 pixels of width and two pixels of height per n.
    setMinimumSize(kLinks + kRechts + 240, kOben + kUnten + 2 * kIterationCounts);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
}

QColor Fehlerkarte::farbe(double e) const
{
    return skala_ == Skala::Betrag ? viridis(dekadenAnteil(e, dekaden_)) : divergierend(e, dekaden_);
}

// Calls wert once for each pair of n and t and stores the colours, not the numbers. The picture is
// built aside and put in place only when complete, so an exception from wert leaves the old one
// standing.
void Fehlerkarte::setWerte(const std::function<double(int n, int t)>& wert)
{
    QImage image(kAtlasTenths, kIterationCounts, QImage::Format_RGB32);
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        // Format_RGB32 keeps one 32-bit QRgb per pixel, which is what allows writing the scan line
        // as an array.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(rowOf(n)));
        for (int t = 0; t < kAtlasTenths; ++t)
            line[t] = farbe(wert(n, t)).rgb();
    }
    bild_ = image;
    // zeichnen renews the scaled copy only when the width differs, so without this reset the old
    // values would stay visible at an unchanged width.
    verkleinert_ = QImage();
    update();
}

void Fehlerkarte::leeren()
{
    bild_ = QImage();
    verkleinert_ = QImage();
    update();
}

void Fehlerkarte::setTitel(QString titel, QString legendenTitel, QString achsenTitel)
{
    titel_ = std::move(titel);
    legendenTitel_ = std::move(legendenTitel);
    achsenTitel_ = std::move(achsenTitel);
    update();
}

// No repaint is needed, since the texts are read only when a tool tip is requested.
void Fehlerkarte::setTips(QString karte, QString legende)
{
    kartenTip_ = std::move(karte);
    legendenTip_ = std::move(legende);
}

QRect Fehlerkarte::legendenRechteck() const
{
    const QRect karte = kartenRechteck();
    return QRect(karte.right() + 18, karte.top(), kLegendenBreite, karte.height());
}

// The legend is tested by x alone, so its tip covers the whole strip to the widget's right edge at
// any height. The axis margins and the 8 pixels beside the map give an empty text.
QString Fehlerkarte::tipBei(QPointF p) const
{
    // The legend with its labels and title, right of the map.
    if (p.x() > kartenRechteck().right() + 8)
        return legendenTip_;
    if (kartenRechteck().contains(p.toPoint()))
        return kartenTip_;
    return {};
}

bool Fehlerkarte::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = tipBei(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Tool tip requests end here even when there is no text. All other events must reach
        // QWidget::event, which calls the paint, mouse and leave handlers below.
        return true;
    }
    return QWidget::event(event);
}

QRect Fehlerkarte::kartenRechteck() const
{
    // At least one pixel each way, because zelleBei divides by both sides. A widget 500 pixels
    // wide gives a map of 500 - 54 - 118 = 328.
    return QRect(kLinks, kOben, std::max(1, width() - kLinks - kRechts), std::max(1, height() - kOben - kUnten));
}

std::optional<Fehlerkarte::Zelle> Fehlerkarte::zelleBei(QPointF p) const
{
    const QRectF karte = kartenRechteck();
    if (!hatWerte() || !karte.contains(p))
        return std::nullopt;
    // QRectF::contains accepts the right and bottom edges too, where the quotient reaches the full
    // count; the clamp puts such a point in the last cell.
    const int t = std::clamp(static_cast<int>((p.x() - karte.left()) * kAtlasTenths / karte.width()), 0,
                             kAtlasTenths - 1);
    const int row = std::clamp(static_cast<int>((p.y() - karte.top()) * kIterationCounts / karte.height()), 0,
                               kIterationCounts - 1);
    return Zelle{kMaxIterations - row, t};
}

// The reverse of zelleBei: the added 0.5 aims at the middle of the cell, not its corner.
QPointF Fehlerkarte::mitteVon(Zelle zelle) const
{
    const QRectF karte = kartenRechteck();
    return {karte.left() + (zelle.t + 0.5) * karte.width() / kAtlasTenths,
            karte.top() + (rowOf(zelle.n) + 0.5) * karte.height() / kIterationCounts};
}

void Fehlerkarte::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    zeichnen(p, false);
}

void Fehlerkarte::zeichnen(QPainter& p, bool fuerDatei) const
{
    p.fillRect(rect(), Qt::white);
    const QRect karte = kartenRechteck();

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRect(karte.left(), 6, karte.width(), kOben - 10), Qt::AlignLeft | Qt::AlignVCenter, titel_);
    p.setFont(font());

    if (hatWerte() && fuerDatei) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // A file gets the full picture with every tenth of a degree, scaled without smoothing so
        // the cells keep hard edges.
        p.drawImage(karte, bild_);
        p.restore();
    } else if (hatWerte()) {
        // Box-filtered down to the map's width once per width, then each row
        // drawn as a band without smoothing, so rows keep sharp edges.
        if (verkleinert_.width() != karte.width())
            verkleinert_ = bild_.scaled(karte.width(), kIterationCounts, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        // The copy has one pixel row per n at any map height, so a change of height alone needs no
        // new one.
        p.drawImage(karte, verkleinert_);
    } else {
        p.fillRect(karte, QColor(240, 240, 240));
        p.drawText(karte, Qt::AlignCenter, tr("wird berechnet …"));
    }
    // The frame lies on the map's outermost pixels and must be drawn after the picture.
    zeichneAchsen(p, karte);
    zeichneLegende(p);
}

void Fehlerkarte::zeichneAchsen(QPainter& p, const QRect& karte) const
{
    p.setPen(QPen(Qt::black, 0));
    // drawRect reaches one pixel beyond the rectangle's width and height, hence the -1.
    p.drawRect(karte.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());

    // Degrees every 45, with a tick every 15.
    for (int grad = 0; grad <= 360; grad += 15) {
        // Scaling by width - 1 puts 360° on the map's last pixel: at width 328, 45° lies 41 pixels
        // from the left and 360° lies 327.
        const int x = karte.left() + static_cast<int>(std::lround(grad / 360.0 * (karte.width() - 1)));
        const bool labelled = grad % 45 == 0;
        p.drawLine(x, karte.bottom() + 1, x, karte.bottom() + (labelled ? 6 : 3));
        if (labelled)
            p.drawText(QRect(x - 30, karte.bottom() + 7, 60, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(grad) + QChar(u'°'));
    }
    p.drawText(QRect(karte.left(), karte.bottom() + 8 + metrics.height(), karte.width(), metrics.height()),
               Qt::AlignHCenter | Qt::AlignTop, achsenTitel_);

    // n at every row, labelled where the rows are tall enough for the text.
    const double rowHeight = static_cast<double>(karte.height()) / kIterationCounts;
    const int every = rowHeight >= metrics.height() ? 1 : 2;
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const int y = karte.top() + static_cast<int>((rowOf(n) + 0.5) * rowHeight);
        const bool labelled = (n - kMinIterations) % every == 0;
        p.drawLine(karte.left() - (labelled ? 5 : 3), y, karte.left() - 1, y);
        if (labelled)
            p.drawText(QRect(karte.left() - 40, y - metrics.height() / 2, 33, metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
    p.save();
    // The origin moves to the left margin at half height before the turn, so the text rectangle
    // can be centred on it. Without the restore the legend would be drawn rotated as well.
    p.translate(12, karte.center().y());
    p.rotate(-90);
    p.drawText(QRect(-100, -8, 200, 16), Qt::AlignCenter, tr("n (CORDIC-Schritte)"));
    p.restore();
}

void Fehlerkarte::zeichneLegende(QPainter& p) const
{
    const QFontMetrics metrics(font());
    const QRect bar = legendenRechteck();
    p.drawText(QRect(bar.left() - 8, 6, kRechts, kOben - 10), Qt::AlignLeft | Qt::AlignVCenter, legendenTitel_);

    // Position along the bar (0 at the bottom, 1 at the top) to the error
    // shown there, and back for the labels.
    const int decades = dekaden_.oben - dekaden_.unten;
    const bool signed_ = skala_ == Skala::Vorzeichen;
    // With decades from -8 to 0, s = 0.75 on a signed scale gives side 0.5 and so +1e-4, and s =
    // 0.25 gives -1e-4. An unsigned scale reaches 1e-4 at s = 0.5.
    const auto errorAt = [&](double s) {
        if (!signed_)
            return std::pow(10.0, dekaden_.unten + s * decades);
        const double side = std::fabs(2 * s - 1);
        const double magnitude = std::pow(10.0, dekaden_.unten + side * decades);
        return s < 0.5 ? -magnitude : magnitude;
    };
    // One gradient (a vector in a file), its stops every few pixels.
    QLinearGradient gradient(QPointF(0, bar.bottom() + 1), QPointF(0, bar.top()));
    constexpr int kStops = 64;
    for (int i = 0; i <= kStops; ++i) {
        const double s = static_cast<double>(i) / kStops;
        // The colours come from farbe, as the map's do, so legend and map agree.
        gradient.setColorAt(s, farbe(errorAt(s)));
    }
    p.fillRect(bar, gradient);
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(bar.adjusted(0, 0, -1, -1));

    // Labels at every decade that fits, from the top down.
    const double perDecade = static_cast<double>(signed_ ? bar.height() / 2 : bar.height()) / decades;
    // For text 15 pixels high, a bar of 100 pixels and 8 decades, a decade takes 12.5 pixels and
    // the step becomes 2; on a signed scale it takes 6.25 and the step becomes 3.
    int step = 1;
    while (step * perDecade < metrics.height() + 2)
        ++step;
    const auto label = [&](double s, const QString& text) {
        const int y = bar.bottom() - static_cast<int>(std::lround(s * (bar.height() - 1)));
        p.drawLine(bar.right() + 1, y, bar.right() + 4, y);
        p.drawText(QRect(bar.right() + 7, y - metrics.height() / 2, kRechts - 30, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    // Starting at the top labels the highest decade in any case, the lowest only if the step lands
    // on it: from 0 to -8 with step 3 come 0, -3 and -6.
    for (int e = dekaden_.oben; e >= dekaden_.unten; e -= step) {
        const double s = static_cast<double>(e - dekaden_.unten) / decades;
        QString text = zehnHoch(e);
        if (!signed_) {
            if (e == dekaden_.unten)
                text = QStringLiteral("≤ ") + text;
            label(s, text);
        } else if (e != dekaden_.unten) {
            // Each decade appears twice, mirrored about the middle: s = 0.5 goes to 0.75 and 0.25,
            // matching errorAt. The lowest is left out because both its labels would fall on the 0
            // at the centre.
            label(0.5 + s / 2, QStringLiteral("+") + text);
            label(0.5 - s / 2, QStringLiteral("−") + text);
        }
    }
    if (signed_)
        label(0.5, QStringLiteral("0"));
}

void Fehlerkarte::mouseMoveEvent(QMouseEvent* event)
{
    // Over the margins, or while there are no values, zelleBei returns nothing and the move counts
    // as leaving.
    if (const auto zelle = zelleBei(event->position()))
        emit zelleGezeigt(zelle->n, zelle->t);
    else
        emit verlassen();
}

void Fehlerkarte::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto zelle = zelleBei(event->position()))
        emit zelleGeklickt(zelle->n, zelle->t);
}

// A pointer leaving the widget sends no further moves, so the last cell shown has to be withdrawn
// here.
void Fehlerkarte::leaveEvent(QEvent*) { emit verlassen(); }

} // namespace cordic::ui
