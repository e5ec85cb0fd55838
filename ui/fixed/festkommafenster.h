// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/festkomma_cordic.h"

#include "werkzeugfenster.h"

#include <string>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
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

// The fixed-point designer: the parameters of a hardware CORDIC, in
// vectoring mode the main window's point quantised to W bits and measured
// by the design beside the 80-bit measurement, in rotation mode the main
// window's angle (its rotation's, or its point's) quantised to A bits and
// turned by the design beside the 80-bit rotation; the registers of every
// step, the design's accuracy and its largest error over n, and buttons that
// save the Verilog, the VHDL and test vectors of the mode chosen. It
// observes the form's signals and reads its record, rotation and n; the
// numbers come from the core's model.
// Its widgets are its own; tests find them by their objectName.
class Festkommafenster : public Werkzeugfenster {
    Q_OBJECT
public:
    Festkommafenster(const TForm1& form, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Festkommafenster() override;

    FestkommaEntwurf entwurf() const;
    const FestkommaMessung& messung() const { return messung_; }
    const std::vector<FestkommaGenauigkeit>& jeSchrittzahl() const { return jeSchrittzahl_; }
    // Rotation mode: the angle the design turns by (degrees, before its
    // quantisation), its run, and the largest error of each n (index n - 1).
    double drehwinkel() const;
    const RotationsMessung& drehmessung() const { return drehmessung_; }
    const std::vector<double>& drehfehlerJeN() const { return drehfehlerJeN_; }
    // The angles the rotation figures weigh: every one up to 2^16, beyond
    // that as many spread evenly; the error over n takes 2^12.
    static constexpr int kDrehKennzahlenBits = 16;
    static constexpr int kDrehKurveBits = 12;
    // The module's and entity's name for the generators; the files are
    // offered under it.
    std::string modulname() const;

    static constexpr int kTestvektoren = 10000;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    void EntwurfGeaendert();
    void PunktGeaendert();
    void NameGeaendert();
    void fillComparison();
    void fillTable();
    void fillSteps(int quadrant, int64_t x0, int64_t y0, int64_t z0, const std::vector<FestkommaSchritt>& steps);
    void fillFigures();
    void fillRotation();
    void fillRotationFigures();
    void plot(const std::vector<double>& largest);
    bool rotation() const;
    void speichern(const QString& caption, const QString& filters, int what);

    const TForm1& form_;
    Dialogs& dialogs_;
    FestkommaMessung messung_;
    std::vector<FestkommaGenauigkeit> jeSchrittzahl_;
    RotationsMessung drehmessung_;
    std::vector<double> drehfehlerJeN_;
    RotationsGenauigkeit drehGenauigkeit_;
    int drehBeste_ = 1;
    int formN_ = 0;          // the main window's n last seen
    bool updating_ = false;  // while the window sets its own spin boxes

    // The parameters (each with the objectName of its member).
    QComboBox* ModusWahl;   // Vektor (measure the point), Drehung (cos and sin of the angle)
    QSpinBox* Breite;       // W
    QSpinBox* Schutzbits;   // G
    QSpinBox* Winkelbits;   // A
    QSpinBox* Schritte;     // n; follows the main window's n when that changes
    QComboBox* Rundung;     // abschneiden, runden
    QLineEdit* Name;        // the module's name
    QLabel* NameFehler;     // why the name is not one, shown while it is not
    // The point and its results, the steps, the design's figures.
    QLabel* Vergleich;
    QLabel* Beschnitten;    // the coordinates clamped to W bits, shown while there are
    QTableWidget* Tabelle;
    QLabel* Kennzahlen;
    QChartView* Diagramm;
    QLineSeries* FehlerJeN;      // largest angle error in LSB for each n
    QScatterSeries* AktuellesN;  // the design's n on it
    QPushButton* VerilogButton;
    QPushButton* VhdlButton;
    QPushButton* VektorenButton;
    QFormLayout* parameters_ = nullptr;
    QChart* chart_;
    QValueAxis* axisN_;
    QLogValueAxis* axisError_;
};

} // namespace cordic::ui
