// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 arithmetic in integers. The four basic operations and the square
// root form their exact result (or enough of it, with a sticky bit for the
// rest) in 128 bits and round it once, in roundToExtended. The transcendental
// functions evaluate in fixed point with many more bits and round when the
// error bound cannot change the rounding (Ziv's strategy): precision is
// doubled until it cannot.

#include "cordic/extended.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace cordic {
namespace {

__extension__ typedef unsigned __int128 U128;
using Kind = Extended::Kind;

constexpr int64_t kMaxExponent = 16383;   // the largest finite value is below 2^16384
constexpr int64_t kLowestPlace = -16445;  // the smallest subnormal

Extended zero(bool negative) { return Extended::fromParts(Kind::Zero, negative, 0, 0); }
Extended infinity(bool negative) { return Extended::fromParts(Kind::Infinite, negative, 0, 0); }
Extended notANumber() { return Extended::fromParts(Kind::NaN, false, 0, 0); }
Extended one() { return Extended::fromParts(Kind::Finite, false, 0, uint64_t{1} << 63); }

int countLeadingZeros(U128 v)
{
    const auto high = static_cast<uint64_t>(v >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(v));
}

// The one rounding: (-1)^negative * m * 2^(e - 127), m's top bit set, and
// below m non-zero bits when sticky, to the nearest x87 value (ties to even):
// 64 bits, or fewer below 2^-16382, infinity above the largest finite.
Extended roundToExtended(bool negative, U128 m, int64_t e, bool sticky)
{
    const int64_t lastPlace = std::max(e - 63, kLowestPlace);
    const int64_t shift = lastPlace - (e - 127);  // 64 or more
    U128 kept = 0;
    bool half = false, rest = true;
    if (shift == 128) {
        half = true;
        rest = (m << 1) != 0 || sticky;
    } else if (shift < 128) {
        kept = m >> shift;
        half = ((m >> (shift - 1)) & 1) != 0;
        rest = (m & ((U128{1} << (shift - 1)) - 1)) != 0 || sticky;
    }
    if (half && (rest || (kept & 1) != 0))
        ++kept;
    if (kept == 0)
        return zero(negative);
    int64_t place = lastPlace;
    if (kept >> 64 != 0) {
        kept >>= 1;
        ++place;
    }
    const int lz = std::countl_zero(static_cast<uint64_t>(kept));
    const int64_t exponent = place + 63 - lz;
    if (exponent > kMaxExponent)
        return infinity(negative);
    return Extended::fromParts(Kind::Finite, negative, static_cast<int>(exponent),
                               static_cast<uint64_t>(kept) << lz);
}

Extended fromSignificand(bool negative, uint64_t m, int64_t exponentOfBit0)
{
    if (m == 0)
        return zero(negative);
    const int lz = std::countl_zero(m);
    return roundToExtended(negative, U128{m << lz} << 64, exponentOfBit0 + 63 - lz, false);
}

// |a| against |b|, both finite or infinite.
int compareMagnitude(const Extended& a, const Extended& b)
{
    const auto rank = [](const Extended& v) { return v.kind() == Kind::Zero ? 0 : v.kind() == Kind::Finite ? 1 : 2; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (rank(a) != 1)
        return 0;
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent() ? -1 : 1;
    if (a.significand() != b.significand())
        return a.significand() < b.significand() ? -1 : 1;
    return 0;
}

Extended add(const Extended& a, const Extended& bIn, bool subtract)
{
    Extended b = bIn;
    if (subtract && !isNaN(b))
        b = -b;
    if (isNaN(a) || isNaN(b))
        return notANumber();
    if (isInfinite(a))
        return isInfinite(b) && a.negative() != b.negative() ? notANumber() : a;
    if (isInfinite(b))
        return b;
    if (b.kind() == Kind::Zero)
        return a.kind() == Kind::Zero ? zero(a.negative() && b.negative()) : a;
    if (a.kind() == Kind::Zero)
        return b;
    const bool aLarger = compareMagnitude(a, b) >= 0;
    const Extended& x = aLarger ? a : b;
    const Extended& y = aLarger ? b : a;
    // 62 guard bits; what is shifted further is kept as one sticky bit in
    // the lowest place, far below the rounding.
    const U128 big = U128{x.significand()} << 62;
    U128 small = U128{y.significand()} << 62;
    const int64_t d = int64_t{x.exponent()} - y.exponent();
    if (d >= 126)
        small = 1;
    else if (d > 0)
        small = (small >> d) | ((small & ((U128{1} << d) - 1)) != 0 ? 1 : 0);
    const U128 sum = x.negative() == y.negative() ? big + small : big - small;
    if (sum == 0)
        return zero(false);
    const int lz = countLeadingZeros(sum);
    return roundToExtended(x.negative(), sum << lz, int64_t{x.exponent()} + 2 - lz, false);
}

U128 squareRootRemainder(U128& n)
{
    U128 result = 0;
    U128 bit = U128{1} << 126;
    while (bit > n)
        bit >>= 2;
    while (bit != 0) {
        if (n >= result + bit) {
            n -= result + bit;
            result = (result >> 1) + bit;
        } else {
            result >>= 1;
        }
        bit >>= 2;
    }
    return result;
}

// ---- Fixed point with many bits, for the transcendental functions ----
//
// A number is a vector of L 64-bit limbs, least significant first, with 64
// integer bits and F = 64 (L - 1) fraction bits; every operation truncates.

using Limbs = std::vector<uint64_t>;

int fractionBits(const Limbs& a) { return 64 * (static_cast<int>(a.size()) - 1); }

Limbs oneFixed(size_t limbs)
{
    Limbs a(limbs - 1, 0);
    a.push_back(1);
    return a;
}

bool isZero(const Limbs& a)
{
    return std::all_of(a.begin(), a.end(), [](uint64_t l) { return l == 0; });
}

int compare(const Limbs& a, const Limbs& b)
{
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

void addTo(Limbs& a, const Limbs& b)
{
    uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const U128 s = U128{a[i]} + b[i] + carry;
        a[i] = static_cast<uint64_t>(s);
        carry = static_cast<uint64_t>(s >> 64);
    }
}

// a -= b, for a >= b.
void subtractFrom(Limbs& a, const Limbs& b)
{
    uint64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const uint64_t d = a[i] - b[i] - borrow;
        borrow = (a[i] < b[i] || (a[i] == b[i] && borrow != 0)) ? 1 : 0;
        a[i] = d;
    }
}

Limbs sum(Limbs a, const Limbs& b)
{
    addTo(a, b);
    return a;
}

Limbs difference(Limbs a, const Limbs& b)
{
    subtractFrom(a, b);
    return a;
}

Limbs multiply(const Limbs& a, const Limbs& b)
{
    const size_t n = a.size();
    Limbs full(2 * n, 0);
    for (size_t i = 0; i < n; ++i) {
        uint64_t carry = 0;
        if (a[i] == 0)
            continue;
        for (size_t j = 0; j < n; ++j) {
            const U128 p = U128{a[i]} * b[j] + full[i + j] + carry;
            full[i + j] = static_cast<uint64_t>(p);
            carry = static_cast<uint64_t>(p >> 64);
        }
        full[i + n] = carry;
    }
    return Limbs(full.begin() + static_cast<std::ptrdiff_t>(n - 1), full.end() - 1);
}

void multiplySmall(Limbs& a, uint64_t k)
{
    uint64_t carry = 0;
    for (uint64_t& limb : a) {
        const U128 p = U128{limb} * k + carry;
        limb = static_cast<uint64_t>(p);
        carry = static_cast<uint64_t>(p >> 64);
    }
}

uint64_t divideSmall(Limbs& a, uint64_t k)
{
    uint64_t remainder = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const U128 current = (U128{remainder} << 64) | a[i];
        a[i] = static_cast<uint64_t>(current / k);
        remainder = static_cast<uint64_t>(current % k);
    }
    return remainder;
}

