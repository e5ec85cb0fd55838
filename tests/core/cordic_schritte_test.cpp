// SPDX-License-Identifier: GPL-3.0-or-later
// The step trace: the same measurement as CordicWinkel, bit for bit, and
// steps that an independent MPFR replay confirms one by one.

#include "bits.h"
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "mpfr_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Checks the trace of (x, y) with n steps against CordicWinkel and against
// the reference's replay of every step.
void expectTraceAgrees(double x, double y, int n)
{
    const cordic::CordicVerlauf trace = cordic::CordicSchritte(x, y, n);
    cordic::Messwerte record;
    record.mx = x;
    record.my = y;
    const double angle = cordic::CordicWinkel(record, x, y, n);
    const auto where = [&] { return testing::Message() << "(" << x << ", " << y << ") n=" << n; };
    EXPECT_EQ(bits(trace.winkel), bits(angle)) << where();
    EXPECT_EQ(bits(trace.er), bits(record.er)) << where();
    EXPECT_EQ(bits(trace.ew), bits(record.ew)) << where();

    const reference::Measurement expected = reference::cordicWinkel(x, y, n);
    EXPECT_EQ(trace.quadrant, expected.quadrant) << where();
    ASSERT_EQ(trace.schritte.size(), static_cast<size_t>(n)) << where();
    for (int k = 1; k <= n; ++k) {
        const cordic::CordicSchritt& s = trace.schritte[static_cast<size_t>(k - 1)];
        const reference::Step& r = expected.steps[static_cast<size_t>(k - 1)];
        EXPECT_EQ(s.k, k);
        EXPECT_EQ(s.p, std::ldexp(1.0, 1 - k));
        EXPECT_EQ(s.d, r.d) << where() << " k=" << k;
        EXPECT_EQ(bits(s.x), bits(r.x)) << where() << " k=" << k;
        EXPECT_EQ(bits(s.y), bits(r.y)) << where() << " k=" << k;
        EXPECT_EQ(bits(s.z), bits(r.z)) << where() << " k=" << k;
    }
    // The length after the last step is the length the measurement reports.
    EXPECT_EQ(bits(trace.schritte.back().laenge), bits(trace.er)) << where();
}

TEST(CordicSchritte, RandomPointsEveryCount)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> coordinate(-2.5, 2.5);
    for (int i = 0; i < 400; ++i) {
        const double x = coordinate(random), y = coordinate(random);
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
            expectTraceAgrees(x, y, n);
        if (HasFailure())
            return;
    }
}

TEST(CordicSchritte, PointerPixelsAxesAndOrigin)
{
    // Pixels of a 578 x 596 drawing area and beyond, mapped as the pointer does.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> px(-300, 900), py(-300, 900);
    for (int i = 0; i < 2000; ++i) {
        const double x = static_cast<double>(px(random) - 289) / 144;
        const double y = static_cast<double>(298 - py(random)) / 149;
        expectTraceAgrees(x, y, cordic::kMinIterations + i % cordic::kIterationCounts);
    }
    for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
        for (double x : {0.0, -0.0, 1.0, -1.0, 0.5, 1e-300, -1e-300})
            for (double y : {0.0, -0.0, 1.0, -1.0, 0.5, 1e-300, -1e-300})
                expectTraceAgrees(x, y, n);
}

// One unit vector per quadrant and the axes: the start vector the quadrant
// table chooses, and an angle that converges on the point's true angle.
struct TraceCase {
    const char* name;
    double x, y;
    int quadrant;
    double x0, y0;
    double angle;
};

class CordicSchritteCases : public testing::TestWithParam<TraceCase> {};

TEST_P(CordicSchritteCases, StartVectorDirectionAndAngle)
{
    const TraceCase& c = GetParam();
    const cordic::CordicVerlauf trace = cordic::CordicSchritte(c.x, c.y, 16);
    EXPECT_EQ(trace.quadrant, c.quadrant);
    EXPECT_EQ(trace.x0, c.x0);
    EXPECT_EQ(trace.y0, c.y0);
    EXPECT_NEAR(trace.referenz, c.angle, 1e-12);
    EXPECT_NEAR(trace.winkel, c.angle, 1e-9);
    EXPECT_NEAR(trace.fehler, 0.0, 1e-9);
    // Without the correction the angle so far is off by at most about the
    // last step angle, 2^-15 rad = 0.0017 degrees.
    EXPECT_NEAR(trace.schritte.back().grad, c.angle, 0.002);
    EXPECT_EQ(trace.schritte.back().fehler, trace.schritte.back().grad - trace.referenz);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CordicSchritteCases,
    testing::Values(TraceCase{"x1_y0", 1, 0, 0, 1, 0, 0},
                    TraceCase{"x0_y1", 0, 1, 1, 1, -0.0, 90},
                    TraceCase{"xm1_y0", -1, 0, 2, 1, -0.0, 180},
                    TraceCase{"x0_ym1", 0, -1, 2, -0.0, 1, 270},
                    TraceCase{"x0_6_y0_8", 0.6, 0.8, 0, 0.6, 0.8, 53.13010235415598},
                    TraceCase{"xm0_8_y0_6", -0.8, 0.6, 1, 0.6, 0.8, 143.13010235415598},
                    TraceCase{"xm0_6_ym0_8", -0.6, -0.8, 2, 0.6, 0.8, 233.13010235415598},
                    TraceCase{"x0_8_ym0_6", 0.8, -0.6, 3, 0.6, 0.8, 323.13010235415598}),
    [](const testing::TestParamInfo<TraceCase>& row) { return row.param.name; });

