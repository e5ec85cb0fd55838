// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one CORDIC vectoring routine. CordicWinkel runs it with an observer that
// does nothing (it compiles away); the step trace runs the very same code with
// an observer that records every step, so the two can never drift apart.
// Private to core/.

#include "cordic/extended.h"
#include "angle_sums.h"
#include "step_angles.h"
#include "turns.h"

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
    if constexpr (Observer::kRecords) {
        double P = 1.0;
        for (int k = 1; k <= n; ++k) {
            const bool plus = (turns.plus >> (k - 1)) & 1;
            observer.step(k, plus ? +1.0 : -1.0, P, stepAngles()[static_cast<size_t>(k - 1)],
                          turns.x[static_cast<size_t>(k - 1)], turns.y[static_cast<size_t>(k - 1)],
                          accumulatedAngle(turns.plus, k));
            P = P / 2;
        }
    }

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

} // namespace cordic::detail
