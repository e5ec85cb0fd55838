// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one CORDIC vectoring routine. CordicWinkel runs it with an observer that
// does nothing (it compiles away); the step trace runs the very same code with
// an observer that records every step, so the two can never drift apart.
// Private to core/.

#include "extended.h"
#include "step_angles.h"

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
// after every step with the values just stored (a is the step's 80-bit
// arctangent), end(quarterTurns) with Z turned into quarter turns.
struct NoSteps {
    void start(int, double, double) {}
    void step(int, double, double, const Extended&, double, double, double) {}
    void end(double) {}
};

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

    // 2. Start of the accumulation.
    const std::array<Extended, kStepAngleCount>& angles = stepAngles();
    double Z = 0.0;
    double P = 1.0;
    int k = 1;

    // 3. n steps; the test comes after the step, so the loop runs n times.
    do {
        // 3.1 Direction: Y = 0 of either sign turns clockwise.
        const double D = (Y < 0) ? +1.0 : -1.0;
        // 3.2 Turn, from the old X and Y. D*P is a signed power of two, so the
        // products are exact; the sum is rounded to 80 bits, then to double.
        const Extended DP = D * P;
        const double newX = dbl(Extended(X) - DP * Y);
        const double newY = dbl(DP * X + Extended(Y));
        X = newX;
        Y = newY;
        // 3.3 Accumulate the step angle, arctan(P) in 80 bits (from the table).
        const Extended& a = angles[static_cast<size_t>(k - 1)];
        Z = dbl(Extended(Z) - D * a);
        observer.step(k, D, P, a, X, Y, Z);
        // 3.4 Next step size (exact).
        P = P / 2;
        ++k;
    } while (k <= n);

    // 4. Radians to quarter turns; 2*Z is exact.
    Z = dbl(2 * Extended(Z) / kPi);
    observer.end(Z);

    // 5. Residual, then length.
    result.ew = Y;
    result.er = dbl(K * X);

    // 6. Angle: (Z + Q) plus the first-order correction R*Y, times 90; each
    // operation rounded to 80 bits, the result once to double.
    const Extended quarterTurns = Extended(Z) + Q;
    const Extended correction = R * Y;
    return dbl((quarterTurns + correction) * 90);
}

} // namespace cordic::detail
