// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv_zeile.h"
#include "figure.h"
#include "cordic/drehatlas.h"
#include "cordic/fehleratlas.h"
#include "modus.h"

#include "werkzeugfenster.h"

#include <QString>

class QChartView;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace cordic::ui {

class Dialogs;
class Fehlerkarte;

// The window "Fehlerbild": the error atlas. Two heat maps (the angle error
// and the length error for every n and every tenth of a degree) and the plot
// "Fehler über n" (largest and RMS error over the table file's whole
// degrees, with the bound), each on a tab; saving the visible one as PNG or
// SVG and the map's numbers as CSV. The data is computed on the first show,
// one n per turn of the event loop, and kept. The vectors have the length r
// chosen in LaengeWahl (1, the unit vectors, at first): a new r computes it
// all again. A click on a map asks, by punktGewaehlt, for that vector and n
// in the main window.
// In rotation mode (modusSetzen) it shows the rotation's atlas instead: the
// error of cos, of sin and of the corrected pair for every n and every
// tenth of a degree, and over n their largest and RMS errors with the bound;
// a click asks, by winkelGewaehlt, for that angle and n. Each mode's atlas
// is computed when it is first shown and kept.
class Fehlerbild : public Werkzeugfenster {
    Q_OBJECT
public:
    // Its save dialogs and error boxes are those of `dialogs`, which outlive it.
    explicit Fehlerbild(Dialogs& dialogs, QWidget* parent = nullptr);
    ~Fehlerbild() override;

    // Takes the vectors of length r (clamped to 0.25..4): the maps and the
    // curves are computed again for them, if shown, or on the first show.
    void laengeSetzen(double r);

    // The mode shown: switching shows the other mode's atlas (computed
    // first, if shown and not yet done).
    void modusSetzen(Modus modus);
    Modus modus() const { return modus_; }

    const Fehleratlas& atlas() const { return atlas_; }
    const Drehatlas& drehatlas() const { return drehatlas_; }
    // The atlas of the mode shown is complete.
    bool fertig() const { return modus_ == Modus::Drehung ? drehatlas_.fertig() : atlas_.fertig(); }

    // The hover text of a cell in the mode shown: n, the angle, the errors
    // in number text (in rotation mode those of the map shown, plain or
    // corrected).
    QString zellenText(int n, int t) const;

    // Save the visible map or plot (SVG, PDF or PNG; by the name's ending
    // where no format is given) and the map's numbers as CSV. Failures throw
    // EInOutError.
    void bildSpeichern(const QString& fileName) const;
    void bildSpeichern(const QString& fileName, FigureFormat format) const;
    void datenSpeichern(const QString& fileName, CsvForm form = CsvForm::Standard) const;
    // The visible tab as a picture: its size and its drawing.
    QSize bildGroesse() const;
    void bildZeichnen(QPainter& painter) const;

signals:
    void punktGewaehlt(double x, double y, int n);
    // A click on a rotation map: the rotation by `winkel` degrees with n steps.
    void winkelGewaehlt(double winkel, int n);
    void fertigGerechnet();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    // Its parts, found by their object names from outside.
    QTabWidget* Reiter;
    Fehlerkarte* WinkelKarte;
    Fehlerkarte* LaengenKarte;
    QWidget* PlotSeite;        // the plot and the accuracy figures beside it
    QChartView* NDiagramm;
    QLabel* Genauigkeit;
    QLabel* ZellenText;        // the cell under the pointer
    QProgressBar* Fortschritt;
    QPushButton* BildButton;
    QPushButton* DatenButton;
    QDoubleSpinBox* LaengeWahl;  // r, 0.25 to 4
    QLabel* LaengeText;          // its label
    Fehlerkarte* CosKarte;       // rotation mode: the error of cos,
    Fehlerkarte* SinKarte;       // of sin,
    Fehlerkarte* KorrigiertKarte;  // and the larger of the corrected pair's
    void zeigeReiter();
    void rechnenAnstossen();
    int fertigeZeilen() const;
    void zeigeVektorErgebnis();
    void zeigeDrehErgebnis();
    void beschrifteErgebnis();
    void rechneWeiter();
    void zeigeErgebnis();
    void titelSetzen();
    void BildButtonClick();
    void DatenButtonClick();

    Fehleratlas atlas_;
    Drehatlas drehatlas_;
    Modus modus_ = Modus::Vektor;
    bool gestartet_ = false;
    bool rechnet_ = false;  // a row is due on a turn of the event loop
    Dialogs& dialogs_;
};

} // namespace cordic::ui
