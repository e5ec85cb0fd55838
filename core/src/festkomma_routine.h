// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one fixed-point CORDIC routine (the contract in
// cordic/festkomma_cordic.h), a template over a step observer like the
// floating-point routine's: the result, the trace and the accuracy sweep all
// run this code. Private to core/.
//
// Why R = W + G + 2 bits hold X and Y, so that the model's 64-bit integers
// and the hardware's R-bit registers never differ (m = W + G >= 4,
// n <= min(2m, 48)):
// 1. After the quadrant's start vector both X0 and Y0 lie in [0, 2^(m-1)]
//    (-x of the most negative x is 2^(W-1), shifted left by G), so
//    |v0| <= sqrt(2) * 2^(m-1).
// 2. A step is the exact rotation-and-growth M_s, |M_s v| = sqrt(1 + 4^-s)|v|,
//    plus the error of the two shifted terms, each below 1 in magnitude
//    (truncation: in (-1, 0]; rounding: in [-1/2, 1/2)): |e| < sqrt(2).
// 3. Hence |v_k| < K(|v0| + sqrt(2) k) with K = prod sqrt(1 + 4^-s) < 1.64677,
//    and |X|, |Y| <= |v_k| < 2.3289 (2^(m-1) + 48).
// 4. 2.3289 (2^(m-1) + 48) <= 2^(m+1) - 1 for m = 8 (409.9 <= 511) and, the
//    left side growing by less than the right for each further m, for all
//    m >= 8: X and Y fit R = m + 2 bits, and so does every sum a step forms.
// 5. The designs with m <= 7 (W + G <= 7) are few and small: the tests run
//    every one of their inputs through 2m steps in both roundings and check
//    every register value (tests/core/festkomma_cordic_test.cpp).
// Far beyond m steps a truncating design's X creeps by 1 a step (Y stays -1
// and sh(-1, s) = -1): with m = 4 it leaves R bits at step 17, hence the
// limit 2m for the small designs.

#include "cordic/extended.h"
#include "cordic/festkomma_cordic.h"

#include <cstdint>
#include <vector>

