// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;
class QPolygon;

namespace cordic::ui {

// The pixels of a line from `from` to `to`, the end pixel left out.
QPolygon linePixels(QPoint from, QPoint to);

// Drawing with the rules the circle view is written for: a fill covers its
// left and top edge but not its right and bottom one; an ellipse inscribed in
// (l, t, r, b) reaches up to but not into r and b; a line leaves out its end
// pixel; text is drawn with the top-left corner of its cell at the given
// point, on an opaque background in the brush colour. Pen width 1, aliased.
//
// Coordinates are the drawing area's pixels. The painter draws in device
// pixels, `scale` of them to a pixel (the screen's scale factor, 1 on most
// screens): positions and sizes are scaled, but lines and outlines stay one
// device pixel wide, so they are as even at 150 % as at 100 %.
class Canvas {
public:
    Canvas(QPainter& painter, double scale, const QFont& font, const QColor& textColor,
           const QColor& brushColor);

    void setBrushColor(const QColor& color) { brush_ = color; }
    void setPenColor(const QColor& color) { pen_ = color; }
    void setFontSize(int points);

    void fillRect(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    void moveTo(int x, int y) { position_ = QPoint(x, y); }
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);

private:
    int device(int pixel) const;  // the device pixel where a pixel starts

    QPainter& painter_;
    double scale_;
    QFont font_;
    QColor text_;
    QColor brush_;
    QColor pen_ = Qt::black;
    QPoint position_;
};

} // namespace cordic::ui
