// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the step window and cordic-schritte show besides the trace itself:
// the fan of unit vectors, the error of the full measurement for every
// count, and the step table's texts. (The bound arctan(2^(1-n)) is the
// atlas's FehlerSchranke.)

#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/messwerte.h"

#include <array>
#include <string>
#include <vector>

namespace cordic {

struct Einheitspunkt {
    double x = 0, y = 0;
};

// The start vector (index 0) and the vector after every step k (index k) of
// the trace, divided by the gain of the first k steps and by the start
// vector's length: the micro-rotations without their growth, all on the unit
// circle. Empty for the origin, which has no direction. Pure.
std::vector<Einheitspunkt> Faecher(const CordicVerlauf& verlauf);

// The point itself divided by its length: the start vector before the
// quadrant's quarter turns were taken off. (0, 0) for the origin. Pure.
Einheitspunkt FaecherPunkt(const CordicVerlauf& verlauf);

// The error in degrees (measured angle minus true angle, as CordicVerlauf's
// fehler) of the full measurement of the point (x, y) for every count
// n = 3..25, at index n - 3. Pure.
std::array<double, kIterationCounts> FehlerJeAnzahl(double x, double y);

// One line of the step table as text, fixed decimals, no padding.
struct SchrittZeile {
    std::string k, richtung, schrittwinkel, x, y, winkel, fehler, laenge;
};

// The table's headings, in the order of SchrittZeile's fields.
const std::array<std::string, 8>& SchrittUeberschriften();

// The start line, before the first step: "Start", the quadrant Q ("Q 2"),
// the quarter turns taken off in degrees (Q*90), the start vector X0, Y0
// with 10 decimals as cordic-schritte writes it, the angle Q*90 and its
// error. No length.
SchrittZeile Startzeile(const CordicVerlauf& verlauf);

// The step's line: the direction as an arrow and a sign ("↺ +1" turns
// counter-clockwise), angles in degrees with 10 decimals, the error with 12,
// X and Y with 8, the length with 10; each as LesbarText, so that a small
// value other than 0 never reads as 0.
SchrittZeile SchrittText(const CordicSchritt& schritt);

// The closing line: the correction by the residual in degrees as its step
// angle, the returned angle with that correction, its error and the length,
// as the measurement reports them.
SchrittZeile Schlusszeile(const CordicVerlauf& verlauf);

// The four lines the main window writes over its drawing for the record:
// "X = ", "Y = ", "Länge = ", "Winkel= " and their numbers (UTF-8).
std::array<std::string, 4> Messzeilen(const Messwerte& record);

} // namespace cordic
