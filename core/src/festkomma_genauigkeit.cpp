// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy figures of a fixed-point design: one sweep over the unit
// vectors, the model run once per input with the largest n, every step's
// angle and X weighed against the exact angle and length of the input.

#include "cordic/einheitsvektor.h"
#include "cordic/extended.h"
#include "cordic/festkomma_cordic.h"
#include "festkomma_routine.h"

#include <algorithm>
#include <cmath>

namespace cordic {

void SweepEingabe(int breite, int t, int64_t& x, int64_t& y)
{
    // The unit vector as the table file makes it, quantised as a point.
    const Punkt p = Einheitsvektor(t, kFestkommaSweepPunkte / 2);
    x = Quantisieren(p.x, breite);
    y = Quantisieren(p.y, breite);
}

namespace {

// An integer of at most 53 bits (registers, angles) as an Extended: exact.
Extended exact(int64_t v) { return Extended(static_cast<double>(v)); }

// The exact angle of (x, y) in LSB of A bits, in [0, 2^A): atan2 in 80 bits,
// a negative one turned by a full turn.
Extended exactAngle(int64_t x, int64_t y, int winkelbits)
{
    const Extended turn = Extended::fromBinary(1, winkelbits);
    Extended angle = atan2(exact(y), exact(x)) / (kPi * 2) * turn;
    if (angle < 0)
        angle = angle + turn;
    return angle;
}

// An angle difference in LSB wrapped into [-2^(A-1), 2^(A-1)): exact.
Extended wrapped(Extended error, int winkelbits)
{
    const Extended turn = Extended::fromBinary(1, winkelbits);
    if (error >= turn / 2)
        return error - turn;
    if (error < -(turn / 2))
        return error + turn;
    return error;
}

struct Sums {
    double angleMax = 0, angleSquares = 0;  // LSB
    double magnitudeMax = 0, magnitudeSquares = 0;  // LSB of X
    double scaledMax = 0, scaledSquares = 0;        // LSB of the scaled o_mag
};

// The scaled magnitude's factor of every k = 1..last steps (index k - 1),
// none without it.
std::vector<Betragsfaktor> scaleFactors(const FestkommaEntwurf& entwurf, int last)
{
    std::vector<Betragsfaktor> factors;
    FestkommaEntwurf e = entwurf;
    for (int k = 1; entwurf.skalierterBetrag && k <= last; ++k) {
        e.schritte = k;
        factors.push_back(BetragsFaktor(e));
    }
    return factors;
}

// Weighs the registers after each step k in [first, last] against the exact
// angle (in LSB, [0, 2^A)) and the exact grown length of the input.
class Weigher {
public:
    Weigher(const FestkommaEntwurf& entwurf, int first, const std::vector<Extended>& grownUnit,
            std::vector<Sums>& sums)
        : entwurf_(entwurf), first_(first), grownUnit_(grownUnit), sums_(sums),
          mask_(detail::angleMask(entwurf.winkelbits)), factors_(scaleFactors(entwurf, entwurf.schritte))
    {}

    void input(const Extended& angle, const Extended& length)
    {
        angle_ = angle;
        length_ = length;
    }
    void start(int Q, int64_t, int64_t) { quarter_ = static_cast<uint64_t>(Q) << (entwurf_.winkelbits - 2); }
    void step(int k, int, int64_t, int64_t X, int64_t, uint64_t Z)
    {
        if (k < first_)
            return;
        Sums& s = sums_[static_cast<size_t>(k - first_)];
        // 1. The output angle of k steps less the exact one, wrapped into
        //    [-2^(A-1), 2^(A-1)) LSB: all exact but the subtraction.
        const Extended error = exact(static_cast<int64_t>((quarter_ + Z) & mask_)) - angle_;
        const double e = std::fabs(dbl(wrapped(error, entwurf_.winkelbits)));
        s.angleMax = std::max(s.angleMax, e);
        s.angleSquares += e * e;
        // 2. X less the gain of k steps times 2^G times the input's length.
        const double m = std::fabs(dbl(exact(X) - grownUnit_[static_cast<size_t>(k - 1)] * length_));
        s.magnitudeMax = std::max(s.magnitudeMax, m);
        s.magnitudeSquares += m * m;
        // 3. The scaled o_mag of k steps less the input's length.
        if (!factors_.empty()) {
            const int64_t scaled = SkalierterBetrag(entwurf_, factors_[static_cast<size_t>(k - 1)], X);
            const double off = std::fabs(dbl(exact(scaled) - length_));
            s.scaledMax = std::max(s.scaledMax, off);
            s.scaledSquares += off * off;
        }
    }

private:
    const FestkommaEntwurf& entwurf_;
    int first_;
    const std::vector<Extended>& grownUnit_;
    std::vector<Sums>& sums_;
    uint64_t mask_;
    std::vector<Betragsfaktor> factors_;
    uint64_t quarter_ = 0;
    Extended angle_, length_;
};

// The figures for n = first..design's n from one sweep.
std::vector<FestkommaGenauigkeit> sweep(const FestkommaEntwurf& entwurf, int first)
{
    const int last = entwurf.schritte;
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, last);

