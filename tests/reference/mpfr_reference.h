// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent references for the tests and the fuzzer, built on MPFR: every
// 80-bit operation is an MPFR operation at precision 64, every stored double
// an MPFR value rounded to a double. They share no code with the core.

#include <string>
#include <vector>

namespace reference {

// X, Y and the accumulated Z after one step, d the step's direction (+1/-1).
struct Step {
    int d;
    double x, y, z;
};

struct Measurement {
    double angle;
    double er;
    double ew;
    int quadrant;
    std::vector<Step> steps;
};

// CORDIC vectoring measurement of (mx, my) with n steps, rounded as the
// program's arithmetic model prescribes, with every step replayed.
Measurement cordicWinkel(double mx, double my, int n);

// Fixed-point / exponent text of x, built with big integers from an MPFR
// emulation of the 80-bit decimal scaling.
std::string festkommaText(double x, int W, int D);

// The 18 significant digits the text is built from, with their exponent,
// and the exact decimal value of x: tells how far the two lie apart, in
// units of the 18th digit.
double eighteenDigitError(double x);

// Rotation mode: X, Y and the angle still to turn after one step, d the
// step's direction.
struct RotationStep {
    int d;
    double x, y, z;
};

struct Rotation {
    int quadrant;
    double t, z0, x0;
    double cos, sin, rest, cosCorrected, sinCorrected;
    std::vector<RotationStep> steps;
};

// The rotation by theta degrees with n steps, with every step, rounded as
// rotation mode's arithmetic prescribes.
Rotation cordicDrehung(double theta, int n);

// 1 / prod_{j=0}^{n-1} sqrt(1 + 4^-j), correctly rounded to a double.
double inverseGain(int n);

} // namespace reference
