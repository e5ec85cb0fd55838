// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accumulated angle Z of the measurement depends on nothing but the
// directions of the steps: Z_k = dbl(Z_(k-1) - D_k * arctan(2^(1-k))), from
// Z_0 = 0. Where the extended arithmetic is the hardware's, the sums of every
// direction pattern of up to kTabledSteps steps are computed once per process
// with exactly that step, with each one also in quarter turns; beyond them,
// and with MPFR (where the table would cost tens of milliseconds at start),
// the steps are computed as they come.
// Private to core/ (and its tests).

#include <cstdint>

namespace cordic::detail {

#if defined(CORDIC_EXTENDED_NATIVE)
constexpr int kTabledSteps = 16;
#else
constexpr int kTabledSteps = 0;
#endif

struct AngleSum {
    double z = 0;             // Z after step k, in radians as the routine stores it
    double quarterTurns = 0;  // dbl(2 * Z / pi)
};

// One step of the sum: Z - D*a, a = arctan(2^(1-k)) in 80 bits, the result
// rounded to double. `plus` is D = +1.
double nextAngleSum(double Z, bool plus, int k);

// Z in quarter turns: 2*Z is exact, the quotient rounded to 80 bits, then to
// double.
double inQuarterTurns(double Z);

// Z after step k (1 <= k <= 25) of the directions `plus` (bit i-1: step i
// turned with D = +1).
AngleSum angleSum(uint32_t plus, int k);

} // namespace cordic::detail
