// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_schritte.h"
#include "csv_zeile.h"
#include "figure.h"

#include <QWidget>

class QChart;
class QComboBox;
class QTimer;
class QToolButton;
class QVariantAnimation;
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
class Formeltafel;
class TForm1;
class Zeigerbild;

// The step window: every step of the main window's current measurement as a
// table, as a fan of micro-rotations, as the vector the steps turn and as a
// convergence plot, with the chosen step's rules and numbers. One step is
// chosen at a time (0 the start, 1..n the steps, n + 1 "Ende"); the controls
// and keys (Home, Left, Right, End, Space) walk through them or play them.
// It observes the form's measured() signal and reads the form's record and
// n; all its numbers come from the core.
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
    QScatterSeries* Gewaehlt;        // the chosen step's error
    QLabel* Legende;                 // the plot's legend under it, wrapping where it is narrow
    Zeigerbild* Zeiger;
    Formeltafel* Formeln;        // the chosen step's rules with its numbers
    Formeltafel* Verstaerkung;   // the gain of the steps so far, the constant and the length error
    QSplitter* Teilung;              // the table | the pictures
    QSplitter* Rechts;               // the pictures over the plot

    QToolButton* ZumStart;
    QToolButton* Zurueck;
    QToolButton* Vor;
    QToolButton* ZumEnde;
    QToolButton* Abspielen;  // checked while playing
    QComboBox* Tempo;        // seconds a step while playing
    QTimer* Takt;            // one step a tick while playing
    QTimer* Glaetten;        // the plot's curves antialiased once the point rests
    QVariantAnimation* Drehung;  // the step's turn in the vector view while playing

    // The chosen step: 0 the start, 1..n a step, n + 1 "Ende"; the table's row.
    int schritt() const { return schritt_; }
    void SchrittWaehlen(int schritt);
    void Spielen(bool an);  // play from the chosen step (from the start at "Ende"), or pause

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
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    int setColumnWidths(bool growOnly);
    void Aktualisieren();
    void fillTable(bool point);
    void fillPlot(bool point);
    void fitErrorLabels(const QRectF& plotArea);
    void drawGrid(const QRectF& plotArea);
    void showChosen();
    QString formeln() const;
    QString verstaerkung() const;
    QString legendenText() const;
    void nextTick();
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
    int schritt_ = 0;
    bool choosing_ = false;  // the window selects the table's row itself
};

} // namespace cordic::ui
