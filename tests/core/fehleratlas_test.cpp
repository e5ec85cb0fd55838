// SPDX-License-Identifier: GPL-3.0-or-later
// The error atlas: the accuracy figures the measurement is known for, and the
// map's rows as the window consumes them.

#include "cordic/cordic_winkel.h"
#include "cordic/einheitsmessung.h"
#include "cordic/einheitsvektor.h"
#include "cordic/extended.h"
#include "cordic/fehleratlas.h"
#include "stated_accuracy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace cordic;

namespace {

// The atlas is computed once for all tests (82,800 measurements).
const Fehleratlas& atlas()
{
    static const Fehleratlas computed = [] {
        Fehleratlas a;
        a.allesRechnen();
        return a;
    }();
    return computed;
}

class WholeDegreeLargestError : public testing::TestWithParam<test::StatedAccuracy> {};

TEST_P(WholeDegreeLargestError, IsTheStatedFigure)
{
    const test::StatedAccuracy& row = GetParam();
    EXPECT_NEAR(atlas().gradfehler(row.n).groesster, row.largest, row.halfDigit);
}

INSTANTIATE_TEST_SUITE_P(Accuracy, WholeDegreeLargestError, testing::ValuesIn(test::kStatedAccuracy),
                         [](const testing::TestParamInfo<test::StatedAccuracy>& row) { return row.param.name; });

TEST(Fehleratlas, FromTwentyOneStepsTheLargestErrorIsOneUlpBetween256And512)
{
    for (int n = test::kOneUlpFrom; n <= kMaxIterations; ++n)
        EXPECT_EQ(atlas().gradfehler(n).groesster, test::kOneUlp) << "n = " << n;
}

TEST(Fehleratlas, WholeDegreeFiguresAgreeWithTheTableSweep)
{
    // The largest error is over the table file's own unit vectors: measured
    // again here one by one, it must be the same double.
    for (int n : {5, 12, 24}) {
        Messwerte record;
        double largest = 0;
        for (int j = 0; j < 360; ++j)
            largest = std::max(largest, std::fabs(EinheitsvektorMessen(record, j, 180, n)));
        EXPECT_EQ(atlas().gradfehler(n).groesster, largest) << "n = " << n;
    }
}

TEST(Fehleratlas, FiguresAreOrderedAndUnderTheBound)
{
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const Gradfehler& g = atlas().gradfehler(n);
        EXPECT_GT(g.rms, 0);
        EXPECT_LE(g.rms, g.groesster);
        EXPECT_LT(g.groesster, g.schranke);
        // The bound is the last step's angle arctan(2^(1-n)) in degrees.
        EXPECT_DOUBLE_EQ(g.schranke, std::atan(std::ldexp(1.0, 1 - n)) * 180 / M_PI);
    }
    // The error shrinks with n until the double's resolution stops it.
    for (int n = kMinIterations; n < 20; ++n)
        EXPECT_LT(atlas().gradfehler(n + 1).groesster, atlas().gradfehler(n).groesster) << "n = " << n;
}

TEST(Fehleratlas, EveryMapCellIsAnAngleErrorOfItsTenthOfADegree)
{
    // A cell measured at the wrong angle, or its error taken against the
    // wrong degree value, would be off by a tenth of a degree or more.
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        const double bound = atlas().gradfehler(n).schranke;
        for (int t = 0; t < kAtlasTenths; ++t) {
            const Fehlerzelle& cell = atlas().zelle(n, t);
            ASSERT_LT(std::fabs(cell.diff), bound) << "n = " << n << ", t = " << t;
            ASSERT_NEAR(cell.er, 1.0, 0.05) << "n = " << n << ", t = " << t;
        }
    }
}

TEST(Fehleratlas, RowsComeOneAtATimeFromThreeOn)
{
    Fehleratlas a;
    EXPECT_EQ(a.fertigeZeilen(), 0);
    a.naechsteZeileRechnen();
    a.naechsteZeileRechnen();
    EXPECT_EQ(a.fertigeZeilen(), 2);
    EXPECT_EQ(a.gradfehler(4).groesster, atlas().gradfehler(4).groesster);
    EXPECT_EQ(a.zelle(4, 1234).diff, atlas().zelle(4, 1234).diff);
    a.allesRechnen();
    EXPECT_TRUE(a.fertig());
    a.naechsteZeileRechnen();  // nothing more to do
    EXPECT_EQ(a.fertigeZeilen(), kIterationCounts);
}

