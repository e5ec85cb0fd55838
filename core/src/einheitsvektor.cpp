// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/einheitsvektor.h"

#include "cordic/extended.h"

namespace cordic {

Punkt Einheitsvektor(int t, int teiler)
{
    // 1. w = pi*t/teiler: both operations rounded to 80 bits, w once to double.
    const double w = dbl(kPi * t / teiler);
    // 2. Cosine and sine of w in 80 bits, each rounded to double.
    return {dbl(cos(Extended(w))), dbl(sin(Extended(w)))};
}

} // namespace cordic