void shiftRight(Limbs& a, int64_t bits)
{
    const auto n = static_cast<int64_t>(a.size());
    const int64_t limbs = bits / 64;
    const int rest = static_cast<int>(bits % 64);
    for (int64_t i = 0; i < n; ++i) {
        const int64_t from = i + limbs;
        const uint64_t low = from < n ? a[static_cast<size_t>(from)] : 0;
        const uint64_t high = from + 1 < n ? a[static_cast<size_t>(from + 1)] : 0;
        a[static_cast<size_t>(i)] = rest == 0 ? low : (low >> rest) | (high << (64 - rest));
    }
}

Limbs shiftedRight(Limbs a, int64_t bits)
{
    shiftRight(a, bits);
    return a;
}

void shiftLeftOne(Limbs& a)
{
    for (size_t i = a.size(); i-- > 1;)
        a[i] = (a[i] << 1) | (a[i - 1] >> 63);
    a[0] <<= 1;
}

// a / b for a < 2b, bit by bit.
Limbs divide(const Limbs& a, const Limbs& b)
{
    Limbs remainder = a, divisor = b;
    remainder.push_back(0);
    divisor.push_back(0);
    Limbs q(a.size(), 0);
    if (compare(remainder, divisor) >= 0) {
        subtractFrom(remainder, divisor);
        q.back() = 1;
    }
    for (int i = fractionBits(a) - 1; i >= 0; --i) {
        shiftLeftOne(remainder);
        if (compare(remainder, divisor) >= 0) {
            subtractFrom(remainder, divisor);
            q[static_cast<size_t>(i / 64)] |= uint64_t{1} << (i % 64);
        }
    }
    return q;
}

