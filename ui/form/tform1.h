// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/messwerte.h"
#include "error_box.h"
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
// measurement record and the drag flag. Every change of the point or n
// takes one measuring sequence: measure, repaint, announce by measured().
// Views observe measured() and read record() and n().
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

    // Sets the point to exactly (x, y) and n, clamped to 3..25, as a click
    // in the error atlas does: the scroll bar and its label show n, and the
    // point is measured, repainted and announced once, even where neither
    // changed.
    void PunktUndZahlSetzen(double x, double y, int n);
    // Sets n, clamped to 3..25, as the user's scroll bar does: a new n is
    // shown, the point measured with it, repainted and announced; setting
    // the n it already has runs nothing.
    void ZahlSetzen(int n);

    static constexpr int kStartZahl = 16;  // n when the window opens
    static constexpr int kDesignClientWidth = 686;
    static constexpr int kDesignClientHeight = 596;

signals:
    // A new measurement is in the record: after every press, drag move and
    // change of n or the point, and once when a table export ends (also
    // with an error).
    void measured();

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
    bool zahlUebernehmen(int n);
    void messen();
    void messenUndMelden();

    Messwerte messwerte_;  // mx, my, er, ew, winkelwert
    int n_ = kStartZahl;
    bool mdrauf_ = false;  // drag flag: a pointer button went down on PBox
    std::unique_ptr<AnchorLayout> layout_;
    ErrorBox errorBox_;
};

} // namespace cordic::ui
