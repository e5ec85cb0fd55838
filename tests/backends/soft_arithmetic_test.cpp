// SPDX-License-Identifier: GPL-3.0-or-later
// The soft arithmetic, operation by operation, against the x87 (long double
// on this host) and against MPFR at precision 64 in the x87 range: random
// operands of every kind the format holds (subnormals, values near overflow,
// significands with long runs of ones and zeros, operands close together for
// cancellation), each result compared bit for bit.

#include "cordic/extended.h"

#include <gtest/gtest.h>

#ifndef MPFR_USE_INTMAX_T
// This must come before mpfr.h, which looks at the macro while it is being included to decide
// whether to declare its intmax_t functions. The guard around it lets a definition from the build
// stand.
#define MPFR_USE_INTMAX_T 1
#endif
#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

using cordic::Extended;
using Kind = Extended::Kind;

// fromBits and bitsOf rely on the x87 layout, so a host whose long double has 53 or 113 digits
// stops here at compile time instead of comparing meaningless bytes.
static_assert(std::numeric_limits<long double>::digits == 64, "the reference is the x87's long double");

// The ten bytes that carry an x87 value: a significand whose top bit is stored explicitly, then
// the sign in bit 15 above a 15-bit exponent field biased by 16383. Padding in the long double is
// left out.
struct X87Bits {
    uint64_t significand;
    uint16_t signAndExponent;
};

// Works on the little-endian layout: the significand fills bytes 0 to 7, sign and exponent bytes 8
// and 9. The pattern is not checked, so callers must pass a valid pairing of field and top bit.
long double fromBits(uint64_t significand, uint16_t signAndExponent)
{
    long double v = 0;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &signAndExponent, 2);
    return v;
}

X87Bits bitsOf(long double v)
{
    X87Bits b{};
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return b;
}

// Converts without rounding. Extended keeps a finite value as an unbiased exponent and a
// significand with its top bit set: 1.0 has the field 16383 and the significand 2^63, which gives
// exponent 0.
Extended toSoft(long double v)
{
    const X87Bits b = bitsOf(v);
    const bool negative = (b.signAndExponent & 0x8000) != 0;
    const int field = b.signAndExponent & 0x7FFF;
    // Shifting left drops the explicit top bit, so an infinity leaves 0 and a NaN leaves its
    // nonzero fraction.
    if (field == 0x7FFF)
        return Extended::fromParts((b.significand << 1) != 0 ? Kind::NaN : Kind::Infinite, negative, 0, 0);
    if (b.significand == 0)
        return Extended::fromParts(Kind::Zero, negative, 0, 0);
    // Field 0 has the scale of field 1, 2^-16382, but no leading one. The shift brings the top bit
    // up and the exponent pays for it: the smallest subnormal, significand 1, has lz = 63 and
    // becomes exponent -16445 with significand 2^63.
    if (field == 0) {
        const int lz = std::countl_zero(b.significand);
        return Extended::fromParts(Kind::Finite, negative, -16382 - lz, b.significand << lz);
    }
    return Extended::fromParts(Kind::Finite, negative, field - 16383, b.significand);
}

// The inverse of toSoft for everything but NaNs, which all become one positive quiet pattern;
// same() therefore must not compare their bits.
long double fromSoft(const Extended& e)
{
    const uint16_t sign = e.negative() ? 0x8000 : 0;
    switch (e.kind()) {
    case Kind::NaN: return fromBits(0xC000000000000000, 0x7FFF);
    case Kind::Infinite: return fromBits(0x8000000000000000, sign | 0x7FFF);
    case Kind::Zero: return fromBits(0, sign);
    case Kind::Finite: break;
    }
    // Undoes the normalising of toSoft: exponent -16445 shifts by 63 and leaves significand 1 in
    // field 0. An exponent below -16445 would ask for a shift of 64 or more, which C++ leaves
    // undefined.
    if (e.exponent() < -16382)
        return fromBits(e.significand() >> (-16382 - e.exponent()), sign);
    return fromBits(e.significand(), static_cast<uint16_t>(sign | (e.exponent() + 16383)));
}

