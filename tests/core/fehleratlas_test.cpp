// SPDX-License-Identifier: GPL-3.0-or-later
// The error atlas: the accuracy figures the measurement is known for, and the
// map's rows as the window consumes them.

#include "cordic/einheitsmessung.h"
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

} // namespace
