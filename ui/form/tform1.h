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
// below it. It owns its controls, the measurement record and the drag flag.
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

    const Messwerte& record() const { return messwerte_; }

    // Sets the point to (x, y) and n through the scroll bar, so that the
    // label, the drawing and the step window follow as for a user's change;
    // when n already is the position, measures, repaints and announces all
    // the same. For the error atlas.
    void PunktUndZahlSetzen(double x, double y, int n);
    bool dragging() const { return mdrauf_; }

    static constexpr int kDesignClientWidth = 686;
    static constexpr int kDesignClientHeight = 596;

signals:
    // A new measurement is in the record: after every press, drag move and
    // count change, and once when a table export ends (also with an error).
    void measured();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void PBoxPaint(Canvas& canvas);
    void PBoxMouseDown(Qt::MouseButton button, int X, int Y);
    void PBoxMouseMove(int X, int Y);
    void PBoxMouseUp(Qt::MouseButton button, int X, int Y);
    void NSCrollChange();
    void TafelButtonClick();

    double CordicWinkel(double x, double y);
    void PunktSetzen(int X, int Y);

    Messwerte messwerte_;  // mx, my, er, ew, winkelwert
    bool mdrauf_ = false;  // drag flag: a pointer button went down on PBox
    bool exportiert_ = false;  // a table export runs: its measurements are not announced
    std::unique_ptr<AnchorLayout> layout_;
    ErrorBox errorBox_;
};

} // namespace cordic::ui
