// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation mode's radians in doubles against their 80-bit chain: wherever
// the doubles vouch, the same bits; where the value lies in the doubtful
// band near the middle between two doubles they decline, and the whole
// rotation still gives the MPFR reference's bits.
#include "cordic/cordic_drehung.h"
#include "bits.h"
#include "cordic_routine.h"
#include "mpfr_reference.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

#if defined(CORDIC_TURNS_IN_DOUBLES)

using cordic::Extended;

// Under an emulator, where each rotation takes twenty times as long, a tenth.
#if defined(CORDIC_TESTS_UNDER_EMULATOR)
constexpr int kScale = 10;
#else
constexpr int kScale = 1;
#endif
using cordic::detail::radiansInDoubles;

TEST(RotationInDoubles, RadiansPerDegreePartsAreTheNearestDoubles)
{
    mpfr_t c, rest;
    mpfr_inits2(256, c, rest, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ui_2exp(c, 0xC90FDAA22168C235u, -62, MPFR_RNDN);  // the extended pi, exact
    mpfr_div_ui(c, c, 180, MPFR_RNDN);                          // 256 bits: 2^-250 at most
    EXPECT_EQ(bits(mpfr_get_d(c, MPFR_RNDN)), bits(cordic::detail::kRadiansPerDegreeHigh));
    mpfr_sub_d(rest, c, cordic::detail::kRadiansPerDegreeHigh, MPFR_RNDN);  // exact
    EXPECT_EQ(bits(mpfr_get_d(rest, MPFR_RNDN)), bits(cordic::detail::kRadiansPerDegreeLow));
    mpfr_sub_d(rest, rest, cordic::detail::kRadiansPerDegreeLow, MPFR_RNDN);
    mpfr_div(rest, rest, c, MPFR_RNDN);
    EXPECT_LT(std::fabs(mpfr_get_d(rest, MPFR_RNDN)), 0x1p-109);
    mpfr_clears(c, rest, static_cast<mpfr_ptr>(nullptr));
}

// The reduced angles of many starts: random, few bits, whole and near-whole
// degrees; with the angles whose radians the doubles declined.
TEST(RotationInDoubles, RadiansAreTheExtendedChainWhereVouched)
{
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> degrees(0.0, 90.0);
    std::vector<double> starts = {0.0, -0.0, 0x1p-1074, 0x1p-900, 1e-20, 30.0, 45.0, 60.0, 89.99999999999999};
    for (int i = 0; i < 200000 / kScale; ++i) {
        const double t = degrees(random);
        starts.push_back(i % 3 == 0 ? t : i % 3 == 1 ? std::ldexp(std::round(std::ldexp(t, 20)), -20)
                                                     : std::nextafter(std::round(t), 90.0));
    }
    std::vector<double> declined;
    for (double t : starts) {
        const double chain = cordic::dbl(Extended(t) * cordic::kPi / 180);
        double Z = -1;
        if (radiansInDoubles(t, Z))
            EXPECT_EQ(bits(Z), bits(chain)) << "t = " << t;
        else
            declined.push_back(t);
    }
    // Zero and the subnormals go to extended; of the rest, one in fifty or
    // fewer.
    EXPECT_GT(declined.size(), 3u);
    EXPECT_LT(declined.size(), starts.size() / 50);
    for (size_t i = 0; i < declined.size() && i < 300; ++i)
        EXPECT_EQ(bits(cordic::CordicDrehung(declined[i], 16).z0), bits(reference::cordicDrehung(declined[i], 16).z0))
            << "t = " << declined[i];
}

// Whole rotations whose radians the doubles declined, against the MPFR
// reference, every count.
TEST(RotationInDoubles, DeclinedRotationsGiveTheReferenceBits)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> degrees(-720.0, 720.0);
    std::uniform_int_distribution<int> count(3, cordic::kMaxIterations);
    int found = 0;
    for (int i = 0; i < 200000 / kScale && found < 100 / kScale; ++i) {
        const double theta = degrees(random);
        const cordic::detail::ReducedAngle reduced = cordic::detail::reduceAngle(theta);
        double Z0 = 0;
        if (radiansInDoubles(reduced.t, Z0))
            continue;
        ++found;
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n) {
            const cordic::Drehung d = cordic::CordicDrehung(theta, n);
            const reference::Rotation e = reference::cordicDrehung(theta, n);
            EXPECT_EQ(bits(d.z0), bits(e.z0)) << theta << " " << n;
            EXPECT_EQ(bits(d.cos), bits(e.cos)) << theta << " " << n;
            EXPECT_EQ(bits(d.sinKorrigiert), bits(e.sinCorrected)) << theta << " " << n;
        }
    }
    EXPECT_GT(found, 10 / kScale);
}

#if defined(CORDIC_ROTATION_V3)
// The rotation compiled for x86-64-v3 (FMA's exact product) and for the
// plain instruction set (Dekker's) over angles of every kind and every
// count: the same bits in every member.
TEST(RotationInDoubles, BothInstructionSetsGiveTheSameBits)
{
    if (!cordic::detail::kProcessorHasV3)
        GTEST_SKIP() << "this processor has no x86-64-v3";
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> turns(-720.0, 720.0), range(-1e15, 1e15), exponent(-1074.0, 49.0);
    std::vector<double> angles = {0.0, -0.0, 0x1p-1074, -0x1p-1074, -1e-20, 90.0, 180.0, 270.0, 360.0, -360.0,
                                  std::nextafter(90.0, 0.0), std::nextafter(90.0, 180.0), 1e15, -1e15};
    for (int i = 0; i < 40000 / kScale; ++i) {
        switch (i % 3) {
        case 0: angles.push_back(turns(random)); break;
        case 1: angles.push_back(range(random)); break;
        default: angles.push_back((i % 2 ? -1 : 1) * std::exp2(exponent(random))); break;
        }
    }
    for (const double theta : angles) {
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n) {
            const cordic::Drehung a = cordic::detail::plainRotation(theta, n);
            const cordic::Drehung b = cordic::detail::rotationV3(theta, n);
            const auto where = [&] { return "theta = " + std::to_string(theta) + ", n = " + std::to_string(n); };
            ASSERT_EQ(a.quadrant, b.quadrant) << where();
            for (auto member : {&cordic::Drehung::t, &cordic::Drehung::z0, &cordic::Drehung::x0, &cordic::Drehung::cos,
                                &cordic::Drehung::sin, &cordic::Drehung::rest, &cordic::Drehung::cosKorrigiert,
                                &cordic::Drehung::sinKorrigiert})
                ASSERT_EQ(bits(a.*member), bits(b.*member)) << where();
        }
    }
}
#endif

#endif

} // namespace
