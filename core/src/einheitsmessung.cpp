// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/einheitsmessung.h"

#include "cordic/cordic_winkel.h"
#include "cordic/einheitsvektor.h"
#include "cordic/extended.h"

namespace cordic {

double EinheitsvektorMessen(Messwerte& record, int t, int teiler, int n)
{
    return VektorMessen(record, 1.0, t, teiler, n);
}

double VektorMessen(Messwerte& record, double r, int t, int teiler, int n)
{
    const Punkt vector = VektorDerLaenge(r, t, teiler);
    // Stored before the call because CordicWinkel reads mx and my from the record as well as from
    // its arguments.
    record.mx = vector.x;
    record.my = vector.y;
    record.winkelwert = CordicWinkel(record, record.mx, record.my, n);
    // Formed from t and teiler, not from the rounded vector, so the returned error includes that
    // rounding; t = 1, teiler = 4 gives 45.
    const Extended degrees = Extended(t) * 180 / teiler;
    return dbl(Extended(record.winkelwert) - degrees);
}

} // namespace cordic
