// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrittdiagramm.h"

#include "figure.h"
#include "kontextaktion.h"
#include "palette.h"
#include "cordic/fehleratlas.h"
#include "cordic/schrittbild.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

// The error axis, fixed so that the curves of two points compare at a
// glance (and a drag does not relayout the axis): from below the rounding
// of the angle (about 1e-14 degrees) to above the largest error, 90 degrees.
constexpr double kFloor = Schrittdiagramm::kBoden;
constexpr double kCeiling = 100;
// The room around the plotted range: half a step, half a decade.
constexpr double kKRoom = 0.6;
constexpr double kErrorRoom = 3.2;

// A logarithmic axis has no 0: an error of 0 (or below the axis) is drawn
// on the axis's floor.
double shown(double e) { return std::max(std::abs(e), kFloor); }

} // namespace

Schrittdiagramm::Schrittdiagramm(QWidget* parent)
    : QWidget(parent),
      legende_(new QLabel(this)),
      chart_(new QChart),
      axisK_(new QValueAxis),
      axisError_(new QLogValueAxis),
      grid_(new QGraphicsPixmapItem(chart_)),
      jeSchritt_(new QLineSeries),
      jeAnzahl_(new QLineSeries),
      jeSchrittSin_(new QLineSeries),
      jeAnzahlSin_(new QLineSeries),
      schranke_(new QLineSeries),
      aktuellesN_(new QScatterSeries),
      gewaehlt_(new QScatterSeries),
      glaetten_(new QTimer(this))
{
    using namespace farben;
    gewaehlt_->setColor(kGewaehlt);
    gewaehlt_->setBorderColor(kGewaehlt);
    gewaehlt_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    gewaehlt_->setMarkerSize(9);
    jeSchritt_->setPen(QPen(kVektor, 2));
    jeAnzahl_->setPen(QPen(kAnzahl, 2));
    jeSchrittSin_->setPen(QPen(kVektor, 2, Qt::DashLine));
    jeAnzahlSin_->setPen(QPen(kAnzahl, 2, Qt::DashLine));
    schranke_->setPen(QPen(kSchranke, 1));
    aktuellesN_->setColor(kAnzahl);
    aktuellesN_->setBorderColor(kAnzahl);
    aktuellesN_->setMarkerSize(11);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(schranke_), static_cast<QAbstractSeries*>(jeAnzahl_),
                               static_cast<QAbstractSeries*>(jeAnzahlSin_), static_cast<QAbstractSeries*>(jeSchritt_),
                               static_cast<QAbstractSeries*>(jeSchrittSin_), static_cast<QAbstractSeries*>(aktuellesN_),
                               static_cast<QAbstractSeries*>(gewaehlt_)})
        chart_->addSeries(s);
    // From 0: the start's error stands there. Half a step of room at both
    // ends, so that a mark at k = 0 or n = 25 is drawn whole; labels every
    // five steps from 0.
    axisK_->setRange(-kKRoom, kMaxIterations + kKRoom);
    axisK_->setTickType(QValueAxis::TicksDynamic);
    axisK_->setTickAnchor(0);
    axisK_->setTickInterval(5);
    axisK_->setLabelFormat(QStringLiteral("%d"));
    // A label every second decade where the plot is tall enough
    // (fitErrorLabels chooses): the errors span up to 20 of them. Room
    // below the floor, so that a mark on it (an error of exactly 0) is drawn
    // whole and the floor keeps its label.
    axisError_->setBase(100);
    axisError_->setLabelFormat(QStringLiteral("%.0e"));
    axisError_->setRange(kFloor / kErrorRoom, kCeiling * kErrorRoom);
    chart_->addAxis(axisK_, Qt::AlignBottom);
    chart_->addAxis(axisError_, Qt::AlignLeft);
    // The grid is one picture under the curves, drawn once for each size of
    // the plot area: as lines of the axes it was redrawn with every point,
    // the larger part of the plot's repaint. It lies where the axes' shades
    // would: above the chart's background, below the axes and the curves.
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(false);
    grid_->setZValue(1);
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(axisK_);
        s->attachAxis(axisError_);
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setDropShadowEnabled(false);
    // The theme's white is a gradient from white to white, filled pixel by
    // pixel (and handed to other threads); plain white is one fill.
    chart_->setBackgroundBrush(kHintergrund);
    // The legend is a label under the chart: the chart's own legend keeps
    // to one line and cuts its entries' names in a narrow window.
    chart_->legend()->hide();
    legende_->setObjectName(QStringLiteral("Legende"));
    legende_->setTextFormat(Qt::RichText);
    legende_->setWordWrap(true);
    legende_->setAlignment(Qt::AlignCenter);
    legende_->setAutoFillBackground(true);
    QPalette white = legende_->palette();
    white.setColor(QPalette::Window, kHintergrund);
    white.setColor(QPalette::WindowText, kText);
    legende_->setPalette(white);
    legende_->setContentsMargins(4, 0, 4, 4);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("Diagramm"));
    // Without antialiasing while the point moves: its long lines cost more
    // than the rest of the plot, and a press with this window open is to
    // stay within a millisecond. A fifth of a second after the last change
    // the plot is drawn once more, antialiased.
    view_->setRenderHint(QPainter::Antialiasing, false);
    glaetten_->setSingleShot(true);
    glaetten_->setInterval(200);
    connect(glaetten_, &QTimer::timeout, this, [this] {
        view_->setRenderHint(QPainter::Antialiasing, true);
        view_->viewport()->update();
    });
    view_->setMinimumSize(200, 150);
    // White to the edges, as the legend under it.
    view_->setBackgroundBrush(kHintergrund);
    view_->setCacheMode(QGraphicsView::CacheBackground);
    // One rectangle to repaint instead of the curves' several: inside a
    // rectangle the cached background and the fills are plain copies.
    view_->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // Nothing is antialiased while it changes, so nothing reaches past what
    // changed (the antialiased picture is repainted whole): without
    // the view's two pixels of slack the axis labels, whose frames touch
    // the plot area, are not laid out and drawn again for every point.
    view_->setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The curves change their geometry with every point; the scene's few
    // dozen items are found quicker by going through them than by keeping
    // an index of them up to date.
    chart_->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    // The labels first: the grid's lines stand at their powers (a line's
    // place depends on the range, not the base).
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        fitErrorLabels(area);
        drawGrid(area);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legende_);
    retranslate();
}

