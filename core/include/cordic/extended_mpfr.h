// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended on MPFR: every operation at precision 64, rounded to nearest with
// ties to even, in the x87 exponent range with its subnormals, so that each
// result is the one the x87 gives. Included through extended.h only.
//
// The significand lives inside the object (MPFR's custom interface), so an
// Extended is copied like a number and never allocates.

#include <cstdint>

#ifndef MPFR_USE_INTMAX_T
#define MPFR_USE_INTMAX_T 1  // mpfr_set_uj, mpfr_get_sj
#endif
#include <gmp.h>
#include <mpfr.h>

// Tables of Extended constants are built once, at first use.
#define CORDIC_EXTENDED_CONSTANT const

namespace cordic {

class Extended {
public:
    Extended() { mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }
    Extended(double v);
    Extended(int v);
    Extended(const Extended& other) { copyFrom(other); }
    Extended& operator=(const Extended& other)
    {
        copyFrom(other);
        return *this;
    }

    // significand * 2^exponent, exact: for constants written in binary.
    static Extended fromBinary(uint64_t significand, int exponent);

    double toDouble() const { return mpfr_get_d(v_, MPFR_RNDN); }

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);
    friend Extended abs(const Extended& a);

    friend bool operator==(const Extended& a, const Extended& b) { return mpfr_equal_p(a.v_, b.v_); }
    friend bool operator<(const Extended& a, const Extended& b) { return mpfr_less_p(a.v_, b.v_); }
    friend bool operator<=(const Extended& a, const Extended& b) { return mpfr_lessequal_p(a.v_, b.v_); }
    friend bool operator>(const Extended& a, const Extended& b) { return mpfr_greater_p(a.v_, b.v_); }
    friend bool operator>=(const Extended& a, const Extended& b) { return mpfr_greaterequal_p(a.v_, b.v_); }

    friend bool isNaN(const Extended& a) { return mpfr_nan_p(a.v_); }
    friend bool isInfinite(const Extended& a) { return mpfr_inf_p(a.v_); }

    // The power-of-two exponent b with 2^b <= |a| < 2^(b+1), for finite a != 0.
    friend int ilogb(const Extended& a) { return static_cast<int>(mpfr_get_exp(a.v_) - 1); }

    // The nearest integer, ties to even, of a value of magnitude below 2^63.
    friend int64_t nearestInt64(const Extended& a);

    // Correctly rounded.
    friend Extended sqrt(const Extended& a);
    friend Extended atan(const Extended& a);
    friend Extended sin(const Extended& a);
    friend Extended cos(const Extended& a);
    // The angle of the point (x, y) in (-pi, pi].
    friend Extended atan2(const Extended& y, const Extended& x);

private:
    static constexpr mpfr_prec_t kPrecision = 64;
    static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    void copyFrom(const Extended& other)
    {
        for (int i = 0; i < kLimbs; ++i)
            limbs_[i] = other.limbs_[i];
        mpfr_custom_init_set(v_, mpfr_custom_get_kind(other.v_), mpfr_custom_get_exp(other.v_),
                             kPrecision, limbs_);
    }

    template <typename Operation>
    friend Extended rounded(Operation operation);

    mp_limb_t limbs_[kLimbs] = {};
    mpfr_t v_;
};

} // namespace cordic
