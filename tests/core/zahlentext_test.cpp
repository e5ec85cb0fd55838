// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zahlentext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using cordic::FestkommaText;
using cordic::GanzzahlText;

namespace {

// Compares the texts of numbers character by character, so padding, sign and the choice between
// fixed and exponent form all count. W is a least width, filled with blanks on the left and
// exceeded when the number needs more; D is the number of decimals, and a negative D asks for the
// exponent form. The expected text is an owned string because some rows compute theirs.
struct TextCase {
    const char* name;
    double x;
    int W, D;
    std::string text;
};

// Ties go away from zero: 0.5 gives 1 and -2.5 gives -3 at D = 0. 0.35 gives 0.3 because its
// double lies just below the tie. Digits stop after 18 significant ones and zeros follow, as in
// 359.990000000000009 and then 0. A tiny negative number keeps its minus even when all its shown
// digits are 0, while -0.0 loses it.
const TextCase kTextCases[] = {
    {"x0_5_W19_D16", 0.5, 19, 16, " 0.5000000000000000"},
    {"x1_W2_D6", 1, 2, 6, "1.000000"},
    {"x0_W2_D6", 0, 2, 6, "0.000000"},
    {"negative_zero_W2_D6", -0.0, 2, 6, "0.000000"},
    {"minus_1em20_W2_D6", -1e-20, 2, 6, "-0.000000"},
    {"x0_0078125_W2_D6", 0.0078125, 2, 6, "0.007813"},
    {"minus_0_0078125_W2_D6", -0.0078125, 2, 6, "-0.007813"},
    {"x0_5_W2_D0", 0.5, 2, 0, " 1"},
    {"minus_2_5_W2_D0", -2.5, 2, 0, "-3"},
    {"x0_35_W2_D1", 0.35, 2, 1, "0.3"},
    {"x0_0000006_W2_D6", 0.0000006, 2, 6, "0.000001"},
    {"x9_9999999_W2_D6", 9.9999999, 2, 6, "10.000000"},
    {"minus_1em8_W19_D16", -0.00000001, 19, 16, "-0.0000000100000000"},
    {"x0_1_W19_D16", 0.1, 19, 16, " 0.1000000000000000"},
    {"one_plus_ulp_W19_D16", 1 + 0x1p-52, 19, 16, " 1.0000000000000002"},
    {"x45_W3_D16", 45, 3, 16, "45.0000000000000000"},
    {"x359_99_W3_D16", 359.99, 3, 16, "359.9900000000000090"},
    {"x10_01_W3_D16", 10.01, 3, 16, "10.0099999999999998"},
    {"x10_04_W3_D16", 10.04, 3, 16, "10.0399999999999992"},
    {"x6e35_W2_D0", 6e35, 2, 0, "599999999999999981000000000000000000"},
    {"x1e40_W19_D16", 1e40, 19, 16, " 1.0000000000E+0040"},
    {"x1em35_W19_D16", 1e-35, 19, 16, " 1.0000000000E-0035"},
    {"minus_1em40_W2_D6", -1e-40, 2, 6, "-1.0E-0040"},
    {"plus_inf_W19_D16", std::numeric_limits<double>::infinity(), 19, 16, "               +Inf"},
    {"minus_inf_W2_D6", -std::numeric_limits<double>::infinity(), 2, 6, "-Inf"},
    {"nan_W6_D2", std::numeric_limits<double>::quiet_NaN(), 6, 2, "   Nan"},
    // Limits of width and decimals.
    {"x1_W300_D0_width_capped", 1, 300, 0, std::string(254, ' ') + "1"},
    {"x1_Wneg_D0", 1, -7, 0, "1"},
    {"x1_Wneg_Dneg", 1, -7, -1, " 1.0E+0000"},
    {"x0_Dneg_W26", 0, 26, -3, " 0.00000000000000000E+0000"},
    {"x1_5_Dneg_W30", 1.5, 30, -1, "     1.50000000000000000E+0000"},
    {"x2_D300_capped", 2, 0, 300, "2." + std::string(216, '0')},
    // The table file's own values.
    {"diff_j0_n5", 0.000584166003194030, 19, 16, " 0.0005841660031940"},
    {"diff_j1_n5", -0.0000977424125835, 19, 16, "-0.0000977424125835"},
    {"er_j0_n5", 0.9992394487060546, 19, 16, " 0.9992394487060546"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase; failures then show the row's name.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class FestkommaTextCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(FestkommaTextCase, Text)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(FestkommaText(c.x, c.W, c.D), c.text);
}

// GoogleTest accepts only letters, digits and underscores in these names and refuses duplicates,
// hence spellings such as minus_1em20 for a new row.
INSTANTIATE_TEST_SUITE_P(Examples, FestkommaTextCase, ::testing::ValuesIn(kTextCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The 254 characters are the minus, the 36 digits of 6e35, the point and 216 decimals, to which D
// = 1000 is cut.
TEST(FestkommaText, FixedFormHoldsUpToTheLimits)
{
    // Zero and everything from 1e-34 to 6e35 take the fixed form for D >= 0.
    for (double x : {1e-34, 6e35, -6e35, 1e-34 * 1.5}) {
        SCOPED_TRACE(x);
        // Only the exponent form contains an E, so its absence proves the fixed form; the digits
        // are not checked here.
        EXPECT_EQ(FestkommaText(x, 0, 0).find('E'), std::string::npos);
    }
    // The longest fixed text is 254 characters.
    EXPECT_EQ(FestkommaText(-6e35, 0, 1000).size(), 254u);
}

// Fixed decimals as long as they show something other than 0; below them
// the exponent form, in the same width as the fixed form of a number
// below 1, so that a column stays aligned.
TEST(LesbarText, NothingNonZeroReadsAsZero)
{
    struct Row {
        double x;
        int D;
        std::string text;  // owned: one row's text is computed
    };
    // The exponent takes six characters, which leaves D - 6 decimals before it: two for D = 8, ten
    // for D = 16. 4e-9 is only 0.4 units of the eighth decimal, so it changes form.
    const Row rows[] = {
        {0.5, 8, "0.50000000"},
        {-1.25, 10, "-1.2500000000"},
        {0, 8, "0.00000000"},               // zero is zero
        {6e-8, 8, "0.00000006"},            // one digit shows: it stays fixed
        {4e-9, 8, "4.00E-0009"},            // rounds to 0 in 8 decimals
        {-3.14159e-14, 12, "-3.141590E-0014"},
        {1.4e-14, 12, "1.400000E-0014"},
        {-2.5e-20, 16, "-2.5000000000E-0020"},
        {1e300, 8, FestkommaText(1e300, 0, 8)},  // beyond the fixed form already
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(cordic::LesbarText(row.x, row.D), row.text);
        // A minus, the leading 0, the point and D decimals make D + 3. Numbers from 1 upwards may
        // need more digits before the point, so the limit leaves them out.
        if (row.x != 0 && std::abs(row.x) < 1) {
            EXPECT_LE(cordic::LesbarText(row.x, row.D).size(), static_cast<size_t>(row.D + 3));
        }
    }
}

TEST(GanzzahlText, Texts)
{
    struct Row {
        int32_t i;
        int W;
        const char* text;
    };
    // A width of 0 or less adds no blanks, and a number longer than W is never cut. The smallest
    // int32_t is written as a difference because 2147483648 does not fit an int.
    const Row rows[] = {
        {7, 3, "  7"},     {359, 3, "359"}, {24, 0, "24"},
        {-5, 0, "-5"},     {1234, 3, "1234"}, {0, 0, "0"},
        {0, -4, "0"},      {-2147483647 - 1, 0, "-2147483648"},
        {2147483647, 11, " 2147483647"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(GanzzahlText(row.i, row.W), row.text);
    }
}

} // namespace
