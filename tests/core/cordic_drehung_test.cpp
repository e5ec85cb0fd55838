// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation mode: the routine bit for bit against the MPFR reference, the
// figures it is known by, its trace, texts and atlas.

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/drehatlas.h"
#include "bits.h"
#include "mpfr_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using cordic::CordicDrehschritte;
using cordic::CordicDrehung;
using cordic::Drehung;
using cordic::DrehVerlauf;
using cordic::kMaxIterations;
using cordic::kMinIterations;

namespace {

constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// The angles whose handling is easy to get wrong: the quadrant edges from
// both sides, zeros, the smallest numbers, angles a hair below zero that
// round to a full turn, sums that land on or beside a midpoint between two
// doubles, and the ends of the range.
std::vector<double> edgeAngles()
{
    std::vector<double> angles = {0.0, -0.0, 90.0, 180.0, 270.0, 360.0, -90.0, -180.0, -270.0, -360.0,
                                  kSmallestSubnormal, -kSmallestSubnormal, 1e-300, -1e-300, -1e-20, 1e-20,
                                  // 360 - 2^-45 is the midpoint below 360: a tie that goes to 360.
                                  -0x1p-45, -(0x1p-45 + 0x1p-60), -0x1p-44, -0x1p-46,
                                  // 270 - 2^-45 ties to 270; 270 - 3*2^-46 rounds below it.
                                  -90.0 - 0x1p-45, -90.0 - 3 * 0x1p-46, -180.0 - 0x1p-45, -270.0 - 0x1p-44,
                                  1e15, -1e15, std::nextafter(1e15, 0.0), -std::nextafter(1e15, 0.0),
                                  360.0 * 0x1p40, 30.0, 45.0, 99.88, -99.88, 720.5};
    for (const double edge : {90.0, 180.0, 270.0, 360.0}) {
        angles.push_back(std::nextafter(edge, 0.0));
        angles.push_back(std::nextafter(edge, 1000.0));
        angles.push_back(-std::nextafter(edge, 0.0));
        angles.push_back(-std::nextafter(edge, 1000.0));
    }
    return angles;
}

// One rotation against the reference, every stored number bit for bit;
// with the trace, every step too.
void expectSameRotation(double theta, int n, bool withSteps)
{
    const reference::Rotation expected = reference::cordicDrehung(theta, n);
    const Drehung d = CordicDrehung(theta, n);
    const auto where = [&] { return ::testing::Message() << "theta " << theta << " n " << n; };
    EXPECT_EQ(d.quadrant, expected.quadrant) << where();
    EXPECT_EQ(bits(d.t), bits(expected.t)) << where();
    EXPECT_EQ(bits(d.z0), bits(expected.z0)) << where();
    EXPECT_EQ(bits(d.x0), bits(expected.x0)) << where();
    EXPECT_EQ(bits(d.cos), bits(expected.cos)) << where() << ": " << d.cos << " vs " << expected.cos;
    EXPECT_EQ(bits(d.sin), bits(expected.sin)) << where() << ": " << d.sin << " vs " << expected.sin;
    EXPECT_EQ(bits(d.rest), bits(expected.rest)) << where();
    EXPECT_EQ(bits(d.cosKorrigiert), bits(expected.cosCorrected)) << where();
    EXPECT_EQ(bits(d.sinKorrigiert), bits(expected.sinCorrected)) << where();
    if (!withSteps)
        return;
    const DrehVerlauf v = CordicDrehschritte(theta, n);
    ASSERT_EQ(v.schritte.size(), expected.steps.size()) << where();
    for (size_t i = 0; i < v.schritte.size(); ++i) {
        const cordic::DrehSchritt& s = v.schritte[i];
        const reference::RotationStep& e = expected.steps[i];
        EXPECT_EQ(s.d, e.d) << where() << " step " << i + 1;
        EXPECT_EQ(bits(s.x), bits(e.x)) << where() << " step " << i + 1;
        EXPECT_EQ(bits(s.y), bits(e.y)) << where() << " step " << i + 1;
        EXPECT_EQ(bits(s.z), bits(e.z)) << where() << " step " << i + 1;
    }
    EXPECT_EQ(bits(v.drehung.cos), bits(d.cos)) << where();
    EXPECT_EQ(bits(v.drehung.sinKorrigiert), bits(d.sinKorrigiert)) << where();
}

TEST(CordicDrehungAgainstMpfr, EdgeAnglesWithEveryCount)
{
    for (const double theta : edgeAngles())
        for (int n = kMinIterations; n <= kMaxIterations; ++n)
            expectSameRotation(theta, n, true);
}

// Natively 4,400 angles x 23 counts = 101,200 rotations; under an emulator,
// where each takes twenty times as long, a quarter of them.
#if defined(CORDIC_TESTS_UNDER_EMULATOR)
constexpr int kRandomAngles = 1100;
#else
constexpr int kRandomAngles = 4400;
#endif

TEST(CordicDrehungAgainstMpfr, OverOneHundredThousandRandomAnglesAndCounts)
{
    // Angles of every kind, each with every count, every seventh angle
    // traced step by step.
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> turns(-720.0, 720.0), range(-1e15, 1e15), exponent(-1074.0, 50.0);
    std::uniform_int_distribution<int> tenths(-7200, 7200);
    for (int i = 0; i < kRandomAngles; ++i) {
        double theta = 0;
        switch (i % 5) {
        case 0: theta = turns(random); break;
        case 1: theta = range(random); break;
        case 2: theta = (i % 2 ? -1 : 1) * std::exp2(exponent(random)); break;  // tiny to 2^50
        case 3: theta = tenths(random) / 10.0; break;
        default: theta = std::nearbyint(turns(random)); break;  // whole degrees
        }
        if (!cordic::DrehwinkelGueltig(theta))
            theta = std::fmod(theta, 1e15);
        for (int n = kMinIterations; n <= kMaxIterations; ++n)
            expectSameRotation(theta, n, i % 7 == 0);
        if (HasFailure())
            return;
    }
}

// Angles whose rest after k steps is near zero: there a step's sum can
// have more than 64 significant bits, and the angle in doubles leaves the
// steps to extended. Each such angle with every count, traced.
TEST(CordicDrehungAgainstMpfr, AnglesWhoseRestComesNearZero)
{
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> degrees(-720.0, 720.0);
    for (int i = 0; i < 200; ++i) {
        const int k = kMinIterations + i % 20;
        const double theta = degrees(random);
        const double nearZero = theta - CordicDrehung(theta, k).rest * (180 / M_PI);
        for (int n = kMinIterations; n <= kMaxIterations; ++n)
            expectSameRotation(nearZero, n, i % 5 == 0);
        if (HasFailure())
            return;
    }
}

TEST(CordicDrehung, KnownFigures)
{
    const Drehung d = CordicDrehung(30.0, 16);
    EXPECT_EQ(d.cos, 0.8660181182154754);
    EXPECT_EQ(d.sin, 0.5000126187632938);
    EXPECT_EQ(d.rest, -1.457095405891292e-05);
    // The correction by the rest brings cos to within 1e-10 of cos 30°.
    EXPECT_NEAR(d.cosKorrigiert - std::sqrt(3.0) / 2, 9.2e-11, 0.05e-11);
    // No step can stand still: the first always turns by 45°.
    EXPECT_EQ(CordicDrehung(0.0, 3).rest, -0.07677189126977803);
}

TEST(CordicDrehung, InverseGainIsCorrectlyRoundedForEveryCount)
{
    for (int n = 1; n <= kMaxIterations; ++n)
        EXPECT_EQ(bits(cordic::InverseVerstaerkung(n)), bits(reference::inverseGain(n))) << "n = " << n;
    EXPECT_THROW(cordic::InverseVerstaerkung(0), std::out_of_range);
    EXPECT_THROW(cordic::InverseVerstaerkung(kMaxIterations + 1), std::out_of_range);
    // Beside it the measurement's fixed K, as its trace reports it; K_n
    // approaches it from above.
    EXPECT_EQ(cordic::Messkonstante(), cordic::CordicSchritte(1, 0, 3).konstante);
    EXPECT_GT(cordic::InverseVerstaerkung(3), cordic::InverseVerstaerkung(25));
    EXPECT_NEAR(cordic::InverseVerstaerkung(25), cordic::Messkonstante(), 1e-9);
}

TEST(CordicDrehung, ReducesToTheQuadrantAsTheRulesSay)
{
    struct Case {
        double theta;
        int quadrant;
        double t;
    };
    const Case cases[] = {
        {-1e-20, 0, 0.0},                              // 360 - 1e-20 rounds to 360, which is 0
        {-0x1p-45, 0, 0.0},                            // the tie below 360 goes to 360
        {-(0x1p-45 + 0x1p-60), 3, 90.0 - 0x1p-44},     // below the tie: one rounding, not two
        {-90.0 - 0x1p-45, 3, 0.0},                     // the tie below 270 goes to 270
        {-90.0 - 3 * 0x1p-46, 2, 90.0 - 0x1p-44},
        {std::nextafter(90.0, 0.0), 0, std::nextafter(90.0, 0.0)},
        {90.0, 1, 0.0},
        {-90.0, 3, 0.0},
        {1e15, 3, 10.0},                               // 1e15 = 2777777777777 turns + 280°
        {-1e15, 0, 80.0},
    };
    for (const Case& c : cases) {
        const Drehung d = CordicDrehung(c.theta, 16);
        EXPECT_EQ(d.quadrant, c.quadrant) << c.theta;
        EXPECT_EQ(bits(d.t), bits(c.t)) << c.theta;
    }
    // -0 stays in the first quadrant and turns like +0: counter-clockwise.
    const DrehVerlauf minusZero = CordicDrehschritte(-0.0, 5);
    EXPECT_EQ(minusZero.drehung.quadrant, 0);
    EXPECT_EQ(minusZero.schritte[0].d, 1);
}

TEST(CordicDrehung, RefusesAnglesItCannotTellApartAndCountsOutOfRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, std::nextafter(1e15, inf),
                             -std::nextafter(1e15, inf), 1e300}) {
        EXPECT_FALSE(cordic::DrehwinkelGueltig(bad)) << bad;
        EXPECT_THROW(CordicDrehung(bad, 16), std::out_of_range) << bad;
        EXPECT_THROW(CordicDrehschritte(bad, 16), std::out_of_range) << bad;
    }
    EXPECT_TRUE(cordic::DrehwinkelGueltig(1e15));
    EXPECT_TRUE(cordic::DrehwinkelGueltig(-1e15));
    EXPECT_THROW(CordicDrehung(30.0, kMinIterations - 1), std::out_of_range);
    EXPECT_THROW(CordicDrehschritte(30.0, kMaxIterations + 1), std::out_of_range);
}

