/*
 * Feeds a vector of known angle through the CORDIC measurement, so the known angle can be
 * subtracted from the measured one.
 */
#include "einheitsmessung.h"

#include "cordic_winkel.h"
#include "einheitsvektor.h"
#include "extended.h"

namespace cordic {

double EinheitsvektorMessen(Messwerte& record, int t, int teiler, int n)
{
    // The vector must be in the record before CordicWinkel runs, which picks the quadrant from mx
    // and my there, not from its arguments.
    const Punkt unit = Einheitsvektor(t, teiler);
    record.mx = unit.x;
    record.my = unit.y;
    record.winkelwert = CordicWinkel(record, record.mx, record.my, n);
    const long double degrees = static_cast<long double>(t) * 180 / teiler;
    return dbl(static_cast<long double>(record.winkelwert) - degrees);
}

} // namespace cordic
