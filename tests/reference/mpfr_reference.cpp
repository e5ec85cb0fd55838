// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpfr_reference.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace reference {
namespace {

constexpr mpfr_prec_t kExtended = 64;

// RAII for one MPFR number.
struct Real {
    mpfr_t v;
    explicit Real(mpfr_prec_t precision = kExtended) { mpfr_init2(v, precision); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    ~Real() { mpfr_clear(v); }
};

struct Integer {
    mpz_t v;
    Integer() { mpz_init(v); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    ~Integer() { mpz_clear(v); }
};

std::string decimalText(const Integer& n)
{
    char* text = mpz_get_str(nullptr, 10, n.v);
    std::string decimal(text);
    free(text);
    return decimal;
}

double toDouble(const Real& r) { return mpfr_get_d(r.v, MPFR_RNDN); }

// The constants, from their decimal definitions rounded to 64 bits.
void setGain(Real& r) { mpfr_set_str(r.v, "0.607252935", 10, MPFR_RNDN); }
void setResidual(Real& r) { mpfr_set_str(r.v, "0.386589225", 10, MPFR_RNDN); }
void setPi(Real& r) { mpfr_const_pi(r.v, MPFR_RNDN); }

// One turn of both modes: X - D*P*Y and D*P*X + Y from the old X and Y,
// each one rounding to 64 bits, then stored.
void turnStep(double& X, double& Y, int D, double P)
{
    Real a, b;
    mpfr_set_d(a.v, Y, MPFR_RNDN);
    mpfr_mul_d(a.v, a.v, D * P, MPFR_RNDN);  // exact
    mpfr_d_sub(a.v, X, a.v, MPFR_RNDN);
    mpfr_set_d(b.v, X, MPFR_RNDN);
    mpfr_mul_d(b.v, b.v, D * P, MPFR_RNDN);  // exact
    mpfr_add_d(b.v, b.v, Y, MPFR_RNDN);
    X = toDouble(a);
    Y = toDouble(b);
}

} // namespace

Measurement cordicWinkel(double mx, double my, int n)
{
    double X, Y;
    int Q;
    if (mx > 0 && my >= 0) { Q = 0; X = mx; Y = my; }
    else if (mx <= 0 && my > 0) { Q = 1; X = my; Y = -mx; }
    else if (mx <= 0 && my <= 0) { Q = 2; X = -mx; Y = -my; }
    else { Q = 3; X = -my; Y = mx; }

    Measurement m{};
    m.quadrant = Q;
    double Z = 0, P = 1;
    Real t;
    for (int k = 1; k <= n; ++k) {
        const int D = Y < 0 ? 1 : -1;
        turnStep(X, Y, D, P);
        mpfr_set_d(t.v, P, MPFR_RNDN);
        mpfr_atan(t.v, t.v, MPFR_RNDN);
        if (D > 0)
            mpfr_d_sub(t.v, Z, t.v, MPFR_RNDN);
        else
            mpfr_add_d(t.v, t.v, Z, MPFR_RNDN);
        Z = toDouble(t);
        m.steps.push_back({D, X, Y, Z});
        P /= 2;
    }
    Real pi;
    setPi(pi);
    mpfr_set_d(t.v, 2 * Z, MPFR_RNDN);
    mpfr_div(t.v, t.v, pi.v, MPFR_RNDN);
    Z = toDouble(t);

    m.ew = Y;
    Real gain;
    setGain(gain);
    mpfr_mul_d(t.v, gain.v, X, MPFR_RNDN);
    m.er = toDouble(t);

    Real residual, sum;
    setResidual(residual);
    mpfr_set_d(sum.v, Z, MPFR_RNDN);
    mpfr_add_si(sum.v, sum.v, Q, MPFR_RNDN);
    mpfr_mul_d(t.v, residual.v, Y, MPFR_RNDN);
    mpfr_add(sum.v, sum.v, t.v, MPFR_RNDN);
    mpfr_mul_ui(sum.v, sum.v, 90, MPFR_RNDN);
    m.angle = toDouble(sum);
    return m;
}

namespace {

// The 18 (or 19) digits of round(|y| * 10^17) after the 80-bit decimal
// scaling, and the decimal exponent of the first digit.
struct DigitString {
    std::string digits;
    long e;
};

DigitString scaledDigits(double x, long& e0)
{
    Real y, power;
    mpfr_set_d(y.v, x, MPFR_RNDN);
    e0 = 0;
    while (!mpfr_zero_p(y.v)) {
        const long b = mpfr_get_exp(y.v) - 1;  // 2^b <= |y| < 2^(b+1)
        const long h = static_cast<long>(std::floor(static_cast<double>(b) * 19728.0 / 65536.0));
        if (h == 0)
            break;
        e0 += h;
        const unsigned long k = static_cast<unsigned long>(std::labs(h));
        const unsigned long parts[] = {k % 32, 32 * ((k / 32) % 16), 512 * (k / 512)};
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && parts[i] == 0)
                continue;
            mpfr_ui_pow_ui(power.v, 10, parts[i], MPFR_RNDN);
            if (h > 0)
                mpfr_div(y.v, y.v, power.v, MPFR_RNDN);
            else
                mpfr_mul(y.v, y.v, power.v, MPFR_RNDN);
        }
    }
    mpfr_abs(y.v, y.v, MPFR_RNDN);
    mpfr_mul_ui(y.v, y.v, 100000000000000000UL, MPFR_RNDN);
    mpfr_rint(y.v, y.v, MPFR_RNDN);
    Integer m;
    mpfr_get_z(m.v, y.v, MPFR_RNDN);
    const std::string digits = decimalText(m);
    DigitString s{digits, e0};
    if (digits.size() < 18)
        s.digits = std::string(18 - digits.size(), '0') + digits;
    else if (digits.size() == 19)
        s.e += 1;
    return s;
}

// n / 10^k rounded half up, as decimal text.
std::string roundHalfUp(const Integer& n, unsigned long k)
{
    Integer unit, half, sum;
    mpz_ui_pow_ui(unit.v, 10, k);
    mpz_tdiv_q_ui(half.v, unit.v, 2);
    mpz_add(sum.v, n.v, half.v);
    mpz_tdiv_q(sum.v, sum.v, unit.v);
    return decimalText(sum);
}

// Rounds the decimal integer `digits` to its first R digits, half up; a
// carry that adds a digit raises e.
std::string roundToDigits(const std::string& digits, size_t R, long& e)
{
    if (digits.size() <= R)
        return digits;
    Integer n;
    mpz_set_str(n.v, digits.c_str(), 10);
    std::string rounded = roundHalfUp(n, digits.size() - R);
    if (rounded.size() > R) {
        ++e;
        rounded.resize(R);
    }
    if (rounded.size() < R)  // only zero has leading zeros
        rounded.insert(0, R - rounded.size(), '0');
    return rounded;
}

std::string padLeft(const std::string& s, long width)
{
    return width > static_cast<long>(s.size()) ? std::string(width - s.size(), ' ') + s : s;
}

} // namespace

