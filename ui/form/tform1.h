// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/messwerte.h"
#include "error_box.h"
#include "modus.h"
#include "save_dialog.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;

namespace cordic::ui {

class AnchorLayout;
class Button;
class Canvas;
class Dialogs;
class PaintBox;
class ScrollBar;

// The program's one window: the drawing area on the left, the iteration
// count n in its group on the right, the button that writes the table file
// below it. It owns its controls and the state they show: the point, n, the
// measurement record and the drag flag; in rotation mode the angle and its
// rotation instead of the point. Every change of the mode, the point, the
// angle or n takes one measuring sequence: compute, repaint, announce by
// measured(). Views observe measured() and read modus(), record() or
// drehung(), and n().
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Its error boxes and its save dialog are those of `dialogs`, which
    // outlive it.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls.
    PaintBox* PBox;
    Button* TafelButton;
    QGroupBox* GroupBox1;
    ScrollBar* NSCroll;
    QLabel* NLbl;
    std::unique_ptr<SaveDialog> TafelSaveDialog;

    // The point (mx, my) and its last measurement.
    const Messwerte& record() const { return messwerte_; }
    // The number of CORDIC steps the point is measured with, 3 to 25.
    int n() const { return n_; }
    bool dragging() const { return mdrauf_; }

    // Vectoring (the start-up mode, the window as it always was) or rotation.
    Modus modus() const { return modus_; }
    // The angle rotation mode turns by, in degrees, and its last rotation
    // with n steps (current in rotation mode; the point's record stays as it
    // was meanwhile, and shows again when vectoring is chosen again).
    double drehwinkel() const { return drehwinkel_; }
    const Drehung& drehung() const { return drehung_; }

    // Sets the point to exactly (x, y) and n, clamped to 3..25, as a click
    // in the error atlas does: the scroll bar and its label show n, and the
    // point is measured, repainted and announced once, even where neither
    // changed.
    void PunktUndZahlSetzen(double x, double y, int n);
    // Sets n, clamped to 3..25, as the user's scroll bar does: a new n is
    // shown, the point measured with it, repainted and announced; setting
    // the n it already has runs nothing.
    void ZahlSetzen(int n);
    // Chooses the mode: computes in it, repaints, announces modusGewechselt()
    // and then measured(); choosing the mode it has runs nothing.
    void ModusSetzen(Modus modus);
    // Rotation mode's counterpart of PunktUndZahlSetzen: the angle in
    // degrees and n, clamped to 3..25, computed, repainted and announced
    // once. An angle rotation mode does not take (not finite, or beyond
    // +-1e15 degrees) throws std::invalid_argument with the message for the
    // user, and nothing changes.
    void WinkelUndZahlSetzen(double winkel, int n);

    static constexpr int kStartZahl = 16;  // n when the window opens
    static constexpr double kStartWinkel = 30;  // the angle rotation mode starts with
    static constexpr int kDesignClientWidth = 686;
    static constexpr int kDesignClientHeight = 596;

signals:
    // A new measurement is in the record: after every press, drag move and
    // change of n or the point, and once when a table export ends (also
    // with an error).
    void measured();
    // The mode changed; measured() follows.
    void modusGewechselt(cordic::ui::Modus modus);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void FormCreate();
    void PBoxPaint(Canvas& canvas);
    void PBoxMouseDown(Qt::MouseButton button, int X, int Y);
    void PBoxMouseMove(int X, int Y);
    void PBoxMouseUp(Qt::MouseButton button, int X, int Y);
    void NSCrollChange();
    void TafelButtonClick();

    class TafelZuschauer;  // the window following the table export

    void PunktSetzen(int X, int Y);
    void paintRotation(Canvas& canvas) const;
    bool zahlUebernehmen(int n);
    void messen();
    void messenUndMelden();

    Messwerte messwerte_;  // mx, my, er, ew, winkelwert
    int n_ = kStartZahl;
    Modus modus_ = Modus::Vektor;
    double drehwinkel_ = kStartWinkel;
    Drehung drehung_;
    bool mdrauf_ = false;  // drag flag: a pointer button went down on PBox
    std::unique_ptr<AnchorLayout> layout_;
    ErrorBox errorBox_;
};

} // namespace cordic::ui
