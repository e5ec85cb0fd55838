// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/schrittbild.h"

#include <QPixmap>
#include <QWidget>
#include <vector>

namespace cordic::ui {

// The micro-rotations drawn: the start vector and the vector after every
// step, each on the unit circle (the gain taken out), as a fan of thin lines
// converging on the x axis, with every step's angle as a small arc. Draws
// only what it is given; the chosen step is drawn thick, and the pointer
// over a vector's tip announces that step.
class Faecherbild : public QWidget {
    Q_OBJECT
public:
    explicit Faecherbild(QWidget* parent = nullptr);

    // points[0] the start vector, points[k] the vector after step k; empty:
    // nothing to draw.
    void setFan(std::vector<Einheitspunkt> points);
    void setChosen(int k);  // 0: none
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

    std::vector<Einheitspunkt> points_;
    int chosen_ = 0;
    // What does not change with the point (axes, circle, caption), drawn
    // once for the size the widget has.
    QPixmap background_;
};

} // namespace cordic::ui