Schrittdiagramm::~Schrittdiagramm() = default;

QLineSeries* Schrittdiagramm::linie(Kurve kurve) const
{
    switch (kurve) {
    case Kurve::JeSchritt: return jeSchritt_;
    case Kurve::JeAnzahl: return jeAnzahl_;
    case Kurve::Schranke: return schranke_;
    case Kurve::JeSchrittSin: return jeSchrittSin_;
    case Kurve::JeAnzahlSin: return jeAnzahlSin_;
    default: return nullptr;
    }
}

QScatterSeries* Schrittdiagramm::marke(Kurve kurve) const
{
    return kurve == Kurve::AktuellesN ? aktuellesN_ : kurve == Kurve::Gewaehlt ? gewaehlt_ : nullptr;
}

QList<QPointF> Schrittdiagramm::punkte(Kurve kurve) const
{
    if (QLineSeries* l = linie(kurve))
        return l->points();
    return marke(kurve)->points();
}

QColor Schrittdiagramm::farbe(Kurve kurve) const
{
    if (QLineSeries* l = linie(kurve))
        return l->pen().color();
    return marke(kurve)->color();
}

QString Schrittdiagramm::name(Kurve kurve) const
{
    if (QLineSeries* l = linie(kurve))
        return l->name();
    return marke(kurve)->name();
}

bool Schrittdiagramm::geglaettet() const { return view_->renderHints().testFlag(QPainter::Antialiasing); }