// A constant computed at some precision serves every lower one: truncating
// a truncated value truncates the exact one.
Limbs truncatedTo(const Limbs& a, size_t limbs)
{
    return Limbs(a.end() - static_cast<std::ptrdiff_t>(limbs), a.end());
}

// atan(t) = t - t^3/3 + t^5/5 ... from its first term t; next turns a power
// t^(2k-1) into t^(2k+1).
template <typename Next>
Limbs arctangentSeries(Limbs power, Next next)
{
    Limbs result = power;
    for (uint64_t k = 1;; ++k) {
        next(power);
        if (isZero(power))
            return result;
        Limbs term = power;
        divideSmall(term, 2 * k + 1);
        if (k % 2 == 1)
            subtractFrom(result, term);
        else
            addTo(result, term);
    }
}

// atan(1/n): each power from the one before by an exact small division.
Limbs arctangentOfInverse(uint64_t n, size_t limbs)
{
    Limbs power = oneFixed(limbs);
    divideSmall(power, n);
    return arctangentSeries(power, [&](Limbs& p) { divideSmall(p, n * n); });
}

// The constants computed so far, each at the most limbs asked for yet, and
// the last truncation handed out. One set per thread, never freed: a
// thread_local with a destructor needs a runtime WebAssembly lacks.
struct Constants {
    Limbs pi, piResult;
    Limbs twoOverPi, twoOverPiResult;
    std::vector<Limbs> steps, stepsResult;
};

Constants& constants()
{
    thread_local Constants* c = nullptr;
    if (c == nullptr)
        c = new Constants;
    return *c;
}

// pi, by Machin's formula, with a few more limbs than asked.
const Limbs& piFixed(size_t limbs)
{
    Limbs& cached = constants().pi;
    Limbs& result = constants().piResult;
    if (cached.size() < limbs + 1) {
        const size_t work = limbs + 2;
        Limbs fifth = arctangentOfInverse(5, work);
        multiplySmall(fifth, 16);
        Limbs other = arctangentOfInverse(239, work);
        multiplySmall(other, 4);
        cached = truncatedTo(difference(fifth, other), work - 1);
    }
    result = truncatedTo(cached, limbs);
    return result;
}

Limbs halfPi(size_t limbs) { return shiftedRight(piFixed(limbs), 1); }

// 2/pi with 64 (limbs - 1) fraction bits.
const Limbs& twoOverPi(size_t limbs)
{
    Limbs& cached = constants().twoOverPi;
    Limbs& result = constants().twoOverPiResult;
    if (cached.size() < limbs) {
        const size_t work = limbs + 1;
        Limbs two = oneFixed(work);
        two.back() = 2;
        cached = truncatedTo(divide(two, piFixed(work)), limbs);
    }
    result = truncatedTo(cached, limbs);
    return result;
}

// atan(2^-j) for j = 0 .. kReductions - 1.
constexpr int kReductions = 7;

