// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended on long double, where long double is the x87 format: each
// operator is one x87 operation. Included through extended.h only.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the native backend needs long double with a 64-bit significand (x87); "
              "configure with -DCORDIC_EXTENDED=mpfr on this host");
static_assert(FLT_EVAL_METHOD == 0,
              "the native backend needs doubles evaluated in double precision (SSE), "
              "not in x87 registers");

// Tables of Extended constants are built at compile time here.
#define CORDIC_EXTENDED_CONSTANT constexpr

namespace cordic {

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(double v) : v_(v) {}
    constexpr Extended(int v) : v_(v) {}

    // significand * 2^exponent, exact: for constants written in binary.
    static constexpr Extended fromBinary(uint64_t significand, int exponent)
    {
        long double v = static_cast<long double>(significand);  // exact: 64 bits
        for (; exponent > 0; --exponent)
            v *= 2;
        for (; exponent < 0; ++exponent)
            v /= 2;
        return Extended(v, Raw{});
    }

    constexpr double toDouble() const { return static_cast<double>(v_); }

    friend constexpr Extended operator+(Extended a, Extended b) { return {a.v_ + b.v_, Raw{}}; }
    friend constexpr Extended operator-(Extended a, Extended b) { return {a.v_ - b.v_, Raw{}}; }
    friend constexpr Extended operator*(Extended a, Extended b) { return {a.v_ * b.v_, Raw{}}; }
    friend constexpr Extended operator/(Extended a, Extended b) { return {a.v_ / b.v_, Raw{}}; }
    friend constexpr Extended operator-(Extended a) { return {-a.v_, Raw{}}; }
    friend Extended abs(Extended a) { return {std::fabs(a.v_), Raw{}}; }

    friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
    friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
    friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
    friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

    friend bool isNaN(Extended a) { return a.v_ != a.v_; }
    friend bool isInfinite(Extended a) { return std::isinf(a.v_); }

    // The power-of-two exponent b with 2^b <= |a| < 2^(b+1), for finite a != 0,
    // read from the exponent field (or, below 2^-16382, the leading bit).
    friend int ilogb(Extended a)
    {
        const Bits bits = std::bit_cast<Bits>(a.v_);
        const int field = bits.signAndExponent & 0x7FFF;
        if (field != 0)
            return field - 16383;
        return -16382 - std::countl_zero(bits.significand);
    }

    // The nearest integer, ties to even, of a value of magnitude below 2^63:
    // the x87's own conversion in its rounding to nearest (one instruction
    // where math functions need not set errno).
    friend int64_t nearestInt64(Extended a) { return std::llrint(a.v_); }

    // The C library's 80-bit functions: for every argument this program
    // computes they give the bits the mpfr backend gives (checked by a test
    // against MPFR's correctly rounded results).
    // IEEE square root: correctly rounded, like MPFR's.
    friend Extended sqrt(Extended a) { return {std::sqrt(a.v_), Raw{}}; }

    friend Extended atan(Extended a) { return {std::atan(a.v_), Raw{}}; }
    friend Extended sin(Extended a) { return {std::sin(a.v_), Raw{}}; }
    friend Extended cos(Extended a) { return {std::cos(a.v_), Raw{}}; }
    // The angle of the point (x, y) in (-pi, pi]: the C library's 80-bit
    // value, which may lie one unit in the last place from MPFR's.
    friend Extended atan2(Extended y, Extended x) { return {std::atan2(y.v_, x.v_), Raw{}}; }

private:
    struct Raw {};
    constexpr Extended(long double v, Raw) : v_(v) {}

    // The x87 format in memory (little-endian): 64-bit significand with its
    // explicit leading bit, then sign and 15-bit exponent.
    struct Bits {
        uint64_t significand;
        uint16_t signAndExponent;
        unsigned char padding[sizeof(long double) - 10];
    };
    static_assert(sizeof(long double) == sizeof(Bits));

    long double v_ = 0;
};

} // namespace cordic
