// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/cordic_schritte.h"

#include "cordic_routine.h"
#include "cordic/extended.h"

#include <limits>

namespace cordic {
namespace {

// Why kMaxTraceCoordinate keeps the trace finite, with L the bound:
//   1. The start vector is the point turned by quarter turns: |v0| <= sqrt(2)*L.
//   2. Step k lengthens the vector by sqrt(1 + 4^(1-k)); all 25 together by
//      less than G = 1.6468 (the rounding of each step to double adds a
//      relative 2^-53 at most, far below the margin). So every X and Y,
//      and the residual, stays below G*sqrt(2)*L.
//   3. The angle is (Z + Q + R*Y) * 90 with |Z| < 1.12 and Q <= 3 quarter
//      turns and R < 0.3866: below 90*(R*G*sqrt(2)*L + 4.12). The step
//      lengths K*X (K < 0.6073) and angles are smaller still.
// Step 3 is the largest: it must stay below the largest double.
constexpr double kGrowthBound = 1.6468;   // G
constexpr double kResidualFactorBound = 0.3866;  // R
static_assert(90 * (kResidualFactorBound * kGrowthBound * 1.41422 * kMaxTraceCoordinate + 4.12) <
                  std::numeric_limits<double>::max() / 2,
              "the angle of a point at the bound would leave the doubles");

// Records every step with the angle and length it would give if the routine
// stopped there.
class Recorder {
public:
    static constexpr bool kRecords = true;

    Recorder(CordicVerlauf& trace) : trace_(trace) {}

    void start(int Q, double X0, double Y0)
    {
        trace_.quadrant = Q;
        trace_.x0 = X0;
        trace_.y0 = Y0;
        trace_.grad0 = degreesSoFar(0);
        trace_.fehler0 = dbl(Extended(trace_.grad0) - trace_.referenz);
    }

    void step(int k, double D, double P, const Extended& a, double X, double Y, double Z)
    {
        CordicSchritt s;
        s.k = k;
        s.d = D > 0 ? 1 : -1;
        s.p = P;
        s.a = dbl(a);
        s.agrad = dbl(a * 180 / kPi);
        s.x = X;
        s.y = Y;
        s.z = Z;
        s.grad = degreesSoFar(Z);
        s.fehler = dbl(Extended(s.grad) - trace_.referenz);
        s.laenge = dbl(detail::K * X);
        // The growth so far, each factor and product rounded to 80 bits.
        growth_ = growth_ * sqrt(1 + Extended(P) * P);
        s.kn = dbl(1 / growth_);
        s.laengenfehler = dbl(detail::K * growth_ - 1);
        trace_.schritte.push_back(s);
    }

    void end(double quarterTurns) { trace_.viertel = quarterTurns; }

    void corrected(const Extended& correction)
    {
        trace_.konstante = dbl(detail::K);
        trace_.restfaktor = dbl(detail::R);
        trace_.zweiKDurchPi = dbl(2 * detail::K / kPi);
        trace_.korrektur = dbl(correction * 90);
    }

private:
    // The angle so far, formed as the routine forms its final angle but
    // without the correction from Y: Z to quarter turns, plus Q, times 90.
    double degreesSoFar(double Z) const
    {
        const double quarterTurns = dbl(2 * Extended(Z) / kPi);
        return dbl((Extended(quarterTurns) + trace_.quadrant) * 90);
    }

    CordicVerlauf& trace_;
    Extended growth_ = 1;
};

} // namespace

double Referenzwinkel(double x, double y)
{
    // atan2 in 80 bits gives (-180, 180]; negative angles are turned by a full
    // turn so that the reference lies where the measurement does.
    Extended degrees = atan2(Extended(y), Extended(x)) * 180 / kPi;
    if (degrees < 0)
        degrees = degrees + 360;
    return dbl(degrees);
}

CordicVerlauf CordicSchritte(double x, double y, int n)
{
    detail::checkIterations(n);
    CordicVerlauf trace;
    trace.x = x;
    trace.y = y;
    trace.n = n;
    trace.referenz = Referenzwinkel(x, y);
    trace.schritte.reserve(static_cast<size_t>(n));
    Recorder recorder(trace);
    detail::RoutineResult result;
    trace.winkel = detail::cordicRoutine(x, y, x, y, n, result, recorder);
    trace.er = result.er;
    trace.ew = result.ew;
    trace.fehler = dbl(Extended(trace.winkel) - trace.referenz);
    return trace;
}

} // namespace cordic