const std::vector<Limbs>& stepArctangents(size_t limbs)
{
    std::vector<Limbs>& cached = constants().steps;
    std::vector<Limbs>& result = constants().stepsResult;
    if (cached.empty() || cached[0].size() < limbs) {
        cached.clear();
        cached.push_back(shiftedRight(piFixed(limbs), 2));
        for (int j = 1; j < kReductions; ++j)
            cached.push_back(arctangentOfInverse(uint64_t{1} << j, limbs));
    }
    result.clear();
    for (const Limbs& a : cached)
        result.push_back(truncatedTo(a, limbs));
    return result;
}

// atan(t) for 0 <= t <= 1: t reduced below 2^-6 by atan(t) = atan(c) +
// atan((t - c) / (1 + t c)) with c = 2^-j, then the series.
Limbs arctangentFixed(Limbs t)
{
    const size_t limbs = t.size();
    const std::vector<Limbs>& steps = stepArctangents(limbs);
    const Limbs unit = oneFixed(limbs);
    Limbs angle(limbs, 0);
    for (int j = 0; j < kReductions; ++j) {
        const Limbs c = shiftedRight(unit, j);
        if (compare(t, c) >= 0) {
            t = divide(difference(t, c), sum(unit, shiftedRight(t, j)));
            addTo(angle, steps[static_cast<size_t>(j)]);
        }
    }
    const Limbs square = multiply(t, t);
    const Limbs series = arctangentSeries(t, [&](Limbs& p) { p = multiply(p, square); });
    addTo(angle, series);
    return angle;
}

// sin(r) (sine) or cos(r) for 0 <= r <= pi/4 by their series.
Limbs sineOrCosineFixed(const Limbs& r, bool sine)
{
    const Limbs square = multiply(r, r);
    Limbs term = sine ? r : oneFixed(r.size());
    Limbs result = term;
    for (uint64_t k = 1;; ++k) {
        term = multiply(term, square);
        divideSmall(term, sine ? (2 * k) * (2 * k + 1) : (2 * k - 1) * (2 * k));
        if (isZero(term))
            return result;
        if (k % 2 == 1)
            subtractFrom(result, term);
        else
            addTo(result, term);
    }
}

// 64 bits of a from bit position low upwards (positions outside are zero).
uint64_t bitsAt(const Limbs& a, int64_t low)
{
    const auto limb = [&](int64_t i) -> uint64_t {
        return i >= 0 && i < static_cast<int64_t>(a.size()) ? a[static_cast<size_t>(i)] : 0;
    };
    const int64_t index = low >= 0 ? low / 64 : -((63 - low) / 64);
    const int rest = static_cast<int>(low - 64 * index);
    if (rest == 0)
        return limb(index);
    return (limb(index) >> rest) | (limb(index + 1) << (64 - rest));
}

bool anyBitBelow(const Limbs& a, int64_t position)
{
    if (position <= 0)
        return false;
    const auto limbs = static_cast<size_t>(std::min<int64_t>(position / 64, static_cast<int64_t>(a.size())));
    for (size_t i = 0; i < limbs; ++i)
        if (a[i] != 0)
            return true;
    const int rest = static_cast<int>(position % 64);
    return rest != 0 && limbs < a.size() && (a[limbs] & ((uint64_t{1} << rest) - 1)) != 0;
}

// (-1)^negative * a * 2^(exponent - fraction) rounded once; sticky: the
// exact value lies a little above a.
Extended fixedToExtended(const Limbs& a, int64_t fraction, bool negative, int64_t exponent, bool sticky)
{
    size_t top = a.size();
    while (top > 0 && a[top - 1] == 0)
        --top;
    if (top == 0)
        return zero(negative);
    const int64_t p = 64 * static_cast<int64_t>(top - 1) + 63 - std::countl_zero(a[top - 1]);
    const U128 m = (U128{bitsAt(a, p - 63)} << 64) | bitsAt(a, p - 127);
    return roundToExtended(negative, m, p - fraction + exponent, sticky || anyBitBelow(a, p - 127));
}

// A fixed-point value with an error below kErrorBound of its last place.
struct Approximation {
    Limbs value;
    bool negative = false;
};
constexpr uint64_t kErrorBound = uint64_t{1} << 12;

