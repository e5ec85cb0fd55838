// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_schritte.h"
#include "csv_zeile.h"
#include "figure.h"

#include <QWidget>

class QChart;
class QChartView;
class QGraphicsPixmapItem;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QSplitter;
class QTableWidget;
class QValueAxis;

namespace cordic::ui {

class Dialogs;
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
    QSplitter* Teilung;              // the table | the pictures
    QSplitter* Rechts;               // the fan over the plot

    // The trace shown (n = 0 before the first point).
    const CordicVerlauf& verlauf() const { return verlauf_; }

    // Saving and copying, in schrittfenster_dateien.cpp. Each view as a
    // picture, drawn by its own painting onto the file's device; failures
    // throw EInOutError.
    enum class Ansicht { Tabelle, Faecher, Diagramm };
    void bildSpeichern(Ansicht ansicht, const QString& fileName, FigureFormat format);
    QSize bildGroesse(Ansicht ansicht) const;
    // The chosen rows, tab-separated, under the header: what Ctrl+C copies.
    QString gewaehlteZeilen() const;
    // The whole table as CSV.
    void tabelleSpeichern(const QString& fileName, CsvForm form) const;
    // The context menus of table, fan and plot (Bild speichern…, Kopieren,
    // Tabelle speichern…) and Ctrl+C, their dialogs those of `dialogs`.
    void dateiAktionen(Dialogs& dialogs);

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Aktualisieren();
    void fillTable(bool point);
    void fillPlot(bool point);
    void drawGrid(const QRectF& plotArea);
    void drawTable(QPainter& painter) const;
    void drawPlot(QPainter& painter);
    void drawView(Ansicht ansicht, QPainter& painter);
    QString bildName(Ansicht ansicht) const;

    const TForm1& form_;
    CordicVerlauf verlauf_;
    bool measured_ = false;  // a point has been set since the window was made
    QChart* chart_;
    QValueAxis* axisK_;
    QLogValueAxis* axisError_;
    QGraphicsPixmapItem* grid_;  // a child of the chart
};

} // namespace cordic::ui