void Schrittdiagramm::setVerlauf(const CordicVerlauf& verlauf)
{
    verlauf_ = verlauf;
    if (drehung_) {
        drehung_ = false;
        drehVerlauf_ = DrehVerlauf{};
        jeSchrittSin_->clear();
        jeAnzahlSin_->clear();
        schranke_->clear();  // in degrees again
        retranslate();
    }
    if (verlauf_.n == 0) {
        for (QLineSeries* s : {jeSchritt_, jeAnzahl_, schranke_})
            s->clear();
        aktuellesN_->clear();
        gewaehlt_->clear();
        return;
    }
    const std::array<double, kIterationCounts> jeN = FehlerJeAnzahl(verlauf_.x, verlauf_.y);
    QList<QPointF> steps, counts;
    for (const CordicSchritt& s : verlauf_.schritte)
        steps.append(QPointF(s.k, shown(s.fehler)));
    for (int n = kMinIterations; n <= kMaxIterations; ++n)
        counts.append(QPointF(n, shown(jeN[static_cast<size_t>(n - kMinIterations)])));
    jeSchritt_->replace(steps);
    jeAnzahl_->replace(counts);
    // The bound is the same for every point: set when the first point comes.
    if (schranke_->count() == 0) {
        QList<QPointF> bound;
        for (int n = 1; n <= kMaxIterations; ++n)
            bound.append(QPointF(n, FehlerSchranke(n)));
        schranke_->replace(bound);
    }
    aktuellesN_->replace(QList<QPointF>{QPointF(verlauf_.n, shown(verlauf_.fehler))});
    kurvenGesetzt();
}

void Schrittdiagramm::setDrehVerlauf(const DrehVerlauf& verlauf)
{
    drehVerlauf_ = verlauf;
    if (!drehung_) {
        drehung_ = true;
        verlauf_ = CordicVerlauf{};
        schranke_->clear();  // in radians now
        retranslate();
    }
    const Drehung& d = drehVerlauf_.drehung;
    if (d.n == 0) {
        for (QLineSeries* s : {jeSchritt_, jeAnzahl_, jeSchrittSin_, jeAnzahlSin_, schranke_})
            s->clear();
        aktuellesN_->clear();
        gewaehlt_->clear();
        return;
    }
    const std::array<Drehfehler, kIterationCounts> jeN = DrehfehlerJeAnzahl(d.winkel);
    QList<QPointF> stepsCos, stepsSin, countsCos, countsSin;
    for (const DrehSchritt& s : drehVerlauf_.schritte) {
        stepsCos.append(QPointF(s.k, shown(s.cosFehler)));
        stepsSin.append(QPointF(s.k, shown(s.sinFehler)));
    }
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const Drehfehler& f = jeN[static_cast<size_t>(n - kMinIterations)];
        countsCos.append(QPointF(n, shown(f.cos)));
        countsSin.append(QPointF(n, shown(f.sin)));
    }
    jeSchritt_->replace(stepsCos);
    jeSchrittSin_->replace(stepsSin);
    jeAnzahl_->replace(countsCos);
    jeAnzahlSin_->replace(countsSin);
    if (schranke_->count() == 0) {
        QList<QPointF> bound;
        for (int n = 1; n <= kMaxIterations; ++n)
            bound.append(QPointF(n, DrehSchranke(n)));
        schranke_->replace(bound);
    }
    aktuellesN_->replace(
        QList<QPointF>{QPointF(d.n, shown(drehVerlauf_.fehler.cos)), QPointF(d.n, shown(drehVerlauf_.fehler.sin))});
    kurvenGesetzt();
}

void Schrittdiagramm::kurvenGesetzt()
{
    // Fast lines while it changes; the whole plot once, because the
    // antialiased lines' edges reach past what an update of the changed
    // curves repaints.
    if (geglaettet()) {
        view_->setRenderHint(QPainter::Antialiasing, false);
        view_->viewport()->update();
    }
    glaetten_->start();
}

void Schrittdiagramm::setSchritt(int schritt)
{
    if (drehung_) {
        const int n = drehVerlauf_.drehung.n;
        if (n == 0) {
            gewaehlt_->clear();
            return;
        }
        // "Ende" shows the corrected pair's errors.
        const auto [cosError, sinError] =
            schritt <= 0  ? std::pair{drehVerlauf_.cosFehler0, drehVerlauf_.sinFehler0}
            : schritt > n ? std::pair{drehVerlauf_.fehler.cosKorrigiert, drehVerlauf_.fehler.sinKorrigiert}
                          : std::pair{drehVerlauf_.schritte[static_cast<size_t>(schritt - 1)].cosFehler,
                                      drehVerlauf_.schritte[static_cast<size_t>(schritt - 1)].sinFehler};
        const double k = std::clamp(schritt, 0, n);
        const QList<QPointF> at{QPointF(k, shown(cosError)), QPointF(k, shown(sinError))};
        if (gewaehlt_->points() != at)
            gewaehlt_->replace(at);
        return;
    }
    const int n = verlauf_.n;
    if (n == 0) {
        gewaehlt_->clear();
        return;
    }
    const double error = schritt <= 0  ? verlauf_.fehler0
                         : schritt > n ? verlauf_.fehler
                                       : verlauf_.schritte[static_cast<size_t>(schritt - 1)].fehler;
    const QPointF at(std::clamp(schritt, 0, n), shown(error));
    if (gewaehlt_->count() != 1 || gewaehlt_->at(0) != at)
        gewaehlt_->replace(QList<QPointF>{at});
}