template <typename Compute>
Extended correctlyRounded(Compute compute)
{
    for (size_t limbs = 5;; limbs = 2 * limbs - 1) {
        const Approximation a = compute(limbs);
        Limbs bound(a.value.size(), 0);
        bound[0] = kErrorBound;
        if (compare(a.value, bound) <= 0)
            continue;
        const int64_t fraction = fractionBits(a.value);
        const Extended low = fixedToExtended(difference(a.value, bound), fraction, a.negative, 0, false);
        const Extended high = fixedToExtended(sum(a.value, bound), fraction, a.negative, 0, false);
        if (low.exponent() == high.exponent() && low.significand() == high.significand() &&
            low.kind() == high.kind())
            return low;
    }
}

Extended roundedPiMultiple(int quarters, bool negative)
{
    return correctlyRounded([&](size_t limbs) {
        Limbs v = piFixed(limbs);
        multiplySmall(v, static_cast<uint64_t>(quarters));
        shiftRight(v, 2);
        return Approximation{v, negative};
    });
}

// sin (sine) or cos of a finite a with |a| >= 2^-33.
Extended sineOrCosine(const Extended& a, bool sine)
{
    return correctlyRounded([&](size_t limbs) {
        const int64_t fraction = 64 * static_cast<int64_t>(limbs - 1);
        // t = |a| * 2/pi: its integer part mod 4 (k) and its fraction f,
        // taken to [-1/2, 1/2]; a = k pi/2 + f pi/2.
        const int64_t lsb = int64_t{a.exponent()} - 63;
        const int64_t needed = fraction + std::max<int64_t>(lsb, 0) + 72;
        const size_t piLimbs = static_cast<size_t>((needed + 63) / 64) + 1;
        Limbs t = twoOverPi(piLimbs);
        t.push_back(0);
        multiplySmall(t, a.significand());
        const int64_t point = 64 * static_cast<int64_t>(piLimbs - 1) - lsb;  // fraction bits of t
        uint64_t k = (bitsAt(t, point)) & 3;
        const bool up = (bitsAt(t, point - 1) & 1) != 0;
        // The fraction with `fraction` bits: bits point-1 .. point-fraction.
        Limbs f(limbs, 0);
        for (size_t i = 0; i + 1 < limbs; ++i)
            f[i] = bitsAt(t, point - fraction + 64 * static_cast<int64_t>(i));
        if (up) {
            ++k;
            f = difference(oneFixed(limbs), f);
        }
        const Limbs r = multiply(f, halfPi(limbs));
        // sin(k pi/2 + s r) and cos(k pi/2 + s r), s the sign of f.
        const bool useSine = sine == (k % 2 == 0);
        bool negative = sine ? (k % 4 >= 2) : (k % 4 == 1 || k % 4 == 2);
        if (useSine && up)
            negative = !negative;
        if (sine && a.negative())
            negative = !negative;
        return Approximation{sineOrCosineFixed(r, useSine), negative};
    });
}

} // namespace

Extended::Extended(double v)
{
    const auto bits = std::bit_cast<uint64_t>(v);
    const bool sign = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fractionPart = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        *this = fractionPart != 0 ? notANumber() : infinity(sign);
    } else if (field == 0) {
        *this = fromSignificand(sign, fractionPart, -1074);
    } else {
        *this = fromSignificand(sign, fractionPart | (uint64_t{1} << 52), field - 1075);
    }
}

Extended::Extended(int v)
{
    const uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    *this = fromSignificand(false, magnitude, 0);
    negative_ = v < 0;
}

Extended Extended::fromBinary(uint64_t significand, int exponent)
{
    return fromSignificand(false, significand, exponent);
}

double Extended::toDouble() const
{
    const uint64_t sign = negative_ ? uint64_t{1} << 63 : 0;
    switch (kind_) {
    case Kind::NaN: return std::bit_cast<double>(uint64_t{0x7FF8000000000000});
    case Kind::Infinite: return std::bit_cast<double>(sign | 0x7FF0000000000000);
    case Kind::Zero: return std::bit_cast<double>(sign);
    case Kind::Finite: break;
    }
    // Rounded to 53 bits, or fewer below 2^-1022.
    const int64_t place = std::max<int64_t>(int64_t{exponent_} - 52, -1074);
    const int64_t shift = place - (int64_t{exponent_} - 63);  // 11 or more
    uint64_t kept = 0;
    bool half = false, rest = true;
    if (shift == 64) {
        half = true;
        rest = (significand_ << 1) != 0;
    } else if (shift < 64) {
        kept = significand_ >> shift;
        half = ((significand_ >> (shift - 1)) & 1) != 0;
        rest = (significand_ & ((uint64_t{1} << (shift - 1)) - 1)) != 0;
    }
    if (half && (rest || (kept & 1) != 0))
        ++kept;
    int64_t p = place;
    if (kept >> 53 != 0) {
        kept >>= 1;
        ++p;
    }
    if (kept < (uint64_t{1} << 52))  // subnormal (or zero), p == -1074
        return std::bit_cast<double>(sign | kept);
    const int64_t biased = p + 52 + 1023;
    if (biased >= 0x7FF)
        return std::bit_cast<double>(sign | 0x7FF0000000000000);
    return std::bit_cast<double>(sign | (static_cast<uint64_t>(biased) << 52) | (kept & ((uint64_t{1} << 52) - 1)));
}

