// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest round-trip text of a double, for data files and scripts.

#include "cordic/kurztext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Pins down KurzText in two ways. A table of doubles with their exact expected text runs as one
// parameterised test per row, and a loop over random bit patterns parses each text again and
// demands the original 64 bits. The table fixes the format, the loop the round trip.
struct ShortCase {
    const char* name;
    double value;
    const char* text;
};

class KurzTextCases : public testing::TestWithParam<ShortCase> {};

TEST_P(KurzTextCases, Text)
{
    EXPECT_EQ(cordic::KurzText(GetParam().value), GetParam().text);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores. 5e-324 shows that the shortest text wins: the neighbouring doubles are 0 and
// about 1e-323, so one digit is enough.
INSTANTIATE_TEST_SUITE_P(
    Values, KurzTextCases,
    testing::Values(ShortCase{"zero", 0.0, "0"}, ShortCase{"minus_zero", -0.0, "-0"},
                    ShortCase{"one_tenth", 0.1, "0.1"}, ShortCase{"minus_one", -1.0, "-1"},
                    ShortCase{"two_to_minus_44", 5.684341886080802e-14, "5.684341886080802e-14"},
                    ShortCase{"tiny", 1e-300, "1e-300"},
                    ShortCase{"smallest_subnormal", 4.9406564584124654e-324, "5e-324"},
                    ShortCase{"largest", 1.7976931348623157e308, "1.7976931348623157e+308"},
                    ShortCase{"three_sixty", 360.0, "360"}),
    [](const testing::TestParamInfo<ShortCase>& row) { return row.param.name; });

TEST(KurzText, ReadsBackToTheSameBitsWhateverTheLocale)
{
    // A locale with a decimal comma must not leak into the text.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::mt19937_64 random(3);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        const double x = std::bit_cast<double>(bits);
        // NaN is unequal to itself, and infinity minus infinity is NaN, which is unequal to 0.
        if (x != x || x - x != 0)
            continue;  // NaN and infinities are never written
        const std::string text = cordic::KurzText(x);
        double back = 0;
        // from_chars ignores the locale, so a comma could come only from the writer.
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(std::bit_cast<uint64_t>(back), bits) << text;
        ASSERT_EQ(text.find(','), std::string::npos) << text;
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
