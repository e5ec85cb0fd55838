// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace cordic::ui {

// The dialog "Punkt eingeben": a point typed in, either as X and Y or as a
// length and an angle in degrees, in the program's number text ("." or ","
// as the decimal point). Enter takes it: a valid point is announced by
// punktEingegeben with the very doubles typed (a polar point as the core
// turns it into X and Y) and the dialog closes; invalid input is named in
// the dialog, which stays open and announces nothing. It owns no point:
// the main window's form takes the announced one. For rotation mode it
// shows one page instead, "Drehwinkel": the angle to turn by, announced by
// winkelEingegeben.
class Punkteingabe : public QDialog {
    Q_OBJECT
public:
    explicit Punkteingabe(QWidget* parent = nullptr);

    // Shows the dialog with the point (x, y) in the X and Y fields, all of
    // X selected and focused, no message; brought to the front if open.
    void zeigen(double x, double y);
    // Shows the rotation's page alone, with the angle in degrees in its
    // field, selected and focused.
    void zeigenWinkel(double winkel);

    // Checks the fields of the visible page: the point, or the message.
    void accept() override;

signals:
    void punktEingegeben(double x, double y);
    void winkelEingegeben(double winkel);

private:
    // Its parts, found by their object names from outside.
    QTabWidget* Art;  // page 0: X and Y, page 1: length and angle, page 2: the rotation's angle
    QLineEdit* XFeld;
    QLineEdit* YFeld;
    QLineEdit* LaengeFeld;
    QLineEdit* WinkelFeld;
    QLineEdit* DrehwinkelFeld;
    QLabel* Meldung;  // what is wrong with the input; empty when nothing is
    QDialogButtonBox* Knoepfe;
    void seitenZeigen(bool drehung);
    void oeffnen(QLineEdit* erstes);
    bool lesen(QLineEdit* feld, const QString& name, double lowest, double highest, double& value);
};

} // namespace cordic::ui
