// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one CORDIC routine, in its two modes. Vectoring (the measurement)
// drives Y to zero and sums the angle turned; rotation drives the angle still
// to turn to zero and so turns (K_n, 0) by a given angle. Both are the same
// steps of X and Y (turns.h) with another direction rule. CordicWinkel and
// CordicDrehung run them with an observer that does nothing (it compiles
// away); the step traces run the very same code with an observer that
// records every step, so the two can never drift apart. Private to core/.

#include "cordic/cordic_drehung.h"
#include "cordic/extended.h"
#include "angle_in_doubles.h"
#include "angle_sums.h"
#include "rotation_in_doubles.h"
#include "step_angles.h"
#include "turns.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace cordic::detail {

// Gain factor K: the 80-bit value nearest 0.607252935, the inverse of the
// CORDIC growth for infinitely many steps to nine decimals. Not the inverse
// growth of the n steps actually run.
inline CORDIC_EXTENDED_CONSTANT Extended K = Extended::fromBinary(0x9B74EDA8399A8074, -64);
// Residual factor R: the 80-bit value nearest 0.386589225 = (2/pi)*K to nine
// decimals; turns the left-over Y into quarter turns.
inline CORDIC_EXTENDED_CONSTANT Extended R = Extended::fromBinary(0xC5EF05DCB8D31AC5, -65);

// What one run reports besides the angle.
struct RoutineResult {
    double er;  // K times the final X
    double ew;  // the final Y
};

// The observer's interface: start(Q, X0, Y0) once, step(k, D, P, a, X, Y, Z)
// for every step with the values it stored (a is the step's 80-bit
// arctangent), end(quarterTurns) with Z turned into quarter turns,
// corrected(correction) with R*Y in quarter turns as the angle adds it. An
// observer with kRecords false is not told the steps, and they are not kept.
struct NoSteps {
    static constexpr bool kRecords = false;
    void start(int, double, double) {}
    void step(int, double, double, const Extended&, double, double, double) {}
    void end(double) {}
    void corrected(const Extended&) {}
};

// Tells a recording observer every step of the turns: its direction, size,
// angle, X and Y, and z(k), the angle value the mode keeps after step k (the
// angle turned so far, or the angle still to turn). Both modes' traces are
// this code.
template <class Observer, class AngleAfter>
void reportSteps(const Turns& turns, int n, Observer& observer, AngleAfter z)
{
    if constexpr (Observer::kRecords) {
        double P = 1.0;
        for (int k = 1; k <= n; ++k) {
            const bool plus = (turns.plus >> (k - 1)) & 1;
            observer.step(k, plus ? +1.0 : -1.0, P, stepAngles()[static_cast<size_t>(k - 1)],
                          turns.x[static_cast<size_t>(k - 1)], turns.y[static_cast<size_t>(k - 1)], z(k));
            P = P / 2;
        }
    }
}

// What both modes' traces keep of a step as the routine reports it: its
// number, direction, size, angle (radians and degrees), X, Y and Z.
template <class Schritt>
Schritt recordedStep(int k, double D, double P, const Extended& a, double X, double Y, double Z)
{
    Schritt s;
    s.k = k;
    s.d = D > 0 ? 1 : -1;
    s.p = P;
    s.a = dbl(a);
    s.agrad = dbl(a * 180 / kPi);
    s.x = X;
    s.y = Y;
    s.z = Z;
    return s;
}

// The public entry points check the count: the tables of step angles and of
// recorded steps end at kMaxIterations. Out of line, so that the check costs
// the measurement one comparison.
[[noreturn]] void iterationsOutOfRange(int n);
inline void checkIterations(int n)
{
    if (n < kMinIterations || n > kMaxIterations) [[unlikely]]
        iterationsOutOfRange(n);
}

