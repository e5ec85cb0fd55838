// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/festkomma_cordic.h"

#include "cordic/extended.h"
#include "festkomma_routine.h"
#include "cordic/zahlentext.h"

#include <array>

namespace cordic {

namespace {

// floor(arctan(2^-s) / (2*pi) * 2^64) for s = 0..47: the step angles as
// fractions of a full turn to 64 bits, computed with MPFR at 400 bits
// (tests/core/festkomma_cordic_test.cpp derives them again). s = 0 is exactly
// 1/8 turn.
constexpr std::array<uint64_t, kFestkommaMaxSchritte> kTurnFractions = {
    0x2000000000000000, 0x12e4051d9df30866, 0x09fb385b5ee39e8d, 0x051111d41ddd9a1b,
    0x028b0d430e589aec, 0x0145d7e159046278, 0x00a2f61e5c282629, 0x00517c5511d442ae,
    0x0028be5346d0c336, 0x00145f2ebb30ab37, 0x000a2f980091ba7b, 0x000517cc14a80cb7,
    0x00028be60cdfec61, 0x000145f306c172f2, 0x0000a2f9836ae911, 0x0000517cc1b6ba7b,
    0x000028be60db85fc, 0x0000145f306dc815, 0x00000a2f9836e4ad, 0x00000517cc1b726b,
    0x0000028be60db938, 0x00000145f306dc9c, 0x000000a2f9836e4e, 0x000000517cc1b727,
    0x00000028be60db93, 0x000000145f306dc9, 0x0000000a2f9836e4, 0x0000000517cc1b72,
    0x000000028be60db9, 0x0000000145f306dc, 0x00000000a2f9836e, 0x00000000517cc1b7,
    0x0000000028be60db, 0x00000000145f306d, 0x000000000a2f9836, 0x000000000517cc1b,
    0x00000000028be60d, 0x000000000145f306, 0x0000000000a2f983, 0x0000000000517cc1,
    0x000000000028be60, 0x0000000000145f30, 0x00000000000a2f98, 0x00000000000517cc,
    0x0000000000028be6, 0x00000000000145f3, 0x000000000000a2f9, 0x000000000000517c,
};

std::string range(const char* name, int value, int low, int high)
{
    return std::string(name) + " = " + GanzzahlText(value, 0) + " liegt nicht zwischen " +
           GanzzahlText(low, 0) + " und " + GanzzahlText(high, 0);
}

} // namespace

std::string EntwurfFehler(const FestkommaEntwurf& e)
{
    if (e.breite < kFestkommaMinBreite || e.breite > kFestkommaMaxBreite)
        return range("W", e.breite, kFestkommaMinBreite, kFestkommaMaxBreite);
    if (e.schutzbits < 0 || e.schutzbits > kFestkommaMaxSchutzbits)
        return range("G", e.schutzbits, 0, kFestkommaMaxSchutzbits);
    if (e.winkelbits < kFestkommaMinWinkelbits || e.winkelbits > kFestkommaMaxWinkelbits)
        return range("A", e.winkelbits, kFestkommaMinWinkelbits, kFestkommaMaxWinkelbits);
    const int most = GroessteSchrittzahl(e.breite, e.schutzbits);
    if (e.schritte < 1 || e.schritte > most)
        return range("n", e.schritte, 1, most) + (most < kFestkommaMaxSchritte ? " (2(W + G))" : "");
    if (e.skalierterBetrag && e.modus == FestkommaModus::Rotation)
        return "der skalierte Betrag gehört zum Vektormodus";
    return {};
}

int64_t KleinsteEingabe(int breite) { return -(int64_t{1} << (breite - 1)); }
int64_t GroessteEingabe(int breite) { return (int64_t{1} << (breite - 1)) - 1; }

std::vector<int64_t> Schrittwinkel(int winkelbits, int schritte)
{
    // a_k = round(fraction * 2^A): the table's 64 - A bits below the rounding
    // point decide it, half an LSB added before the shift. The exact value
    // lies less than 2^-64 above the table's, and never so close to a half
    // that this changes the result (the tests check every A and k).
    std::vector<int64_t> angles(static_cast<size_t>(schritte));
    const int drop = 64 - winkelbits;
    for (int s = 0; s < schritte; ++s)
        angles[static_cast<size_t>(s)] =
            static_cast<int64_t>((kTurnFractions[static_cast<size_t>(s)] + (uint64_t{1} << (drop - 1))) >> drop);
    return angles;
}

double Verstaerkung(int schritte)
{
    return schritte < 1 ? 1.0 : dbl(detail::gains(schritte).back());
}

Betragsfaktor BetragsFaktor(const FestkommaEntwurf& entwurf)
{
    // 2^F / gain in 80 bits (exact power of two, one division), then one
    // rounding to the nearest integer: below 2^35, exact in 64 bits.
    Betragsfaktor f;
    f.bruchbits = entwurf.breite + kBetragsZusatzbits;
    f.konstante = nearestInt64(Extended::fromBinary(1, f.bruchbits) / detail::gain(entwurf.schritte));
    return f;
}

int64_t SkalierterBetrag(const FestkommaEntwurf& entwurf, const Betragsfaktor& faktor, int64_t x)
{
    // X * C has up to R - 1 + F < 88 bits: 128-bit integers, exact. The sum
    // is rounded as the steps round (2^(s-1) added before the shift by s).
    __extension__ typedef __int128 Wide;
    const int s = faktor.bruchbits + entwurf.schutzbits;  // >= 7
    Wide product = static_cast<Wide>(x) * faktor.konstante;
    if (entwurf.rundung == Rundung::Runden)
        product += static_cast<Wide>(1) << (s - 1);
    const Wide scaled = product >> s;  // arithmetic: towards minus infinity
    const int64_t most = (int64_t{1} << entwurf.breite) - 1;
    return scaled > most ? most : static_cast<int64_t>(scaled);
}

int BetragsBreite(const FestkommaEntwurf& entwurf)
{
    return entwurf.skalierterBetrag ? entwurf.breite + 1 : entwurf.registerbreite();
}

namespace {

// o_mag of the result: X, or X with the gain taken out.
void scale(const FestkommaEntwurf& entwurf, FestkommaErgebnis& result)
{
    if (entwurf.skalierterBetrag)
        result.ausgang = SkalierterBetrag(entwurf, BetragsFaktor(entwurf), result.betrag);
}

} // namespace

FestkommaErgebnis FestkommaCordic(const FestkommaEntwurf& entwurf, int64_t x, int64_t y)
{
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, entwurf.schritte);
    detail::NoFixedSteps none;
    FestkommaErgebnis result = detail::fixedPointRoutine(entwurf, angles.data(), x, y, none);
    scale(entwurf, result);
    return result;
}

