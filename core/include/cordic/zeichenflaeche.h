// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area's pixels and the points they stand for: the unit circle
// sits in the middle of the area, its radii half the half-sizes, so the
// point (1, 0) is a quarter of the width right of the centre. The window's
// pointer handlers map a pixel to a point; its paint handler maps the point
// back to where the vector ends.

namespace cordic {

enum class Rechenfehler;  // cordic/floating_point_error.h

// The frame of a drawing area of a given client size: the centre and the
// unit circle's radii in pixels, each an integer half of the one before,
// toward zero. The circle is drawn inscribed in (Ux, Uy, 3 Ux, 3 Uy).
struct Zeichenflaeche {
    int W2;  // the centre's column: width / 2
    int H2;  // the centre's row: height / 2
    int Ux;  // the unit circle's radius across: W2 / 2
    int Uy;  // and upwards: H2 / 2
};

// width and height are not negative.
constexpr Zeichenflaeche ZeichenflaecheVon(int width, int height)
{
    return {width / 2, height / 2, width / 2 / 2, height / 2 / 2};
}

// A pixel of the drawing area: x columns to the right, y rows down from its
// top-left corner.
struct Pixel {
    int x;
    int y;
};

// Pixel to point, one axis at a time: x of the point at column X is
// (X - W2) / Ux, y at row Y is (H2 - Y) / Uy (y counts upwards). The
// difference is exact; the quotient is formed in 80 bits and rounded to a
// double. The axes are apart so that a caller can keep the x of a pixel
// whose y fails: an area under 4 pixels wide (high) has a radius of 0, and
// its column (row) throws as checkedDivide does: EInvalidOp on the centre
// (0/0), EZeroDivide elsewhere.
double XAusSpalte(const Zeichenflaeche& flaeche, int X);
double YAusZeile(const Zeichenflaeche& flaeche, int Y);
// The same without exceptions: the fault, and the coordinate set only
// without one.
Rechenfehler XAusSpalte(const Zeichenflaeche& flaeche, int X, double& x);
Rechenfehler YAusZeile(const Zeichenflaeche& flaeche, int Y, double& y);

// Point to pixel: where the vector from the centre to the point (x, y) ends,
// (W2 + dx, H2 - dy). dx is the product W2 * x in 80 bits, rounded to the
// nearest integer (ties to even), then halved toward zero; dy the same of
// H2 * y. Defined for points whose end lies within an int, which every point
// a pixel gives does.
Pixel VektorEnde(const Zeichenflaeche& flaeche, double x, double y);

} // namespace cordic
