#include "zahlentext.h"

#include "extended.h"
#include "powers_of_ten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cordic {
namespace {

// Largest magnitude that takes the fixed form: (2^64 - 13) * 2^55, an 80-bit
// value just below 2^119 (about 6.646e35).
constexpr long double kFixedMax = 0xFFFFFFFFFFFFFFF3p+55L;
constexpr int kMaxDecimalExponent = 35;
constexpr int kMaxDecimals = 216;
constexpr int kMaxWidth = 255;
constexpr int kExponentFormMinWidth = 10;
constexpr int kExponentFormFullWidth = 26;
constexpr int kSignificantDigits = 18;

// y scaled into [1, 16) by powers of ten, with the decimal exponent taken out.
struct Scaled {
    long double y;
    int e0;
};

// Multiplies (h < 0) or divides (h > 0) by 10^|h| in up to three rounded
// 80-bit steps: 10^(k mod 32), 10^(32 * ((k div 32) mod 16)), 10^(512 * ...).
long double applyPowerOfTen(long double y, int h)
{
    const int k = h < 0 ? -h : h;
    // A double never needs 10^512 or more: its exponents stay within +-324.
    const long double first = detail::kSmallPowers[k % 32];
    y = h > 0 ? y / first : y * first;
    if ((k / 32) % 16 != 0) {
        const long double second = detail::kPowersOf32[(k / 32) % 16];
        y = h > 0 ? y / second : y * second;
    }
    return y;
}

Scaled scale(long double x)
{
    Scaled s{x, 0};
    while (s.y != 0) {
        // Power-of-two exponent b with 2^b <= |y| < 2^(b+1); h = floor(b*log10(2))
        // taken as the upper 16 bits of the 32-bit product b * 19728.
        const int32_t b = std::ilogb(s.y);
        const int32_t h = (b * 19728) >> 16;
        if (h == 0)
            break;  // 1 <= |y| < 16
        s.e0 += h;
        s.y = applyPowerOfTen(s.y, h);
    }
    return s;
}

// Decimal digits, digit[0] at position 0 (weight 10^e); positions beyond the
// stored digits read as 0.
struct Digits {
    char digit[20] = {};
    int count = 0;
    int e = 0;

    int at(int position) const
    {
        return (position >= 0 && position < count && position < kSignificantDigits)
                   ? digit[position]
                   : 0;
    }

    // Adds one at `position` with carry toward the front; a carry past the
    // first digit puts a new leading 1 in front and raises e.
    void addOneAt(int position)
    {
        for (int i = position; i >= 0; --i) {
            if (digit[i] < 9) {
                ++digit[i];
                return;
            }
            digit[i] = 0;
        }
        std::copy_backward(digit, digit + std::min(count, 19), digit + std::min(count, 19) + 1);
        digit[0] = 1;
        count = std::min(count + 1, 20);
        ++e;
    }
};

// The digit string of x with R significant digits (R <= 18), or, with
// R = 0, the string uncut (18 or 19 digits).
Digits digitString(const Scaled& s, int R)
{
    // 1. (The caller has scaled x into [1, 16).)
    Digits d;
    d.e = s.e0;
    // 2. m = |y| * 10^17 in one 80-bit multiplication, then to the nearest
    //    integer, ties to even. 0 <= m < 1.6e18 fits 64 bits exactly.
    const long double scaled = std::fabs(s.y) * detail::kSmallPowers[17];
    uint64_t m = static_cast<uint64_t>(std::nearbyint(scaled));
    // 3. 18 digits with leading zeros, or 19 with a leading 1.
    constexpr uint64_t kTenTo18 = 1000000000000000000ULL;
    d.count = m < kTenTo18 ? 18 : 19;
    if (d.count == 19)
        ++d.e;
    for (int i = d.count - 1; i >= 0; --i) {
        d.digit[i] = static_cast<char>(m % 10);
        m /= 10;
    }
    // 4. Cut to R digits, rounding half up on the digit after the cut.
    if (R > 0 && d.count > R) {
        const bool up = d.digit[R] >= 5;
        d.count = R;
        if (up)
            d.addOneAt(R - 1);
        d.count = R;
    }
    return d;
}

std::string spaces(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

std::string fixedForm(long double x, const Scaled& s, int W, int D)
{
    // 1. The 18-digit form.
    const int decimals = std::min(D, kMaxDecimals);
    Digits d = digitString(s, kSignificantDigits);

    // 2. Round half away from zero at the place 10^-decimals, on the 18 digits.
    const int p = d.e + decimals;
    if (p >= -1 && p <= 16 && d.at(p + 1) >= 5) {
        if (p == -1) {
            // Carry into the implicit 0 in front of the first digit.
            std::fill(d.digit, d.digit + 20, 0);
            d.digit[0] = 1;
            ++d.e;
        } else {
            d.addOneAt(p);
        }
    }

    // 3. Sign, integer part, decimals.
    std::string text;
    if (x < 0)
        text += '-';
    if (d.e < 0) {
        text += '0';
    } else {
        for (int position = 0; position <= d.e; ++position)
            text += static_cast<char>('0' + d.at(position));
    }
    if (decimals > 0) {
        text += '.';
        for (int position = d.e + 1; position <= d.e + decimals; ++position)
            text += static_cast<char>('0' + d.at(position));
    }

    // 4. Right-align in the width; never cut.
    return spaces(W - static_cast<int>(text.size())) + text;
}

std::string exponentForm(long double x, const Scaled& s, int W)
{
    const int width = std::max(W, kExponentFormMinWidth);
    const Digits d = digitString(s, width <= kExponentFormFullWidth ? width - 8 : 0);
    std::string text = spaces(width - kExponentFormFullWidth);
    text += x < 0 ? '-' : ' ';
    text += static_cast<char>('0' + d.digit[0]);
    text += '.';
    const int after = std::min(width - 9, kSignificantDigits - 1);
    for (int i = 1; i <= after; ++i)
        text += static_cast<char>('0' + d.digit[i]);
    text += 'E';
    text += d.e < 0 ? '-' : '+';
    int magnitude = d.e < 0 ? -d.e : d.e;
    char exponent[4];
    for (int i = 3; i >= 0; --i) {
        exponent[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    text.append(exponent, 4);
    return text;
}

} // namespace

std::string FestkommaText(double value, int W, int D)
{
    const long double x = value;  // exact widening
    // A width at or below 0 adds nothing; clamping here also keeps W - length
    // from overflowing for the most negative widths.
    W = std::clamp(W, 0, kMaxWidth);

    if (std::isnan(x))
        return spaces(W - 3) + "Nan";
    if (std::isinf(x))
        return spaces(W - 4) + (x > 0 ? "+Inf" : "-Inf");

    const Scaled s = scale(x);
    const bool fixed = D >= 0 && std::fabs(x) <= kFixedMax && s.e0 >= -kMaxDecimalExponent &&
                       s.e0 <= kMaxDecimalExponent;
    return fixed ? fixedForm(x, s, W, D) : exponentForm(x, s, W);
}

} // namespace cordic
