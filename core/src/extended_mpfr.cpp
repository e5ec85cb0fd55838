// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/extended.h"

namespace cordic {

// The x87 exponent range in MPFR's terms (significand in [1/2, 1)): the
// largest finite value is just below 2^16384, the smallest subnormal
// 2^-16445, so emin = -16444; mpfr_subnormalize then gives the values below
// 2^-16382 the fewer bits the x87 keeps there.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

namespace {

// The exponent range is MPFR's per-thread state: set for one operation and
// put back after it, so other MPFR users in the process see their own.
class X87Range {
public:
    X87Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
    {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
    }
    ~X87Range()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    X87Range(const X87Range&) = delete;
    X87Range& operator=(const X87Range&) = delete;

private:
    mpfr_exp_t emin_, emax_;
};

} // namespace

// One x87 operation: MPFR's correctly rounded result at precision 64 in the
// x87 range (overflow to infinity, underflow through the subnormals).
template <typename Operation>
Extended rounded(Operation operation)
{
    const X87Range range;
    Extended result;
    const int ternary = operation(result.v_);
    mpfr_subnormalize(result.v_, ternary, MPFR_RNDN);
    return result;
}

// Doubles and ints fit 64 bits and the x87 range: these set exactly.
Extended::Extended(double v) : Extended() { mpfr_set_d(v_, v, MPFR_RNDN); }
Extended::Extended(int v) : Extended() { mpfr_set_si(v_, v, MPFR_RNDN); }

Extended Extended::fromBinary(uint64_t significand, int exponent)
{
    return rounded([&](mpfr_ptr r) {
        mpfr_set_uj(r, significand, MPFR_RNDN);           // exact: 64 bits
        return mpfr_mul_2si(r, r, exponent, MPFR_RNDN);   // exact within the range
    });
}

Extended operator+(const Extended& a, const Extended& b)
{
    return rounded([&](mpfr_ptr r) { return mpfr_add(r, a.v_, b.v_, MPFR_RNDN); });
}

Extended operator-(const Extended& a, const Extended& b)
{
    return rounded([&](mpfr_ptr r) { return mpfr_sub(r, a.v_, b.v_, MPFR_RNDN); });
}

Extended operator*(const Extended& a, const Extended& b)
{
    return rounded([&](mpfr_ptr r) { return mpfr_mul(r, a.v_, b.v_, MPFR_RNDN); });
}

Extended operator/(const Extended& a, const Extended& b)
{
    return rounded([&](mpfr_ptr r) { return mpfr_div(r, a.v_, b.v_, MPFR_RNDN); });
}

Extended operator-(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_neg(r, a.v_, MPFR_RNDN); });
}

Extended abs(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_abs(r, a.v_, MPFR_RNDN); });
}

int64_t nearestInt64(const Extended& a)
{
    return static_cast<int64_t>(mpfr_get_sj(a.v_, MPFR_RNDN));
}

Extended sqrt(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_sqrt(r, a.v_, MPFR_RNDN); });
}

Extended atan(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_atan(r, a.v_, MPFR_RNDN); });
}

Extended sin(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_sin(r, a.v_, MPFR_RNDN); });
}

Extended cos(const Extended& a)
{
    return rounded([&](mpfr_ptr r) { return mpfr_cos(r, a.v_, MPFR_RNDN); });
}

Extended atan2(const Extended& y, const Extended& x)
{
    return rounded([&](mpfr_ptr r) { return mpfr_atan2(r, y.v_, x.v_, MPFR_RNDN); });
}

} // namespace cordic
