// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation mode's angle in doubles against the angle in extended: wherever
// the doubles vouch for their steps, every direction and every Z is the same
// bits; where Z comes too near zero, or the start is out of their range,
// they decline.
#include "cordic/cordic_drehung.h"
#include "bits.h"
#include "cordic_routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

#if defined(CORDIC_TURNS_IN_DOUBLES)

using cordic::detail::AngleToTurn;

// Both ways for every n; returns for how many n the doubles vouched.
int expectSameAngles(double Z0)
{
    int vouched = 0;
    for (int n = 1; n <= cordic::kMaxIterations; ++n) {
        AngleToTurn extended, doubles;
        cordic::detail::driveAngle<true>(Z0, n, extended);
        if (!cordic::detail::angleInDoubles<true>(Z0, n, doubles))
            continue;
        ++vouched;
        SCOPED_TRACE("Z0 = " + std::to_string(Z0) + " (" + std::to_string(bits(Z0)) + "), n = " + std::to_string(n));
        EXPECT_EQ(doubles.plus, extended.plus);
        EXPECT_EQ(bits(doubles.rest), bits(extended.rest));
        for (size_t k = 0; k < static_cast<size_t>(n); ++k)
            EXPECT_EQ(bits(doubles.z[k]), bits(extended.z[k])) << "after step " << k + 1;
        if (::testing::Test::HasFailure())
            break;
    }
    return vouched;
}

// Natively 20,000 starts x 25 counts; under an emulator, where each takes
// twenty times as long, a tenth of them.
#if defined(CORDIC_TESTS_UNDER_EMULATOR)
constexpr int kStarts = 2000;
#else
constexpr int kStarts = 20000;
#endif

TEST(AngleInDoubles, SameBitsAsExtendedWhereTheyVouch)
{
    // Starts as the reduction makes them, and starts of every size and few bits.
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> degrees(0.0, 90.0), unit(0.0, 1.0);
    long tried = 0, vouched = 0;
    for (int i = 0; i < kStarts; ++i) {
        double Z0 = cordic::detail::reduceAngle(degrees(random)).Z;
        if (i % 4 == 1)
            Z0 = std::ldexp(unit(random), -static_cast<int>(unit(random) * 12));
        if (i % 4 == 2)
            Z0 = std::ldexp(std::nearbyint(unit(random) * 4096), -12);  // sums with few bits
        vouched += expectSameAngles(Z0);
        tried += cordic::kMaxIterations;
        if (HasFailure())
            return;
    }
    // The doubles take nearly every rotation; a check that declines
    // everything would pass the comparison above.
    EXPECT_GT(vouched, tried * 9 / 10);
}

// Starts whose Z after k steps is nearer zero than 2^-9 of the next step
// angle: from a random angle, the angle minus its rest after k steps. Such a
// sum can have more than 64 bits, so the doubles must decline every count
// beyond k, and the extended steps give the result (the rotation tests
// compare these angles with the reference).
TEST(AngleInDoubles, DeclineWhereZComesNearZero)
{
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> degrees(0.0, 90.0);
    const auto& parts = cordic::detail::kStepAngleParts;
    int declined = 0;
    for (int i = 0; i < 400; ++i) {
        const int k = cordic::kMinIterations + i % 20;
        const double theta = degrees(random);
        const double restK = cordic::CordicDrehung(theta, k).rest;
        const double nearZero = theta - restK * (180 / M_PI);  // near a sum of k step angles
        const double Z0 = cordic::detail::reduceAngle(nearZero).Z;
        AngleToTurn atK;
        cordic::detail::driveAngle<false>(Z0, k, atK);
        if (!(std::fabs(atK.rest) < 0x1p-10 * parts.high[static_cast<size_t>(k)]))
            continue;  // the rounding of the angle moved it too far
        for (int n = k + 1; n <= cordic::kMaxIterations; ++n) {
            AngleToTurn doubles;
            EXPECT_FALSE(cordic::detail::angleInDoubles<false>(Z0, n, doubles))
                << "theta " << nearZero << ", k " << k << ", n " << n;
        }
        ++declined;
    }
    EXPECT_GT(declined, 200);
}

TEST(AngleInDoubles, DeclineStartsOutOfTheirRange)
{
    // Zero and small starts (angles within 0.09 degrees above a quarter
    // turn), starts beyond pi/2, NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double Z0 : {0.0, -0.0, 4.9e-324, 1e-300, 0x1p-20, 0x1p-12, 0x1.921fb54442d19p0, 2.0, -1.0, nan}) {
        AngleToTurn doubles;
        EXPECT_FALSE(cordic::detail::angleInDoubles<false>(Z0, 16, doubles)) << Z0;
    }
}

#endif

} // namespace
