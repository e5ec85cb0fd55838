#include "powers_of_ten.h"

#include <gtest/gtest.h>
#include <mpfr.h>

namespace {

long double nearestPowerOfTen(unsigned long k)
{
    mpfr_t p;
    mpfr_init2(p, 64);
    mpfr_ui_pow_ui(p, 10, k, MPFR_RNDN);
    const long double value = mpfr_get_ld(p, MPFR_RNDN);
    mpfr_clear(p);
    return value;
}

TEST(PowersOfTen, AreTheNearest80BitValues)
{
    for (unsigned long k = 0; k < 32; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cordic::detail::kSmallPowers[k], nearestPowerOfTen(k));
    }
    for (unsigned long i = 1; i < 16; ++i) {
        SCOPED_TRACE(32 * i);
        EXPECT_EQ(cordic::detail::kPowersOf32[i], nearestPowerOfTen(32 * i));
    }
}

} // namespace