std::string festkommaText(double x, int W, int D)
{
    const long width = std::min<long>(W, 255);
    if (std::isnan(x))
        return padLeft("Nan", width);
    if (std::isinf(x))
        return padLeft(x > 0 ? "+Inf" : "-Inf", width);

    long e0;
    DigitString s = scaledDigits(x, e0);

    // |x| <= (2^64 - 13) * 2^55, compared exactly.
    Real limit;
    mpfr_set_ui(limit.v, 0, MPFR_RNDN);
    mpfr_set_str(limit.v, "FFFFFFFFFFFFFFF3", 16, MPFR_RNDN);
    mpfr_mul_2ui(limit.v, limit.v, 55, MPFR_RNDN);
    const bool small = std::fabs(x) <= mpfr_get_ld(limit.v, MPFR_RNDN);

    if (D >= 0 && small && e0 >= -35 && e0 <= 35) {
        // Fixed form: T = the 18 digits as an integer, x ~ T * 10^(e-17).
        long e = s.e;
        const std::string t = roundToDigits(s.digits, 18, e);
        const long decimals = std::min(D, 216);
        const long shift = e - 17 + decimals;  // x * 10^decimals ~ T * 10^shift
        Integer T;
        mpz_set_str(T.v, t.c_str(), 10);
        std::string number;
        if (shift >= 0) {
            Integer unit;
            mpz_ui_pow_ui(unit.v, 10, static_cast<unsigned long>(shift));
            mpz_mul(T.v, T.v, unit.v);
            number = decimalText(T);
        } else {
            // Round half up at the last decimal, from the 18 digits alone.
            number = roundHalfUp(T, static_cast<unsigned long>(-shift));
        }
        if (static_cast<long>(number.size()) < decimals + 1)
            number = std::string(decimals + 1 - number.size(), '0') + number;
        if (decimals > 0)
            number.insert(number.size() - decimals, ".");
        if (x < 0)
            number = "-" + number;
        return padLeft(number, width);
    }

    // Exponent form.
    const long full = std::max(width, 10L);
    long e = s.e;
    std::string digits;
    if (full <= 26)
        digits = roundToDigits(s.digits, static_cast<size_t>(full - 8), e);
    else
        digits = s.digits.substr(0, 18);
    std::string text = full > 26 ? std::string(full - 26, ' ') : std::string();
    text += x < 0 ? "-" : " ";
    text += digits.substr(0, 1) + "." + digits.substr(1, std::min(full - 9, 17L));
    text += e < 0 ? "E-" : "E+";
    std::string exponent = std::to_string(std::labs(e));
    text += std::string(4 - exponent.size(), '0') + exponent;
    return text;
}

