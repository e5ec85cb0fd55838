// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QWidget>

class QPainter;

namespace cordic::ui {

// A painted view that takes part in the window's zoom: it draws in design
// units (the pixels it was designed in) under one transform, so that its
// text, lines, marks and arcs grow together. Its font is its design font;
// the zoom never changes it, the transform scales it.
class Ansicht : public QWidget {
    Q_OBJECT
public:
    explicit Ansicht(QWidget* parent = nullptr);

    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    // The view's size and a point of it in design units.
    QSizeF designGroesse() const { return QSizeF(size()) / zoom_; }
    QPointF inDesign(QPointF pixel) const { return pixel / zoom_; }
    QPointF inPixeln(QPointF design) const { return design * zoom_; }

protected:
    // Sets the zoom transform and the design font on a painter of the
    // view's (or of a file's, whose coordinates are the view's pixels).
    void vorbereiten(QPainter& painter) const;
    // A new zoom: sizes fixed in design units follow; the view is repainted.
    virtual void zoomGeaendert() {}

private:
    double zoom_ = 1;
};

} // namespace cordic::ui
