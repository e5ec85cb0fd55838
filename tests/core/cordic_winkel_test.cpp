// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/extended.h"
#include "cordic/fehleratlas.h"
#include "stated_accuracy.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

using cordic::CordicWinkel;
using cordic::Messwerte;

namespace {

struct Measured {
    double angle;
    Messwerte record;
};

Measured measure(double x, double y, int n)
{
    Messwerte record;
    record.mx = x;
    record.my = y;
    const double angle = CordicWinkel(record, x, y, n);
    return {angle, record};
}

// Relative agreement to 12 significant digits, the precision the worked
// examples are given in.
::testing::AssertionResult agrees12(double actual, double expected)
{
    const double scale = std::max(std::fabs(expected), 1e-300);
    if (std::fabs(actual - expected) / scale < 5e-12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " to 12 digits";
}

constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* name;
    double x, y;
    int n;
    double angle, er;
    bool exactAngle;  // the angle is the double nearest the decimal, bit for bit
};

const Case kCases[] = {
    // The worked run of three steps and the axis points.
    {"x1_y0_n3", 1, 0, 3, 0.0495765737455, 0.986786019375, false},
    {"x0_y1_n3", 0, 1, 3, 90.0495765737, 0.986786019375, false},
    {"xm1_y0_n3", -1, 0, 3, 180.049576574, 0.986786019375, false},
    {"x0_ym1_n3", 0, -1, 3, 269.950423426, 0.986786019375, false},
    {"x1_y0_n16", 1, 0, 16, -8.73975095690e-13, 0.999999999675, false},
    {"x0_y1_n16", 0, 1, 16, 89.99999999999912, 0.999999999675, true},
    {"xm1_y0_n16", -1, 0, 16, 179.99999999999912, 0.999999999675, true},
    {"x0_ym1_n16", 0, -1, 16, 270.0000000000009, 0.999999999675, true},
    {"x1_y0_n25", 1, 0, 25, -1.21066032882e-15, 0.999999999985, false},
    {"x0_y1_n25", 0, 1, 25, 90, 0.999999999985, true},
    {"xm1_y0_n25", -1, 0, 25, 180, 0.999999999985, true},
    {"x0_ym1_n25", 0, -1, 25, 270, 0.999999999985, true},
    // The origin: quadrant 2, every step turns clockwise.
    {"origin_n3", 0, 0, 3, 265.601294645, 0, false},
    {"origin_n16", 0, 0, 16, 279.881217306, 0, false},
    {"origin_n25", 0, 0, 25, 279.882962420, 0, false},
    // The gain factor does not follow n.
    {"x1_y0_n5", 1, 0, 5, 0.000584166003194030, 0.999239448706, false},
    // Off the unit circle the correction scales with the distance.
    {"x2_y0_n3", 2, 0, 3, -4.29955220750, 1.97357203875, false},
    {"x0_5_y0_5_n16", 0.5, 0.5, 16, 45.0002605923, 0.707106780981, false},
    {"sqrt_half_n16", std::sqrt(0.5), std::sqrt(0.5), 16, 45.00000000000077, kNotGiven, true},
    // Quadrants 3 and 1.
    {"x0_6_ym0_8_n16", 0.6, -0.8, 16, 306.869897646, 0.999999999675, false},
    {"xm0_6_y0_8_n16", -0.6, 0.8, 16, 126.869897646, 0.999999999675, false},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CordicWinkelCase : public ::testing::TestWithParam<Case> {};

TEST_P(CordicWinkelCase, AngleAndLength)
{
    const Case& c = GetParam();
    const Measured m = measure(c.x, c.y, c.n);
    if (c.exactAngle)
        EXPECT_EQ(m.angle, c.angle);
    else
        EXPECT_TRUE(agrees12(m.angle, c.angle));
    if (std::isnan(c.er))
        return;
    if (c.er == 0)
        EXPECT_EQ(m.record.er, 0.0);
    else
        EXPECT_TRUE(agrees12(m.record.er, c.er));
}

INSTANTIATE_TEST_SUITE_P(Examples, CordicWinkelCase, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CordicWinkel, WorkedRunLeavesExactResidualAndLength)
{
    const Measured m = measure(1, 0, 3);
    EXPECT_EQ(m.record.ew, -0.125);
    // er is K * 1.625 rounded once to 80 bits and once to double.
    EXPECT_EQ(m.record.er, cordic::dbl(cordic::Extended::fromBinary(0x9B74EDA8399A8074, -64) * 1.625));
    // Quadrant 2 for the negative y axis: the residual has the opposite sign.
    EXPECT_EQ(measure(0, -1, 3).record.ew, 0.125);
    EXPECT_EQ(measure(0, 0, 16).record.ew, 0.0);
    EXPECT_EQ(measure(2, 0, 3).record.ew, -0.25);
}

TEST(CordicWinkel, TouchesOnlyResidualAndLength)
{
    Messwerte record;
    record.mx = 0.3;
    record.my = -0.4;
    record.winkelwert = 123.0;
    CordicWinkel(record, record.mx, record.my, 12);
    EXPECT_EQ(record.mx, 0.3);
    EXPECT_EQ(record.my, -0.4);
    EXPECT_EQ(record.winkelwert, 123.0);
}

TEST(CordicWinkel, QuadrantComesFromTheRecordAndNegativeZeroCountsAsZero)
{
    // -0.0 on either axis lands in the same quadrant as +0.0.
    EXPECT_EQ(measure(-0.0, 1, 16).angle, measure(0, 1, 16).angle);
    EXPECT_EQ(measure(-1, -0.0, 16).angle, measure(-1, 0, 16).angle);
    EXPECT_EQ(measure(1, -0.0, 16).angle, measure(1, 0, 16).angle);
    // Quadrants 1 to 3 take their start vector from mx/my, not from x/y.
    Messwerte record;
    record.mx = -1;
    record.my = 0;
    EXPECT_EQ(CordicWinkel(record, 5, 5, 16), measure(-1, 0, 16).angle);
}

// A count the tables do not cover is the caller's fault, named at once; the
// record stays as it was (before, 26 steps read past the step tables).
TEST(CordicWinkel, CountOutsideThreeToTwentyFiveThrows)
{
    for (const int n : {std::numeric_limits<int>::min(), -1, 0, 1, 2, 26, 64, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        Messwerte record;
        record.mx = 0.6;
        record.my = 0.8;
        record.er = 7;
        record.ew = 8;
        EXPECT_THROW(CordicWinkel(record, 0.6, 0.8, n), std::out_of_range);
        EXPECT_EQ(record.er, 7);
        EXPECT_EQ(record.ew, 8);
        EXPECT_THROW(cordic::CordicSchritte(0.6, 0.8, n), std::out_of_range);
    }
    for (const int n : {cordic::kMinIterations, cordic::kMaxIterations})
        EXPECT_NO_THROW(measure(0.6, 0.8, n));
    EXPECT_THROW(cordic::FehlerSchranke(0), std::out_of_range);
    EXPECT_THROW(cordic::FehlerSchranke(cordic::kMaxIterations + 1), std::out_of_range);
    EXPECT_EQ(cordic::FehlerSchranke(1), 45.0);
}

// Whatever NaN comes in, the one positive quiet NaN comes out, in both
// backends (the x87 would pass on the input's sign and payload).
TEST(CordicWinkel, NanInputsGiveThePositiveQuietNan)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double negativeWithPayload = std::bit_cast<double>(uint64_t{0xFFF8000000000123});
    constexpr uint64_t kQuietNan = 0x7FF8000000000000;
    for (const double odd : {nan, -nan, negativeWithPayload})
        for (const auto& [x, y] : {std::pair{odd, 0.5}, std::pair{0.5, odd}, std::pair{-0.5, odd}, std::pair{odd, odd}}) {
            const Measured m = measure(x, y, 16);
            EXPECT_EQ(std::bit_cast<uint64_t>(m.angle), kQuietNan) << x << ", " << y;
            EXPECT_EQ(std::bit_cast<uint64_t>(m.record.er), kQuietNan) << x << ", " << y;
            EXPECT_EQ(std::bit_cast<uint64_t>(m.record.ew), kQuietNan) << x << ", " << y;
            EXPECT_EQ(std::bit_cast<uint64_t>(cordic::CordicSchritte(x, y, 16).winkel), kQuietNan);
        }
}

// The largest |angle - j| over the unit vectors of the whole degrees.
double largestError(int n)
{
    using cordic::dbl;
    using cordic::Extended;
    double largest = 0;
    for (int j = 0; j < 360; ++j) {
        const double w = dbl(cordic::kPi * j / 180);
        Messwerte record;
        record.mx = dbl(cos(Extended(w)));
        record.my = dbl(sin(Extended(w)));
        const double angle = CordicWinkel(record, record.mx, record.my, n);
        largest = std::max(largest, std::fabs(angle - j));
    }
    return largest;
}

TEST(CordicWinkel, AccuracyOverWholeDegrees)
{
    for (const cordic::test::StatedAccuracy& row : cordic::test::kStatedAccuracy) {
        SCOPED_TRACE("n = " + std::to_string(row.n));
        EXPECT_NEAR(largestError(row.n), row.largest, row.halfDigit);
    }
    for (int n = cordic::test::kOneUlpFrom; n <= cordic::kMaxIterations; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        EXPECT_EQ(largestError(n), cordic::test::kOneUlp);
    }
}

} // namespace
