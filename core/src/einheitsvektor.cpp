// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/einheitsvektor.h"

#include "cordic/extended.h"

namespace cordic {
namespace {

Punkt vektor(double r, double w)
{
    // Cosine and sine of w in 80 bits, times r in 80 bits, each rounded to
    // double; times 1 is exact, so r = 1 is the unit vector's rule.
    return {dbl(cos(Extended(w)) * r), dbl(sin(Extended(w)) * r)};
}

} // namespace

Punkt Einheitsvektor(int t, int teiler) { return VektorDerLaenge(1.0, t, teiler); }

Punkt VektorDerLaenge(double r, int t, int teiler)
{
    // w = pi*t/teiler: both operations rounded to 80 bits, w once to double.
    return vektor(r, dbl(kPi * t / teiler));
}

Punkt PolarPunkt(double laenge, double grad) { return vektor(laenge, dbl(kPi * grad / 180)); }

} // namespace cordic