    // The gain of k steps times 2^G, in 80 bits (Verstaerkung before its rounding).
    std::vector<Extended> grownUnit = detail::gains(last);
    const Extended guard = Extended::fromBinary(1, entwurf.schutzbits);  // exact
    for (Extended& g : grownUnit)
        g = g * guard;  // exact: a power of two

    std::vector<Sums> sums(static_cast<size_t>(last - first + 1));
    Weigher weigher(entwurf, first, grownUnit, sums);
    for (int t = 0; t < kFestkommaSweepPunkte; ++t) {
        int64_t x, y;
        SweepEingabe(entwurf.breite, t, x, y);
        // The exact angle; the length from x^2 + y^2, exact below 2^64, and
        // one square root.
        const Extended length = sqrt(exact(x) * exact(x) + exact(y) * exact(y));
        weigher.input(exactAngle(x, y, entwurf.winkelbits), length);
        detail::fixedPointRoutine(entwurf, angles.data(), x, y, weigher);
    }

    std::vector<FestkommaGenauigkeit> figures;
    const double lsbDegrees = 360.0 / std::ldexp(1.0, entwurf.winkelbits);  // exact
    for (int n = first; n <= last; ++n) {
        const Sums& s = sums[static_cast<size_t>(n - first)];
        FestkommaGenauigkeit g;
        g.schritte = n;
        g.winkelLsbMax = s.angleMax;
        g.winkelLsbRms = std::sqrt(s.angleSquares / kFestkommaSweepPunkte);
        g.winkelGradMax = g.winkelLsbMax * lsbDegrees;
        g.winkelGradRms = g.winkelLsbRms * lsbDegrees;
        g.betragLsbMax = s.magnitudeMax;
        g.betragLsbRms = std::sqrt(s.magnitudeSquares / kFestkommaSweepPunkte);
        g.skaliertLsbMax = s.scaledMax;
        g.skaliertLsbRms = std::sqrt(s.scaledSquares / kFestkommaSweepPunkte);
        g.effektiveBits = entwurf.winkelbits - std::log2(std::sqrt(12.0) * g.winkelLsbRms);
        figures.push_back(g);
    }
    return figures;
}

} // namespace

FestkommaGenauigkeit Genauigkeit(const FestkommaEntwurf& entwurf)
{
    return sweep(entwurf, entwurf.schritte).front();
}

std::vector<FestkommaGenauigkeit> GenauigkeitJeSchrittzahl(const FestkommaEntwurf& entwurf)
{
    FestkommaEntwurf longest = entwurf;
    longest.schritte = GroessteSchrittzahl(entwurf.breite, entwurf.schutzbits);
    return sweep(longest, 1);
}

namespace {

// v * (2^(W-1) - 1) to the nearest integer, before the clamping to W bits.
int64_t nearestInput(double v, int breite)
{
    if (!std::isfinite(v))
        return 0;
    // Beyond +-2 every input is clamped anyway; clamping there first keeps
    // the product far inside the 64-bit integers.
    const double clamped = std::clamp(v, -2.0, 2.0);
    return nearestInt64(Extended(clamped) * static_cast<int>(GroessteEingabe(breite)));
}

} // namespace

int64_t Quantisieren(double v, int breite)
{
    return std::clamp(nearestInput(v, breite), KleinsteEingabe(breite), GroessteEingabe(breite));
}

bool Beschnitten(double v, int breite) { return Quantisieren(v, breite) != nearestInput(v, breite); }

