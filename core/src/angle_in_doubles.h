// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotation mode's angle still to turn: each step keeps
// Z := dbl(ext(Z - D*a_k)) with D = +1 where Z >= 0 (either zero), and so
// finds the directions before the turns. In extended this is a chain of
// 80-bit subtractions that the x87 rounds to double only through memory.
// Here the steps run in double additions with a check, step by step, that
// the result is that extended sum rounded to double; where it cannot vouch
// for every step it says so, and the caller runs the extended steps.
// Private to core/ (and its tests).

#include "cordic/cordic_winkel.h"
#include "step_angles.h"
#include "turns.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace cordic::detail {

// The directions and the angle left over.
struct AngleToTurn {
    uint32_t plus = 0;                // bit k-1: step k turns with D = +1
    double rest = 0;                  // Z after the last step
    std::array<double, kMaxSteps> z;  // Z after each step, when recorded
};

#if defined(CORDIC_TURNS_IN_DOUBLES)

// The step angle a_k = high_k + low_k exactly (kStepAngleParts). Z is kept as
// S + l, exactly, with S a multiple of the unit of high_k's double:
//     S := S - D*high_k      exact
//     t := l - D*low_k       exact
//     Z := S + t             the one rounding of the step
//     l := Z - S             exact
// so S + t is Z_(k-1) - D*a_k itself, and Z_k its rounding to double. Where
// that sum has at most 64 significant bits, its extended rounding changes
// nothing, and Z_k is the extended sum rounded to double.
//
// S's step is exact for every start Z0 in [0, dbl(pi/2)]: S starts as Z0 on
// the grid 2^-50 (Z0 + 6 lies in [4, 8), whose doubles are multiples of
// 2^-50; both differences are exact, l = Z0 - S by Fast2Sum). high_1 lies in
// [2^-1, 1), high_k in [2^-k, 2^(1-k)) for k >= 2; with E its exponent each
// is a multiple of 2^(E-52), of which S before step k is a multiple. The
// direction is S's sign, so |S| after the step is ||S| - high_k|, at most
// high_k where |S| <= 2*high_k: S_0 <= 2*high_1 + 2^-51 (2*high_1 is
// dbl(pi/2)) and high_(k-1) <= 2*high_k (arctan is concave; a test checks
// the doubles), which leaves S_1 <= high_1 + 2^-51 < 1 and |S_k| <= high_k
// after. A multiple of 2^(E-52) below 2^(E+1) is a double.
//
// |l| stays below 2^-51 (the start) + 2^-53 (the lows) + 2^-52.2 (half a
// unit of each Z, |Z_k| <= high_k + 2^-50) < 2^-50, and so does |t|.
//
// The check asks, for every step k, |S_(k-1)| >= 2^-9 * high_k. Then
//   - |Z_(k-1)| > 2^(E-10), since |l| < 2^-50 (E = -25 at the least), and
//     Z_(k-1) has S's sign: the direction taken is the rule's;
//   - t is exact: l is a multiple of 2^(E-62) (Z_(k-1)'s unit is, and S's
//     grid), low_k one of 2^(E-63) (its 64-bit unit), and a multiple of
//     2^(E-63) below 2^-50 has at most 38 bits;
//   - S + t is then a multiple of 2^(E-63) below 2^(E+1): at most 64 bits;
//   - for the next step, l is exact by Fast2Sum, as |S_k| > |t|.
// A start below that bound (an angle within 0.09 degrees above a quarter
// turn, or 0) and the rare step whose S comes that near zero are left to
// extended. No NaN can arise from a start in [0, pi/2].
namespace angle_detail {
using turns_detail::Pair;
using turns_detail::PairBits;
// A step's constants side by side in both lanes, so that the steps below
// take them as memory operands of the vector instructions: the angle's parts
// and the check's bound 2^-9 * high (exact).
struct StepConstants {
    Pair high, low, near;
};
inline constexpr std::array<StepConstants, kMaxSteps> kStepConstants = [] {
    std::array<StepConstants, kMaxSteps> c{};
    for (size_t i = 0; i < c.size(); ++i) {
        const double high = kStepAngleParts.high[i], low = kStepAngleParts.low[i], near = 0x1p-9 * high;
        c[i] = {Pair{high, high}, Pair{low, low}, Pair{near, near}};
    }
    return c;
}();
} // namespace angle_detail

template <bool kRecord>
bool angleInDoubles(double Z0, int n, AngleToTurn& angle)
{
    using angle_detail::Pair;
    using angle_detail::PairBits;
    constexpr double kHalfPi = 0x1.921fb54442d18p0;  // dbl(pi/2), the largest start
    constexpr double kGridShift = 0x1.8p2;            // 6: [4, 8) holds the multiples of 2^-50
    constexpr uint64_t kSignBit = uint64_t{1} << 63;
    constexpr PairBits kSign = {kSignBit, kSignBit};

    if (!(Z0 >= 0 && Z0 <= kHalfPi))
        return false;
    // Both lanes hold the same values: the vector instructions keep signs in
    // the vector registers (a scalar would pass through the integer ones),
    // and only lane 0 is read.
    //
    // S_k = S_(k-1) - D_k*high_k with D_k the sign of S_(k-1) is kept as its
    // size A and its sign bit: W := A - high is S_k with the sign of S_(k-1)
    // taken off (the same exact subtraction), so A := |W| and the sign flips
    // where W is negative. The chain from step to step is then one
    // subtraction and one bit operation; S_k itself, W with the sign put
    // back, is off it.
    const Pair start = Pair{Z0, Z0} + kGridShift - kGridShift;  // >= 0
    Pair A = start;
    Pair l = Pair{Z0, Z0} - start;
    PairBits sign = {0, 0};  // of S_(k-1)
    Pair S = start;
    uint32_t minus = 0;  // bit k-1: step k turned with D = -1
    // The least |S_(k-1)| - 2^-9 high_k; a rounded difference keeps its sign.
    Pair nearest = {1.0, 1.0};
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        const angle_detail::StepConstants& c = angle_detail::kStepConstants[i];
        const Pair margin = A - c.near;
        nearest = margin < nearest ? margin : nearest;
        minus |= static_cast<uint32_t>(sign[0] >> 63) << i;
        const Pair W = A - c.high;  // exact
        S = Pair(PairBits(W) ^ sign);
        // D*low: low with its sign flipped by D's, exact.
        const Pair t = l - Pair(PairBits(c.low) ^ sign);  // exact
        const Pair Zk = S + t;  // rounded: Z_k
        l = Zk - S;             // exact
        if constexpr (kRecord)
            angle.z[i] = Zk[0];
        sign ^= PairBits(W) & kSign;
        A = Pair(PairBits(W) & ~kSign);
    }
    // S_n = 0 (W = +0 whatever the sign before) is left to extended, where
    // the sign of a zero follows the rules of the subtraction itself.
    if (!(nearest[0] >= 0) || !(A[0] > 0))
        return false;
    angle.plus = ~minus & ((uint32_t{2} << (n - 1)) - 1);
    angle.rest = S[0] + l[0];  // Z_n again: exact
    return true;
}

#endif

} // namespace cordic::detail
