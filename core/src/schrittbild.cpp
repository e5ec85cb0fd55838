// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/schrittbild.h"

#include "cordic/extended.h"
#include "cordic/zahlentext.h"

#include <cmath>

namespace cordic {

std::vector<Einheitspunkt> Faecher(const CordicVerlauf& verlauf)
{
    std::vector<Einheitspunkt> punkte;
    // The start vector's length in 80 bits; the squares neither overflow nor
    // vanish there for any double.
    const Extended x0 = verlauf.x0, y0 = verlauf.y0;
    const Extended laenge0 = sqrt(x0 * x0 + y0 * y0);
    if (laenge0 == 0)
        return punkte;
    punkte.reserve(verlauf.schritte.size() + 1);
    punkte.push_back({dbl(x0 / laenge0), dbl(y0 / laenge0)});
    // Step k stretches the vector by sqrt(1 + p^2); the gain so far is the
    // product, each factor and product rounded to 80 bits.
    Extended gewinn = 1;
    for (const CordicSchritt& s : verlauf.schritte) {
        const Extended p = s.p;
        gewinn = gewinn * sqrt(1 + p * p);
        const Extended teiler = gewinn * laenge0;
        punkte.push_back({dbl(s.x / teiler), dbl(s.y / teiler)});
    }
    return punkte;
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

SchrittZeile SchrittText(const CordicSchritt& s)
{
    SchrittZeile z;
    z.k = GanzzahlText(s.k, 0);
    z.richtung = s.d > 0 ? "↺ +1" : "↻ -1";
    z.schrittwinkel = FestkommaText(s.agrad, 0, 10);
    z.x = FestkommaText(s.x, 0, 8);
    z.y = FestkommaText(s.y, 0, 8);
    z.winkel = FestkommaText(s.grad, 0, 10);
    z.fehler = FestkommaText(s.fehler, 0, 12);
    z.laenge = FestkommaText(s.laenge, 0, 10);
    return z;
}

SchrittZeile Schlusszeile(const CordicVerlauf& v)
{
    SchrittZeile z;
    z.k = "Ende";
    z.winkel = FestkommaText(v.winkel, 0, 10);
    z.fehler = FestkommaText(v.fehler, 0, 12);
    z.laenge = FestkommaText(v.er, 0, 10);
    return z;
}

std::array<std::string, 4> Messzeilen(const Messwerte& m)
{
    return {"X = " + FestkommaText(m.mx, 2, 6), "Y = " + FestkommaText(m.my, 2, 6),
            "Länge = " + FestkommaText(m.er, 2, 16), "Winkel= " + FestkommaText(m.winkelwert, 3, 16)};
}

} // namespace cordic
