// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/floating_point_error.h"
#include "cordic/zeichenflaeche.h"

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

// The form without exceptions names the same faults and leaves the quotient
// alone on one; the window's mapping from pixels has the same form.
TEST(CheckedDivide, StatusFormNamesTheFaultTheExceptionStandsFor)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double numerator, denominator;
        Rechenfehler fehler;
    } cases[] = {
        {-289, 144, Rechenfehler::Keiner},
        {inf, 2, Rechenfehler::Keiner},
        {0, 0, Rechenfehler::UngueltigeOperation},
        {nan, 1, Rechenfehler::UngueltigeOperation},
        {inf, -inf, Rechenfehler::UngueltigeOperation},
        {-1, 0, Rechenfehler::DivisionDurchNull},
        {std::numeric_limits<double>::max(), 0.5, Rechenfehler::Ueberlauf},
    };
    for (const auto& c : cases) {
        double quotient = 7;
        EXPECT_EQ(checkedDivide(c.numerator, c.denominator, quotient), c.fehler) << c.numerator << "/" << c.denominator;
        if (c.fehler == Rechenfehler::Keiner)
            EXPECT_EQ(quotient, checkedDivide(c.numerator, c.denominator));
        else
            EXPECT_EQ(quotient, 7);
    }
    // Too small an area: the centre column is 0/0, any other a division by 0.
    const Zeichenflaeche tiny = ZeichenflaecheVon(3, 3);
    double x = 7;
    EXPECT_EQ(XAusSpalte(tiny, 1, x), Rechenfehler::UngueltigeOperation);
    EXPECT_EQ(YAusZeile(tiny, 0, x), Rechenfehler::DivisionDurchNull);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(XAusSpalte(ZeichenflaecheVon(578, 400), 0, x), Rechenfehler::Keiner);
    EXPECT_EQ(x, -2.0069444444444446);
}

} // namespace