// Gives the exact bits in hexadecimal beside a short decimal, since two values that differ in the
// last bit look alike in the decimal.
std::string show(long double v)
{
    const X87Bits b = bitsOf(v);
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016llx (%Lg)", b.signAndExponent,
                  static_cast<unsigned long long>(b.significand), v);
    return text;
}

// Comparing bits rather than values makes +0 and -0 different, so a wrong sign of zero is a
// failure. NaNs match whatever their sign and payload.
bool same(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    const X87Bits x = bitsOf(a), y = bitsOf(b);
    return x.significand == y.significand && x.signAndExponent == y.signAndExponent;
}

// MPFR rounded as the x87 rounds: precision 64, its exponent range, its
// subnormals.
class Mpfr {
public:
    // MPFR's exponent range is a global setting, not part of a number, so the old limits are kept
    // for the destructor to put back.
    Mpfr() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
    {
        // MPFR takes its significand in [0.5, 1), so its exponents are one above the x87's: the
        // smallest subnormal 2^-16445 is 0.5 * 2^-16444, and the largest finite values lie just
        // below 2^16384.
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        // The list is variadic and ends at a null of pointer type; the cast makes sure a pointer
        // is passed, not an int.
        mpfr_inits2(64, a_, b_, r_, static_cast<mpfr_ptr>(nullptr));
    }
    ~Mpfr()
    {
        mpfr_clears(a_, b_, r_, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    // A copy would clear the same numbers twice and restore the exponent range twice.
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;

    long double apply(const std::function<int(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>& f, long double a,
                      long double b = 0)
    {
        mpfr_set_ld(a_, a, MPFR_RNDN);  // exact
        mpfr_set_ld(b_, b, MPFR_RNDN);
        // The ternary value tells whether f rounded and in which direction. mpfr_subnormalize
        // needs it to round to the shorter subnormal significand without a double rounding error,
        // so f must return the value of its last rounding step.
        const int t = f(r_, a_, b_, MPFR_RNDN);
        mpfr_subnormalize(r_, t, MPFR_RNDN);
        return mpfr_get_ld(r_, MPFR_RNDN);  // exact: an x87 value
    }

private:
    mpfr_exp_t emin_, emax_;
    mpfr_t a_, b_, r_;
};

// Operands of every kind, as x87 bit patterns.
class Operands {
public:
    explicit Operands(uint64_t seed) : random_(seed) {}

    uint64_t bits() { return random_(); }

    // A significand with its top bit set: random, or runs of ones and zeros.
    uint64_t significand()
    {
        // Half of the draws fall to the default, plain random bits; the patterned kinds aim at
        // long carries and at ties in rounding.
        switch (random_() % 6) {
        case 0: {  // ones, then zeros
            const int ones = 1 + static_cast<int>(random_() % 64);
            // With ones = 3 the result is 0xE000000000000000. The count 64 is handled apart
            // because a shift by the full width is undefined.
            return ones == 64 ? ~uint64_t{0} : ~(~uint64_t{0} >> ones);
        }
        case 1:  // one, zeros, a few random low bits
            // The shift of 40 to 63 leaves between 24 and 1 random bits at the bottom.
            return (uint64_t{1} << 63) | (random_() >> (40 + random_() % 24));
        case 2: {  // runs of ones and zeros alternating
            uint64_t v = 0;
            // Starting with a run of ones sets bit 63 at once; the runs are 1 to 20 bits long, the
            // last one cut off at bit 0.
            bool bit = true;
            for (int i = 63; i >= 0;) {
                const int run = 1 + static_cast<int>(random_() % 20);
                for (int k = 0; k < run && i >= 0; ++k, --i)
                    if (bit)
                        v |= uint64_t{1} << i;
                bit = !bit;
            }
            return v | (uint64_t{1} << 63);
        }
        default: return random_() | (uint64_t{1} << 63);
        }
    }

    // An exponent from the whole range, near its ends, or near 0.
    int exponent()
    {
        switch (random_() % 5) {
        // Covers -16445 to 16382; the top exponent 16383 comes from the next case, which reaches
        // down to 16314.
        case 0: return -16445 + static_cast<int>(random_() % 32828);
        case 1: return 16383 - static_cast<int>(random_() % 70);
        // Runs from the smallest normal exponent -16382 down to -16447. The last two lie below the
        // format, and value() turns them into the smallest subnormal.
        case 2: return -16382 - static_cast<int>(random_() % 66);  // subnormal
        default: return static_cast<int>(random_() % 141) - 70;
        }
    }

    // Gives a finite, nonzero number of random sign. The exponent may be at most 16383: one more
    // would produce the field 0x7FFF, which stands for infinity and NaN.
    long double value(int exponent)
    {
        const uint16_t sign = (random_() & 1) != 0 ? 0x8000 : 0;
        uint64_t m = significand();
        if (exponent < -16382) {
            // A subnormal keeps field 0 and gives up low bits instead: exponent -16383 shifts by
            // 1, -16445 by 63, which leaves just the top bit. Larger shifts would be undefined and
            // are answered before.
            const int shift = -16382 - exponent;
            if (shift > 63)
                return fromBits(uint64_t{1}, sign);
            m >>= shift;
            return fromBits(m == 0 ? 1 : m, sign);
        }
        return fromBits(m, static_cast<uint16_t>(sign | (exponent + 16383)));
    }
    long double value() { return value(exponent()); }

    // A second operand: independent, or close to the first in exponent.
    long double partner(long double first)
    {
        // ilogb has no usable exponent for zero, infinity or NaN, so those get an independent
        // partner too.
        if (random_() % 2 == 0 || !std::isfinite(first) || first == 0)
            return value();
        // The distance runs from -65 to 65. Near 0 a subtraction cancels leading bits; at 64 and
        // 65 the smaller operand lies beyond the other's last bit and can only sway the rounding.
        const int e = std::ilogb(first) + static_cast<int>(random_() % 131) - 65;
        // Near the ends of the range the sum can leave what value() can encode, so it is brought
        // back.
        return value(std::clamp(e, -16445, 16383));
    }

private:
    std::mt19937_64 random_;
};

constexpr int kPerOperation = 200000;

// One operation in three forms that take the same operands; a unary operation ignores the second.
struct Binary {
    const char* name;
    std::function<Extended(const Extended&, const Extended&)> soft;
    std::function<long double(long double, long double)> x87;
    std::function<int(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)> mpfr;
};

// The seed fixes the operand series, so a failure comes back on the next run. The loop gives up
// after ten failures to keep the log readable.
void checkBinary(const Binary& op, uint64_t seed)
{
    Operands operands(seed);
    // Narrows MPFR's exponent range for as long as this function runs.
    Mpfr mpfr;
    int failures = 0;
    for (int i = 0; i < kPerOperation && failures < 10; ++i) {
        const long double a = operands.value();
        const long double b = operands.partner(a);
        const long double soft = fromSoft(op.soft(toSoft(a), toSoft(b)));
        const long double x87 = op.x87(a, b);
        const long double viaMpfr = mpfr.apply(op.mpfr, a, b);
        // The soft result must match both references, so a disagreement between x87 and MPFR also
        // shows up here, with all three values printed.
        if (!same(soft, x87) || !same(soft, viaMpfr)) {
            ++failures;
            ADD_FAILURE() << op.name << " " << show(a) << ", " << show(b) << "\n  soft " << show(soft)
                          << "\n  x87  " << show(x87) << "\n  mpfr " << show(viaMpfr);
        }
    }
}

TEST(SoftArithmetic, BasicOperationsGiveTheX87AndMpfrBits)
{
    // The soft and the x87 square root both take the absolute value first, as half of the operands
    // are negative and would merely give NaN.
    const Binary operations[] = {
        {"+", [](const Extended& a, const Extended& b) { return a + b; },
         [](long double a, long double b) { return a + b; }, mpfr_add},
        {"-", [](const Extended& a, const Extended& b) { return a - b; },
         [](long double a, long double b) { return a - b; }, mpfr_sub},
        {"*", [](const Extended& a, const Extended& b) { return a * b; },
         [](long double a, long double b) { return a * b; }, mpfr_mul},
        {"/", [](const Extended& a, const Extended& b) { return a / b; },
         [](long double a, long double b) { return a / b; }, mpfr_div},
        {"sqrt", [](const Extended& a, const Extended&) { return sqrt(abs(a)); },
         [](long double a, long double) { return std::sqrt(std::fabs(a)); },
         [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t rounding) {
             // r has the 64 bits of a, so nothing is rounded here and the ternary value of the
             // square root below is the one apply() needs.
             mpfr_abs(r, a, rounding);  // exact
             return mpfr_sqrt(r, r, rounding);
         }},
    };
    uint64_t seed = 1;
    // The seed is raised before use, so the five operations run with seeds 2 to 6 and each has its
    // own series.
    for (const Binary& op : operations)
        checkBinary(op, ++seed);
}

TEST(SoftArithmetic, ComparisonsConversionsAndRoundingToIntegers)
{
    Operands operands(99);
    int failures = 0;
    for (int i = 0; i < kPerOperation && failures < 10; ++i) {
        const long double a = operands.value();
        // Independent draws are hardly ever equal, so every seventh pair is made equal to exercise
        // == and the equal case of <=.
        const long double b = i % 7 == 0 ? a : operands.partner(a);
        const Extended x = toSoft(a), y = toSoft(b);
        const std::string where = show(a) + ", " + show(b);
        // Comparisons, the sign of zero ignored.
        if ((x < y) != (a < b) || (x == y) != (a == b) || (x <= y) != (a <= b) || (x > y) != (a > b)) {
            ++failures;
            ADD_FAILURE() << "compare " << where;
        }
        // To double: the second rounding.
        const double d = x.toDouble();
        // The bits are compared so that the sign of a zero counts. Many operands lie outside
        // double's range and must become infinity or zero, as in the host's cast.
        if (std::bit_cast<uint64_t>(d) != std::bit_cast<uint64_t>(static_cast<double>(a))) {
            ++failures;
            ADD_FAILURE() << "toDouble " << show(a) << " " << d;
        }
        // From double: exact.
        const double any = std::bit_cast<double>(operands.bits());
        // Any 64-bit pattern can occur, infinities and subnormals of double too. A double's 53
        // bits and its exponents fit the wider format, so the conversion has nothing to round.
        if (!std::isnan(any) && !same(fromSoft(Extended(any)), static_cast<long double>(any))) {
            ++failures;
            ADD_FAILURE() << "from double " << any;
        }
        // The nearest integer below 2^63, ties to even, and the exponent.
        const long double small = std::ldexp(a, -std::ilogb(a) + static_cast<int>(operands.bits() % 64) - 2);
        // small is a rescaled to an exponent between -2 and 61, so it fits 64 bits and reaches
        // down to values that round to 0. llrint follows the current rounding mode, to nearest
        // even by default.
        if (std::isfinite(a) && a != 0 &&
            (nearestInt64(toSoft(small)) != std::llrint(small) || ilogb(x) != std::ilogb(a))) {
            ++failures;
            ADD_FAILURE() << "nearestInt64/ilogb " << show(small);
        }
        if (!same(fromSoft(-x), -a) || !same(fromSoft(abs(x)), std::fabs(a))) {
            ++failures;
            ADD_FAILURE() << "negate/abs " << show(a);
        }
    }
    // Conversions of ints, the extremes too.
    for (const int v : {0, 1, -1, 7, -123456, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_TRUE(same(fromSoft(Extended(v)), static_cast<long double>(v))) << v;
    // The constant has its top bit set, so e - 63 as the exponent of its lowest bit puts the
    // leading bit at 2^e. Below -16382 bits must be rounded away: at -16445 the value is about
    // 1.57 smallest units and becomes 2.
    for (const int e : {-16445, -16383, -16382, 0, 16383})
        EXPECT_TRUE(same(fromSoft(Extended::fromBinary(0xC90FDAA22168C235, e - 63)),
                         std::ldexp(static_cast<long double>(0xC90FDAA22168C235), e - 63)))
            << e;
}

// Correctly rounded, as MPFR's are.
TEST(SoftArithmetic, TranscendentalsGiveMpfrsBits)
{
    // There is no x87 column, because the host's library functions are not bound to round
    // correctly in the last bit. count is the number of operand pairs for the function.
    struct Case {
        const char* name;
        std::function<Extended(const Extended&, const Extended&)> soft;
        std::function<int(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)> mpfr;
        int count;
    };
    const Case cases[] = {
        {"atan", [](const Extended& a, const Extended&) { return atan(a); },
         [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t rounding) { return mpfr_atan(r, a, rounding); }, 20000},
        {"atan2", [](const Extended& a, const Extended& b) { return atan2(a, b); }, mpfr_atan2, 40000},
        {"sin", [](const Extended& a, const Extended&) { return sin(a); },
         [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t rounding) { return mpfr_sin(r, a, rounding); }, 20000},
        {"cos", [](const Extended& a, const Extended&) { return cos(a); },
         [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr, mpfr_rnd_t rounding) { return mpfr_cos(r, a, rounding); }, 20000},
    };
    // One series runs through all the functions, so adding a case or changing a count gives the
    // later ones other operands.
    Operands operands(7);
    Mpfr mpfr;
    for (const Case& c : cases) {
        int failures = 0;
        for (int i = 0; i < c.count && failures < 10; ++i) {
            // Mostly the arguments the program meets (angles of a few turns,
            // points near the unit circle), some of any size.
            const bool anySize = i % 8 == 0;
            // The exponents run from -45 to 2, so the magnitude stays below 8.
            const long double a = anySize ? operands.value() : operands.value(static_cast<int>(operands.bits() % 48) - 45);
            // Exponents from -3 to 2 give magnitudes from 0.125 to below 8. The one-argument
            // functions ignore b, but drawing it still moves the series on.
            const long double b = anySize ? operands.partner(a) : operands.value(static_cast<int>(operands.bits() % 6) - 3);
            const long double soft = fromSoft(c.soft(toSoft(a), toSoft(b)));
            const long double viaMpfr = mpfr.apply(c.mpfr, a, b);
            if (!same(soft, viaMpfr)) {
                ++failures;
                ADD_FAILURE() << c.name << " " << show(a) << ", " << show(b) << "\n  soft " << show(soft)
                              << "\n  mpfr " << show(viaMpfr);
            }
        }
    }
    // The edges of atan2: zeros, infinities, NaN, each sign.
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // All 49 pairs are tried. The sign of a zero matters on both sides: atan2(+0, +0) is +0, while
    // atan2(+0, -0) is pi.
    for (const long double y : {0.0L, -0.0L, 1.5L, -1.5L, inf, -inf, nan})
        for (const long double x : {0.0L, -0.0L, 2.0L, -2.0L, inf, -inf, nan}) {
            const long double soft = fromSoft(atan2(toSoft(y), toSoft(x)));
            EXPECT_TRUE(same(soft, mpfr.apply(mpfr_atan2, y, x))) << show(y) << ", " << show(x);
            // For these few arguments the host's own atan2 is held to the same bits as well.
            EXPECT_TRUE(same(soft, std::atan2(y, x))) << show(y) << ", " << show(x);
        }
}

} // namespace
