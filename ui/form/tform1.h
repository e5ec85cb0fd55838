// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "message_box.h"
#include "error_box.h"
#include "cordic/messwerte.h"
#include "save_dialog.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

class QGroupBox;
class QLabel;

namespace cordic::ui {

class AnchorLayout;
class Button;
class Canvas;
class PaintBox;
class ScrollBar;

// What the window meets of the outside world, replaceable by tests. The
// defaults are the real ones.
struct WindowHooks {
    // Sees the name of every handler as it starts, FormCreate included.
    std::function<void(std::string_view handler)> handlerTrace;
    // Shows the error box's modal message box.
    MessageBoxShower showMessageBox = cordic::ui::showMessageBox;
    // Stands in for the modal save dialog; empty: the real dialog.
    SaveDialog::Chooser chooseFile;
};

// The program's one window: the drawing area on the left, the iteration
// count n in its group on the right, the button that writes the table file
// below it. It owns its controls, the measurement record and the drag flag.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    explicit TForm1(WindowHooks hooks, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls.
    PaintBox* PBox;
    Button* TafelButton;
    QGroupBox* GroupBox1;
    ScrollBar* NSCroll;
    QLabel* NLbl;
    std::unique_ptr<SaveDialog> TafelSaveDialog;

    const Messwerte& record() const { return messwerte_; }
    // The window's error box, shared with the windows that act on it.
    const ErrorBox& errorBox() const { return errorBox_; }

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

    void trace(std::string_view handler) const;
    double CordicWinkel(double x, double y);
    void PunktSetzen(int X, int Y);

    Messwerte messwerte_;  // mx, my, er, ew, winkelwert
    bool mdrauf_ = false;  // drag flag: a pointer button went down on PBox
    bool exportiert_ = false;  // a table export runs: its measurements are not announced
    std::unique_ptr<AnchorLayout> layout_;
    std::function<void(std::string_view)> handlerTrace_;
    ErrorBox errorBox_;
};

} // namespace cordic::ui