// Measures with n steps. The quadrant comes from (mx, my), quadrant 0 starts
// from (x, y); the window passes x = mx and y = my.
template <class Observer>
double cordicRoutine(double mx, double my, double x, double y, int n, RoutineResult& result,
                     Observer& observer)
{
    // 1. Quadrant table. Comparisons are exact; -0.0 compares equal to 0.
    int Q;
    double X, Y;
    if (mx > 0 && my >= 0) {
        Q = 0; X = x; Y = y;
    } else if (mx <= 0 && my > 0) {
        Q = 1; X = my; Y = -mx;
    } else if (mx <= 0 && my <= 0) {
        Q = 2; X = -mx; Y = -my;     // also the origin
    } else {
        Q = 3; X = -my; Y = mx;      // mx > 0 and my < 0
    }
    observer.start(Q, X, Y);

    // 2.-3. n steps from Z = 0 and P = 1: the turns of X and Y, then the sum
    // of the step angles, which depends on the directions alone. The entry
    // points have checked n.
    Turns turns;
    turn<Observer::kRecords>(X, Y, n, turns);
    const AngleSum sum = angleSum(turns.plus, n);
    reportSteps(turns, n, observer, [&](int k) { return accumulatedAngle(turns.plus, k); });

    // 4. Radians to quarter turns: dbl(2*Z / pi); 2*Z is exact.
    observer.end(sum.quarterTurns);

    // 5. Residual, then length.
    result.ew = turns.Y;
    result.er = dbl(K * turns.X);

    // 6. Angle: (Z + Q) plus the first-order correction R*Y, times 90; each
    // operation rounded to 80 bits, the result once to double.
    const Extended quarterTurns = Extended(sum.quarterTurns) + Q;
    const Extended correction = R * turns.Y;
    observer.corrected(correction);
    return dbl((quarterTurns + correction) * 90);
}

// Rotation mode.

// K_n = 1 / prod_{j=0}^{n-1} sqrt(1 + 4^-j) for n = 1..25 at index n - 1: the
// inverse gain of the n steps actually run, each the double nearest the
// exact value (derived with MPFR; a test derives them afresh).
inline constexpr std::array<double, kMaxIterations> kInverseGains = {
    0x1.6a09e667f3bcdp-1, 0x1.43d136248490fp-1, 0x1.3a261ba6d7a37p-1, 0x1.37b9141deb3fep-1,
    0x1.371dac182eef6p-1, 0x1.36f6cfabd961fp-1, 0x1.36ed1869f27e9p-1, 0x1.36eaaa970b20fp-1,
    0x1.36ea0f222a6d1p-1, 0x1.36e9e844efd24p-1, 0x1.36e9de8da104bp-1, 0x1.36e9dc1fcd4eep-1,
    0x1.36e9db8458614p-1, 0x1.36e9db5d7b25ep-1, 0x1.36e9db53c3d7p-1,  0x1.36e9db5156034p-1,
    0x1.36e9db50ba8e6p-1, 0x1.36e9db5093b12p-1, 0x1.36e9db5089f9dp-1, 0x1.36e9db50878cp-1,
    0x1.36e9db5086f08p-1, 0x1.36e9db5086c9bp-1, 0x1.36e9db5086bffp-1, 0x1.36e9db5086bd8p-1,
    0x1.36e9db5086bcfp-1,
};

