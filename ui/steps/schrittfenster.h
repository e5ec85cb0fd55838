// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_schritte.h"

#include <QWidget>

class QChart;
class QChartView;
class QGraphicsPixmapItem;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

namespace cordic::ui {

class Faecherbild;
class TForm1;

// The step window: every step of the main window's current measurement as a
// table, as a fan of micro-rotations and as a convergence plot. It observes
// the form's measured() signal and reads the form's record and n; all its
// numbers come from the core.
class Schrittfenster : public QWidget {
    Q_OBJECT
public:
    explicit Schrittfenster(const TForm1& form, QWidget* parent = nullptr);
    ~Schrittfenster() override;

    QLabel* Kopf;           // the point and n, the main window's four lines, or "no point yet"
    QTableWidget* Tabelle;  // one row a step, then the closing row
    Faecherbild* Bild;
    QChartView* Diagramm;
    QLineSeries* FehlerJeSchritt;    // |error| after step k
    QLineSeries* FehlerJeN;          // |error| of the whole measurement with n steps
    QScatterSeries* AktuellesN;      // the current n on that series
    QLineSeries* Schranke;           // arctan(2^(1-n))

    // The trace shown (n = 0 before the first point).
    const CordicVerlauf& verlauf() const { return verlauf_; }

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    int setColumnWidths(bool growOnly);
    void Aktualisieren();
    void fillTable(bool point);
    void fillPlot(bool point);
    void drawGrid(const QRectF& plotArea);

    const TForm1& form_;
    CordicVerlauf verlauf_;
    QChart* chart_;
    QValueAxis* axisK_;
    QLogValueAxis* axisError_;
    QGraphicsPixmapItem* grid_;  // a child of the chart
};

} // namespace cordic::ui
