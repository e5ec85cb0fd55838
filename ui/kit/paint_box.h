// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "error_box.h"

#include <QWidget>
#include <functional>

class QPainter;

namespace cordic::ui {

class Canvas;

// A drawing area that paints only through its OnPaint handler and hands
// every pointer button's press, move and release to its handlers, with pixel
// coordinates relative to its top-left corner (negative outside to the left
// and above). A press of any button keeps the pointer's events coming here
// until the last button is released. Repaint() redraws before it returns.
// A handler's failure goes to the error box it was given.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(ErrorBox errorBox, QWidget* parent = nullptr);

    std::function<void(Canvas&)> OnPaint;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;

    void Repaint();
    // The same drawing onto another painter (a picture file), one pixel a
    // pixel; a failure of the handler is thrown.
    void PaintTo(QPainter& painter);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ErrorBox errorBox_;
};

} // namespace cordic::ui
