// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/floating_point_error.h"

#include <cmath>

namespace cordic {

double checkedDivide(const Extended& numerator, const Extended& denominator)
{
    if (isNaN(numerator) || isNaN(denominator) || (denominator == 0 && numerator == 0) ||
        (isInfinite(numerator) && isInfinite(denominator)))
        throw EInvalidOp();
    if (denominator == 0)
        throw EZeroDivide();
    const double quotient = dbl(numerator / denominator);
    if (std::isinf(quotient) && !isInfinite(numerator))
        throw EOverflow();
    return quotient;
}

} // namespace cordic
