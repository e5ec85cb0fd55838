// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/drehatlas.h"

#include "cordic/extended.h"

#include <algorithm>
#include <cmath>

namespace cordic {
namespace {

// The largest magnitude and the sum of squares of a run of errors, each
// square and sum in 80 bits, stored.
struct Spread {
    double largest = 0;
    double sumOfSquares = 0;
    void add(double e)
    {
        largest = std::max(largest, std::fabs(e));  // exact
        // The sum goes back to double after each add, so the order of the calls can change its
        // last bits.
        sumOfSquares = dbl(sumOfSquares + Extended(e) * e);
    }
    double rms(int count) const { return dbl(sqrt(Extended(sumOfSquares) / count)); }
};

} // namespace

// t counts tenths: t = 123 gives 12.3.
double DrehatlasWinkel(int t) { return t / 10.0; }

Drehgradfehler DrehgradfehlerRechnen(int n)
{
    Spread plain, corrected;
    for (int j = 0; j < 360; ++j) {
        const Drehfehler f = DrehfehlerRechnen(CordicDrehung(j, n));
        plain.add(f.cos);
        plain.add(f.sin);
        corrected.add(f.cosKorrigiert);
        corrected.add(f.sinKorrigiert);
    }
    // Each of the 360 whole angles adds a cosine and a sine error to either Spread, so the mean is
    // over 720 values; rms relies on this count and keeps none of its own.
    constexpr int kCount = 2 * 360;
    return {plain.largest, plain.rms(kCount), corrected.largest, corrected.rms(kCount), DrehSchranke(n)};
}

Drehatlaszeile DrehatlaszeileRechnen(int n)
{
    Drehatlaszeile row;
    row.zellen.resize(kAtlasTenths);
    for (int t = 0; t < kAtlasTenths; ++t)
        row.zellen[static_cast<size_t>(t)] = DrehfehlerRechnen(CordicDrehung(DrehatlasWinkel(t), n));
    row.gradfehler = DrehgradfehlerRechnen(n);
    return row;
}

void Drehatlas::naechsteZeileRechnen()
{
    // The rows already finished set the next step count: kMinIterations with none, kMinIterations
    // + 2 with two. Once fertig() holds, a call does nothing.
    if (!fertig())
        zeilen_.push_back(DrehatlaszeileRechnen(kMinIterations + fertigeZeilen()));
}

void Drehatlas::allesRechnen()
{
    while (!fertig())
        naechsteZeileRechnen();
}

} // namespace cordic
