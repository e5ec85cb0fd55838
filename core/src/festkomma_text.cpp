// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zahlentext.h"

#include "cordic/extended.h"
#include "powers_of_ten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cordic {
namespace {

constexpr int kMaxDecimalExponent = 35;
constexpr int kMaxDecimals = 216;
constexpr int kMaxWidth = 255;
constexpr int kExponentFormMinWidth = 10;
constexpr int kExponentFormFullWidth = 26;
constexpr int kSignificantDigits = 18;

template <size_t N>
constexpr std::array<Extended, N> toExtended(const detail::BinaryConstant (&bits)[N])
{
    std::array<Extended, N> table{};
    for (size_t i = 0; i < N; ++i)
        table[i] = Extended::fromBinary(bits[i].significand, bits[i].exponent);
    return table;
}

const Extended& smallPower(int k)
{
    static CORDIC_EXTENDED_CONSTANT std::array<Extended, 32> table = toExtended(detail::kSmallPowers);
    return table[static_cast<size_t>(k)];
}

const Extended& powerOf32(int i)
{
    static CORDIC_EXTENDED_CONSTANT std::array<Extended, 16> table = toExtended(detail::kPowersOf32);
    return table[static_cast<size_t>(i)];
}

// Largest magnitude that takes the fixed form: (2^64 - 13) * 2^55, an 80-bit
// value just below 2^119 (about 6.646e35).
const Extended& fixedMax()
{
    static CORDIC_EXTENDED_CONSTANT Extended value = Extended::fromBinary(0xFFFFFFFFFFFFFFF3, 55);
    return value;
}

// 10^k as an integer, k = 0..19.
constexpr std::array<uint64_t, 20> kTenTo = [] {
    std::array<uint64_t, 20> t{};
    t[0] = 1;
    for (size_t k = 1; k < t.size(); ++k)
        t[k] = t[k - 1] * 10;
    return t;
}();

// v / 10^k for k = 0..18: a constant divisor each, which the compiler turns
// into a multiplication (a division by a divisor read from a table takes a
// hardware division, tens of cycles).
uint64_t dividedByPowerOfTen(uint64_t v, int k)
{
    switch (k) {
    case 0: return v;
    case 1: return v / kTenTo[1];
    case 2: return v / kTenTo[2];
    case 3: return v / kTenTo[3];
    case 4: return v / kTenTo[4];
    case 5: return v / kTenTo[5];
    case 6: return v / kTenTo[6];
    case 7: return v / kTenTo[7];
    case 8: return v / kTenTo[8];
    case 9: return v / kTenTo[9];
    case 10: return v / kTenTo[10];
    case 11: return v / kTenTo[11];
    case 12: return v / kTenTo[12];
    case 13: return v / kTenTo[13];
    case 14: return v / kTenTo[14];
    case 15: return v / kTenTo[15];
    case 16: return v / kTenTo[16];
    case 17: return v / kTenTo[17];
    default: return v / kTenTo[18];
    }
}

// "00", "01", ..., "99": two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void writePair(uint32_t twoDigits, char* out)
{
    std::memcpy(out, &kDigitPairs[2 * twoDigits], 2);
}

// Eight digits of v < 10^8 in three short chains of constant divisions.
void writeEight(uint32_t v, char* out)
{
    const uint32_t high = v / 10000, low = v % 10000;
    writePair(high / 100, out);
    writePair(high % 100, out + 2);
    writePair(low / 100, out + 4);
    writePair(low % 100, out + 6);
}

// The twenty decimal digits of v, leading zeros included, from three
// independent parts; the last `count` of them start at digits(count).
class DecimalDigits {
public:
    explicit DecimalDigits(uint64_t v)
    {
        constexpr uint64_t kTenTo8 = 100000000, kTenTo16 = kTenTo8 * kTenTo8;
        const auto top = static_cast<uint32_t>(v / kTenTo16);  // < 1845
        const uint64_t rest = v % kTenTo16;
        writePair(top / 100, all_);
        writePair(top % 100, all_ + 2);
        writeEight(static_cast<uint32_t>(rest / kTenTo8), all_ + 4);
        writeEight(static_cast<uint32_t>(rest % kTenTo8), all_ + 12);
    }
    const char* last(int count) const { return all_ + 20 - count; }

private:
    char all_[20];
};

// y scaled into [1, 16) by powers of ten, with the decimal exponent taken out.
struct Scaled {
    Extended y;
    int e0;
};

// Multiplies (h < 0) or divides (h > 0) by 10^|h| in up to two rounded
// steps: 10^(k mod 32), then 10^(32 * ((k div 32) mod 16)).
Extended applyPowerOfTen(Extended y, int h)
{
    const int k = h < 0 ? -h : h;
    // A double never needs 10^512 or more: its exponents stay within +-324.
    const Extended& first = smallPower(k % 32);
    y = h > 0 ? y / first : y * first;
    if ((k / 32) % 16 != 0) {
        const Extended& second = powerOf32((k / 32) % 16);
        y = h > 0 ? y / second : y * second;
    }
    return y;
}

// The power-of-two exponent b of a finite double x != 0 (2^b <= |x| < 2^(b+1)),
// from its exponent field; subnormals through Extended.
int32_t exponentOf(double x)
{
    const auto field = static_cast<int32_t>((std::bit_cast<uint64_t>(x) >> 52) & 0x7FF);
    return field != 0 ? field - 1023 : ilogb(Extended(x));
}

Scaled scale(double x)
{
    Scaled s{x, 0};  // exact widening
    if (x == 0)
        return s;
    // Power-of-two exponent b with 2^b <= |y| < 2^(b+1); h = floor(b*log10(2))
    // taken as the upper 16 bits of the 32-bit product b * 19728.
    int32_t b = exponentOf(x);
    for (;;) {
        const int32_t h = (b * 19728) >> 16;
        if (h == 0)
            break;  // 1 <= |y| < 16
        s.e0 += h;
        s.y = applyPowerOfTen(s.y, h);
        // h is 0 for b = 0..3 alone: two comparisons save taking b apart.
        const Extended magnitude = abs(s.y);
        if (magnitude >= 1 && magnitude < 16)
            break;
        b = ilogb(s.y);
    }
    return s;
}

// Significant digits as one integer: `count` digits (leading zeros
// included), the first of weight 10^e.
struct Digits {
    uint64_t value;
    int count;
    int e;
};

// The digits of x, R of them (R <= 18), or, with R = 0, uncut (18 or 19).
Digits digitString(const Scaled& s, int R)
{
    // 1. (The caller has scaled x into [1, 16).)
    // 2. m = |y| * 10^17 in one extended multiplication, then to the nearest
    //    integer, ties to even. 0 <= m < 1.6e18 fits 64 bits exactly.
    const Extended scaled = abs(s.y) * smallPower(17);
    const auto m = static_cast<uint64_t>(nearestInt64(scaled));
    // 3. 18 digits with leading zeros, or 19 with a leading 1.
    Digits d{m, m < kTenTo[18] ? 18 : 19, s.e0};
    if (d.count == 19)
        ++d.e;
    // 4. Cut to R digits, rounding half up on the digit after the cut; a
    //    carry past the first digit leaves 1 and zeros and raises e.
    if (R > 0 && d.count > R) {
        const uint64_t withNext = dividedByPowerOfTen(m, d.count - R - 1);
        uint64_t kept = withNext / 10;
        if (withNext % 10 >= 5)
            ++kept;
        if (kept == kTenTo[static_cast<size_t>(R)]) {
            kept = kTenTo[static_cast<size_t>(R - 1)];
            ++d.e;
        }
        d = {kept, R, d.e};
    }
    return d;
}

// Writes digit positions first..last (position 0 has weight 10^e) of the
// `count` digits in `digits`; positions outside them read as 0.
char* writePositions(char* out, const char* digits, int count, int first, int last)
{
    // Three runs in order: zeros before position 0, the digits, zeros after.
    const int zerosBefore = std::max(0, std::min(last, -1) - first + 1);
    std::memset(out, '0', static_cast<size_t>(zerosBefore));
    out += zerosBefore;
    const int from = std::max(first, 0), to = std::min(last, count - 1);
    if (from <= to) {
        std::memcpy(out, digits + from, static_cast<size_t>(to - from + 1));
        out += to - from + 1;
    }
    const int zerosAfter = std::max(0, last - std::max(first, count) + 1);
    std::memset(out, '0', static_cast<size_t>(zerosAfter));
    return out + zerosAfter;
}

// A text of `length` characters right-aligned in the width W (never cut):
// one allocation, filled in place by `fill`.
template <typename Fill>
std::string rightAligned(int W, int length, Fill fill)
{
    const int total = std::max(W, length);
    std::string text(static_cast<size_t>(total), ' ');
    fill(text.data() + (total - length));
    return text;
}

std::string fixedForm(bool negative, const Scaled& s, int W, int D)
{
    // 1. The 18-digit form.
    const int decimals = std::min(D, kMaxDecimals);
    const Digits d = digitString(s, kSignificantDigits);
    int e = d.e;

    // 2. Round half away from zero at the place 10^-decimals, on the 18
    //    digits: keep the digits up to position p, the rest print as 0.
    const int p = e + decimals;
    uint64_t kept = d.value;
    int keptCount = d.count;
    if (p < -1) {
        keptCount = 0;
    } else if (p <= 16) {
        const uint64_t withNext = dividedByPowerOfTen(d.value, 16 - p);
        kept = withNext / 10;
        keptCount = p + 1;
        if (withNext % 10 >= 5) {
            ++kept;
            if (kept == kTenTo[static_cast<size_t>(keptCount)]) {
                // Carry past the first digit: 1 and zeros, one place further up.
                ++keptCount;
                ++e;
            }
        }
    }
    const DecimalDigits decimal(kept);
    const char* digits = decimal.last(keptCount);

    // 3. Sign, integer part, decimals; 4. right-aligned in the width.
    const int integerLength = e < 0 ? 1 : e + 1;
    const int length = (negative ? 1 : 0) + integerLength + (decimals > 0 ? 1 + decimals : 0);
    return rightAligned(W, length, [&](char* out) {
        if (negative)
            *out++ = '-';
        if (e < 0)
            *out++ = '0';
        else
            out = writePositions(out, digits, keptCount, 0, e);
        if (decimals > 0) {
            *out++ = '.';
            writePositions(out, digits, keptCount, e + 1, e + decimals);
        }
    });
}

std::string exponentForm(bool negative, const Scaled& s, int W)
{
    const int width = std::max(W, kExponentFormMinWidth);
    const Digits d = digitString(s, width <= kExponentFormFullWidth ? width - 8 : 0);
    const DecimalDigits decimal(d.value);
    const char* digits = decimal.last(d.count);
    const int after = std::min(width - 9, kSignificantDigits - 1);
    // Sign, digit, point, `after` digits, E, sign and four exponent digits.
    return rightAligned(width, 9 + after, [&](char* out) {
        *out++ = negative ? '-' : ' ';
        *out++ = digits[0];
        *out++ = '.';
        std::memcpy(out, digits + 1, static_cast<size_t>(after));
        out += after;
        *out++ = 'E';
        *out++ = d.e < 0 ? '-' : '+';
        std::memcpy(out, DecimalDigits(static_cast<uint64_t>(d.e < 0 ? -d.e : d.e)).last(4), 4);
    });
}

} // namespace