TEST(CordicDrehschritte, StepsFollowTheDirectionRuleAndEndInTheResult)
{
    for (const double theta : {30.0, -150.25, 271.0, 0.0, 1e15}) {
        const DrehVerlauf v = CordicDrehschritte(theta, 12);
        double Z = v.drehung.z0;
        for (const cordic::DrehSchritt& s : v.schritte) {
            EXPECT_EQ(s.d, Z >= 0 ? 1 : -1) << theta << " step " << s.k;
            Z = s.z;
        }
        const cordic::DrehSchritt& last = v.schritte.back();
        EXPECT_EQ(bits(last.cos), bits(v.drehung.cos));
        EXPECT_EQ(bits(last.sin), bits(v.drehung.sin));
        EXPECT_EQ(bits(last.z), bits(v.drehung.rest));
        EXPECT_EQ(bits(last.cosFehler), bits(v.fehler.cos));
        EXPECT_EQ(bits(last.sinFehler), bits(v.fehler.sin));
    }
}

TEST(CordicDrehschritte, ErrorsShrinkBelowTheBoundAndTheCorrectionHelps)
{
    // Over the whole degrees every error of cos and sin stays below the
    // last step's angle; the corrected pair far below it from n = 10 on.
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const cordic::Drehgradfehler g = cordic::DrehgradfehlerRechnen(n);
        EXPECT_EQ(g.schranke, cordic::DrehSchranke(n));
        EXPECT_LE(g.groesster, g.schranke * (1 + 1e-9)) << n;
        EXPECT_LE(g.groessterKorrigiert, g.groesster) << n;
        if (n >= 10) {
            EXPECT_LT(g.groessterKorrigiert, g.schranke * g.schranke) << n;
        }
        EXPECT_LE(g.rms, g.groesster);
    }
}

