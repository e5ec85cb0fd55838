// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class QChart;
class QChartView;
class QGraphicsPixmapItem;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QPainter;
class QScatterSeries;
class QTimer;
class QValueAxis;

namespace cordic::ui {

class Dialogs;

// The convergence plot: the angle's error after each step k of the trace,
// the error of the whole measurement for every count n, the bound
// arctan(2^(1-n)), the current n and the chosen step, on a logarithmic
// axis, with its legend under it. Plain lines while the point moves, drawn
// again antialiased once it rests. In rotation mode: the errors of cos
// (solid) and of sin (dashed) after each step and with every n, and the
// bound in radians.
class Schrittdiagramm : public QWidget {
    Q_OBJECT
public:
    explicit Schrittdiagramm(QWidget* parent = nullptr);
    ~Schrittdiagramm() override;

    void setVerlauf(const CordicVerlauf& verlauf);  // n = 0: nothing
    void setDrehVerlauf(const DrehVerlauf& verlauf);
    void setSchritt(int schritt);                   // 0 the start, 1..n, n + 1 "Ende"

    // What it shows, for a look from outside.
    // In rotation mode JeSchritt and JeAnzahl are the cosine's, the Sin
    // curves the sine's, and the marks stand on both.
    enum class Kurve { JeSchritt, JeAnzahl, Schranke, AktuellesN, Gewaehlt, JeSchrittSin, JeAnzahlSin };
    QList<QPointF> punkte(Kurve kurve) const;
    QColor farbe(Kurve kurve) const;
    QString name(Kurve kurve) const;
    bool geglaettet() const;  // drawn antialiased
    // The lowest error drawn; an error of 0 stands there.
    static constexpr double kBoden = 1e-18;

    // The plot with its legend as a picture.
    QSize bildGroesse() const;
    void zeichnen(QPainter& painter);
    void dateiAktionen(Dialogs& dialogs);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitErrorLabels(const QRectF& plotArea);
    void drawGrid(const QRectF& plotArea);
    QString legendenText() const;
    QLineSeries* linie(Kurve kurve) const;
    QScatterSeries* marke(Kurve kurve) const;

    QChartView* view_;
    QLabel* legende_;
    QChart* chart_;
    QValueAxis* axisK_;
    QLogValueAxis* axisError_;
    QGraphicsPixmapItem* grid_;  // a child of the chart
    QLineSeries* jeSchritt_;
    QLineSeries* jeAnzahl_;
    QLineSeries* jeSchrittSin_;
    QLineSeries* jeAnzahlSin_;
    QLineSeries* schranke_;
    QScatterSeries* aktuellesN_;
    QScatterSeries* gewaehlt_;
    QTimer* glaetten_;
    void kurvenGesetzt();
    QString titel() const;

    CordicVerlauf verlauf_;
    DrehVerlauf drehVerlauf_;
    bool drehung_ = false;
};

} // namespace cordic::ui
