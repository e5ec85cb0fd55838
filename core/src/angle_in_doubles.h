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
#include <cstdint>

namespace cordic::detail {

// The directions and the angle left over.
struct AngleToTurn {
    uint32_t plus = 0;                // bit k-1: step k turns with D = +1
    double rest = 0;                  // Z after the last step
    std::array<double, kMaxSteps> z;  // Z after each step, when recorded
};

#if defined(CORDIC_TURNS_IN_DOUBLES)

// The step angle a_k = high_k + low_k exactly (stepAngleParts). Z is kept as
// S + l, exactly, with S a multiple of the unit of high_k's double:
//     S := S - D*high_k      exact
//     t := l - D*low_k       exact
//     Z := S + t             the one rounding of the step
//     l := Z - S             exact when |S| >= |t| (Fast2Sum)
// so S + t is Z_(k-1) - D*a_k itself, and Z_k its rounding to double.
//
// S's step is exact for every start Z0 in [0, dbl(pi/2)]: S starts as Z0 on
// the grid 2^-50 (Z0 + 6 lies in [4, 8), whose doubles are multiples of
// 2^-50; both differences are exact, l = Z0 - S by Fast2Sum). high_1 lies in
// [2^-1, 1), high_k in [2^-k, 2^(1-k)) for k >= 2, so each is a multiple of
// 2^-53 resp. 2^(-k-52), of which S before step k is a multiple. The
// direction is S's sign, so |S| after the step is ||S| - high_k|, at most
// high_k where |S| <= 2*high_k: S_0 <= 2*high_1 + 2^-51 (2*high_1 is
// dbl(pi/2)) and high_(k-1) <= 2*high_k (arctan is concave; a test checks
// the doubles), which leaves S_1 <= high_1 + 2^-51 < 1 and |S_k| <= high_k
// after. A multiple of high_k's unit below 2^(E+1) for high_k in
// [2^E, 2^(E+1)) is a double.
//
// |l| stays below 2^-51 (the start) + 2^-53 (the lows) + 2^-52.2 (half a
// unit of each Z, |Z_k| <= high_k + 2^-50) < 2^-50, so does |t|. t is exact
// where |Z_(k-1)| >= 2^-50 (or Z0 = 0): then l is a multiple of 2^-102 (Z's
// unit and S's grid are), low_k one of 2^-88 (its 64-bit unit), and a
// multiple of 2^-102 below 2^-50 is a double.
//
// The check of step k asks |S_k| >= 2^-49. Then |S_k| > |t|, |l_k| (so l_k
// is exact, and Z_k = S_k + l_k has S_k's sign: the direction taken next is
// the rule's), and |Z_k| > 2^-50 (so the next t is exact, and Z_k is a
// normal double). e = t - l_k is the exact rounding error of Z_k = S_k + t,
// a double; the extended sum rounded to double is Z_k unless e lies in the
// doubtful band of turns.h, 1 - 2^-11 <= |e|/(u/2) < 1 with u the unit of
// Z_k (2^(E-52) for |Z_k| in [2^E, 2^(E+1))); ties (|e| = u/2) and the
// lower side of a power of two are no trouble, as there. Each quantity
// compared is a difference, whose sign a rounded subtraction keeps; the
// largest of them must stay below zero. No NaN can arise from a start in
// [0, pi/2].
template <bool kRecord>
bool angleInDoubles(double Z0, int n, AngleToTurn& angle)
{
    constexpr double kHalfPi = 0x1.921fb54442d18p0;  // dbl(pi/2), the largest start
    constexpr double kSmallestStart = 0x1p-50;
    constexpr double kGridShift = 0x1.8p2;  // 6: [4, 8) holds the multiples of 2^-50
    constexpr double kSmallestS = 0x1p-49;
    // The band's ends in units of 2^E: (1 - 2^-11)*u/2 and the largest
    // double below u/2, (1 - 2^-53)*u/2; both products with 2^E are exact.
    constexpr double kBandLow = (1 - 0x1p-11) * 0x1p-53;
    constexpr double kBandHigh = (1 - 0x1p-53) * 0x1p-53;
    static_assert(kBandLow == 0x1.ffcp-54 && kBandHigh == 0x1.fffffffffffffp-54);
    constexpr uint64_t kExponentField = uint64_t{0x7FF} << 52;

    // -0 turns as +0 (D = +1) and gives the same values.
    const double Z = Z0 + 0.0;
    if (!((Z >= kSmallestStart || Z == 0) && Z <= kHalfPi))
        return false;
    const StepAngleParts& parts = stepAngleParts();
    double S = (Z + kGridShift) - kGridShift;
    double l = Z - S;
    double Zk = Z;
    uint32_t plus = 0;
    double worst = -1;           // the largest of the differences that must be negative
    double smallestS = kHalfPi;  // the least |S_k|
    const auto larger = [](double a, double b) { return a > b ? a : b; };
    const auto smaller = [](double a, double b) { return a < b ? a : b; };
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // The direction by S's sign (S is never -0); copysign keeps the
        // chain from S to S in the vector registers. D*high, D*low exact.
        const double D = std::copysign(1.0, S);
        plus |= static_cast<uint32_t>(!std::signbit(S)) << i;
        S = S - std::copysign(parts.high[i], S);  // exact (high > 0)
        const double t = l - D * parts.low[i];     // exact
        Zk = S + t;                                // rounded: Z_k
        l = Zk - S;                                // exact
        // The check: |e| outside [low, high] of the band, |S| not small.
        const double power = std::bit_cast<double>(std::bit_cast<uint64_t>(Zk) & kExponentField);  // 2^E
        const double error = std::fabs(t - l);
        worst = larger(worst, smaller(error - power * kBandLow, power * kBandHigh - error));
        smallestS = smaller(smallestS, std::fabs(S));
        if constexpr (kRecord)
            angle.z[i] = Zk;
    }
    if (!(worst < 0 && smallestS >= kSmallestS))
        return false;
    angle.plus = plus;
    angle.rest = Zk;
    return true;
}

#endif

} // namespace cordic::detail
