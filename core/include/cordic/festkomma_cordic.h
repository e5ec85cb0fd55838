// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CORDIC in vectoring mode as hardware does it: integers of fixed widths,
// shifts for the halvings, a table of step angles in units of 2^-A of a full
// turn. One model; the generated Verilog and VHDL do exactly what it does,
// bit for bit, and the window and the tools show its trace. No floating point
// in the model itself; only its accuracy figures measure against exact angles.
//
// The design (all widths in bits):
//   inputs x, y       W-bit two's complement, 4 <= W <= 32
//   guard bits        G, 0 <= G <= 16
//   registers X, Y    R = W + G + 2 bits, two's complement
//   angle register Z  A bits, 4 <= A <= 32, wrapping modulo 2^A
//   steps             n, 1 <= n <= min(2(W + G), 48): more steps than W + G
//                     may be asked for, to see where they stop helping
//   the shifted term  truncated (arithmetic shift, towards minus infinity) or
//                     rounded (2^(s-1) added before a shift by s >= 1)
// Step k = 1..n with s = k - 1: D = +1 if Y < 0, else -1;
//   X' = X - D*sh(Y, s), Y' = Y + D*sh(X, s), Z' = Z - D*a_k,
// a_k = arctan(2^-s) / (2*pi) * 2^A rounded to the nearest integer.
// Outputs: the angle (Q*2^(A-2) + Z) mod 2^A, unsigned, and X after the last
// step (not divided by the gain).
// With the scaled magnitude the second output is X with the gain taken out:
//   o_mag = min(sh(X * C, F + G), 2^W - 1), W + 1 bits, two's complement,
//   C = 2^F / gain(n) to the nearest integer, F = W + 3 fraction bits,
//   sh() rounding as the design's steps do. X never falls below its start
//   value (each step adds |sh(Y, s)| or more to it), so X * C >= 0 and only
//   the clamp above is needed: o_mag ~ |(x, y)| within about half an LSB plus
//   the steps' own error over 2^G; C's own rounding adds at most
//   X / 2^(F + G + 1) < 0.08 LSB.
//
// The rotation design, sine and cosine of an angle, shares the parameters
// (W is the outputs' width) and the step:
//   input angle       A bits, unsigned, in 2^-A of a full turn; Q its top two
//                     bits, Z its lower A - 2 bits (0 <= Z < a quarter turn)
//   start             X = 2^G (2^(W-1) - 1) / gain(n) to the nearest integer
//                     (the gain taken out before the steps), Y = 0
// Step k = 1..n with s = k - 1: D = +1 if Z >= 0, else -1; X', Y', Z' as above.
// (C, S) = (X, Y) turned by Q quarter turns: (X, Y), (-Y, X), (-X, -Y), (Y, -X).
// Outputs: cos = sat(sh(C, G)), sin = sat(sh(S, G)), W-bit two's complement,
// sat clamping to -2^(W-1) .. 2^(W-1) - 1.

#include <cstdint>
#include <string>
#include <vector>

namespace cordic {

enum class Rundung {
    Abschneiden,  // arithmetic shift right: towards minus infinity
    Runden,       // 2^(s-1) added first: to nearest, halves upwards
};

constexpr int kFestkommaMinBreite = 4;
constexpr int kFestkommaMaxBreite = 32;
constexpr int kFestkommaMaxSchutzbits = 16;
constexpr int kFestkommaMinWinkelbits = 4;
constexpr int kFestkommaMaxWinkelbits = 32;
constexpr int kFestkommaMaxSchritte = kFestkommaMaxBreite + kFestkommaMaxSchutzbits;

enum class FestkommaModus {
    Vektor,    // vectoring: (x, y) to angle and magnitude
    Rotation,  // rotation: an angle to its cosine and sine
};

struct FestkommaEntwurf {
    int breite = 16;       // W
    int schutzbits = 2;    // G
    int winkelbits = 16;   // A
    int schritte = 16;     // n, 1..GroessteSchrittzahl
    Rundung rundung = Rundung::Abschneiden;
    FestkommaModus modus = FestkommaModus::Vektor;
    bool skalierterBetrag = false;  // vectoring: o_mag = X / gain in W + 1 bits