// The atlas of vectors of another length: the correction by the residual
// assumes length 1, so off the circle the angle error grows by orders.
TEST(FehleratlasOffTheCircle, CellsAreTheMeasurementsOfThoseVectors)
{
    // For a power of two r, the vector of length r is r times the unit
    // vector, exactly: an independent way to the same points.
    for (double r : {0.25, 2.0, 4.0}) {
        for (int n : {3, 24}) {
            SCOPED_TRACE("r = " + std::to_string(r) + ", n = " + std::to_string(n));
            const Atlaszeile row = AtlaszeileRechnen(n, r);
            for (int t : {0, 373, 900, 1799, 2701, 3599}) {
                const Punkt unit = Einheitsvektor(t, 1800);
                Messwerte record;
                record.mx = r * unit.x;
                record.my = r * unit.y;
                const double winkel = CordicWinkel(record, record.mx, record.my, n);
                const double diff = dbl(Extended(winkel) - Extended(t) * 180 / 1800);
                EXPECT_EQ(row.zellen[size_t(t)].diff, diff) << "t = " << t;
                EXPECT_EQ(row.zellen[size_t(t)].er, record.er) << "t = " << t;
            }
        }
    }
}

TEST(FehleratlasOffTheCircle, TheAngleErrorGrowsByOrdersOffLengthOne)
{
    // n = 24 at 37.3 degrees: about 1e-14 degrees on the circle (a few
    // units in the last place of 37.3), 2.65e-6 at length 0.25, 3.54e-6 at
    // length 2: eight orders of magnitude more.
    struct Row {
        double r, about, within;
    };
    for (const Row row : {Row{1.0, 1.0e-14, 0.5e-14}, Row{0.25, 2.65e-6, 0.005e-6}, Row{2.0, 3.54e-6, 0.005e-6}}) {
        const double diff = std::fabs(AtlaszeileRechnen(24, row.r).zellen[373].diff);
        EXPECT_NEAR(diff, row.about, row.within) << "r = " << row.r;
    }
    // The whole-degree figures follow: at r = 0.25 the largest error is
    // far above the one on the circle, whatever n.
    for (int n : {16, 24})
        EXPECT_GT(GradfehlerRechnen(n, 0.25).groesster, 1e6 * atlas().gradfehler(n).groesster) << "n = " << n;
}

TEST(FehleratlasOffTheCircle, LengthOneIsTheUnitVectorsAtlas)
{
    const Fehleratlas a(1.0);
    EXPECT_EQ(a.r(), 1.0);
    const Atlaszeile row = AtlaszeileRechnen(17, 1.0);
    for (int t = 0; t < kAtlasTenths; t += 7) {
        ASSERT_EQ(row.zellen[size_t(t)].diff, atlas().zelle(17, t).diff) << "t = " << t;
        ASSERT_EQ(row.zellen[size_t(t)].er, atlas().zelle(17, t).er) << "t = " << t;
    }
    const Fehleratlas quarter(0.25);
    EXPECT_EQ(quarter.r(), 0.25);
}

TEST(VektorDerLaenge, PowersOfTwoScaleExactlyAndPolarMeetsWholeDegrees)
{
    for (int t : {0, 1, 373, 1800, 2700, 3599}) {
        const Punkt unit = Einheitsvektor(t, 1800);
        for (double r : {0.25, 0.5, 2.0, 4.0}) {
            const Punkt v = VektorDerLaenge(r, t, 1800);
            EXPECT_EQ(v.x, r * unit.x);
            EXPECT_EQ(v.y, r * unit.y);
        }
        const Punkt odd = VektorDerLaenge(1.5, t, 1800);
        EXPECT_NEAR(std::hypot(odd.x, odd.y), 1.5, 1e-15);
    }
    // Whole degrees: the polar point is the table's vector of that angle.
    for (int j : {0, 30, 37, 90, 200, 359}) {
        const Punkt polar = PolarPunkt(0.75, j);
        const Punkt table = VektorDerLaenge(0.75, j, 180);
        EXPECT_EQ(polar.x, table.x) << j;
        EXPECT_EQ(polar.y, table.y) << j;
    }
    const Punkt origin = PolarPunkt(0, 123.4);
    EXPECT_EQ(origin.x, 0.0);
    EXPECT_EQ(origin.y, 0.0);
    const Punkt west = PolarPunkt(2, 180);
    EXPECT_EQ(west.x, -2.0);
    EXPECT_NEAR(west.y, 0.0, 1e-15);  // 2 sin(pi - the double nearest pi)
}

} // namespace
