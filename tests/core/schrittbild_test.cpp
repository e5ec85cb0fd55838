// SPDX-License-Identifier: GPL-3.0-or-later
// What the step window and cordic-schritte show besides the trace: the fan
// of unit vectors, the error for every count, the error bound, the texts.

#include "bits.h"
#include "cordic/fehleratlas.h"
#include "cordic/schrittbild.h"
#include "cordic/zahlentext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using cordic::FestkommaText;
using cordic::Messwerte;

// The fan's vectors lie on the unit circle, and vector k points where the
// start vector points turned back by the accumulated angle z of step k: the
// steps' rotations without their growth.
TEST(Faecher, UnitVectorsTurnedByTheAccumulatedAngle)
{
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> coordinate(-2, 2);
    for (int i = 0; i < 300; ++i) {
        const double x = coordinate(random), y = coordinate(random);
        const int n = cordic::kMinIterations + i % cordic::kIterationCounts;
        const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, n);
        const std::vector<cordic::Einheitspunkt> fan = cordic::Faecher(v);
        ASSERT_EQ(fan.size(), static_cast<size_t>(n + 1));
        const double start = std::atan2(v.y0, v.x0);
        EXPECT_NEAR(fan[0].x, std::cos(start), 1e-15);
        EXPECT_NEAR(fan[0].y, std::sin(start), 1e-15);
        for (int k = 1; k <= n; ++k) {
            const cordic::Einheitspunkt p = fan[static_cast<size_t>(k)];
            EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-14) << x << ", " << y << " k=" << k;
            const double turned = start - v.schritte[static_cast<size_t>(k - 1)].z;
            EXPECT_NEAR(p.x, std::cos(turned), 1e-12) << x << ", " << y << " k=" << k;
            EXPECT_NEAR(p.y, std::sin(turned), 1e-12) << x << ", " << y << " k=" << k;
        }
        if (HasFailure())
            return;
    }
}

TEST(Faecher, TinyAndHugePointsAndTheOrigin)
{
    EXPECT_TRUE(cordic::Faecher(cordic::CordicSchritte(0, 0, 16)).empty());
    EXPECT_TRUE(cordic::Faecher(cordic::CordicSchritte(-0.0, 0, 16)).empty());
    // Squares that a double could not hold still give unit vectors.
    for (double s : {1e-300, 1e300}) {
        const std::vector<cordic::Einheitspunkt> fan = cordic::Faecher(cordic::CordicSchritte(s, s, 8));
        ASSERT_EQ(fan.size(), 9u) << s;
        EXPECT_NEAR(fan[0].x, std::sqrt(0.5), 1e-15) << s;
        EXPECT_NEAR(std::hypot(fan[8].x, fan[8].y), 1.0, 1e-14) << s;
    }
}

TEST(FehlerJeAnzahl, EqualsTheTracesErrorForEveryCount)
{
    for (auto [x, y] : {std::pair{0.3, 0.7}, {-1.2, 0.4}, {-0.5, -0.5}, {0.9, -1e-9}, {0.0, 0.0}, {1.0, 0.0}}) {
        const auto fehler = cordic::FehlerJeAnzahl(x, y);
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
            EXPECT_EQ(bits(fehler[static_cast<size_t>(n - 3)]), bits(cordic::CordicSchritte(x, y, n).fehler))
                << x << ", " << y << " n=" << n;
    }
}

// Without the first-order correction the angle after n steps is off by no
// more than the bound: the line the plot draws is a real bound.
TEST(FehlerSchranke, BoundsTheAngleAfterTheLastStep)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> coordinate(-2, 2);
    for (int i = 0; i < 2000; ++i) {
        const double x = coordinate(random), y = coordinate(random);
        const int n = cordic::kMinIterations + i % cordic::kIterationCounts;
        const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, n);
        EXPECT_LE(std::abs(v.schritte.back().fehler), cordic::FehlerSchranke(n) + 1e-12)
            << x << ", " << y << " n=" << n;
    }
}

