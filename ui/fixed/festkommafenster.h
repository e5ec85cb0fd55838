// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/festkomma_cordic.h"

#include "werkzeugfenster.h"

#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTableWidget;
class QValueAxis;

namespace cordic::ui {

class Dialogs;
class TForm1;

// The fixed-point designer: the parameters of a hardware CORDIC, the main
// window's point quantised to W bits and measured by the design beside the
// 80-bit measurement, the registers of every step, the design's accuracy
// and its largest angle error over n, and buttons that save the Verilog,
// the VHDL and test vectors. It observes the form's measured() signal and
// reads the form's record and n; the numbers come from the core's model.
class Festkommafenster : public Werkzeugfenster {
    Q_OBJECT
public:
    Festkommafenster(const TForm1& form, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Festkommafenster() override;

    // The parameters.
    QSpinBox* Breite;       // W
    QSpinBox* Schutzbits;   // G
    QSpinBox* Winkelbits;   // A
    QSpinBox* Schritte;     // n; follows the main window's n when that changes
    QComboBox* Rundung;     // abschneiden, runden
    // The point and its results, the steps, the design's figures.
    QLabel* Vergleich;
    QTableWidget* Tabelle;
    QLabel* Kennzahlen;
    QChartView* Diagramm;
    QLineSeries* FehlerJeN;      // largest angle error in LSB for each n
    QScatterSeries* AktuellesN;  // the design's n on it
    QPushButton* VerilogButton;
    QPushButton* VhdlButton;
    QPushButton* VektorenButton;

    FestkommaEntwurf entwurf() const;
    const FestkommaMessung& messung() const { return messung_; }
    const std::vector<FestkommaGenauigkeit>& jeSchrittzahl() const { return jeSchrittzahl_; }

    static constexpr int kTestvektoren = 10000;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    void EntwurfGeaendert();
    void PunktGeaendert();
    void fillComparison();
    void fillTable();
    void fillFigures();
    void speichern(const QString& caption, const QString& filters, int what);

    const TForm1& form_;
    Dialogs& dialogs_;
    FestkommaMessung messung_;
    std::vector<FestkommaGenauigkeit> jeSchrittzahl_;
    int formN_ = 0;          // the main window's n last seen
    bool updating_ = false;  // while the window sets its own spin boxes
    QFormLayout* parameters_ = nullptr;
    QChart* chart_;
    QValueAxis* axisN_;
    QLogValueAxis* axisError_;
};

} // namespace cordic::ui
