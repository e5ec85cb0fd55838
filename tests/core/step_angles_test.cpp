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

} // namespace