TEST(SchrittText, TheStepsOfTheUnitVectorOnTheXAxis)
{
    const cordic::CordicVerlauf v = cordic::CordicSchritte(1, 0, 3);
    // Y = 0 turns clockwise: (1, 0) -> (1, -1); then counter-clockwise twice.
    const cordic::SchrittZeile s1 = cordic::SchrittText(v.schritte[0]);
    EXPECT_EQ(s1.k, "1");
    EXPECT_EQ(s1.richtung, "↻ -1");
    EXPECT_EQ(s1.schrittwinkel, "45.0000000000");
    EXPECT_EQ(s1.x, "1.00000000");
    EXPECT_EQ(s1.y, "-1.00000000");
    EXPECT_EQ(s1.winkel, "45.0000000000");  // the angle it has turned away
    EXPECT_EQ(s1.fehler, "45.000000000000");
    EXPECT_EQ(s1.laenge, "0.6072529350");  // the gain factor times X = 1
    const cordic::SchrittZeile s2 = cordic::SchrittText(v.schritte[1]);
    EXPECT_EQ(s2.k, "2");
    EXPECT_EQ(s2.richtung, "↺ +1");
    EXPECT_EQ(s2.schrittwinkel, "26.5650511771");
    EXPECT_EQ(s2.x, "1.50000000");
    EXPECT_EQ(s2.y, "-0.50000000");
    EXPECT_EQ(s2.winkel, "18.4349488229");

    const cordic::SchrittZeile end = cordic::Schlusszeile(v);
    EXPECT_EQ(end.k, "Ende");
    EXPECT_EQ(end.richtung, "");
    EXPECT_EQ(end.x, "");
    // The closing line's turn is the correction by the residual.
    EXPECT_NE(v.korrektur, 0);
    EXPECT_EQ(end.schrittwinkel, cordic::LesbarText(v.korrektur, 10));

    // Before the steps: quadrant 0, the point itself as the start vector.
    const cordic::SchrittZeile start = cordic::Startzeile(v);
    EXPECT_EQ(start.k, "Start");
    EXPECT_EQ(start.richtung, "Q 0");
    EXPECT_EQ(start.schrittwinkel, "0.0000000000");
    EXPECT_EQ(start.x, "1.0000000000");
    EXPECT_EQ(start.y, "0.0000000000");
    EXPECT_EQ(start.winkel, "0.0000000000");
    EXPECT_EQ(start.fehler, "0.000000000000");
    EXPECT_EQ(start.laenge, "");
}

TEST(SchrittText, StartLineOfAPointInTheThirdQuadrant)
{
    // (-0.5, -0.25): two quarter turns to (0.5, 0.25), whose angle is
    // 26.565...; before the steps the angle is 180, its error -26.565....
    const cordic::CordicVerlauf v = cordic::CordicSchritte(-0.5, -0.25, 8);
    const cordic::SchrittZeile start = cordic::Startzeile(v);
    EXPECT_EQ(start.richtung, "Q 2");
    EXPECT_EQ(start.schrittwinkel, "180.0000000000");
    EXPECT_EQ(start.x, "0.5000000000");
    EXPECT_EQ(start.y, "0.2500000000");
    EXPECT_EQ(start.winkel, "180.0000000000");
    EXPECT_EQ(start.fehler, "-26.565051177078");
}

// A tiny point's Y after the steps and the small errors read as numbers,
// not as zeros.
TEST(SchrittText, SmallValuesKeepTheirDigits)
{
    const cordic::CordicVerlauf v = cordic::CordicSchritte(3e-12, -7e-13, 25);
    for (const cordic::CordicSchritt& s : v.schritte) {
        const cordic::SchrittZeile z = cordic::SchrittText(s);
        for (const std::string* text : {&z.x, &z.y, &z.fehler, &z.laenge})
            EXPECT_NE(text->find_first_of("123456789"), std::string::npos) << *text << " at k=" << s.k;
    }
}

TEST(SchrittText, ClosingLineIsTheMeasurementWithItsCorrection)
{
    const cordic::CordicVerlauf v = cordic::CordicSchritte(0.6, 0.8, 16);
    Messwerte record;
    record.mx = 0.6;
    record.my = 0.8;
    record.winkelwert = cordic::CordicWinkel(record, 0.6, 0.8, 16);
    const cordic::SchrittZeile end = cordic::Schlusszeile(v);
    EXPECT_EQ(end.winkel, FestkommaText(record.winkelwert, 0, 10));
    EXPECT_EQ(end.laenge, FestkommaText(record.er, 0, 10));
    EXPECT_EQ(end.fehler, FestkommaText(v.fehler, 0, 12));
    // The correction makes the closing angle better than the last step's.
    EXPECT_LT(std::abs(v.fehler), std::abs(v.schritte.back().fehler));
}

TEST(Messzeilen, TheMainWindowsFourLines)
{
    Messwerte m;
    m.mx = -0.5;
    m.my = 1;
    m.er = 1.25;
    m.winkelwert = 116.56505117707799;
    const auto zeilen = cordic::Messzeilen(m);
    EXPECT_EQ(zeilen[0], "X = -0.500000");
    EXPECT_EQ(zeilen[1], "Y = 1.000000");
    EXPECT_EQ(zeilen[2], "Länge = 1.2500000000000000");
    EXPECT_EQ(zeilen[3], "Winkel= 116.5650511770779900");
}

} // namespace