std::string FestkommaText(double value, int W, int D)
{
    // A width at or below 0 adds nothing; clamping here also keeps W - length
    // from overflowing for the most negative widths.
    W = std::clamp(W, 0, kMaxWidth);

    if (std::isnan(value))
        return rightAligned(W, 3, [](char* out) { std::memcpy(out, "Nan", 3); });
    if (std::isinf(value))
        return rightAligned(W, 4, [&](char* out) { std::memcpy(out, value > 0 ? "+Inf" : "-Inf", 4); });

    const Scaled s = scale(value);
    const bool negative = value < 0;
    const bool fixed = D >= 0 && abs(Extended(value)) <= fixedMax() && s.e0 >= -kMaxDecimalExponent &&
                       s.e0 <= kMaxDecimalExponent;
    return fixed ? fixedForm(negative, s, W, D) : exponentForm(negative, s, W);
}

std::string LesbarText(double value, int D)
{
    std::string fixed = FestkommaText(value, 0, D);
    if (value == 0 || fixed.find_first_of("123456789") != std::string::npos || fixed.find('.') == std::string::npos)
        return fixed;
    // "-0." and D decimals is D + 3 wide; the exponent form takes 9 besides
    // its decimals, one of them the sign's place, which a positive number
    // leaves blank.
    std::string exponent = FestkommaText(value, std::max(D + 3, 11), -1);
    const size_t first = exponent.find_first_not_of(' ');
    return exponent.substr(first);
}

} // namespace cordic