TEST(CordicSchritte, EveryNumberFiniteUpToTheLargestCoordinate)
{
    // Points on the square of the bound, the corners (the longest vectors)
    // among them, with every count: no step, angle or length leaves the
    // doubles. 1e308 would give inf and NaN.
    const double L = cordic::kMaxTraceCoordinate;
    std::vector<std::pair<double, double>> points;
    for (int i = -16; i <= 16; ++i) {
        const double t = L * i / 16;
        for (const auto& [x, y] : {std::pair{L, t}, std::pair{-L, t}, std::pair{t, L}, std::pair{t, -L}})
            points.emplace_back(x, y);
    }
    for (const auto& [x, y] : points) {
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n) {
            const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, n);
            std::vector<double> numbers = {v.x0, v.y0, v.viertel, v.er, v.ew, v.winkel, v.referenz, v.fehler};
            for (const cordic::CordicSchritt& s : v.schritte)
                numbers.insert(numbers.end(), {s.p, s.a, s.agrad, s.x, s.y, s.z, s.grad, s.fehler, s.laenge});
            for (const double number : numbers)
                ASSERT_TRUE(std::isfinite(number)) << "(" << x << ", " << y << ") n=" << n;
        }
    }
}

// What the trace holds beyond the steps: the angle before them, the gain of
// the first k steps beside the routine's constant, and the correction by
// the residual that turns the last step's angle into the returned one.
TEST(CordicSchritte, StartGainAndCorrection)
{
    const struct {
        double x, y;
    } points[] = {{0.6, 0.8}, {-0.5, 0.25}, {-1.25, -0.4}, {0.3, -0.9}, {0, 1}, {-1, 0}, {3e-12, -7e-13}};
    for (const auto& p : points) {
        const cordic::CordicVerlauf v = cordic::CordicSchritte(p.x, p.y, 25);
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        EXPECT_EQ(v.grad0, 90.0 * v.quadrant);
        EXPECT_NEAR(v.fehler0, v.grad0 - v.referenz, 1e-12);
        EXPECT_EQ(v.konstante, 0.607252935);
        EXPECT_NEAR(v.restfaktor, 2 * v.konstante / M_PI, 1e-9);
        double growth = 1;
        for (const cordic::CordicSchritt& s : v.schritte) {
            growth *= std::sqrt(1 + s.p * s.p);
            EXPECT_NEAR(s.kn, 1 / growth, 1e-15) << "k=" << s.k;
            EXPECT_NEAR(s.laengenfehler, v.konstante * growth - 1, 1e-15) << "k=" << s.k;
        }
        // The constant is the gain of endlessly many steps to nine decimals:
        // three steps are a percent away, 25 steps a few parts in 10^11.
        EXPECT_NEAR(v.schritte[2].laengenfehler, -0.0103, 1e-4);
        EXPECT_LT(std::abs(v.schritte.back().laengenfehler), 2e-11);
        EXPECT_NEAR(v.winkel, v.schritte.back().grad + v.korrektur, 1e-12);
        EXPECT_NEAR(v.korrektur, v.restfaktor * v.ew * 90, 1e-12 * std::abs(v.korrektur) + 1e-300);
    }
}

TEST(Referenzwinkel, LiesWhereTheMeasurementDoes)
{
    EXPECT_EQ(cordic::Referenzwinkel(0, 0), 0);
    EXPECT_EQ(cordic::Referenzwinkel(2, 0), 0);
    EXPECT_EQ(cordic::Referenzwinkel(-1, -0.0), 180);
    // A hair below the positive x axis: the measurement gives 360, so does
    // the reference (not 0).
    EXPECT_EQ(cordic::Referenzwinkel(1, -1e-300), 360);
    EXPECT_NEAR(cordic::CordicSchritte(1, -1e-300, 16).winkel, 360, 1e-9);
}

} // namespace
