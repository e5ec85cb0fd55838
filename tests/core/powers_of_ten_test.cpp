// SPDX-License-Identifier: GPL-3.0-or-later
#include "powers_of_ten.h"

#include <gtest/gtest.h>
#include <mpfr.h>

namespace {

// The constant is exactly MPFR's 64-bit value nearest 10^k.
::testing::AssertionResult isNearestPowerOfTen(const cordic::detail::BinaryConstant& c, unsigned long k)
{
    mpfr_t expected, actual;
    // The variable argument list ends at a null mpfr_ptr; the cast gives it the pointer type that
    // the callee reads.
    mpfr_inits2(64, expected, actual, static_cast<mpfr_ptr>(nullptr));
    mpfr_ui_pow_ui(expected, 10, k, MPFR_RNDN);
    mpfr_set_ui(actual, 0, MPFR_RNDN);
    // Significand in two exact halves, so that no host's unsigned long limits it.
    mpfr_set_ui(actual, static_cast<unsigned long>(c.significand >> 32), MPFR_RNDN);
    mpfr_mul_2ui(actual, actual, 32, MPFR_RNDN);
    // Both halves fit: 32 bits shifted up by 32 plus 32 more make at most 64 bits, the precision
    // of actual, so nothing is rounded.
    mpfr_add_ui(actual, actual, static_cast<unsigned long>(c.significand & 0xFFFFFFFF), MPFR_RNDN);
    mpfr_mul_2si(actual, actual, c.exponent, MPFR_RNDN);
    // Compare before the clear below, which frees both numbers.
    const bool same = mpfr_equal_p(expected, actual) != 0;
    mpfr_clears(expected, actual, static_cast<mpfr_ptr>(nullptr));
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not the 64-bit value nearest 10^" << k;
}

TEST(PowersOfTen, AreTheNearest80BitValues)
{
    // Up to 10^27 the value is exact, since 5^27 is below 2^64; from 10^28 on the rounding is
    // tested too.
    for (unsigned long k = 0; k < 32; ++k)
        EXPECT_TRUE(isNearestPowerOfTen(cordic::detail::kSmallPowers[k], k));
    // Entry i holds 10^(32 i), so the last one checked is 10^480.
    for (unsigned long i = 1; i < 16; ++i)
        EXPECT_TRUE(isNearestPowerOfTen(cordic::detail::kPowersOf32[i], 32 * i));
}

} // namespace
