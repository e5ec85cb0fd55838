// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zeichenflaeche.h"

#include "cordic/extended.h"
#include "cordic/floating_point_error.h"

namespace cordic {

Rechenfehler XAusSpalte(const Zeichenflaeche& flaeche, int X, double& x)
{
    // 1. X - W2: two ints, exact in the 64-bit significand.
    // 2. Divided by Ux in 80 bits, rounded to a double.
    return checkedDivide(Extended(X) - flaeche.W2, flaeche.Ux, x);
}

Rechenfehler YAusZeile(const Zeichenflaeche& flaeche, int Y, double& y)
{
    // The same upwards: H2 - Y exact, the quotient rounded to a double.
    return checkedDivide(Extended(flaeche.H2) - Y, flaeche.Uy, y);
}

double XAusSpalte(const Zeichenflaeche& flaeche, int X)
{
    double x = 0;
    if (const Rechenfehler fehler = XAusSpalte(flaeche, X, x); fehler != Rechenfehler::Keiner)
        throwRechenfehler(fehler);
    return x;
}

double YAusZeile(const Zeichenflaeche& flaeche, int Y)
{
    double y = 0;
    if (const Rechenfehler fehler = YAusZeile(flaeche, Y, y); fehler != Rechenfehler::Keiner)
        throwRechenfehler(fehler);
    return y;
}

namespace {

// Half of the product size * coordinate, the product in 80 bits (exact for
// sizes under 2^11), rounded to the nearest integer, ties to even; the
// halving truncates toward zero.
int halbesProdukt(int size, double coordinate)
{
    return static_cast<int>(nearestInt64(Extended(size) * coordinate) / 2);
}

} // namespace

Pixel VektorEnde(const Zeichenflaeche& flaeche, double x, double y)
{
    return {flaeche.W2 + halbesProdukt(flaeche.W2, x), flaeche.H2 - halbesProdukt(flaeche.H2, y)};
}

} // namespace cordic