TEST(CordicDrehschritte, FanLiesOnTheUnitCircleAndEndsAtTheAngle)
{
    for (const double theta : {30.0, 135.0, -100.0, 359.9}) {
        const DrehVerlauf v = CordicDrehschritte(theta, 20);
        const std::vector<cordic::Einheitspunkt> fan = cordic::Drehfaecher(v);
        ASSERT_EQ(fan.size(), v.schritte.size() + 1);
        for (const cordic::Einheitspunkt& p : fan)
            EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-15) << theta;
        // The start points along the quadrant's axis.
        const cordic::Einheitspunkt axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        EXPECT_EQ(fan[0].x, axes[v.drehung.quadrant].x) << theta;
        EXPECT_EQ(fan[0].y, axes[v.drehung.quadrant].y) << theta;
        const double radians = theta * M_PI / 180;
        EXPECT_NEAR(fan.back().x, std::cos(radians), cordic::DrehSchranke(20)) << theta;
        EXPECT_NEAR(fan.back().y, std::sin(radians), cordic::DrehSchranke(20)) << theta;
    }
}

TEST(CordicDrehung, ErrorsForEveryCountAreThoseOfEachRotation)
{
    const auto all = cordic::DrehfehlerJeAnzahl(-30.5);
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const cordic::Drehfehler one = cordic::DrehfehlerRechnen(CordicDrehung(-30.5, n));
        const cordic::Drehfehler& listed = all[static_cast<size_t>(n - kMinIterations)];
        EXPECT_EQ(bits(listed.cos), bits(one.cos));
        EXPECT_EQ(bits(listed.sinKorrigiert), bits(one.sinKorrigiert));
    }
}

