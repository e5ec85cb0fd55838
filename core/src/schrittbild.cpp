// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/schrittbild.h"

#include "cordic/extended.h"
#include "cordic/zahlentext.h"

#include <cmath>

namespace cordic {

// Turns a CORDIC run into what a display needs: points scaled back to the unit circle, the error
// for each iteration count, and rows or lines of text. The functions don't call one another and
// need no order; they read a run, step or record already filled by the caller, except
// FehlerJeAnzahl, which measures afresh for each count. Lengths and quotients are formed in
// Extended and rounded to double only at the end.
std::vector<Einheitspunkt> Faecher(const CordicVerlauf& verlauf)
{
    std::vector<Einheitspunkt> punkte;
    // The start vector's length in 80 bits; the squares neither overflow nor
    // vanish there for any double.
    const Extended x0 = verlauf.x0, y0 = verlauf.y0;
    const Extended laenge0 = sqrt(x0 * x0 + y0 * y0);
    // A zero start vector has no direction; returning the empty list avoids dividing by zero.
    if (laenge0 == 0)
        return punkte;
    punkte.reserve(verlauf.schritte.size() + 1);
    punkte.push_back({dbl(x0 / laenge0), dbl(y0 / laenge0)});
    // Step k stretches the vector by sqrt(1 + p^2); the gain so far is the
    // product, each factor and product rounded to 80 bits.
    Extended gewinn = 1;
    for (const CordicSchritt& s : verlauf.schritte) {
        const Extended p = s.p;
        // With p = 1 and then 1/2, gewinn runs 1, sqrt(2) = 1.4142, sqrt(2.5) = 1.5811.
        gewinn = gewinn * sqrt(1 + p * p);
        const Extended teiler = gewinn * laenge0;
        punkte.push_back({dbl(s.x / teiler), dbl(s.y / teiler)});
    }
    return punkte;
}

// Divides by the end vector's own length, not by the accumulated gain as Faecher does; a zero
// vector gives a default Einheitspunkt.
Einheitspunkt FaecherPunkt(const CordicVerlauf& verlauf)
{
    const Extended x = verlauf.x, y = verlauf.y;
    const Extended laenge = sqrt(x * x + y * y);
    if (laenge == 0)
        return {};
    return {dbl(x / laenge), dbl(y / laenge)};
}

std::array<double, kIterationCounts> FehlerJeAnzahl(double x, double y)
{
    std::array<double, kIterationCounts> fehler{};
    const Extended referenz = Referenzwinkel(x, y);
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        Messwerte record;
        record.mx = x;
        record.my = y;
        const double winkel = CordicWinkel(record, x, y, n);
        // Index 0 belongs to kMinIterations. Subtracting in Extended keeps referenz from being
        // rounded to double before the difference is formed.
        fehler[static_cast<size_t>(n - kMinIterations)] = dbl(Extended(winkel) - referenz);
    }
    return fehler;
}

const std::array<std::string, 8>& SchrittUeberschriften()
{
    static const std::array<std::string, 8> ueberschriften{
        "k", "Richtung", "Schrittwinkel/°", "X", "Y", "Winkel/°", "Fehler/°", "Länge"};
    return ueberschriften;
}

SchrittZeile Startzeile(const CordicVerlauf& v)
{
    SchrittZeile z;
    z.k = "Start";
    z.richtung = "Q " + GanzzahlText(v.quadrant, 0);
    z.schrittwinkel = LesbarText(v.grad0, 10);
    z.x = LesbarText(v.x0, 10);
    z.y = LesbarText(v.y0, 10);
    z.winkel = LesbarText(v.grad0, 10);
    z.fehler = LesbarText(v.fehler0, 12);
    return z;
}

SchrittZeile SchrittText(const CordicSchritt& s)
{
    SchrittZeile z;
    z.k = GanzzahlText(s.k, 0);
    // Any d that is not positive shows as clockwise.
    z.richtung = s.d > 0 ? "↺ +1" : "↻ -1";
    z.schrittwinkel = LesbarText(s.agrad, 10);
    z.x = LesbarText(s.x, 8);
    z.y = LesbarText(s.y, 8);
    z.winkel = LesbarText(s.grad, 10);
    z.fehler = LesbarText(s.fehler, 12);
    z.laenge = LesbarText(s.laenge, 10);
    return z;
}

// korrektur takes the step-angle column; richtung, x and y keep their defaults.
SchrittZeile Schlusszeile(const CordicVerlauf& v)
{
    SchrittZeile z;
    z.k = "Ende";
    z.schrittwinkel = LesbarText(v.korrektur, 10);
    z.winkel = LesbarText(v.winkel, 10);
    z.fehler = LesbarText(v.fehler, 12);
    z.laenge = LesbarText(v.er, 10);
    return z;
}

std::array<std::string, 4> Messzeilen(const Messwerte& m)
{
    return {"X = " + FestkommaText(m.mx, 2, 6), "Y = " + FestkommaText(m.my, 2, 6),
            "Länge = " + FestkommaText(m.er, 2, 16), "Winkel= " + FestkommaText(m.winkelwert, 3, 16)};
}

} // namespace cordic