namespace {

// The A-bit pattern of Z as its two's complement value.
int64_t signedAngle(uint64_t z, int winkelbits)
{
    const uint64_t sign = uint64_t{1} << (winkelbits - 1);
    return static_cast<int64_t>(z ^ sign) - static_cast<int64_t>(sign);
}

// Records a run in a trace: the quadrant, X's start and the second start
// value (vectoring: Y; rotation: Z), then every step.
template <class Trace, int64_t Trace::*Second>
struct Recorder {
    Trace& trace;
    void start(int Q, int64_t X, int64_t second)
    {
        trace.quadrant = Q;
        trace.x0 = X;
        trace.*Second = second;
    }
    void step(int k, int d, int64_t a, int64_t X, int64_t Y, uint64_t Z)
    {
        trace.schritte.push_back({k, d, a, X, Y, signedAngle(Z, trace.entwurf.winkelbits)});
    }
};

} // namespace

FestkommaVerlauf FestkommaSchritte(const FestkommaEntwurf& entwurf, int64_t x, int64_t y)
{
    FestkommaVerlauf trace;
    trace.entwurf = entwurf;
    trace.x = x;
    trace.y = y;
    trace.schritte.reserve(static_cast<size_t>(entwurf.schritte));
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, entwurf.schritte);
    Recorder<FestkommaVerlauf, &FestkommaVerlauf::y0> recorder{trace};
    trace.ergebnis = detail::fixedPointRoutine(entwurf, angles.data(), x, y, recorder);
    scale(entwurf, trace.ergebnis);
    return trace;
}

int64_t RotationsStartwert(const FestkommaEntwurf& entwurf) { return detail::rotationStart(entwurf); }

RotationsErgebnis RotationsCordic(const FestkommaEntwurf& entwurf, uint64_t winkel)
{
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, entwurf.schritte);
    detail::NoFixedSteps none;
    return detail::rotationRoutine(entwurf, angles.data(), detail::rotationStart(entwurf), winkel, none);
}

RotationsVerlauf RotationsSchritte(const FestkommaEntwurf& entwurf, uint64_t winkel)
{
    RotationsVerlauf trace;
    trace.entwurf = entwurf;
    trace.winkel = winkel;
    trace.schritte.reserve(static_cast<size_t>(entwurf.schritte));
    const std::vector<int64_t> angles = Schrittwinkel(entwurf.winkelbits, entwurf.schritte);
    Recorder<RotationsVerlauf, &RotationsVerlauf::z0> recorder{trace};
    trace.ergebnis = detail::rotationRoutine(entwurf, angles.data(), detail::rotationStart(entwurf), winkel, recorder);
    return trace;
}

std::string HexMuster(int64_t value, int bits)
{
    const int digits = (bits + 3) / 4;
    const uint64_t pattern = static_cast<uint64_t>(value) & (bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1);
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1, shift = 0; i >= 0; --i, shift += 4)
        text[static_cast<size_t>(i)] = "0123456789abcdef"[(pattern >> shift) & 0xF];
    return text;
}

} // namespace cordic