    int registerbreite() const { return breite + schutzbits + 2; }  // R
    friend bool operator==(const FestkommaEntwurf&, const FestkommaEntwurf&) = default;
};

// The largest n for the widths: min(2(W + G), 48). Beyond W + G the shifted
// terms are 0 or -1 and a truncating design's X creeps by 1 a step; up to
// this n its registers provably hold every value (festkomma_routine.h).
constexpr int GroessteSchrittzahl(int breite, int schutzbits)
{
    return 2 * (breite + schutzbits) < kFestkommaMaxSchritte ? 2 * (breite + schutzbits) : kFestkommaMaxSchritte;
}

// What is wrong with the design, in German ("" when every parameter lies in
// its range), for the tools' and the window's messages.
std::string EntwurfFehler(const FestkommaEntwurf& entwurf);

// The inputs' range: -2^(W-1) .. 2^(W-1) - 1.
int64_t KleinsteEingabe(int breite);
int64_t GroessteEingabe(int breite);

// The step angles a_1..a_n in units of 2^-A of a full turn (index k - 1),
// rounded to nearest from a table of the exact values to 64 fraction bits
// (the tests check every W, A and k against MPFR).
std::vector<int64_t> Schrittwinkel(int winkelbits, int schritte);

// The gain of n steps, prod_{k=1..n} sqrt(1 + 4^-(k-1)): the factor by which
// X has grown (80-bit products, rounded once to double).
double Verstaerkung(int schritte);

struct FestkommaErgebnis {
    int quadrant = 0;     // 0..3
    uint64_t winkel = 0;  // o_angle: A-bit unsigned, 2^-A turns
    int64_t betrag = 0;   // X after the last step
    int64_t ausgang = 0;  // o_mag: X, or with the scaled magnitude X / gain
};

// The scaled magnitude's constant multiplication: o_mag = min(sh(X * C, F + G),
// 2^W - 1) with C = konstante and F = bruchbits (the contract above).
constexpr int kBetragsZusatzbits = 3;  // F - W
struct Betragsfaktor {
    int bruchbits = 0;      // F = W + 3
    int64_t konstante = 0;  // C = 2^F / gain(n) to the nearest integer
};
Betragsfaktor BetragsFaktor(const FestkommaEntwurf& entwurf);

// o_mag of the scaled magnitude for X after the last step. Pure.
int64_t SkalierterBetrag(const FestkommaEntwurf& entwurf, const Betragsfaktor& faktor, int64_t x);

// The width of o_mag: W + 1 with the scaled magnitude, else R.
int BetragsBreite(const FestkommaEntwurf& entwurf);

// The model. x and y must lie in the input range of a valid design. Pure.
FestkommaErgebnis FestkommaCordic(const FestkommaEntwurf& entwurf, int64_t x, int64_t y);

// The rotation design's outputs for an A-bit angle.
struct RotationsErgebnis {
    int quadrant = 0;  // Q, the angle's top two bits
    int64_t cos = 0;   // o_cos, W-bit two's complement
    int64_t sin = 0;   // o_sin
};

// X's start value of the rotation design (its Y starts at 0).
int64_t RotationsStartwert(const FestkommaEntwurf& entwurf);

// The rotation model; the angle must lie below 2^A. Pure.
RotationsErgebnis RotationsCordic(const FestkommaEntwurf& entwurf, uint64_t winkel);

// One step as the registers hold it after the step.
struct FestkommaSchritt {
    int k = 0;
    int d = 0;           // +1: Y was negative (turned counter-clockwise), -1 otherwise
    int64_t a = 0;       // a_k
    int64_t x = 0;       // X after the step
    int64_t y = 0;       // Y after the step
    int64_t z = 0;       // Z after the step, as the A-bit two's complement value
};

struct FestkommaVerlauf {
    FestkommaEntwurf entwurf;
    int64_t x = 0, y = 0;       // the inputs
    int quadrant = 0;
    int64_t x0 = 0, y0 = 0;     // start vector, shifted left by G
    std::vector<FestkommaSchritt> schritte;
    FestkommaErgebnis ergebnis;
};

// The same model with every step recorded. Pure.
FestkommaVerlauf FestkommaSchritte(const FestkommaEntwurf& entwurf, int64_t x, int64_t y);

struct RotationsVerlauf {
    FestkommaEntwurf entwurf;
    uint64_t winkel = 0;        // the input
    int quadrant = 0;
    int64_t x0 = 0, z0 = 0;     // X's start value, Z's (the lower A - 2 bits)
    std::vector<FestkommaSchritt> schritte;  // d: +1 where Z was >= 0
    RotationsErgebnis ergebnis;
};

// The rotation model with every step recorded. Pure.
RotationsVerlauf RotationsSchritte(const FestkommaEntwurf& entwurf, uint64_t winkel);

// A point in radii of the unit circle as a W-bit input: v * (2^(W-1) - 1)
// in 80 bits, to the nearest integer (ties to even), clamped to the input
// range; non-finite values give 0.
int64_t Quantisieren(double v, int breite);

// Whether Quantisieren clamps v: its nearest integer lies outside the input
// range of W bits (1.5 in 12 bits is 3070.5, clamped to 2047). Pure.
bool Beschnitten(double v, int breite);

// One point as the design measures it.
struct FestkommaMessung {
    FestkommaVerlauf verlauf;   // the run on the quantised point
    double winkelGrad = 0;      // o_angle in degrees: winkel * 360 / 2^A
    double laenge = 0;          // o_mag / (gain * 2^G * (2^(W-1) - 1)): the length in radii
    double fehlerLsb = 0;       // o_angle less the exact angle of the quantised input, in LSB,
                                // wrapped into [-2^(A-1), 2^(A-1)); 0 at the origin
    double fehlerGrad = 0;      // the same in degrees
    bool xBeschnitten = false;  // mx, my lay beyond the W-bit range and were
    bool yBeschnitten = false;  // clamped to its end (Beschnitten)
};

// Quantises the point (mx, my) to W bits and runs the design on it. Pure.
FestkommaMessung FestkommaMessen(const FestkommaEntwurf& entwurf, double mx, double my);

// An angle in degrees as the rotation design's A-bit input: its remainder of
// a turn (fmod, exact; a negative one turned by a turn, one rounding) over
// 360 times 2^A, to the nearest integer in 80 bits, modulo 2^A; a
// non-finite angle gives 0. Pure.
uint64_t WinkelQuantisieren(double grad, int winkelbits);

// One angle as the rotation design turns by it.
struct RotationsMessung {
    RotationsVerlauf verlauf;   // the run on the quantised angle
    double winkelGrad = 0;      // the quantised angle in degrees: winkel * 360 / 2^A
    double cos = 0, sin = 0;    // o_cos, o_sin over 2^(W-1) - 1
    double cosFehlerLsb = 0;    // o_cos less (2^(W-1) - 1) cos of the quantised angle, in LSB
    double sinFehlerLsb = 0;
};

// Quantises the angle to A bits and runs the rotation design on it. Pure.
RotationsMessung RotationsMessen(const FestkommaEntwurf& entwurf, double grad);

// A two's complement bit pattern of the given width as lower-case
// hexadecimal, zero-padded to whole hex digits: (-1, 5) gives "1f".
std::string HexMuster(int64_t value, int bits);

// The accuracy of a design over the unit-vector sweep: inputs of length
// 2^(W-1) - 1 at every tenth of a degree (3,600), each rounded to integers;
// errors against the exact angle and length of the quantised input.
struct FestkommaGenauigkeit {
    int schritte = 0;
    double winkelLsbMax = 0;   // largest |angle error| in LSB of the angle (2^-A turns)
    double winkelLsbRms = 0;   // its root mean square
    double winkelGradMax = 0;  // the same in degrees
    double winkelGradRms = 0;
    double betragLsbMax = 0;   // largest |X - gain * 2^G * |(x, y)|| in LSB of X
    double betragLsbRms = 0;
    double skaliertLsbMax = 0; // with the scaled magnitude: largest |o_mag - |(x, y)||
    double skaliertLsbRms = 0; // in LSB of o_mag (of the inputs), else 0
    double effektiveBits = 0;  // A - log2(sqrt(12) * RMS angle error in LSB)
};

constexpr int kFestkommaSweepPunkte = 3600;

// The input of the sweep at t tenths of a degree: the unit vector
// (Einheitsvektor) quantised (Quantisieren).
void SweepEingabe(int breite, int t, int64_t& x, int64_t& y);

// The figures of the design's own n.
FestkommaGenauigkeit Genauigkeit(const FestkommaEntwurf& entwurf);

// The figures for every n = 1..GroessteSchrittzahl of the design's other
// parameters, from one sweep (the first k steps of a run are the run of k
// steps); index n - 1.
std::vector<FestkommaGenauigkeit> GenauigkeitJeSchrittzahl(const FestkommaEntwurf& entwurf);

// The largest errors of the design's own n over every input pair but the
// origin, where 2W <= 24 (more than 2^24 pairs take too long): angle error
// in LSB against the exact angle of (x, y), magnitude error in LSB of X
// against gain * 2^G * |(x, y)|, and with the scaled magnitude o_mag's
// against |(x, y)|. Pure.
struct FestkommaGenauigkeitAlle {
    uint64_t paare = 0;        // how many pairs were measured
    double winkelLsbMax = 0;
    double betragLsbMax = 0;
    double skaliertLsbMax = 0;
};
FestkommaGenauigkeitAlle GenauigkeitAllerEingaben(const FestkommaEntwurf& entwurf);

// The smallest n whose largest angle error no larger n beats.
int BesteSchrittzahl(const std::vector<FestkommaGenauigkeit>& jeSchrittzahl);

// The accuracy of a rotation design: o_cos and o_sin against
// (2^(W-1) - 1) cos and sin of the exact input angle, in LSB, over every
// angle where A <= kRotationAlleWinkelBis, else over 2^kRotationAlleWinkelBis
// angles spread evenly over the turn (every 2^(A-24)-th).
constexpr int kRotationAlleWinkelBis = 24;

struct RotationsGenauigkeit {
    int schritte = 0;
    uint64_t winkel = 0;       // how many angles were measured
    double cosLsbMax = 0, cosLsbRms = 0;
    double sinLsbMax = 0, sinLsbRms = 0;
    double lsbMax = 0;         // the larger of the two largest errors
    double effektiveBits = 0;  // W - log2(sqrt(12) * RMS of both outputs' errors)
};

// The figures over the angles above; with `stride` > 1 only every
// stride-th of them (the search for the best n). Pure.
RotationsGenauigkeit RotationsGenauigkeitMessen(const FestkommaEntwurf& entwurf, uint64_t stride = 1);

// The smallest n whose largest error no other n of the design's widths beats,
// measured over at most 2^14 angles spread evenly over the turn.
int BesteRotationsSchrittzahl(const FestkommaEntwurf& entwurf);

} // namespace cordic
