// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turns of one measurement: n steps of X and Y, each value the extended
// sum rounded to double. Two ways to the same bits:
//   turnExtended   the extended arithmetic itself, step by step;
//   turnInDoubles  each sum as one double addition, with a check that
//                  vouches, sum by sum, that the double addition gave the
//                  extended sum rounded to double. Where it cannot vouch for
//                  every sum it says so, and the caller turns in extended.
// The doubles are several times faster: the x87 can round to double only
// through memory, and that store and reload sits in every step's chain.
// Private to core/ (and its tests).

#include "cordic/cordic_winkel.h"
#include "cordic/extended.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace cordic::detail {

constexpr int kMaxSteps = kMaxIterations;

// What the turns leave: X and Y after the last step, and the direction of
// every step: bit k-1 of `plus` is set when step k turned with D = +1 (Y was
// below the axis).
struct Turns {
    double X = 0, Y = 0;
    uint32_t plus = 0;
    // X and Y after each step, filled when the turns are recorded.
    std::array<double, kMaxSteps> x, y;  // not cleared: most measurements do not record
};

// The direction rule of the measurement (vectoring): drive Y to zero. Y = 0
// of either sign turns clockwise. The turns ask the rule plus(k, Y) before
// step k: whether it turns with D = +1.
struct DriveYToZero {
    bool plus(int, double Y) const { return Y < 0; }
};

// Directions known before the turns: bit k-1 of `plus` for step k. Rotation
// mode's rule drives the angle still to turn to zero, which does not depend
// on X and Y, so its directions are found first (cordic_routine.h).
struct GivenDirections {
    uint32_t bits;
    bool plus(int k, double) const { return (bits >> (k - 1)) & 1; }
};

// The steps in the extended arithmetic, numbered as the measurement's steps
// (3.3, the angle sum, is in angle_sums.h); X, Y are the start vector.
template <bool kRecord, class Rule = DriveYToZero>
void turnExtended(double X, double Y, int n, Turns& turns, Rule rule = Rule{})
{
    uint32_t plus = 0;
    double P = 1.0;
    for (int k = 1; k <= n; ++k) {
        // 3.1 Direction, by the rule.
        const bool up = rule.plus(k, Y);
        const double D = up ? +1.0 : -1.0;
        plus |= static_cast<uint32_t>(up) << (k - 1);
        // 3.2 Turn, from the old X and Y. D*P is a signed power of two, so the
        // products are exact; the sum is rounded to 80 bits, then to double.
        const Extended DP = D * P;
        const double newX = dbl(Extended(X) - DP * Y);
        const double newY = dbl(DP * X + Extended(Y));
        X = newX;
        Y = newY;
        if constexpr (kRecord) {
            turns.x[static_cast<size_t>(k - 1)] = X;
            turns.y[static_cast<size_t>(k - 1)] = Y;
        }
        // 3.4 Next step size (exact).
        P = P / 2;
    }
    turns.X = X;
    turns.Y = Y;
    turns.plus = plus;
}

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && \
    defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
// GCC and Clang vector extensions: two doubles side by side (SSE2 on x86-64,
// NEON on ARM). Only where the check below holds: every double operation
// rounds once to double (FLT_EVAL_METHOD 0, not the x87's wider registers),
// and a double's upper 32 bits are the odd 32-bit lane (little-endian).
// Other hosts turn in extended.
#define CORDIC_TURNS_IN_DOUBLES 1
static_assert(std::endian::native == std::endian::little);

namespace turns_detail {
typedef double Pair __attribute__((vector_size(16)));
typedef uint64_t PairBits __attribute__((vector_size(16)));  // modular arithmetic
typedef int32_t Quads __attribute__((vector_size(16)));

// (P, -P) for step k at index k-1: exact powers of two.
inline constexpr std::array<Pair, kMaxSteps> kSteps = [] {
    std::array<Pair, kMaxSteps> t{};
    double P = 1.0;
    for (Pair& p : t) {
        p = Pair{P, -P};
        P = P / 2;
    }
    return t;
}();
// The same step sizes by direction: index 0 (P, -P) for D = -1, index 1
// (-P, P) for D = +1, as they multiply (Y, X) in the turn of known
// directions: (X - D*P*Y, Y + D*P*X).
inline constexpr std::array<std::array<Pair, 2>, kMaxSteps> kStepsByDirection = [] {
    std::array<std::array<Pair, 2>, kMaxSteps> t{};
    double P = 1.0;
    for (auto& p : t) {
        p = {Pair{P, -P}, Pair{-P, P}};
        P = P / 2;
    }
    return t;
}();
} // namespace turns_detail

