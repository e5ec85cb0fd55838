// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/fehleratlas.h"

#include "cordic/einheitsmessung.h"
#include "cordic/extended.h"
#include "cordic/fail.h"
#include "step_angles.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace cordic {

// Turns single measurements into angle error figures for n-step runs at length r. A sweep of 360
// whole degrees yields the largest error and the RMS, set beside the step-angle bound; a finer
// sweep in tenths fills a row's cells. Fehleratlas appends such rows one at a time, starting at
// kMinIterations.
double FehlerSchranke(int n)
{
    // arctan(2^(1-n)): the step angle of step n, from the table.
    if (n < 1 || n > kMaxIterations)
        detail::fail<std::out_of_range>("no step " + std::to_string(n) + " to bound");
    // Step 1 sits at index 0: arctan(1) gives 45 degrees.
    return dbl(detail::stepAngles()[static_cast<size_t>(n - 1)] * 180 / kPi);
}

Gradfehler GradfehlerRechnen(int n, double r)
{
    Messwerte record;
    double groesster = 0.0;
    double sumOfSquares = 0.0;
    for (int j = 0; j < 360; ++j) {
        const double diff = VektorMessen(record, r, j, kGanzeGrad, n);
        groesster = std::max(groesster, std::fabs(diff));  // exact
        // Square and sum stay in Extended, rounding to double once per pass.
        sumOfSquares = dbl(sumOfSquares + Extended(diff) * diff);
    }
    const double rms = dbl(sqrt(Extended(sumOfSquares) / 360));
    return {groesster, rms, FehlerSchranke(n)};
}

Atlaszeile AtlaszeileRechnen(int n, double r)
{
    Atlaszeile row;
    row.zellen.resize(kAtlasTenths);
    Messwerte record;
    for (int t = 0; t < kAtlasTenths; ++t) {
        const double diff = VektorMessen(record, r, t, kZehntelGrad, n);
        row.zellen[static_cast<size_t>(t)] = {diff, record.er};
    }
    // These figures come from their own whole-degree sweep, not from the cells above.
    row.gradfehler = GradfehlerRechnen(n, r);
    return row;
}

void Fehleratlas::naechsteZeileRechnen()
{
    // The row count picks the next n, so rows must stay gapless and in order.
    if (!fertig())
        zeilen_.push_back(AtlaszeileRechnen(kMinIterations + fertigeZeilen(), r_));
}

void Fehleratlas::allesRechnen()
{
    while (!fertig())
        naechsteZeileRechnen();
}

} // namespace cordic
