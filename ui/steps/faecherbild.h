// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/schrittbild.h"

#include <QPixmap>
#include <QWidget>
#include <vector>

namespace cordic::ui {

// The micro-rotations drawn: the start vector and the vector after every
// step, each on the unit circle (the gain taken out), as a fan of thin lines
// converging on the x axis, with every step's angle as a small arc; before
// them the point itself and the quarter turns that took it to the start
// vector. Draws only what it is given; the chosen vector is drawn thick (the
// start vector with the point and its quarter turns), and the pointer over
// a vector's tip announces that step.
class Faecherbild : public QWidget {
    Q_OBJECT
public:
    explicit Faecherbild(QWidget* parent = nullptr);

    // points[0] the start vector, points[k] the vector after step k; empty:
    // nothing to draw. `point` is the point on the unit circle, `quadrant`
    // the quarter turns from it to points[0]; with any, the whole circle is
    // drawn, else its right half.
    void setFan(std::vector<Einheitspunkt> points, Einheitspunkt point = {}, int quadrant = 0);
    void setChosen(int k);  // the vector k drawn thick; -1: none
    int chosen() const { return chosen_; }

    // Where the tip of points[k] is drawn, in pixels.
    QPointF tip(int k) const;

    QSize sizeHint() const override { return {360, 420}; }

signals:
    void hovered(int k);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF toPixels(double x, double y) const;
    double scale() const;
    QPixmap backgroundPicture() const;

    double left() const { return quadrant_ ? -kReach : -0.18; }
    static constexpr double kReach = 1.12;

    std::vector<Einheitspunkt> points_;
    Einheitspunkt point_;
    int quadrant_ = 0;
    int chosen_ = -1;
    // What does not change with the point (axes, circle, caption), drawn
    // once for the size the widget has.
    QPixmap background_;
};

} // namespace cordic::ui
