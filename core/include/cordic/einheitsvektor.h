// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic {

struct Punkt {
    double x = 0;
    double y = 0;
};

// The unit vector at the angle w = pi * t / teiler radians, by the table
// file's rule: the product and the quotient in 80 bits, w stored as a double,
// its cosine and sine in 80 bits, each stored as a double.
// teiler kGanzeGrad gives whole degrees (the table file), kZehntelGrad tenths
// of a degree.
Punkt Einheitsvektor(int t, int teiler);

// The divisors of a half turn: t/teiler half turns is t degrees or t tenths.
constexpr int kGanzeGrad = 180;
constexpr int kZehntelGrad = 10 * kGanzeGrad;

// The vector of length r at the same angle: the 80-bit cosine and sine each
// multiplied by r in 80 bits, then stored. r = 1 gives Einheitsvektor, and
// a power of two r gives r times it, exactly.
Punkt VektorDerLaenge(double r, int t, int teiler);

// The point of length laenge at grad degrees, counter-clockwise from the
// positive x axis: w = pi * grad / 180 in 80 bits, stored as a double, then
// as VektorDerLaenge. (90 degrees gives an x of about 6e-17, not 0: w is
// pi/2 rounded.)
Punkt PolarPunkt(double laenge, double grad);

} // namespace cordic