// The same steps, written for X > 0 with A = |Y|: a step with D = +1 (Y < 0)
// gives X - P*Y = X + P*A and Y + P*X = -(A - P*X); one with D = -1 gives
// X + P*Y = X + P*A and Y - P*X = A - P*X. So every step computes
//     X' = X + P*A,   W = A - P*X,   A' = |W|,
// without the direction, and Y' is W or -W by the sign of Y. (For X > 0 this
// holds with signed zeros too: Y = -0 turns like +0, and X + P*(-0) = X.)
// The direction follows from the signs of the W: Y' < 0 exactly when W is
// not zero and its sign differs from Y's.
//
// When is the double addition s = fl(a + b) of two doubles the extended sum
// rounded to double, dbl(a + b)? With s in [2^E, 2^(E+1)):
//   1. a + b = s + e exactly, e from TwoSum; |e| <= 2^(E-53), half a unit
//      in the last place of s.
//   2. The extended rounding moves a + b by at most half a unit of its 64-bit
//      significand, 2^(E-64), and lands on the midpoint m between s and its
//      neighbour on the side of e, 2^(E-53) from s, exactly when
//      |e| >= 2^(E-53) - 2^(E-64) (m is even in 64 bits, so a tie goes to m).
//   3. Off the midpoint, the rounding to double gives s. On it, a tie goes
//      to the even one of s and its neighbour, which need not be s.
//   4. Two cases are no trouble: |e| = 2^(E-53) exactly is a tie already
//      (a + b has 54 bits, the extended rounding keeps it, and both round it
//      to even); and below a power of two s the midpoint is a tie between s,
//      even, and an odd neighbour, so it goes to s.
// With r = |e| * 2^(53-E) (exact), the doubtful band is 1 - 2^-11 <= r < 1:
// exactly the doubles whose upper 32 bits, shifted right by 10, are those of
// 1 - 2^-11 (kBandBits below). A false alarm costs a measurement in extended,
// nothing else.
//
// Inputs: X in [2^-600, 2^1000], |Y| zero or in [2^-600, 2^1000]. Then every
// value is a multiple of 2^-952 (kFinestUnit): the inputs are multiples of
// 2^(-600-52), and step k scales the finest unit by at most P = 2^(1-k), so
// after 25 steps by 2^-(0+1+...+24) = 2^-300. No product underflows, no sum
// overflows (the steps grow the vector by less than 2), and 2^(53-E) is a
// normal double. Anything else turns in extended.
constexpr int kDoubleFractionBits = 52;  // stored bits of a double's significand
constexpr int kDoubleBias = 1023;
constexpr int kSmallestInputExponent = -600;
constexpr int kLargestInputExponent = 1000;
constexpr int kFinestUnit =  // as a power of two
    kSmallestInputExponent - kDoubleFractionBits - (kMaxSteps - 1) * kMaxSteps / 2;
static_assert(kFinestUnit == -952);
// Multiples of 2^kFinestUnit are exact in doubles: above the subnormals' unit.
static_assert(kFinestUnit >= -kDoubleBias + 1 - kDoubleFractionBits);
// 2^(53-E) is normal for every E from the finest unit to the largest value
// (below 2^(1000+1)), and the largest value stays finite.
static_assert(53 - kFinestUnit <= kDoubleBias && 53 - (kLargestInputExponent + 1) >= 1 - kDoubleBias);
static_assert(kLargestInputExponent + 1 < kDoubleBias + 1);

// The band's upper 32 bits shifted right by 10: sign, exponent and the first
// 10 fraction bits of 1 - 2^-11, which are those of every r in the band and
// of no other double.
constexpr uint32_t kBandBits = static_cast<uint32_t>(std::bit_cast<uint64_t>(1.0 - 0x1p-11) >> (32 + 10));
static_assert(kBandBits == 0xFFBFF);
static_assert(std::bit_cast<uint64_t>(0x1p0 - 0x1p-53) >> 42 == kBandBits);  // the band's top
static_assert(std::bit_cast<uint64_t>(0x1p0 - 0x1p-11 - 0x1p-53) >> 42 != kBandBits);  // just below
static_assert(std::bit_cast<uint64_t>(0x1p0) >> 42 != kBandBits);  // just above

