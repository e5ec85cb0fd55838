// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotation mode: the same micro-rotations as the measurement, with the other
// direction rule. The vector (K_n, 0) is turned by a given angle until the
// angle still to turn is driven to zero; what it ends at is the cosine and
// the sine of the angle. No Qt; pure functions.

#include "cordic/cordic_winkel.h"
#include "cordic/schrittbild.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace cordic {

// The largest |angle| in degrees rotation mode takes. A double this large
// is a multiple of 1/8, so that fmod(angle, 360) still tells a degree from
// its neighbour; far beyond it whole degrees are skipped.
constexpr double kGroessterDrehwinkel = 1e15;

// Whether rotation mode takes the angle: finite and
// |winkel| <= kGroessterDrehwinkel. Inline: a rotation checks it first
// (NaN and the infinities fail the one comparison).
inline bool DrehwinkelGueltig(double winkel) { return std::fabs(winkel) <= kGroessterDrehwinkel; }

// K_n = 1 / prod_{j=0}^{n-1} sqrt(1 + 4^-j), the inverse gain of n steps,
// correctly rounded to a double; 1 <= n <= kMaxIterations, else
// std::out_of_range. Rotation mode starts from it; the measurement's K is
// fixed instead (the inverse gain of infinitely many steps, to 9 decimals).
double InverseVerstaerkung(int n);

// The measurement's fixed K, rounded to a double (CordicVerlauf's
// konstante): what K_n is compared with.
double Messkonstante();

// One rotation, as the routine computes it:
//   1. winkel' = fmod(winkel, 360), one turn added (one double rounding)
//      where negative, 360 taken as 0;
//   2. quadrant Q from winkel' (< 90, < 180, < 270, else), t = winkel' - 90*Q;
//   3. z0 = t*pi/180 in 80 bits, stored;
//   4. X = K_n, Y = 0;
//   5. n steps: D = +1 where Z >= 0 (either zero), else -1; X and Y turn as
//      in the measurement, Z loses D*arctan(2^(1-k));
//   6. (cos, sin) = (X, Y) turned back by Q quarter turns, rest = Z;
//   7. the corrected pair turns by the rest to first order:
//      cos - sin*rest, sin + cos*rest, in 80 bits, stored.
struct Drehung {
    double winkel = 0;    // the angle as given, degrees
    int n = 0;
    int quadrant = 0;     // Q, quarter turns
    double t = 0;         // the angle left in the first quadrant, degrees, 0 <= t < 90
    double z0 = 0;        // t in radians: the angle the steps turn by
    double x0 = 0;        // the start X, K_n
    double cos = 0;
    double sin = 0;
    double rest = 0;      // the angle still to turn after the last step, radians
    double cosKorrigiert = 0;
    double sinKorrigiert = 0;
};

// Turns by winkel degrees with n steps. An angle DrehwinkelGueltig refuses,
// or n outside kMinIterations..kMaxIterations, throws std::out_of_range.
Drehung CordicDrehung(double winkel, int n);

// The errors of a rotation against the true cosine and sine of the angle it
// turned by, the 80-bit cos(z0) and sin(z0), stored and turned by Q quarter
// turns (exact): each the difference in 80 bits, stored.
struct Drehfehler {
    double cos = 0;
    double sin = 0;
    double cosKorrigiert = 0;
    double sinKorrigiert = 0;
};
Drehfehler DrehfehlerRechnen(const Drehung& drehung);

// The true cosine and sine the errors are taken against.
Einheitspunkt DrehReferenz(const Drehung& drehung);

// The bound on the errors of cos and sin after n steps: arctan(2^(1-n)) in
// radians, the last step's angle, which the angle still to turn never
// exceeds (80 bits, stored); 1 <= n <= kMaxIterations.
double DrehSchranke(int n);

// One step of a rotation, with what the rotation would give if it stopped
// here.
struct DrehSchritt {
    int k = 0;          // step number, 1..n
    int d = 0;          // +1: turned counter-clockwise (Z was >= 0), -1: clockwise
    double p = 0;       // step size 2^(1-k)
    double a = 0;       // step angle arctan(p), radians (80 bits, stored)
    double agrad = 0;   // the same in degrees
    double x = 0;       // X after the step
    double y = 0;       // Y after the step
    double z = 0;       // the angle still to turn after the step, radians
    double cos = 0;     // (X, Y) turned back by the quarter turns
    double sin = 0;
    double cosFehler = 0;  // cos minus the true cosine
    double sinFehler = 0;
};

// The trace of one rotation: the same routine as CordicDrehung, with every
// step recorded.
struct DrehVerlauf {
    Drehung drehung;           // the start (quadrant, t, z0, x0) and the results
    std::vector<DrehSchritt> schritte;
    Einheitspunkt referenz;    // the true cosine and sine
    double cosFehler0 = 0;     // the start vector (K_n, 0) turned by Q, minus the true values
    double sinFehler0 = 0;
    Drehfehler fehler;         // of the results and the corrected pair
    double korrekturGrad = 0;  // the turn by the rest in degrees (rest*180/pi)
};
DrehVerlauf CordicDrehschritte(double winkel, int n);

// The vector at the start (index 0, (1, 0) turned by Q) and after every step
// k (index k), each divided by its length K_n * the gain of the first k
// steps: the micro-rotations on the unit circle, turning towards the angle.
std::vector<Einheitspunkt> Drehfaecher(const DrehVerlauf& verlauf);

// The errors of the full rotation by winkel for every count n = 3..25, at
// index n - 3.
std::array<Drehfehler, kIterationCounts> DrehfehlerJeAnzahl(double winkel);

// The angle of the point (x, y) in degrees, 0 <= result < 360, as a
// rotation's input: where a press or drag puts it (Referenzwinkel, with 360
// read as 0). The origin gives 0.
double PunktDrehwinkel(double x, double y);

// The four lines the window writes for a rotation, in the program's number
// text with 16 decimals: "Winkel= ", "cos= ", "sin= ", "Rest= " (UTF-8).
std::array<std::string, 4> Drehzeilen(const Drehung& drehung);

// One line of the rotation's step table as text, no padding.
struct DrehZeile {
    std::string k, richtung, schrittwinkel, x, y, z, cosFehler, sinFehler;
};

// The table's headings, in the order of DrehZeile's fields.
const std::array<std::string, 8>& DrehUeberschriften();

// The start line: "Start", the quadrant ("Q 1"), t in degrees as its step
// angle, X0 = K_n and Y0 = 0, z0 and the errors of the start vector.
DrehZeile DrehStartzeile(const DrehVerlauf& verlauf);

// A step's line: the direction as an arrow and a sign, the step angle in
// degrees with 10 decimals, X and Y with 16, Z with 16, the errors with 16;
// each as LesbarText.
DrehZeile DrehSchrittText(const DrehSchritt& schritt);

// The closing line: "Ende", the turn by the rest in degrees, the corrected
// cos and sin in the X and Y columns, the rest, and the corrected errors.
DrehZeile DrehSchlusszeile(const DrehVerlauf& verlauf);

} // namespace cordic
