// SPDX-License-Identifier: GPL-3.0-or-later
// The step angles and the unit vectors' sines and cosines: the build's
// Extended against MPFR's correctly rounded values and, where long double is
// the x87 format, the C library's 80-bit functions (what the native backend
// calls) against the same values. The two backends agree on a result exactly
// when both agree with MPFR here.

#include "cordic/extended.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using cordic::dbl;
using cordic::Extended;

constexpr bool kX87LongDouble = std::numeric_limits<long double>::digits == 64;

enum class Function { atan, sin, cos };

const char* nameOf(Function f)
{
    return f == Function::atan ? "atan" : f == Function::sin ? "sin" : "cos";
}

// MPFR's value of f(x) rounded once to 64 bits in the x87 exponent range.
class CorrectlyRounded {
public:
    CorrectlyRounded(Function f, double x)
    {
        const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        mpfr_init2(value_, 64);
        mpfr_set_d(value_, x, MPFR_RNDN);
        const int ternary = f == Function::atan  ? mpfr_atan(value_, value_, MPFR_RNDN)
                            : f == Function::sin ? mpfr_sin(value_, value_, MPFR_RNDN)
                                                 : mpfr_cos(value_, value_, MPFR_RNDN);
        mpfr_subnormalize(value_, ternary, MPFR_RNDN);
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~CorrectlyRounded() { mpfr_clear(value_); }
    CorrectlyRounded(const CorrectlyRounded&) = delete;
    CorrectlyRounded& operator=(const CorrectlyRounded&) = delete;

    double toDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }

    // Extended's value, every bit: its double plus the rest (exact in 64
    // bits, and in a double), added exactly at 200 bits.
    bool equals(const Extended& e) const
    {
        mpfr_t sum;
        mpfr_init2(sum, 200);
        const double high = dbl(e);
        const double low = dbl(e - high);
        mpfr_set_d(sum, high, MPFR_RNDN);
        mpfr_add_d(sum, sum, low, MPFR_RNDN);
        const bool same = mpfr_equal_p(sum, value_) != 0;
        mpfr_clear(sum);
        return same;
    }

    bool equals(long double x) const { return mpfr_cmp_ld(value_, x) == 0; }

private:
    mpfr_t value_;
};

Extended apply(Function f, const Extended& x)
{
    return f == Function::atan ? atan(x) : f == Function::sin ? sin(x) : cos(x);
}

long double applyNative(Function f, long double x)
{
    return f == Function::atan ? std::atan(x) : f == Function::sin ? std::sin(x) : std::cos(x);
}

// Checks f(x) for the build's Extended and for the x87 library: the stored
// double always, all 64 bits where the extended value itself is used.
void check(Function f, double x, bool whole80)
{
    const CorrectlyRounded expected(f, x);
    const std::string where = std::string(nameOf(f)) + "(" + std::to_string(x) + ")";
    const Extended extended = apply(f, Extended(x));
    if (whole80) {
        EXPECT_TRUE(expected.equals(extended)) << where << ": Extended's 64 bits are not MPFR's";
    }
    EXPECT_EQ(std::bit_cast<uint64_t>(dbl(extended)), std::bit_cast<uint64_t>(expected.toDouble()))
        << where << ": Extended's double is not MPFR's";
    if constexpr (kX87LongDouble) {
        const long double native = applyNative(f, x);
        if (whole80) {
            EXPECT_TRUE(expected.equals(native)) << where << ": the C library's 80-bit value is not MPFR's";
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(native)),
                  std::bit_cast<uint64_t>(expected.toDouble()))
            << where << ": the stored double differs, the backends would disagree";
    }
}

TEST(Transcendentals, StepAnglesAreTheSameBitsOnBothBackends)
{
    // The step angle enters the sum in 80 bits, so all 64 bits must agree.
    for (int k = 0; k <= 24; ++k)
        check(Function::atan, std::ldexp(1.0, -k), true);
}

// The unit vector at t units of pi/divisor: w rounded to a double, its
// cosine and sine stored as doubles.
void checkUnitVectors(int count, int divisor)
{
    for (int t = 0; t < count; ++t) {
        const double w = dbl(cordic::kPi * t / divisor);
        check(Function::cos, w, false);
        check(Function::sin, w, false);
    }
}

// Only the doubles are stored, so an 80-bit value off in its last bit is
// harmless as long as its double is the same. glibc's 80-bit sine and cosine
// are such a case for 17 of the table's 720 values and 170 of the atlas's
// 7,200 (glibc 2.36, Debian 12); no stored double differs.
TEST(Transcendentals, TableUnitVectorsStoreTheSameDoubles) { checkUnitVectors(360, 180); }

TEST(Transcendentals, AtlasUnitVectorsStoreTheSameDoubles) { checkUnitVectors(3600, 1800); }

} // namespace