TEST(CordicDrehung, PointAngleForAPointer)
{
    EXPECT_EQ(cordic::PunktDrehwinkel(1.0, 0.0), 0.0);
    EXPECT_EQ(cordic::PunktDrehwinkel(0.0, 2.0), 90.0);
    EXPECT_EQ(cordic::PunktDrehwinkel(-1.0, 0.0), 180.0);
    EXPECT_EQ(cordic::PunktDrehwinkel(0.0, 0.0), 0.0);
    EXPECT_EQ(cordic::PunktDrehwinkel(0.5, 0.5), 45.0);
    // A hair below the x axis is a full turn, read as 0.
    EXPECT_EQ(cordic::PunktDrehwinkel(1.0, -1e-300), 0.0);
    EXPECT_NEAR(cordic::PunktDrehwinkel(1.0, -1e-3), 360 - 0.0572957, 1e-6);
}

TEST(CordicDrehung, TextsOfTheWindowAndTheTable)
{
    const DrehVerlauf v = CordicDrehschritte(30.0, 16);
    const std::array<std::string, 4> expected = {"Winkel= 30.0000000000000000", "cos= 0.8660181182154754",
                                                 "sin= 0.5000126187632938", "Rest= -0.0000145709540589"};
    EXPECT_EQ(cordic::Drehzeilen(v.drehung), expected);
    EXPECT_EQ(cordic::Drehzeilen(CordicDrehung(-1e15, 3))[0], "Winkel= -1000000000000000.0000000000000000");

    const cordic::DrehZeile start = cordic::DrehStartzeile(v);
    EXPECT_EQ(start.k, "Start");
    EXPECT_EQ(start.richtung, "Q 0");
    EXPECT_EQ(start.schrittwinkel, "30.0000000000");
    EXPECT_EQ(start.x, "0.6072529351031393");  // K_16
    EXPECT_EQ(start.z, "0.5235987755982989");  // pi/6
    const cordic::DrehZeile first = cordic::DrehSchrittText(v.schritte[0]);
    EXPECT_EQ(first.richtung, "↺ +1");
    EXPECT_EQ(first.schrittwinkel, "45.0000000000");
    const cordic::DrehZeile end = cordic::DrehSchlusszeile(v);
    EXPECT_EQ(end.k, "Ende");
    EXPECT_EQ(end.z, "-0.0000145709540589");
    EXPECT_EQ(end.schrittwinkel, "-0.0008348542");
}

TEST(Drehatlas, RowsHoldTheRotationsByTenthsOfADegree)
{
    EXPECT_EQ(cordic::DrehatlasWinkel(1), 0.1);
    EXPECT_EQ(cordic::DrehatlasWinkel(3599), 359.9);
    cordic::Drehatlas atlas;
    atlas.naechsteZeileRechnen();
    atlas.naechsteZeileRechnen();
    ASSERT_EQ(atlas.fertigeZeilen(), 2);
    for (const int t : {0, 1, 900, 2999, 3599}) {
        const cordic::Drehfehler f = cordic::DrehfehlerRechnen(CordicDrehung(t / 10.0, 4));
        EXPECT_EQ(bits(atlas.zelle(4, t).cos), bits(f.cos)) << t;
        EXPECT_EQ(bits(atlas.zelle(4, t).sinKorrigiert), bits(f.sinKorrigiert)) << t;
    }
    EXPECT_EQ(atlas.gradfehler(3).schranke, cordic::DrehSchranke(3));
    atlas.allesRechnen();
    EXPECT_TRUE(atlas.fertig());
    EXPECT_LT(atlas.gradfehler(25).groessterKorrigiert, 1e-14);
}

} // namespace