void Schrittdiagramm::fitErrorLabels(const QRectF& area)
{
    // Labels every 2, 3 or 6 decades (each a power of the floor's base, so
    // that the floor keeps its label), as many as the plot's height holds
    // with room between them: where they do not fit, the chart shortens
    // every label of the plot to "…". The choice changes the labels' width,
    // not the plot area's height, so it settles at once.
    const double line = QFontMetrics(axisError_->labelsFont()).height() * 1.4;
    const double base = area.height() >= 11 * line ? 100 : area.height() >= 7 * line ? 1e3 : 1e6;
    if (axisError_->base() != base)
        axisError_->setBase(base);
}

void Schrittdiagramm::drawGrid(const QRectF& area)
{
    // The pixels of the plot area and its edges, from a whole pixel: an
    // opaque picture there is copied, not blended.
    const QRect pixels = area.toAlignedRect().adjusted(0, 0, 1, 1);
    const qreal ratio = view_->devicePixelRatioF();
    QPixmap pixmap(pixels.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(farben::kHintergrund);
    QPainter painter(&pixmap);
    painter.translate(-pixels.topLeft());
    // One pixel wide whatever the transformation.
    painter.setPen(QPen(farben::kGitter, 0));
    // At the ticks the axes label: the steps' axis every five from 0, the
    // error axis at every power of its base from the floor (itself one) up.
    for (double k = axisK_->tickAnchor(); k <= axisK_->max(); k += axisK_->tickInterval()) {
        const qreal x = chart_->mapToPosition(QPointF(k, kFloor)).x();
        painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
    }
    const double base = axisError_->base();
    const int powers = qRound(std::log(kCeiling / kFloor) / std::log(base));
    for (int i = 0; i <= powers; ++i) {
        const qreal y = chart_->mapToPosition(QPointF(axisK_->min(), kFloor * std::pow(base, i))).y();
        painter.drawLine(QLineF(area.left(), y, area.right(), y));
    }
    painter.end();
    grid_->setPixmap(pixmap);
    grid_->setPos(pixels.topLeft());
}

// Each series' name behind a mark in its colour: a line for a curve, a dot
// or a square for a mark, as the plot draws them. The entries wrap between
// each other, never inside one, as the width asks.
QString Schrittdiagramm::legendenText() const
{
    const auto entry = [this](Kurve kurve, const QString& mark) {
        return QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"color:%1\">%2</span> %3</span>")
            .arg(farbe(kurve).name(), mark, name(kurve).toHtmlEscaped());
    };
    const QString line = QStringLiteral("━━"), dot = QStringLiteral("●"), square = QStringLiteral("■");
    if (drehung_) {
        // cos and sin of one kind in one entry, so that the legend takes no
        // more room than in vectoring mode.
        const auto pair = [this, &line](Kurve cos, Kurve sin, const QString& what) {
            return QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"color:%1\">%2</span> cos "
                                  "<span style=\"color:%3\">╌╌</span> sin %4</span>")
                .arg(farbe(cos).name(), line, farbe(sin).name(), what.toHtmlEscaped());
        };
        return QStringList{pair(Kurve::JeSchritt, Kurve::JeSchrittSin, tr("nach Schritt k")),
                           pair(Kurve::JeAnzahl, Kurve::JeAnzahlSin, tr("mit n Schritten")),
                           entry(Kurve::Schranke, line), entry(Kurve::AktuellesN, dot),
                           entry(Kurve::Gewaehlt, square)}
            .join(QStringLiteral("&nbsp;&nbsp; "));
    }
    return QStringList{entry(Kurve::JeSchritt, line), entry(Kurve::JeAnzahl, line), entry(Kurve::Schranke, line),
                       entry(Kurve::AktuellesN, dot), entry(Kurve::Gewaehlt, square)}
        .join(QStringLiteral("&nbsp;&nbsp; "));
}

