// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cordic::Extended;

TEST(StepAngles, TableHoldsTheArctangentComputedAfresh)
{
    const auto& table = cordic::detail::stepAngles();
    for (int i = 0; i < cordic::kMaxIterations; ++i) {
        SCOPED_TRACE("arctan(2^-" + std::to_string(i) + ")");
        const Extended fresh = atan(Extended(std::ldexp(1.0, -i)));
        EXPECT_TRUE(table[static_cast<size_t>(i)] == fresh);
        // Every bit, not only the double: the rest beyond the double agrees too.
        EXPECT_EQ(cordic::dbl(table[static_cast<size_t>(i)] - cordic::dbl(fresh)),
                  cordic::dbl(fresh - cordic::dbl(fresh)));
    }
    // Computed once: the same table on every call.
    EXPECT_EQ(&cordic::detail::stepAngles(), &table);
}

// What the rotation's angle in doubles builds on (angle_in_doubles.h): each
// angle is high + low exactly, high lies in the binade of 2^(1-k)'s half,
// 2*high_1 is dbl(pi/2), and no high is more than twice the next.
TEST(StepAngles, PartsSumToTheAngleAndHalveStepByStep)
{
    const auto& table = cordic::detail::stepAngles();
    const auto& parts = cordic::detail::kStepAngleParts;
    EXPECT_EQ(2 * parts.high[0], 0x1.921fb54442d18p0);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_TRUE(Extended(parts.high[i]) + parts.low[i] == table[i]);
        EXPECT_EQ(parts.high[i], cordic::dbl(table[i]));
        const double binade = i == 0 ? 0.5 : std::ldexp(1.0, -static_cast<int>(i) - 1);
        EXPECT_GE(parts.high[i], binade);
        EXPECT_LT(parts.high[i], 2 * binade);
        if (i > 0) {
            EXPECT_LE(parts.high[i - 1], 2 * parts.high[i]);
        }
    }
}

} // namespace
