// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "csv_zeile.h"
#include "figure.h"
#include "modus.h"
#include "werkzeugfenster.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolButton;
class QVariantAnimation;

namespace cordic::ui {

class Dialogs;
class Faecherbild;
class Formeltafel;
class Schrittdiagramm;
class Schritttabelle;
class TForm1;
class Zeigerbild;

// The step window: every step of the main window's current measurement in
// its views (the table, the fan of micro-rotations, the vector the steps
// turn, the convergence plot, the chosen step's formulas and the gain), with
// one step chosen at a time (0 the start, 1..n the steps, n + 1 "Ende"); the
// controls and keys (Home, Left, Right, End, Space) walk through them or play
// them. It observes the form's measured() signal and reads the form's
// record and n; all its numbers come from the core. A press or drag in the
// fan or the turning vector asks for a new point, its spin box and the keys
// + and - for a new n: the form's owner sets them.
// In rotation mode (the form's mode) it shows the steps of the form's
// rotation instead: the vector turning from (K_n, 0) towards the angle, the
// direction of each step from the sign of the angle still to turn, the
// errors of cos and sin; a press or drag in the fan asks for the angle
// there. A switch of mode redraws it in the new mode.
class Schrittfenster : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit Schrittfenster(const TForm1& form, QWidget* parent = nullptr);
    ~Schrittfenster() override;

    // The chosen step: 0 the start, 1..n a step, n + 1 "Ende"; the table's row.
    int schritt() const { return schritt_; }
    void SchrittWaehlen(int schritt);
    void Spielen(bool an);  // play from the chosen step (from the start at "Ende"), or pause
    bool spielt() const;

    // The trace shown (n = 0 before the first point, and in rotation mode).
    const CordicVerlauf& verlauf() const { return verlauf_; }
    // Rotation mode's trace (n = 0 in vectoring mode).
    const DrehVerlauf& drehVerlauf() const { return drehVerlauf_; }
    Modus modus() const { return modus_; }

    // Each view as a picture, drawn by its own painting onto the file's
    // device; failures throw EInOutError.
    enum class Ansicht { Tabelle, Faecher, Diagramm };
    void bildSpeichern(Ansicht ansicht, const QString& fileName, FigureFormat format);
    QSize bildGroesse(Ansicht ansicht) const;
    // The chosen rows, tab-separated, under the data header: what Ctrl+C copies.
    QString gewaehlteZeilen() const;
    // The whole table as CSV.
    void tabelleSpeichern(const QString& fileName, CsvForm form) const;
    // The context menus of table, fan and plot and Ctrl+C, their dialogs
    // those of `dialogs`.
    void dateiAktionen(Dialogs& dialogs);

signals:
    // The user asks for the point (x, y) with n steps (a press or drag in
    // the fan or the turning vector).
    void punktGewaehlt(double x, double y, int n);
    // Rotation mode: the user asks for the rotation by `winkel` degrees
    // with n steps (a press or drag in the fan).
    void winkelGewaehlt(double winkel, int n);
    // The user asks for n steps (the spin box, + and -).
    void zahlGewaehlt(int n);

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    void Aktualisieren();
    void showChosen();
    void nextTick();
    QWidget* steuerung();
    void tipsSetzen();
    int schritte() const;  // n of the trace shown; 0: none


    const TForm1& form_;
    CordicVerlauf verlauf_;
    DrehVerlauf drehVerlauf_;
    Modus modus_ = Modus::Vektor;
    bool measured_ = false;  // a point has been set since the window was made
    int schritt_ = 0;

    QLabel* kopf_;
    Schritttabelle* tabelle_;
    Faecherbild* faecher_;
    Zeigerbild* zeiger_;
    Schrittdiagramm* diagramm_;
    Formeltafel* formeln_;       // the chosen step's rules with its numbers
    Formeltafel* verstaerkung_;  // the gain of the steps so far, the constant and the length error
    QSplitter* teilung_;         // the table | the pictures
    QToolButton* zumStart_;
    QToolButton* zurueck_;
    QToolButton* vor_;
    QToolButton* zumEnde_;
    QToolButton* abspielen_;  // checked while playing
    QComboBox* tempo_;        // seconds a step while playing
    QSpinBox* anzahl_;        // n of the main window
    QLabel* anzahlText_;
    QTimer* takt_;            // one step a tick while playing
    QVariantAnimation* drehung_;  // the step's turn in the vector view while playing
    Modus gemessenIn_;            // the form's mode at its last announcement
};

} // namespace cordic::ui