namespace cordic::detail {

// The observer's interface: start(Q, X0, Y0) once, step(k, D, a_k, X, Y, Z)
// after every step with the registers' new values (Z as the A-bit pattern).
struct NoFixedSteps {
    void start(int, int64_t, int64_t) {}
    void step(int, int, int64_t, int64_t, int64_t, uint64_t) {}
};

// sh(v, s): v / 2^s, truncated (>> is arithmetic on signed integers) or
// rounded (2^(s-1) added first; a shift by 0 adds nothing).
inline int64_t shifted(int64_t v, int s, Rundung rundung)
{
    if (rundung == Rundung::Runden && s > 0)
        return (v + (int64_t{1} << (s - 1))) >> s;
    return v >> s;
}

// The gains of k = 1..n steps, sqrt(prod_{s<k} (1 + 4^-s)), in 80 bits:
// every factor, product and root one rounding (index k - 1).
inline std::vector<Extended> gains(int n)
{
    std::vector<Extended> result;
    Extended product = 1;
    double quarterPower = 1.0;  // 4^-s, exact
    for (int s = 0; s < n; ++s) {
        product = product * (Extended(1) + Extended(quarterPower));
        quarterPower = quarterPower / 4;
        result.push_back(sqrt(product));
    }
    return result;
}

// The gain of n steps alone: the last of gains(n), the same roundings.
inline Extended gain(int n)
{
    Extended product = 1;
    double quarterPower = 1.0;
    for (int s = 0; s < n; ++s) {
        product = product * (Extended(1) + Extended(quarterPower));
        quarterPower = quarterPower / 4;
    }
    return sqrt(product);
}

// One step's turn of (X, Y) by the direction d = D:
// X' = X - D*sh(Y, s), Y' = Y + D*sh(X, s). The vectoring and the rotation
// design share it; they differ in what chooses D.
inline void turn(int64_t& X, int64_t& Y, int d, int s, Rundung rundung)
{
    const int64_t ys = shifted(Y, s, rundung);
    const int64_t xs = shifted(X, s, rundung);
    X = d > 0 ? X - ys : X + ys;
    Y = d > 0 ? Y + xs : Y - xs;
}

inline uint64_t angleMask(int winkelbits) { return (uint64_t{1} << winkelbits) - 1; }

// Runs the design on (x, y); angles holds a_1..a_n (Schrittwinkel).
template <class Observer>
FestkommaErgebnis fixedPointRoutine(const FestkommaEntwurf& entwurf, const int64_t* angles, int64_t x,
                                    int64_t y, Observer& observer)
{
    // 1. Quadrant and start vector, as the floating-point measurement's table;
    //    both components end up >= 0, then shifted left by G.
    int Q;
    int64_t X, Y;
    if (x > 0 && y >= 0) {
        Q = 0; X = x; Y = y;
    } else if (x <= 0 && y > 0) {
        Q = 1; X = y; Y = -x;
    } else if (x <= 0 && y <= 0) {
        Q = 2; X = -x; Y = -y;      // also the origin
    } else {
        Q = 3; X = -y; Y = x;       // x > 0 and y < 0
    }
    X <<= entwurf.schutzbits;
    Y <<= entwurf.schutzbits;
    observer.start(Q, X, Y);

    // 2. The steps; Z wraps modulo 2^A as the A-bit register does.
    const uint64_t mask = angleMask(entwurf.winkelbits);
    uint64_t Z = 0;
    for (int k = 1; k <= entwurf.schritte; ++k) {
        const int s = k - 1;
        const int d = Y < 0 ? +1 : -1;
        const uint64_t a = static_cast<uint64_t>(angles[s]);
        turn(X, Y, d, s, entwurf.rundung);
        Z = (d > 0 ? Z - a : Z + a) & mask;  // Z' = Z - D*a_k
        observer.step(k, d, angles[s], X, Y, Z);
    }

    // 3. The angle with the quadrant's quarter turns, modulo 2^A; X as it is.
    FestkommaErgebnis result;
    result.quadrant = Q;
    result.winkel = ((static_cast<uint64_t>(Q) << (entwurf.winkelbits - 2)) + Z) & mask;
    result.betrag = X;
    result.ausgang = X;
    return result;
}

// X's start value of the rotation design: 2^G (2^(W-1) - 1) / gain(n) to
// the nearest integer, in 80 bits (gains' last entry, one division).
inline int64_t rotationStart(const FestkommaEntwurf& entwurf)
{
    const Extended full = Extended::fromBinary(1, entwurf.schutzbits) *
                          static_cast<double>((int64_t{1} << (entwurf.breite - 1)) - 1);
    return nearestInt64(full / gains(entwurf.schritte).back());
}

// The rotation design (the contract in cordic/festkomma_cordic.h) on the
// A-bit angle; start(Q, X0, Z0) and step(k, D, a_k, X, Y, Z) as above, Z as
// its A-bit pattern. x0 is rotationStart(entwurf).
template <class Observer>
RotationsErgebnis rotationRoutine(const FestkommaEntwurf& entwurf, const int64_t* angles, int64_t x0,
                                  uint64_t winkel, Observer& observer)
{
    // 1. The quadrant from the top two bits, Z from the rest: 0 <= Z < 2^(A-2).
    const int A = entwurf.winkelbits;
    const int Q = static_cast<int>((winkel >> (A - 2)) & 3);
    int64_t Z = static_cast<int64_t>(winkel & ((uint64_t{1} << (A - 2)) - 1));
    int64_t X = x0, Y = 0;
    observer.start(Q, X, Z);

    // 2. The steps: D from Z's sign; Z never leaves (-2^(A-2), 2^(A-2))
    //    (festkomma_cordic_test.cpp), so no A-bit register wraps.
    for (int k = 1; k <= entwurf.schritte; ++k) {
        const int s = k - 1;
        const int d = Z >= 0 ? +1 : -1;
        turn(X, Y, d, s, entwurf.rundung);
        Z = d > 0 ? Z - angles[s] : Z + angles[s];  // Z' = Z - D*a_k
        observer.step(k, d, angles[s], X, Y, static_cast<uint64_t>(Z) & angleMask(A));
    }

    // 3. Q quarter turns, then G bits off and clamped to W bits.
    int64_t C = X, S = Y;
    if (Q == 1) {
        C = -Y; S = X;
    } else if (Q == 2) {
        C = -X; S = -Y;
    } else if (Q == 3) {
        C = Y; S = -X;
    }
    const int64_t low = -(int64_t{1} << (entwurf.breite - 1)), high = -low - 1;
    const auto output = [&](int64_t v) {
        const int64_t r = shifted(v, entwurf.schutzbits, entwurf.rundung);
        return r < low ? low : r > high ? high : r;
    };
    return {Q, output(C), output(S)};
}

} // namespace cordic::detail
