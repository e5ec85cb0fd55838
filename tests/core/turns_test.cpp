// SPDX-License-Identifier: GPL-3.0-or-later
// The turns in doubles against the turns in extended: wherever the doubles
// vouch for their sums, every X and Y after every step and every direction
// are the same bits; where a sum falls in the doubtful band they decline.
#include "bits.h"
#include "angle_sums.h"
#include "cordic/extended.h"
#include "turns.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>

namespace {

using cordic::detail::Turns;

#if defined(CORDIC_TURNS_IN_DOUBLES)

// Turns (X, Y) both ways for every n; returns how many n the doubles vouched for.
int expectSameTurns(double X, double Y)
{
    int vouched = 0;
    for (int n = 3; n <= 25; ++n) {
        Turns extended, doubles;
        cordic::detail::turnExtended<true>(X, Y, n, extended);
        if (!cordic::detail::turnInDoubles<true>(X, Y, n, doubles))
            continue;
        ++vouched;
        SCOPED_TRACE("X = " + std::to_string(X) + " (" + std::to_string(bits(X)) + "), Y = " +
                     std::to_string(Y) + " (" + std::to_string(bits(Y)) + "), n = " + std::to_string(n));
        EXPECT_EQ(doubles.plus, extended.plus);
        EXPECT_EQ(bits(doubles.X), bits(extended.X));
        EXPECT_EQ(bits(doubles.Y), bits(extended.Y));
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
            EXPECT_EQ(bits(doubles.x[k]), bits(extended.x[k])) << "after step " << k + 1;
            EXPECT_EQ(bits(doubles.y[k]), bits(extended.y[k])) << "after step " << k + 1;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    return vouched;
}

TEST(TurnsInDoubles, SameBitsAsExtendedWhereTheyVouch)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(-1.5, 1.5), scale(-700, 900);
    long tried = 0, vouched = 0;
    for (int i = 0; i < 8000; ++i) {
        double X = std::fabs(unit(random)), Y = unit(random);
        switch (i % 4) {
        case 1:  // every magnitude the doubles take
            X = std::ldexp(X, static_cast<int>(scale(random)));
            Y = std::ldexp(Y, static_cast<int>(scale(random)));
            break;
        case 2:  // few bits: sums that are exact or ties
            X = std::round(X * 64) / 64;
            Y = std::round(Y * 64) / 64;
            break;
        case 3:  // near the axis
            Y = std::ldexp(Y, -static_cast<int>(random() % 40));
            break;
        }
        tried += 23;
        vouched += expectSameTurns(X, Y);
        if (HasFailure())
            return;
    }
    // The doubles carry the bulk; a check that declined everything would
    // still pass the comparisons above.
    EXPECT_GT(vouched, tried * 9 / 10);
}

TEST(TurnsInDoubles, PixelsUnitVectorsAndAxes)
{
    for (int px = -300; px <= 900; px += 7)
        for (int py = -300; py <= 900; py += 11) {
            const double x = cordic::dbl(cordic::Extended(px - 289) / 144);
            const double y = cordic::dbl(cordic::Extended(298 - py) / 149);
            if (x > 0)
                expectSameTurns(x, y);
            ASSERT_FALSE(HasFailure());
        }
    for (int t = 0; t < 3600; ++t) {
        const cordic::Extended w = cordic::kPi * t / 1800;
        const double c = cordic::dbl(cos(w)), s = cordic::dbl(sin(w));
        if (c > 0)
            expectSameTurns(c, s);
        ASSERT_FALSE(HasFailure());
    }
    for (double Y : {0.0, -0.0, 1.0, -1.0, 0x1p-600, -0x1p-600, 0x1p1000, -0x1p1000})
        expectSameTurns(1.0, Y);
}

// Sums whose exact value lies within a 64-bit half unit of a double midpoint:
// the extended sum lands on the midpoint and then ties to even, where the
// double addition rounds the other way.
struct DoubtfulCase {
    const char* name;
    double X, Y;
    double naiveX1, extendedX1;  // X after step 1 (P = 1: X + |Y|)
    double naiveW1, extendedW1;  // |Y| - X after step 1
};

TEST(TurnsInDoubles, DeclineSumsInTheDoubtfulBand)
{
    const DoubtfulCase cases[] = {
        // 1 + 2^-53 + 2^-65: the double addition rounds up to 1 + 2^-52; the
        // extended rounding gives the midpoint 1 + 2^-53, which ties to 1.
        {"X_1_plus_2pm53_plus_2pm65", 1.0, 0x1p-53 + 0x1p-65, 1.0 + 0x1p-52, 1.0, 0, 0},
        // 2 - 2^-53 - 2^-66 from A = 2, X = 2^-53 + 2^-66: down to 2 - 2^-52
        // in doubles; the midpoint 2 - 2^-53 in extended, which ties to 2.
        {"W_2_minus_2pm53_minus_2pm66", 0x1p-53 + 0x1p-66, -2.0, 0, 0, 2.0 - 0x1p-52, 2.0},
    };
    for (const DoubtfulCase& c : cases) {
        SCOPED_TRACE(c.name);
        Turns extended, doubles;
        cordic::detail::turnExtended<true>(c.X, c.Y, 3, extended);
        EXPECT_FALSE(cordic::detail::turnInDoubles<true>(c.X, c.Y, 3, doubles));
        // The case is what it claims: the plain double sum differs.
        const double A = std::fabs(c.Y);
        if (c.naiveX1 != 0) {
            EXPECT_EQ(c.X + A, c.naiveX1);
            EXPECT_EQ(extended.x[0], c.extendedX1);
        } else {
            EXPECT_EQ(A - c.X, c.naiveW1);
            EXPECT_EQ(std::fabs(extended.y[0]), c.extendedW1);
        }
        // And the measurement turns in extended.
        Turns chosen;
        cordic::detail::turn<true>(c.X, c.Y, 3, chosen);
        EXPECT_EQ(bits(chosen.x[0]), bits(extended.x[0]));
        EXPECT_EQ(bits(chosen.y[0]), bits(extended.y[0]));
    }
}

TEST(TurnsInDoubles, DeclineWhatTheyAreNotMadeFor)
{
    // The origin, the negative y axis (X = 0 of either sign), X < 0, numbers
    // out of the checked range, infinities and NaN: all turn in extended.
    const double nan = std::nan("");
    const double inf = INFINITY;
    for (auto [X, Y] : {std::pair{0.0, 0.0}, {-0.0, -0.0}, {0.0, 1.0}, {-1.0, 0.5},
                        {0x1p-601, 1.0}, {1.0, 0x1p-601}, {0x1p1001, 1.0}, {1.0, 4.9e-324},
                        {inf, 1.0}, {1.0, inf}, {nan, 1.0}, {1.0, nan}}) {
        Turns turns;
        EXPECT_FALSE(cordic::detail::turnInDoubles<false>(X, Y, 16, turns)) << X << ", " << Y;
    }
}

#endif

TEST(AngleSums, TableHoldsTheStepsComputedAfresh)
{
    // Every pattern of the first levels, and random patterns of all of them,
    // each asked for twice: once computed, once from the table.
    std::mt19937 random(3);
    for (int k = 1; k <= 25; ++k) {
        const uint32_t patterns = k <= 10 ? (uint32_t{1} << k) : 2000;
        for (uint32_t i = 0; i < patterns; ++i) {
            const uint32_t plus = k <= 10 ? i : static_cast<uint32_t>(random()) & ((uint32_t{1} << k) - 1);
            double z = 0;
            for (int step = 1; step <= k; ++step)
                z = cordic::detail::nextAngleSum(z, (plus >> (step - 1)) & 1, step);
            for (int again = 0; again < 2; ++again) {
                const cordic::detail::AngleSum sum = cordic::detail::angleSum(plus, k);
                ASSERT_EQ(bits(sum.z), bits(z)) << "k = " << k << ", pattern " << plus;
                ASSERT_EQ(bits(sum.quarterTurns), bits(cordic::detail::inQuarterTurns(z)))
                    << "k = " << k << ", pattern " << plus;
                ASSERT_EQ(bits(cordic::detail::accumulatedAngle(plus, k)), bits(z));
            }
        }
    }
}

} // namespace