double eighteenDigitError(double x)
{
    long e0;
    DigitString s = scaledDigits(x, e0);
    long e = s.e;
    const std::string t = roundToDigits(s.digits, 18, e);
    // |T * 10^(e-17) - |x|| / 10^(e-17), in a precision that holds both.
    Real exact(4096), digits(4096), unit(4096);
    mpfr_set_d(exact.v, std::fabs(x), MPFR_RNDN);
    mpfr_set_str(digits.v, t.c_str(), 10, MPFR_RNDN);
    mpfr_ui_pow_ui(unit.v, 10, static_cast<unsigned long>(std::labs(e - 17)), MPFR_RNDN);
    if (e - 17 >= 0)
        mpfr_div(exact.v, exact.v, unit.v, MPFR_RNDN);
    else
        mpfr_mul(exact.v, exact.v, unit.v, MPFR_RNDN);
    mpfr_sub(digits.v, digits.v, exact.v, MPFR_RNDN);
    return std::fabs(mpfr_get_d(digits.v, MPFR_RNDN));
}

namespace {

// A double of MPFR's, at precision 53: its operations are the doubles'.
struct Double : Real {
    Double() : Real(53) {}
};

// dbl(ext(v)) for a value already rounded to 64 bits.
double stored(const Real& r) { return toDouble(r); }

} // namespace

namespace {

// arctan(2^(1-k)) for k = 1..25, rounded to 64 bits, computed once.
mpfr_srcptr stepAngle(int k)
{
    static const struct Table {
        Real angles[25];
        Table()
        {
            for (int i = 0; i < 25; ++i) {
                mpfr_set_ui_2exp(angles[i].v, 1, -i, MPFR_RNDN);
                mpfr_atan(angles[i].v, angles[i].v, MPFR_RNDN);
            }
        }
    } table;
    return table.angles[k - 1].v;
}

double computeInverseGain(int n)
{
    // 1 / prod sqrt(1 + 4^-j) at 400 bits, far more than the double needs,
    // then rounded once.
    Real gain(400), factor(400);
    mpfr_set_ui(gain.v, 1, MPFR_RNDN);
    for (int j = 0; j < n; ++j) {
        mpfr_set_ui(factor.v, 1, MPFR_RNDN);
        mpfr_div_2si(factor.v, factor.v, 2 * j, MPFR_RNDN);
        mpfr_add_ui(factor.v, factor.v, 1, MPFR_RNDN);
        mpfr_sqrt(factor.v, factor.v, MPFR_RNDN);
        mpfr_mul(gain.v, gain.v, factor.v, MPFR_RNDN);
    }
    mpfr_ui_div(gain.v, 1, gain.v, MPFR_RNDN);
    return toDouble(gain);
}

} // namespace

