// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/floating_point_error.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cordic;

namespace {

TEST(CheckedDivide, QuotientIsRoundedTwice)
{
    // -289/144 and -290/144, the pointer's x at pixels 0 and -1 of a 578-wide area.
    EXPECT_EQ(checkedDivide(-289, 144), -2.0069444444444446);
    EXPECT_EQ(checkedDivide(-290, 144), -2.013888888888889);
    EXPECT_EQ(checkedDivide(149, 149), 1.0);
}

TEST(CheckedDivide, FaultsThrowTheirOwnTypeAndMessage)
{
    try {
        checkedDivide(0, 0);
        FAIL() << "0/0 must throw";
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "Ungültige Gleitkommaoperation");
    }
    try {
        checkedDivide(-1, 0);
        FAIL() << "-1/0 must throw";
    } catch (const EZeroDivide& e) {
        EXPECT_STREQ(e.what(), "Gleitkommadivision durch Null");
    }
    try {
        checkedDivide(std::numeric_limits<double>::max(), 0.5);
        FAIL() << "an overflowing quotient must throw";
    } catch (const EOverflow& e) {
        EXPECT_STREQ(e.what(), "Gleitkommaüberlauf");
    }
}

} // namespace
