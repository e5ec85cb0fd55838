// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/cordic_winkel.h"
#include "cordic/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
    struct Row {
        int n;
        double largest;  // to the digits given
        double tolerance;
    };
    const Row rows[] = {
        {3, 0.266, 0.0005},
        {5, 3.81e-3, 0.005e-3},
        {8, 8.90e-6, 0.005e-6},
        {16, 1.68e-12, 0.005e-12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("n = " + std::to_string(row.n));
        EXPECT_NEAR(largestError(row.n), row.largest, row.tolerance);
    }
    // From 21 steps on: one unit in the last place of a double in [256, 512).
    for (int n = 21; n <= 25; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        EXPECT_EQ(largestError(n), 0x1p-44);
    }
}

} // namespace
