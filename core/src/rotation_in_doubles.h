// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotation mode's radians of the reduced angle in doubles:
// Z0 = dbl(ext(ext(t*pi) / 180)) is the exact t*pi/180's double wherever
// that value lies far enough from the middle between two doubles that the
// two 80-bit roundings on the way (at most 2^-63 of it together) cannot
// carry it across; the value and its distance come from exact products and
// sums of doubles (Dekker's product without FMA, Knuth's TwoSum). Where the
// check cannot vouch (about one start in 200, and 0) the caller computes in
// extended (on the x87 a multiplication, a division, a store and a reload).
// Private to core/ (and its tests).

#include "turns.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace cordic::detail {

#if defined(CORDIC_TURNS_IN_DOUBLES)

// An exact sum or product of two doubles: value = hi + lo.
struct DoubleDouble {
    double hi, lo;
};

// a*b exactly: the product's error in one fused multiply-add, or (Dekker)
// from each factor split into two halves of at most 26 significant bits,
// whose products are exact. Exact while nothing overflows or falls below
// the normal range (the callers' bounds).
template <bool kFma = false>
inline DoubleDouble exactProduct(double a, double b)
{
    const double p = a * b;
    if constexpr (kFma) {
        return {p, std::fma(a, b, -p)};
    } else {
        constexpr double kSplit = 0x1.0000002p27;  // 2^27 + 1
        const double sa = kSplit * a;
        const double aHigh = sa - (sa - a);
        const double aLow = a - aHigh;
        const double sb = kSplit * b;
        const double bHigh = sb - (sb - b);
        const double bLow = b - bHigh;
        return {p, (((aHigh * bHigh - p) + aHigh * bLow) + aLow * bHigh) + aLow * bLow};
    }
}

// a + b exactly (Knuth's TwoSum, no order of sizes needed).
inline DoubleDouble exactSum(double a, double b)
{
    const double s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    const double e = (a - aVirtual) + (b - bVirtual);
    return {s, e};
}

// Values this small, or their products' low parts, could leave the normal
// range, where the products above are no longer exact: extended takes them.
inline constexpr double kLeastVouched = 0x1p-900;

// True where every value within `margin` of hi + lo rounds to the double hi:
// hi + lo is farther than margin from the middles next to hi. hi is the
// double nearest hi + lo (|lo| at most half its unit); a power of two (whose
// lower middle is nearer) and values near the subnormals are left out.
inline bool roundsSurelyTo(DoubleDouble v, double margin)
{
    constexpr uint64_t kExponent = 0x7ff0000000000000;
    constexpr uint64_t kSignificand = 0x000fffffffffffff;
    const uint64_t bits = std::bit_cast<uint64_t>(v.hi);
    if (!(std::fabs(v.hi) >= kLeastVouched) || (bits & kSignificand) == 0)
        return false;
    // Half a unit of hi: 2^E * 2^-53 for hi in [2^E, 2^(E+1)).
    const double halfUnit = std::bit_cast<double>(bits & kExponent) * 0x1p-53;
    // Exact where |lo| >= halfUnit/2 (Sterbenz); otherwise far above any margin.
    return halfUnit - std::fabs(v.lo) > margin;
}

// pi / 180 for the extended pi 0xC.90FDAA22168C235p-2, as high + low: high
// is the double nearest, low the double nearest the rest; together within
// 2^-109 of pi/180 (exact fractions; a test checks with MPFR).
inline constexpr double kRadiansPerDegreeHigh = 0x1.1df46a2529d39p-6;
inline constexpr double kRadiansPerDegreeLow = 0x1.5c71c71c71c72p-62;

// Z0 = dbl(ext(ext(t*pi) / 180)) for 0 <= t < 90 into Z; false where not
// vouched. W = t*pi/180 is hi + lo within 2^-104 W (the exact product of t
// and the high part, t*low rounded once and the sum rounded once, TwoSum
// keeps the rest); the two 80-bit roundings stay within 2^-63 W of W. A
// margin of 2^-61 |hi| covers both.
template <bool kFma = false>
inline bool radiansInDoubles(double t, double& Z)
{
    if (!(t >= kLeastVouched && t < 90))
        return false;
    const DoubleDouble p = exactProduct<kFma>(t, kRadiansPerDegreeHigh);
    const double w = p.lo + t * kRadiansPerDegreeLow;  // two roundings, each 2^-106 W at most
    const DoubleDouble v = exactSum(p.hi, w);
    if (!roundsSurelyTo(v, std::fabs(v.hi) * 0x1p-61))
        return false;
    Z = v.hi;
    return true;
}

#endif

} // namespace cordic::detail
