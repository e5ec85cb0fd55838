/*
 * Divides two long doubles and rounds the quotient to double, throwing for NaN operands, 0/0,
 * infinity over infinity, a zero divisor and overflow.
 */
#include "floating_point_error.h"

#include "extended.h"

#include <cmath>

namespace cordic {

double checkedDivide(long double numerator, long double denominator)
{
    if (std::isnan(numerator) || std::isnan(denominator) ||
        (denominator == 0 && numerator == 0) ||
        (std::isinf(numerator) && std::isinf(denominator)))
        throw EInvalidOp();
    if (denominator == 0)
        throw EZeroDivide();
    const double quotient = dbl(numerator / denominator);
    // An infinite numerator may give an infinite quotient; only infinity from a finite one counts
    // as overflow, as with 1e300 / 1e-300.
    if (std::isinf(quotient) && !std::isinf(numerator))
        throw EOverflow();
    return quotient;
}

} // namespace cordic