Extended operator+(const Extended& a, const Extended& b) { return add(a, b, false); }
Extended operator-(const Extended& a, const Extended& b) { return add(a, b, true); }

Extended operator*(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (isNaN(a) || isNaN(b))
        return notANumber();
    if (isInfinite(a) || isInfinite(b))
        return a.kind_ == Extended::Kind::Zero || b.kind_ == Extended::Kind::Zero ? notANumber() : infinity(negative);
    if (a.kind_ == Extended::Kind::Zero || b.kind_ == Extended::Kind::Zero)
        return zero(negative);
    const U128 product = U128{a.significand_} * b.significand_;  // exact, 127 or 128 bits
    const int lz = countLeadingZeros(product);
    return roundToExtended(negative, product << lz, int64_t{a.exponent_} + b.exponent_ + 1 - lz, false);
}

Extended operator/(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (isNaN(a) || isNaN(b) || (isInfinite(a) && isInfinite(b)) ||
        (a.kind_ == Extended::Kind::Zero && b.kind_ == Extended::Kind::Zero))
        return notANumber();
    if (isInfinite(a) || b.kind_ == Extended::Kind::Zero)
        return infinity(negative);
    if (isInfinite(b) || a.kind_ == Extended::Kind::Zero)
        return zero(negative);
    // 128 quotient bits, the first one set, and the remainder as sticky bit.
    const bool shifted = a.significand_ < b.significand_;
    const U128 numerator = U128{a.significand_} << (shifted ? 64 : 63);
    const auto high = static_cast<uint64_t>(numerator / b.significand_);
    const U128 remainder = (numerator % b.significand_) << 64;
    const auto low = static_cast<uint64_t>(remainder / b.significand_);
    const bool sticky = remainder % b.significand_ != 0;
    return roundToExtended(negative, (U128{high} << 64) | low,
                           int64_t{a.exponent_} - b.exponent_ - (shifted ? 1 : 0), sticky);
}

Extended operator-(const Extended& a)
{
    Extended r = a;
    if (!isNaN(r))
        r.negative_ = !r.negative_;
    return r;
}

Extended abs(const Extended& a)
{
    Extended r = a;
    r.negative_ = false;
    return r;
}

bool operator==(const Extended& a, const Extended& b)
{
    if (isNaN(a) || isNaN(b))
        return false;
    if (a.kind_ == Extended::Kind::Zero && b.kind_ == Extended::Kind::Zero)
        return true;
    return a.negative_ == b.negative_ && compareMagnitude(a, b) == 0;
}

bool operator<(const Extended& a, const Extended& b)
{
    if (isNaN(a) || isNaN(b))
        return false;
    const auto signum = [](const Extended& v) { return v.kind_ == Extended::Kind::Zero ? 0 : v.negative_ ? -1 : 1; };
    if (signum(a) != signum(b))
        return signum(a) < signum(b);
    const int c = compareMagnitude(a, b);
    return a.negative_ ? c > 0 : c < 0;
}

int64_t nearestInt64(const Extended& a)
{
    if (a.kind_ != Extended::Kind::Finite)
        return 0;
    const int64_t shift = 63 - int64_t{a.exponent_};  // 1 or more below 2^63
    if (shift > 64)
        return 0;
    const U128 m = a.significand_;
    const auto kept = static_cast<uint64_t>(m >> shift);
    const bool half = ((m >> (shift - 1)) & 1) != 0;
    const bool rest = (m & ((U128{1} << (shift - 1)) - 1)) != 0;
    const uint64_t rounded = kept + (half && (rest || (kept & 1) != 0) ? 1 : 0);
    return a.negative_ ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
}