FestkommaMessung FestkommaMessen(const FestkommaEntwurf& entwurf, double mx, double my)
{
    FestkommaMessung m;
    const int64_t x = Quantisieren(mx, entwurf.breite), y = Quantisieren(my, entwurf.breite);
    m.verlauf = FestkommaSchritte(entwurf, x, y);
    m.xBeschnitten = Beschnitten(mx, entwurf.breite);
    m.yBeschnitten = Beschnitten(my, entwurf.breite);
    const int A = entwurf.winkelbits;
    const double lsbDegrees = 360.0 / std::ldexp(1.0, A);  // exact
    // 1. The angle in degrees: an integer below 2^32 times a power of two.
    m.winkelGrad = static_cast<double>(m.verlauf.ergebnis.winkel) * lsbDegrees;
    // 2. The length: X over gain * 2^G * (2^(W-1) - 1), in 80 bits.
    const Extended grown = Extended(Verstaerkung(entwurf.schritte)) * Extended::fromBinary(1, entwurf.schutzbits) *
                           static_cast<int>(GroessteEingabe(entwurf.breite));
    m.laenge = dbl(exact(m.verlauf.ergebnis.betrag) / grown);
    // 3. The error against the exact angle; the origin has none.
    if (x != 0 || y != 0) {
        const Extended error = exact(static_cast<int64_t>(m.verlauf.ergebnis.winkel)) - exactAngle(x, y, A);
        m.fehlerLsb = dbl(wrapped(error, A));
        m.fehlerGrad = m.fehlerLsb * lsbDegrees;  // one rounding
    }
    return m;
}

FestkommaGenauigkeitAlle GenauigkeitAllerEingaben(const FestkommaEntwurf& entwurf)
{
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, entwurf.schritte);
    // The gain of n steps times 2^G, in 80 bits (exact power of two).
    const Extended grown = detail::gains(entwurf.schritte).back() * Extended::fromBinary(1, entwurf.schutzbits);
    const Betragsfaktor factor = BetragsFaktor(entwurf);
    detail::NoFixedSteps none;
    FestkommaGenauigkeitAlle all;
    for (int64_t x = KleinsteEingabe(entwurf.breite); x <= GroessteEingabe(entwurf.breite); ++x)
        for (int64_t y = KleinsteEingabe(entwurf.breite); y <= GroessteEingabe(entwurf.breite); ++y) {
            if (x == 0 && y == 0)
                continue;
            const FestkommaErgebnis r = detail::fixedPointRoutine(entwurf, angles.data(), x, y, none);
            const Extended error =
                exact(static_cast<int64_t>(r.winkel)) - exactAngle(x, y, entwurf.winkelbits);
            all.winkelLsbMax = std::max(all.winkelLsbMax, std::fabs(dbl(wrapped(error, entwurf.winkelbits))));
            const Extended length = sqrt(exact(x) * exact(x) + exact(y) * exact(y));
            all.betragLsbMax = std::max(all.betragLsbMax, std::fabs(dbl(exact(r.betrag) - grown * length)));
            if (entwurf.skalierterBetrag)
                all.skaliertLsbMax = std::max(
                    all.skaliertLsbMax,
                    std::fabs(dbl(exact(SkalierterBetrag(entwurf, factor, r.betrag)) - length)));
            ++all.paare;
        }
    return all;
}

int BesteSchrittzahl(const std::vector<FestkommaGenauigkeit>& jeSchrittzahl)
{
    int best = 1;
    for (const FestkommaGenauigkeit& g : jeSchrittzahl)
        if (g.winkelLsbMax < jeSchrittzahl[static_cast<size_t>(best - 1)].winkelLsbMax)
            best = g.schritte;
    return best;
}

