#include "cordic_winkel.h"

#include "extended.h"


namespace cordic {
namespace {

// Gain factor K: the 80-bit value nearest 0.607252935, the inverse of the
// CORDIC growth for infinitely many steps to nine decimals. Not the inverse
// growth of the n steps actually run.
CORDIC_EXTENDED_CONSTANT Extended K = Extended::fromBinary(0x9B74EDA8399A8074, -64);
// Residual factor R: the 80-bit value nearest 0.386589225 = (2/pi)*K to nine
// decimals; turns the left-over Y into quarter turns.
CORDIC_EXTENDED_CONSTANT Extended R = Extended::fromBinary(0xC5EF05DCB8D31AC5, -65);

} // namespace

double CordicWinkel(Messwerte& record, double x, double y, int n)
{
    // 1. Quadrant table. Comparisons are exact; -0.0 compares equal to 0.
    const double mx = record.mx;
    const double my = record.my;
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

    // 2. Start of the accumulation.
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
        // 3.3 Accumulate the step angle, arctan(P) in 80 bits.
        const Extended a = atan(Extended(P));
        Z = dbl(Extended(Z) - D * a);
        // 3.4 Next step size (exact).
        P = P / 2;
        ++k;
    } while (k <= n);

    // 4. Radians to quarter turns; 2*Z is exact.
    Z = dbl(2 * Extended(Z) / kPi);

    // 5. Residual, then length.
    record.ew = Y;
    record.er = dbl(K * X);

    // 6. Angle: (Z + Q) plus the first-order correction R*Y, times 90; each
    // operation rounded to 80 bits, the result once to double.
    const Extended quarterTurns = Extended(Z) + Q;
    const Extended correction = R * Y;
    return dbl((quarterTurns + correction) * 90);
}

} // namespace cordic
