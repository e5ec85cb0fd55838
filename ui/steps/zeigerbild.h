// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ansicht.h"
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"

#include <QPixmap>
#include <vector>

namespace cordic::ui {

// The vector as the steps compute it: the start vector and the vector after
// every step up to the chosen one, growing by each step's gain, with the
// chosen step's angle as an arc from the vector before. While the window
// plays, the last step turns in: `phase` runs from 0 (the vector before the
// step) to 1 (the vector after it). "Ende" shows the last vector with the
// correction by the residual. Draws only what it is given: a measurement's
// steps, or a rotation's (from (K_n, 0), before the quarter turns). A press or a
// drag in it asks for the point under the pointer (the plane stands still
// while the pointer is held).
class Zeigerbild : public Ansicht {
    Q_OBJECT
public:
    explicit Zeigerbild(QWidget* parent = nullptr);

    void setVerlauf(const CordicVerlauf& verlauf);  // n = 0: nothing to draw
    void setDrehVerlauf(const DrehVerlauf& verlauf);
    // schritt 0 the start, 1..n a step, n + 1 "Ende"; phase in [0, 1].
    void setSchritt(int schritt, double phase = 1);
    int schritt() const { return schritt_; }
    double phase() const { return phase_; }

    // Where the tip of the vector drawn for the chosen step is, in pixels.
    QPointF tip() const;
    // The point of the plane at a pixel of the view.
    QPointF imPunkt(QPointF pixel) const;

    QSize sizeHint() const override { return {300, 420}; }

signals:
    // The user presses or drags at (x, y) of the plane: the point to measure.
    void punktGezogen(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void zoomGeaendert() override { bandsFor_ = QSize(); }

private:
    QPointF vector(int k) const;  // k = 0..n, from the trace
    void fitBox();
    QPointF toDesign(QPointF v) const;
    double scale() const;
    QPointF drawnVector() const;
    // The caption's band at the top and the note's at the bottom, in design units:
    // as high as their texts wrapped to the width (the note's longest text,
    // so that the plane stands still from step to step).
    struct Bands {
        int top = 0, bottom = 0;
    };
    Bands bands() const;
    QString caption() const;
    QString endNote(const QString& turn) const;

    // What is drawn of the trace: the vector at the start and after each
    // step (index k), each step's direction and angle in degrees (index
    // k - 1), the closing turn in degrees.
    int n_ = 0;
    std::vector<QPointF> vektoren_;
    std::vector<int> richtungen_;
    std::vector<double> schrittwinkel_;
    double korrektur_ = 0;
    double largest_ = 0;  // the longest vector of the trace
    QRectF box_;          // the origin and every vector's tip, in the plane: it sets the scale
    int schritt_ = 0;
    double phase_ = 1;
    bool dragging_ = false;  // the box stands still while the point is dragged
    mutable Bands bands_;
    mutable QSize bandsFor_;  // the size they were measured at; none after a font or language change
};

} // namespace cordic::ui
