// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended in integers only: the x87 format's value (sign, 15-bit exponent
// range, 64-bit significand with its subnormals) kept in plain integers and
// every operation rounded to nearest with ties to even, as the x87 does. For
// hosts with neither an x87 nor MPFR (WebAssembly). Included through
// extended.h only.
//
// A finite non-zero value is (-1)^negative * significand * 2^(exponent - 63)
// with the significand's top bit set; a subnormal is held the same way, with
// the bits below its last place zero.

#include <cstdint>

// Tables of Extended constants are built once, at first use.
#define CORDIC_EXTENDED_CONSTANT const

namespace cordic {

class Extended {
public:
    enum class Kind : uint8_t { Zero, Finite, Infinite, NaN };

    constexpr Extended() = default;
    Extended(double v);
    Extended(int v);

    // significand * 2^exponent, exact: for constants written in binary.
    static Extended fromBinary(uint64_t significand, int exponent);

    double toDouble() const;

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);
    friend Extended abs(const Extended& a);

    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator<=(const Extended& a, const Extended& b) { return a < b || a == b; }
    friend bool operator>(const Extended& a, const Extended& b) { return b < a; }
    friend bool operator>=(const Extended& a, const Extended& b) { return b < a || a == b; }

    friend bool isNaN(const Extended& a) { return a.kind_ == Kind::NaN; }
    friend bool isInfinite(const Extended& a) { return a.kind_ == Kind::Infinite; }

    // The power-of-two exponent b with 2^b <= |a| < 2^(b+1), for finite a != 0.
    friend int ilogb(const Extended& a) { return a.exponent_; }

    // The nearest integer, ties to even, of a value of magnitude below 2^63.
    friend int64_t nearestInt64(const Extended& a);

    // Correctly rounded.
    friend Extended sqrt(const Extended& a);
    friend Extended atan(const Extended& a);
    friend Extended sin(const Extended& a);
    friend Extended cos(const Extended& a);
    // The angle of the point (x, y) in (-pi, pi].
    friend Extended atan2(const Extended& y, const Extended& x);

    // The parts, for the arithmetic's own code and its tests.
    Kind kind() const { return kind_; }
    bool negative() const { return negative_; }
    int exponent() const { return exponent_; }
    uint64_t significand() const { return significand_; }
    static Extended fromParts(Kind kind, bool negative, int exponent, uint64_t significand)
    {
        Extended e;
        e.kind_ = kind;
        e.negative_ = negative;
        e.exponent_ = exponent;
        e.significand_ = significand;
        return e;
    }

private:
    uint64_t significand_ = 0;
    int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

} // namespace cordic