// The direction rule of rotation mode: drive the angle still to turn, Z in
// radians, to zero. Z = 0 of either sign turns counter-clockwise (D = +1).
// Each step takes its angle off: Z := dbl(Z - D*a_k), one 80-bit
// subtraction (D*a_k is exact), stored. Z does not depend on X and Y, so
// the directions are all found before the turns. (AngleToTurn, the result,
// is in angle_in_doubles.h.)
// Out of line: rare (where the doubles decline), and kept out of the
// rotation's own frame and registers.
template <bool kRecord>
[[gnu::noinline]] void driveAngle(double Z, int n, AngleToTurn& angle)
{
    const std::array<Extended, kMaxIterations>& angles = stepAngles();
    uint32_t plus = 0;
    for (int k = 1; k <= n; ++k) {
        const bool up = Z >= 0;
        plus |= static_cast<uint32_t>(up) << (k - 1);
        const Extended& a = angles[static_cast<size_t>(k - 1)];
#if defined(CORDIC_EXTENDED_NATIVE)
        // Both ways, then the one of the direction chosen by its bits: the
        // chain of steps waits for neither a mispredicted jump nor a load
        // that depends on the sign. (Each x87 operation is cheap.)
        const uint64_t turnedUp = std::bit_cast<uint64_t>(dbl(Extended(Z) - a));
        const uint64_t turnedDown = std::bit_cast<uint64_t>(dbl(Extended(Z) + a));
        const uint64_t upMask = uint64_t{0} - static_cast<uint64_t>(up);
        Z = std::bit_cast<double>((turnedUp & upMask) | (turnedDown & ~upMask));
#else
        // One way: an MPFR operation costs far more than a jump.
        Z = up ? dbl(Extended(Z) - a) : dbl(Extended(Z) + a);
#endif
        if constexpr (kRecord)
            angle.z[static_cast<size_t>(k - 1)] = Z;
    }
    angle.plus = plus;
    angle.rest = Z;
}

// The turns of rotation mode from (K_n, 0) with the directions `plus`. They
// depend on nothing else, so up to kTabledSteps steps they are computed once
// per process for each count and pattern (angle_sums.h), the first time it
// is asked for, by the very turns a trace runs.
template <bool kRecord>
void rotationTurns(int n, uint32_t plus, Turns& turns)
{
    const double X0 = kInverseGains[static_cast<size_t>(n - 1)];
    if constexpr (!kRecord) {
        if (n <= kTabledSteps) {
            uint64_t* words = rotationTurnWords() + 2 * angleSumEntry(plus, n);
            const uint64_t X = loadAngleSumWord(words[0]);
            const uint64_t Y = loadAngleSumWord(words[1]);
            if (X != 0 && Y != 0) {
                turns.X = fromAngleSumWord(X);
                turns.Y = fromAngleSumWord(Y);
                turns.plus = plus;
                return;
            }
            turnGiven<false>(X0, 0.0, n, plus, turns);
            storeAngleSumWord(words[0], turns.X);
            storeAngleSumWord(words[1], turns.Y);
            return;
        }
    }
    turnGiven<kRecord>(X0, 0.0, n, plus, turns);
}

// The n steps of rotation mode from the angle Z: the directions from the
// angle in doubles where its check vouches (angle_in_doubles.h), else in
// extended; then the turns.
template <bool kRecord>
void turnToAngle(double Z, int n, AngleToTurn& angle, Turns& turns)
{
#if defined(CORDIC_TURNS_IN_DOUBLES)
    if (!angleInDoubles<kRecord>(Z, n, angle))
#endif
        driveAngle<kRecord>(Z, n, angle);
    rotationTurns<kRecord>(n, angle.plus, turns);
}

// The angle to turn, brought into the first quadrant.
struct ReducedAngle {
    int Q;     // quarter turns, 0..3
    double t;  // degrees, 0 <= t < 90
    double Z;  // t in radians
};

// 1.-3. theta (finite, checked by the entry points) to quarter turns and the
// rest in radians.
template <bool kFma = false>
inline ReducedAngle reduceAngle(double theta)
{
    // fmod(theta, 360) is exact. Below a turn it is theta itself; below two
    // turns theta less a turn (exact: 360 <= |theta| < 720, Sterbenz), a
    // zero with theta's sign as fmod gives it (-360 gives -0); no call.
    const double size = std::fabs(theta);
    double reduced = theta;
    if (size >= 720.0)
        reduced = std::fmod(theta, 360.0);
    else if (size >= 360.0)
        reduced = std::copysign(theta - std::copysign(360.0, theta), theta);
    // Below zero one turn is added, one double rounding; an angle a hair
    // below zero gives 360, which is 0.
    if (reduced < 0) {
        reduced = reduced + 360.0;
        if (reduced == 360.0)
            reduced = 0.0;
    }
    const int Q = reduced < 90 ? 0 : reduced < 180 ? 1 : reduced < 270 ? 2 : 3;
    // Exact: 90*Q <= reduced < 90*(Q + 1) <= 2*90*Q for Q >= 1 (Sterbenz).
    const double t = reduced - 90.0 * Q;
    // Z = dbl(ext(ext(t*pi) / 180)): in doubles where their check vouches.
    double Z;
#if defined(CORDIC_TURNS_IN_DOUBLES)
    if (!radiansInDoubles<kFma>(t, Z))
#endif
        Z = dbl(Extended(t) * kPi / 180);
    return {Q, t, Z};
}