void Schrittdiagramm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Schrittdiagramm::retranslate()
{
    aktuellesN_->setName(tr("n jetzt"));
    gewaehlt_->setName(tr("gewählter Schritt"));
    axisK_->setTitleText(tr("k bzw. n"));
    if (drehung_) {
        jeSchritt_->setName(tr("cos, Schritt k"));
        jeSchrittSin_->setName(tr("sin, Schritt k"));
        jeAnzahl_->setName(tr("cos, n Schritte"));
        jeAnzahlSin_->setName(tr("sin, n Schritte"));
        schranke_->setName(tr("Schranke in rad"));
        legende_->setText(legendenText());
        legende_->setToolTip(tr("Blau: der Betrag des Fehlers von cos (durchgezogen) und sin (gestrichelt) nach "
                                "jedem Schritt k dieser Drehung. Türkis: die Fehler der ganzen Drehung mit n "
                                "Schritten, für jedes n, und die Punkte das n des Hauptfensters. Rot: die Schranke. "
                                "Orange: der gewählte Schritt, am Ende mit der Korrektur durch den Rest."));
        axisError_->setTitleText(tr("|Fehler|"));
        view_->setToolTip(tr("Der Betrag der Fehler von cos und sin je Schritt k und je Anzahl n, mit der Schranke "
                             "arctan(2^(1−n)) in Bogenmaß; die orangen Quadrate sind der gewählte Schritt. Ein "
                             "Fehler von genau 0 steht auf der untersten Linie, 1e-18."));
        return;
    }
    jeSchritt_->setName(tr("Fehler nach Schritt k"));
    jeAnzahl_->setName(tr("Fehler mit n Schritten"));
    aktuellesN_->setName(tr("n jetzt"));
    schranke_->setName(tr("Schranke arctan(2¹⁻ⁿ)"));
    gewaehlt_->setName(tr("gewählter Schritt"));
    legende_->setText(legendenText());
    legende_->setToolTip(tr("Blau: der Fehler des Winkels nach jedem Schritt k dieser Messung, vor der Korrektur "
                            "durch den Rest. Türkis: der Fehler der ganzen Messung mit n Schritten, für jedes n, "
                            "und der Punkt das n des Hauptfensters. Rot: die Schranke. Orange: der gewählte Schritt."));
    axisK_->setTitleText(tr("k bzw. n"));
    axisError_->setTitleText(tr("|Fehler|/°"));
    // No title: the axis and the legend say what it shows, and the plot
    // keeps its height where the window is small.
    view_->setToolTip(tr("Der Betrag des Winkelfehlers je Schritt k und je Anzahl n, mit der Schranke "
                         "arctan(2^(1−n)); das orange Quadrat ist der gewählte Schritt. Ein Fehler von genau 0 "
                         "steht auf der untersten Linie, 1e-18."));
}

QString Schrittdiagramm::titel() const
{
    return drehung_ ? tr("Fehler von cos und sin") : tr("Winkelfehler");
}

QSize Schrittdiagramm::bildGroesse() const
{
    // The chart with its legend under it.
    return view_->viewport()->size() + QSize(0, legende_->height());
}

void Schrittdiagramm::zeichnen(QPainter& painter)
{
    // The grid as the axes' own lines, not the screen's grid picture.
    grid_->setVisible(false);
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(true);
    const QRect source = view_->viewport()->rect();
    chart_->setTitle(titel());
    view_->render(&painter, QRectF(source), source);
    chart_->setTitle(QString());
    legende_->render(&painter, QPoint(0, source.height()), QRegion(), QWidget::DrawChildren);
    for (QAbstractAxis* axis : chart_->axes())
        axis->setGridLineVisible(false);
    grid_->setVisible(true);
}

void Schrittdiagramm::dateiAktionen(Dialogs& dialogs)
{
    // The legend saves the plot it belongs to.
    for (QWidget* part : {static_cast<QWidget*>(view_), static_cast<QWidget*>(legende_)})
        kontextAktion(part, CORDIC_DATEI_TEXT("Bild speichern…"), [this, &dialogs] {
            askAndSaveFigure(dialogs, this, titel(), bildGroesse(), [this](QPainter& p) { zeichnen(p); });
        });
}

} // namespace cordic::ui