// With kGiven the directions are given (bit k-1 of `given` for step k, as
// GivenDirections) and the turn is the plain (X - D*P*Y, Y + D*P*X), one
// double addition for each, with the same check; X and Y may take any sign.
// The inputs' range and the finest unit are as above.
template <bool kRecord, bool kGiven = false>
bool turnInDoubles(double X, double Y, int n, Turns& turns, uint32_t given = 0)
{
    using namespace turns_detail;
    const double A = std::fabs(Y);
    constexpr double kSmallest = 0x1p-600;
    constexpr double kLargest = 0x1p1000;
    static_assert(std::bit_cast<uint64_t>(kSmallest) ==
                  uint64_t{kDoubleBias + kSmallestInputExponent} << kDoubleFractionBits);
    static_assert(std::bit_cast<uint64_t>(kLargest) ==
                  uint64_t{kDoubleBias + kLargestInputExponent} << kDoubleFractionBits);
    if (!(X >= kSmallest && X <= kLargest && A <= kLargest && (A == 0 || A >= kSmallest)))
        return false;

    constexpr uint64_t kSignBit = uint64_t{1} << 63;
    constexpr uint64_t kExponentField = uint64_t{0x7FF} << kDoubleFractionBits;
    constexpr PairBits kMagnitude = {~kSignBit, ~kSignBit};
    constexpr PairBits kExponent = {kExponentField, kExponentField};
    // 2^(53-E) has the exponent field bias + 53 - E = (2*bias + 53) - field(s).
    constexpr uint64_t kScaleField = uint64_t{2 * kDoubleBias + 53} << kDoubleFractionBits;
    constexpr PairBits kScaleBase = {kScaleField, kScaleField};
    constexpr int32_t kBand32 = static_cast<int32_t>(kBandBits);
    constexpr Quads kBand = {kBand32, kBand32, kBand32, kBand32};
    constexpr Pair kZero = {0.0, 0.0};

    Pair v = kGiven ? Pair{X, Y} : Pair{X, A};  // (X, Y) or (X, A)
    Pair s = v;
    Quads doubtful = {0, 0, 0, 0};
    // 3.1 The directions: Y < 0 after step k exactly when Y was below the
    // axis before it xor W_k is negative (W_k is never zero here).
    uint32_t below = Y < 0;
    uint32_t plus = 0;  // bit k-1: Y < 0 before step k
    for (int k = 1; k <= n; ++k) {
        // 3.2 Turn: (X + P*A, A - P*X), or with given directions
        // (X - D*P*Y, Y + D*P*X). The products are exact (powers of two, no
        // underflow); each sum is one rounding, to double.
        const Pair swapped = {v[1], v[0]};
        Pair b;
        if constexpr (kGiven) {
            b = swapped * kStepsByDirection[static_cast<size_t>(k - 1)][(given >> (k - 1)) & 1];
        } else {
            plus |= below << (k - 1);
            b = swapped * kSteps[static_cast<size_t>(k - 1)];
        }
        s = v + b;
        // The check of that rounding: TwoSum's error, scaled by 2^(53-E).
        const Pair bv = s - v;
        const Pair av = s - bv;
        const Pair e = (v - av) + (b - bv);
        const Pair scale = Pair(kScaleBase - (PairBits(s) & kExponent));
        const Pair r = Pair(PairBits(e) & kMagnitude) * scale;
        const Quads top = Quads(r) >> 10;
        // A sum of zero (for the measurement: a W that ends a run of signs)
        // is rare enough to leave to extended.
        doubtful |= (top == kBand) | Quads(s == kZero);
        if constexpr (kRecord) {
            turns.x[static_cast<size_t>(k - 1)] = s[0];
            turns.y[static_cast<size_t>(k - 1)] = s[1];  // the measurement's W; signed below
        }
        if constexpr (kGiven) {
            v = s;
        } else {
            below ^= static_cast<uint32_t>(std::bit_cast<uint64_t>(s[1]) >> 63);
            v = Pair(PairBits(s) & kMagnitude);
        }
    }
    // Only the upper halves of the two lanes hold the check.
    if (doubtful[1] | doubtful[3])
        return false;
    if constexpr (kGiven) {
        turns.X = s[0];
        turns.Y = s[1];
        turns.plus = given;
        return true;
    }

    if constexpr (kRecord) {
        for (int k = 1; k <= n; ++k) {
            const double W = turns.y[static_cast<size_t>(k - 1)];
            turns.y[static_cast<size_t>(k - 1)] = (plus >> (k - 1)) & 1 ? -W : W;
        }
    }
    turns.X = s[0];
    turns.Y = (plus >> (n - 1)) & 1 ? -s[1] : s[1];
    turns.plus = plus;
    return true;
}
#endif

// The turns of the measurement, in doubles where they can be vouched for,
// else in extended.
template <bool kRecord>
void turn(double X, double Y, int n, Turns& turns)
{
#if defined(CORDIC_TURNS_IN_DOUBLES)
    if (turnInDoubles<kRecord>(X, Y, n, turns))
        return;
#endif
    turnExtended<kRecord>(X, Y, n, turns);
}

// The turns with the directions given, in doubles where they can be vouched
// for, else in extended. Out of line: rotation mode asks for them only
// where its table has no entry yet, or beyond it.
template <bool kRecord>
[[gnu::noinline]] void turnGiven(double X, double Y, int n, uint32_t plus, Turns& turns)
{
#if defined(CORDIC_TURNS_IN_DOUBLES)
    if (turnInDoubles<kRecord, true>(X, Y, n, turns, plus))
        return;
#endif
    turnExtended<kRecord>(X, Y, n, turns, GivenDirections{plus});
}

} // namespace cordic::detail