// (X, Y) turned counter-clockwise by Q quarter turns: exact.
struct TurnedPair {
    double c, s;
};
inline TurnedPair quarterTurned(double X, double Y, int Q)
{
    switch (Q) {
    case 0: return {X, Y};
    case 1: return {-Y, X};
    case 2: return {-X, -Y};
    default: return {Y, -X};
    }
}

struct RotationResult {
    ReducedAngle reduced;
    double cos, sin;  // (X, Y) turned back by the quarter turns
    double rest;      // Z after the last step, radians
    double cosCorrected, sinCorrected;
};

// Turns (K_n, 0) by theta degrees with n steps. The observer hears start(Q,
// X0, Y0) and every step(k, D, P, a, X, Y, Z) with the angle still to turn.
// Whether the plain instruction set of the host multiplies and adds in one
// rounding (std::fma is then one instruction); elsewhere the exact products
// take Dekker's split.
#if defined(__FMA__) || defined(__aarch64__)
inline constexpr bool kFusedMultiplyAdd = true;
#else
inline constexpr bool kFusedMultiplyAdd = false;
#endif

template <class Observer, bool kFma = kFusedMultiplyAdd>
RotationResult rotationRoutine(double theta, int n, Observer& observer)
{
    RotationResult r;
    r.reduced = reduceAngle<kFma>(theta);
    // 4. Start from the inverse gain of the n steps on the x axis.
    const double X0 = kInverseGains[static_cast<size_t>(n - 1)];
    observer.start(r.reduced.Q, X0, 0.0);

    // 5. The steps: the directions from Z, then the measurement's turns.
    AngleToTurn angle;
    Turns turns;
    turnToAngle<Observer::kRecords>(r.reduced.Z, n, angle, turns);
    reportSteps(turns, n, observer, [&](int k) { return angle.z[static_cast<size_t>(k - 1)]; });

    // 6. Back by the quarter turns; the rest is Z.
    const TurnedPair result = quarterTurned(turns.X, turns.Y, r.reduced.Q);
    r.cos = result.c;
    r.sin = result.s;
    r.rest = angle.rest;
    // 7. The turn by the rest to first order, each product and sum rounded
    // to 80 bits, stored.
    r.cosCorrected = dbl(Extended(r.cos) - Extended(r.sin) * r.rest);
    r.sinCorrected = dbl(Extended(r.sin) + Extended(r.cos) * r.rest);
    return r;
}

// The rotation without a trace, as CordicDrehung runs it (the count and the
// angle checked). On x86-64 it is compiled twice: for the plain instruction
// set, and for x86-64-v3 (AVX2 and FMA: three-operand instructions, so fewer
// moves, and a product's exact error in one fused multiply-add instead of
// Dekker's split). Both are the same steps and give the same bits (a test
// runs both side by side); CordicDrehung takes the second where the
// processor has it.
Drehung plainRotation(double winkel, int n);
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(CORDIC_TURNS_IN_DOUBLES)
#define CORDIC_ROTATION_V3 1
Drehung rotationV3(double winkel, int n);
// Asked once, before main.
inline const bool kProcessorHasV3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("x86-64-v3") != 0;
}();
#endif

} // namespace cordic::detail
