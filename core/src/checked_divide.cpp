// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/floating_point_error.h"

#include "cordic/fail.h"

#include <cmath>

namespace cordic {

// Divides in 80 bits and rounds to double, returning a fault as a code. The throwing overload runs
// this same division and hands any fault to throwRechenfehler, so both report the same cases. The
// quotient is written only on success.
Rechenfehler checkedDivide(const Extended& numerator, const Extended& denominator, double& quotient)
{
    if (isNaN(numerator) || isNaN(denominator) || (denominator == 0 && numerator == 0) ||
        (isInfinite(numerator) && isInfinite(denominator)))
        return Rechenfehler::UngueltigeOperation;
    if (denominator == 0)
        return Rechenfehler::DivisionDurchNull;
    const double q = dbl(numerator / denominator);
    // Tested after rounding: 1e300 / 1e-300 is finite in 80 bits but beyond a double, so it
    // overflows. An infinite numerator over a finite non-zero denominator passes as infinity.
    if (std::isinf(q) && !isInfinite(numerator))
        return Rechenfehler::Ueberlauf;
    quotient = q;
    return Rechenfehler::Keiner;
}

void throwRechenfehler(Rechenfehler fehler)
{
    switch (fehler) {
    case Rechenfehler::UngueltigeOperation: detail::fail<EInvalidOp>();
    case Rechenfehler::DivisionDurchNull: detail::fail<EZeroDivide>();
    case Rechenfehler::Ueberlauf: detail::fail<EOverflow>();
    case Rechenfehler::Keiner: break;
    }
    detail::fail<std::logic_error>("no fault to throw");
}

double checkedDivide(const Extended& numerator, const Extended& denominator)
{
    double quotient = 0;
    const Rechenfehler fehler = checkedDivide(numerator, denominator, quotient);
    if (fehler != Rechenfehler::Keiner)
        throwRechenfehler(fehler);
    return quotient;
}

} // namespace cordic