namespace {

// Sums of a rotation design's errors in LSB.
struct RotationSums {
    double cosMax = 0, cosSquares = 0, sinMax = 0, sinSquares = 0;
    uint64_t count = 0;
};

// The errors of a rotation design's outputs for the A-bit angle w against
// the amplitude times the 80-bit cosine and sine of the exact angle.
void rotationErrors(const FestkommaEntwurf& entwurf, uint64_t w, const RotationsErgebnis& r, double& c, double& s)
{
    // 1. The exact angle to 80 bits: the LSB count (exact) times one LSB in
    //    radians, 2 pi / 2^A (one rounding).
    const Extended phi = exact(static_cast<int64_t>(w)) * (kPi * 2 / Extended::fromBinary(1, entwurf.winkelbits));
    // 2. Each output less the amplitude (exact) times the cosine or sine.
    const Extended amplitude = static_cast<double>(GroessteEingabe(entwurf.breite));
    c = dbl(exact(r.cos) - amplitude * cos(phi));
    s = dbl(exact(r.sin) - amplitude * sin(phi));
}

// Runs the rotation design on angles 0, step, 2 step, ... below 2^A and weighs
// each output against (2^(W-1) - 1) times the exact cosine and sine.
RotationSums rotationSweep(const FestkommaEntwurf& entwurf, uint64_t step)
{
    const int A = entwurf.winkelbits;
    const std::vector<int64_t> angles = Schrittwinkel(A, entwurf.schritte);
    const int64_t x0 = detail::rotationStart(entwurf);
    detail::NoFixedSteps none;
    RotationSums sums;
    const uint64_t turn = uint64_t{1} << A;
    for (uint64_t w = 0; w < turn; w += step) {
        const RotationsErgebnis r = detail::rotationRoutine(entwurf, angles.data(), x0, w, none);
        double c, s;
        rotationErrors(entwurf, w, r, c, s);
        c = std::fabs(c);
        s = std::fabs(s);
        sums.cosMax = std::max(sums.cosMax, c);
        sums.sinMax = std::max(sums.sinMax, s);
        sums.cosSquares += c * c;
        sums.sinSquares += s * s;
        ++sums.count;
    }
    return sums;
}

// The stride that spreads at most 2^bits angles evenly over the turn.
uint64_t strideFor(int winkelbits, int bits)
{
    return winkelbits <= bits ? 1 : uint64_t{1} << (winkelbits - bits);
}

} // namespace

RotationsGenauigkeit RotationsGenauigkeitMessen(const FestkommaEntwurf& entwurf, uint64_t stride)
{
    const RotationSums s =
        rotationSweep(entwurf, strideFor(entwurf.winkelbits, kRotationAlleWinkelBis) * std::max<uint64_t>(stride, 1));
    RotationsGenauigkeit g;
    g.schritte = entwurf.schritte;
    g.winkel = s.count;
    const double count = static_cast<double>(s.count);
    g.cosLsbMax = s.cosMax;
    g.sinLsbMax = s.sinMax;
    g.cosLsbRms = std::sqrt(s.cosSquares / count);
    g.sinLsbRms = std::sqrt(s.sinSquares / count);
    g.lsbMax = std::max(s.cosMax, s.sinMax);
    const double rms = std::sqrt((s.cosSquares + s.sinSquares) / (2 * count));
    g.effektiveBits = entwurf.breite - std::log2(std::sqrt(12.0) * rms);
    return g;
}

int BesteRotationsSchrittzahl(const FestkommaEntwurf& entwurf)
{
    constexpr int kSampleBits = 14;
    const uint64_t stride = strideFor(entwurf.winkelbits, kSampleBits);
    FestkommaEntwurf e = entwurf;
    int best = 1;
    double bestError = 0;
    for (int n = 1; n <= GroessteSchrittzahl(entwurf.breite, entwurf.schutzbits); ++n) {
        e.schritte = n;
        const RotationSums s = rotationSweep(e, stride);
        const double error = std::max(s.cosMax, s.sinMax);
        if (n == 1 || error < bestError) {
            best = n;
            bestError = error;
        }
    }
    return best;
}

uint64_t WinkelQuantisieren(double grad, int winkelbits)
{
    if (!std::isfinite(grad))
        return 0;
    double turn = std::fmod(grad, 360.0);  // exact
    if (turn < 0)
        turn += 360.0;  // one rounding
    const Extended scaled = Extended(turn) / 360 * Extended::fromBinary(1, winkelbits);
    return static_cast<uint64_t>(nearestInt64(scaled)) & detail::angleMask(winkelbits);
}

RotationsMessung RotationsMessen(const FestkommaEntwurf& entwurf, double grad)
{
    RotationsMessung m;
    const uint64_t w = WinkelQuantisieren(grad, entwurf.winkelbits);
    m.verlauf = RotationsSchritte(entwurf, w);
    m.winkelGrad = static_cast<double>(w) * (360.0 / std::ldexp(1.0, entwurf.winkelbits));  // exact
    const double amplitude = static_cast<double>(GroessteEingabe(entwurf.breite));
    m.cos = static_cast<double>(m.verlauf.ergebnis.cos) / amplitude;  // one rounding each
    m.sin = static_cast<double>(m.verlauf.ergebnis.sin) / amplitude;
    rotationErrors(entwurf, w, m.verlauf.ergebnis, m.cosFehlerLsb, m.sinFehlerLsb);
    return m;
}

} // namespace cordic
