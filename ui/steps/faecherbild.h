// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ansicht.h"
#include "cordic/schrittbild.h"

#include <QPixmap>
#include <vector>

class QPainter;

namespace cordic::ui {

// The micro-rotations drawn: the start vector and the vector after every
// step, each on the unit circle (the gain taken out), as a fan of thin lines
// converging on the x axis, with every step's angle as a small arc; before
// them the point itself and the quarter turns that took it to the start
// vector. Draws only what it is given; the chosen vector is drawn thick (the
// start vector with the point and its quarter turns), and the pointer over
// a vector's tip announces that step. A click on a vector chooses its step;
// a press beside the vectors, or a drag, moves the point.
class Faecherbild : public Ansicht {
    Q_OBJECT
public:
    explicit Faecherbild(QWidget* parent = nullptr);

    // points[0] the start vector, points[k] the vector after step k; empty:
    // nothing to draw. `point` is the point on the unit circle, `quadrant`
    // the quarter turns from it to points[0]; with any, the whole circle is
    // drawn, else its right half.
    void setFan(std::vector<Einheitspunkt> points, Einheitspunkt point = {}, int quadrant = 0);
    // Rotation mode: points[0] the start vector (1, 0) turned by `quadrant`
    // quarter turns, points[k] the vector after step k, turning towards
    // `ziel`, the target direction on the unit circle; the quarter turns
    // are drawn from the x axis to the start vector.
    void setDrehFan(std::vector<Einheitspunkt> points, Einheitspunkt ziel, int quadrant);
    void setChosen(int k);  // the vector k drawn thick; -1: none
    int chosen() const { return chosen_; }

    // Where the tip of points[k] is drawn, in pixels.
    QPointF tip(int k) const;
    // The point of the plane at a pixel of the view.
    QPointF imPunkt(QPointF pixel) const;

    QSize sizeHint() const override { return {360, 420}; }

    // The whole picture at the widget's size, for a file: the same drawing
    // as on the screen, every line drawn (no cached picture).
    void zeichnen(QPainter& painter) const;

signals:
    void hovered(int k);  // the pointer is over vector k (0: none); it is drawn highlighted
    void clicked(int k);  // a click on vector k: the user chooses that step
    // The user presses or drags at (x, y) of the plane: the point to measure.
    void punktGezogen(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void zoomGeaendert() override;

private:
    QPointF toDesign(double x, double y) const;
    int vectorAt(QPointF at) const;
    double scale() const;
    // The caption, wrapped to the width, and the room it takes at the top.
    QString caption() const;
    QRect captionBox() const;
    QPixmap backgroundPicture() const;
    void drawBackground(QPainter& painter) const;
    void drawFan(QPainter& painter) const;

    // The whole circle where the point lies off the first quadrant; while the
    // point is dragged, the region it had at the press (the plane stands
    // still under the pointer).
    double left() const { return dragging_ ? dragLeft_ : quadrant_ ? -kReach : -0.18; }
    static constexpr double kReach = 1.12;

    std::vector<Einheitspunkt> points_;
    Einheitspunkt point_;
    int quadrant_ = 0;
    bool drehung_ = false;  // point_ is the rotation's target; the quarter turns lead to the start
    int chosen_ = -1;
    int hovered_ = 0;  // 0: none (the start vector is not hovered)
    bool dragging_ = false;  // the point follows the pointer
    double dragLeft_ = 0;
    QPointF pressedAt_;      // where a press on a vector was, in design units
    // What does not change with the point (axes, circle, caption), drawn
    // once for the size the widget has.
    QPixmap background_;
    // The caption's box in design units, for the size it was measured at (none: not yet,
    // or the font or language changed since).
    mutable QRect captionBox_;
    mutable QSize captionFor_;
};

} // namespace cordic::ui