Extended sqrt(const Extended& a)
{
    if (isNaN(a) || (a.negative_ && a.kind_ != Extended::Kind::Zero))
        return notANumber();
    if (a.kind_ != Extended::Kind::Finite)
        return a;
    // a = n * 2^(2h): n with 127 or 128 bits, its root with 64.
    const bool odd = (a.exponent_ & 1) != 0;
    U128 n = U128{a.significand_} << (odd ? 64 : 63);
    const int64_t h = (int64_t{a.exponent_} - (odd ? 127 : 126)) / 2;
    const U128 root = squareRootRemainder(n);  // n is now the remainder
    // Above root + 1/2 exactly when the remainder exceeds the root; a square
    // root is never exactly halfway.
    const U128 below = n > root ? (U128{1} << 63) | 1 : n != 0 ? 1 : 0;
    return roundToExtended(false, (root << 64) | below, 63 + h, false);
}

Extended atan(const Extended& a) { return atan2(a, one()); }

Extended sin(const Extended& a)
{
    if (a.kind_ == Extended::Kind::NaN || a.kind_ == Extended::Kind::Infinite)
        return notANumber();
    // sin a = a (1 - a^2/6 ...): below 2^-33 the correction is under a
    // quarter of the last place, and a itself is representable.
    if (a.kind_ == Extended::Kind::Zero || a.exponent_ < -33)
        return a;
    return sineOrCosine(a, true);
}

Extended cos(const Extended& a)
{
    if (a.kind_ == Extended::Kind::NaN || a.kind_ == Extended::Kind::Infinite)
        return notANumber();
    // 1 - a^2/2 rounds to 1 below 2^-33.
    if (a.kind_ == Extended::Kind::Zero || a.exponent_ < -33)
        return one();
    return sineOrCosine(abs(a), false);
}

Extended atan2(const Extended& y, const Extended& x)
{
    using K = Extended::Kind;
    if (isNaN(y) || isNaN(x))
        return notANumber();
    const bool yNegative = y.negative_, xNegative = x.negative_;
    if (y.kind_ == K::Zero)
        return xNegative ? roundedPiMultiple(4, yNegative) : zero(yNegative);
    if (x.kind_ == K::Zero)
        return roundedPiMultiple(2, yNegative);
    if (y.kind_ == K::Infinite)
        return roundedPiMultiple(x.kind_ == K::Infinite ? (xNegative ? 3 : 1) : 2, yNegative);
    if (x.kind_ == K::Infinite)
        return xNegative ? roundedPiMultiple(4, yNegative) : zero(yNegative);
    // Both finite, not zero: the angle from atan(r), r = smaller/larger.
    const bool swapped = compareMagnitude(y, x) > 0;
    const Extended& num = swapped ? x : y;
    const Extended& den = swapped ? y : x;
    const int64_t d = int64_t{num.exponent_} - den.exponent_;
    if (!swapped && !xNegative && d < -100) {
        // atan r = r (1 - r^2/3 ...) with r < 2^-100: r from an exact
        // 192-bit quotient, just below it when that is exact; a quotient of
        // two 64-bit numbers that is not a rounding boundary lies 2^-130 of
        // itself from one at least.
        Limbs q{0, 0, 0, num.significand_};
        const bool exact = divideSmall(q, den.significand_) == 0;
        if (exact) {
            Limbs unit(4, 0);
            unit[0] = 1;
            subtractFrom(q, unit);
        }
        return fixedToExtended(q, 192, yNegative, d, true);
    }
    return correctlyRounded([&](size_t limbs) {
        Limbs r(limbs, 0);
        r.push_back(num.significand_);
        divideSmall(r, den.significand_);
        r.erase(r.begin());  // (num / den) 2^F: below 2, its integer limb on top
        shiftRight(r, -d);
        Limbs angle = arctangentFixed(r);
        if (swapped)
            angle = xNegative ? sum(halfPi(limbs), angle) : difference(halfPi(limbs), angle);
        else if (xNegative)
            angle = difference(piFixed(limbs), angle);
        return Approximation{angle, yNegative};
    });
}

} // namespace cordic
