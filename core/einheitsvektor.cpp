#include "einheitsvektor.h"

#include "extended.h"

#include <cmath>

namespace cordic {

Punkt Einheitsvektor(int t, int teiler)
{
    // 1. w = pi*t/teiler: both operations rounded to 80 bits, w once to double.
    const double w = dbl(kPi * t / teiler);
    // 2. Cosine and sine of w in 80 bits, each rounded to double.
    return {dbl(std::cos(static_cast<long double>(w))), dbl(std::sin(static_cast<long double>(w)))};
}

} // namespace cordic