double inverseGain(int n)
{
    static const std::vector<double> gains = [] {
        std::vector<double> g;
        for (int m = 0; m <= 25; ++m)
            g.push_back(computeInverseGain(m));
        return g;
    }();
    return gains.at(static_cast<size_t>(n));
}

Rotation cordicDrehung(double theta, int n)
{
    Rotation r{};
    // 1. The angle in one turn: fmod is exact; a negative one gains 360 in
    // one rounding to double.
    Double reduced, full;
    mpfr_set_d(full.v, theta, MPFR_RNDN);
    mpfr_set_ui(reduced.v, 360, MPFR_RNDN);
    mpfr_fmod(reduced.v, full.v, reduced.v, MPFR_RNDN);
    if (mpfr_sgn(reduced.v) < 0) {
        mpfr_add_ui(reduced.v, reduced.v, 360, MPFR_RNDN);
        if (mpfr_cmp_ui(reduced.v, 360) == 0)
            mpfr_set_ui(reduced.v, 0, MPFR_RNDN);
    }
    // 2. Quadrant and the angle within it (exact).
    r.quadrant = mpfr_cmp_ui(reduced.v, 90) < 0 ? 0 : mpfr_cmp_ui(reduced.v, 180) < 0 ? 1
               : mpfr_cmp_ui(reduced.v, 270) < 0 ? 2 : 3;
    mpfr_sub_ui(reduced.v, reduced.v, 90 * static_cast<unsigned long>(r.quadrant), MPFR_RNDN);
    r.t = mpfr_get_d(reduced.v, MPFR_RNDN);
    // 3. Radians: t*pi and /180, each rounded to 64 bits, then to double.
    Real pi, z;
    setPi(pi);
    mpfr_mul_d(z.v, pi.v, r.t, MPFR_RNDN);
    mpfr_div_ui(z.v, z.v, 180, MPFR_RNDN);
    double Z = stored(z);
    r.z0 = Z;
    // 4. The start vector.
    double X = inverseGain(n), Y = 0;
    r.x0 = X;
    // 5. The steps.
    Real a, b, angle;
    double P = 1;
    for (int k = 1; k <= n; ++k) {
        const int D = Z >= 0 ? 1 : -1;
        turnStep(X, Y, D, P);
        // Z - D*a_k: the signed angle is exact, the difference one rounding.
        if (D > 0)
            mpfr_d_sub(angle.v, Z, stepAngle(k), MPFR_RNDN);
        else
            mpfr_add_d(angle.v, stepAngle(k), Z, MPFR_RNDN);
        Z = stored(angle);
        r.steps.push_back({D, X, Y, Z});
        P /= 2;
    }
    // 6. Back by the quarter turns.
    switch (r.quadrant) {
    case 0: r.cos = X; r.sin = Y; break;
    case 1: r.cos = -Y; r.sin = X; break;
    case 2: r.cos = -X; r.sin = -Y; break;
    default: r.cos = Y; r.sin = -X; break;
    }
    r.rest = Z;
    // 7. The turn by the rest to first order.
    mpfr_set_d(a.v, r.sin, MPFR_RNDN);
    mpfr_mul_d(a.v, a.v, Z, MPFR_RNDN);
    mpfr_d_sub(a.v, r.cos, a.v, MPFR_RNDN);
    r.cosCorrected = stored(a);
    mpfr_set_d(b.v, r.cos, MPFR_RNDN);
    mpfr_mul_d(b.v, b.v, Z, MPFR_RNDN);
    mpfr_add_d(b.v, b.v, r.sin, MPFR_RNDN);
    r.sinCorrected = stored(b);
    return r;
}

} // namespace reference
