// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace cordic {

// One CORDIC step as the measurement ran it, with what it would report if it
// stopped here.
struct CordicSchritt {
    int k = 0;          // step number, 1..n
    int d = 0;          // +1: the vector turned counter-clockwise (Y was negative), -1: clockwise
    double p = 0;       // step size 2^(1-k)
    double a = 0;       // step angle arctan(p) in radians (the 80-bit value, rounded to double)
    double agrad = 0;   // the same step angle in degrees
    double x = 0;       // X after the step
    double y = 0;       // Y after the step
    double z = 0;       // accumulated angle in radians after the step, as the routine stores it
    double grad = 0;    // angle so far in degrees with the quadrant's quarter turns: (2z/pi + Q)*90
    double fehler = 0;  // grad minus the point's true angle, in degrees
    double laenge = 0;  // gain factor times x: the length if the routine stopped after this step
    double kn = 0;      // 1 / the growth of the first k steps, prod sqrt(1 + p^2): the gain factor k steps need
    double laengenfehler = 0;  // K / kn - 1: the relative length error of the routine's constant K after k steps
};

// The trace of one measurement of the point (x, y) with n steps: the same
// routine as CordicWinkel, with every step recorded.
struct CordicVerlauf {
    double x = 0, y = 0;  // the point
    int n = 0;
    int quadrant = 0;     // 0..3: quarter turns taken off before the steps
    double x0 = 0, y0 = 0;  // start vector chosen by the quadrant
    double grad0 = 0;     // the angle before the first step in degrees: Q*90, formed as a step's grad
    double fehler0 = 0;   // grad0 minus the point's true angle
    std::vector<CordicSchritt> schritte;
    double viertel = 0;   // accumulated angle in quarter turns, as the routine stores it
    double er = 0;        // length, as CordicWinkel stores it
    double ew = 0;        // residual Y
    double konstante = 0;     // the gain factor K the routine multiplies X by (rounded to double)
    double restfaktor = 0;    // the residual factor R = (2/pi)*K that turns Y into quarter turns
    double zweiKDurchPi = 0;  // 2K/pi from K itself, for comparison: R is the routine's nine-digit constant
    double korrektur = 0;     // the correction R*Y in degrees: the final turn by the residual
    double winkel = 0;    // the returned angle in degrees
    double referenz = 0;  // the point's true angle in degrees, 0..360 (80-bit atan2)
    double fehler = 0;    // winkel minus referenz
};

// The largest |x| and |y| whose trace holds finite numbers only. Farther out
// the vector's growth in the steps, or the angle's correction from the
// residual Y, leaves the doubles (1e308 gives inf and NaN). The bound is
// derived in cordic_schritte.cpp.
constexpr double kMaxTraceCoordinate = 1e306;

// Traces the measurement of the point (x, y), taken as the record's point
// (the quadrant from it, as in the window), with n steps, 3 <= n <= 25 (else
// std::out_of_range). Pure.
// With |x|, |y| <= kMaxTraceCoordinate every number of the trace is finite.
CordicVerlauf CordicSchritte(double x, double y, int n);

// The point's true angle in degrees, 0 <= result <= 360 (360 only for points
// a hair below the positive x axis, where the measurement also gives 360): an
// 80-bit atan2, rounded once to double. The origin gives 0.
double Referenzwinkel(double x, double y);

} // namespace cordic
