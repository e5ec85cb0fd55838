// SPDX-License-Identifier: GPL-3.0-or-later
#include "schritt_csv.h"

#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

namespace cordic {

// Turns a finished run into CSV cells, one pair of functions for vectoring and one for rotation,
// each pair giving a header and its rows. Cells belong to columns by position alone, so every row
// needs as many cells as its header: 10 for vectoring, 12 for rotation. A new column must
// therefore go into the header and into the start, step and closing rows at the same place.
const std::vector<std::string>& SchrittCsvKopf()
{
    static const std::vector<std::string> kopf = {"k",           "d",      "p",      "x",     "y", "z",
                                                  "schrittwinkel", "winkel", "fehler", "laenge"};
    return kopf;
}

std::vector<std::vector<std::string>> SchrittCsvZeilen(const CordicVerlauf& v)
{
    std::vector<std::vector<std::string>> rows;
    // A run with n = 0 gives no rows at all, not even "Start" and "Ende".
    if (v.n == 0)
        return rows;
    // grad0 fills two columns: before the first step, the step angle and the angle so far are the
    // same.
    rows.push_back({"Start", "", "", KurzText(v.x0), KurzText(v.y0), KurzText(0.0), KurzText(v.grad0),
                    KurzText(v.grad0), KurzText(v.fehler0), ""});
    for (const CordicSchritt& s : v.schritte)
        rows.push_back({GanzzahlText(s.k, 0), GanzzahlText(s.d, 0), KurzText(s.p), KurzText(s.x), KurzText(s.y),
                        KurzText(s.z), KurzText(s.agrad), KurzText(s.grad), KurzText(s.fehler), KurzText(s.laenge)});
    rows.push_back({"Ende", "", "", "", "", "", KurzText(v.korrektur), KurzText(v.winkel), KurzText(v.fehler),
                    KurzText(v.er)});
    return rows;
}

const std::vector<std::string>& DrehSchrittCsvKopf()
{
    static const std::vector<std::string> kopf = {"k",   "d",   "p",          "x",          "y",       "z",
                                                  "schrittwinkel", "cos", "sin", "cos_fehler", "sin_fehler", "quadrant"};
    return kopf;
}

std::vector<std::vector<std::string>> DrehSchrittCsvZeilen(const DrehVerlauf& v)
{
    std::vector<std::vector<std::string>> rows;
    const Drehung& d = v.drehung;
    if (d.n == 0)
        return rows;
    const std::string q = GanzzahlText(d.quadrant, 0);
    // cos and sin stay empty here although their errors are given.
    rows.push_back({"Start", "", "", KurzText(d.x0), KurzText(0.0), KurzText(d.z0), KurzText(d.t), "", "",
                    KurzText(v.cosFehler0), KurzText(v.sinFehler0), q});
    for (const DrehSchritt& s : v.schritte)
        rows.push_back({GanzzahlText(s.k, 0), GanzzahlText(s.d, 0), KurzText(s.p), KurzText(s.x), KurzText(s.y),
                        KurzText(s.z), KurzText(s.agrad), KurzText(s.cos), KurzText(s.sin), KurzText(s.cosFehler),
                        KurzText(s.sinFehler), q});
    // The rest stands in the z column, and the corrected values take the place of the step's own.
    rows.push_back({"Ende", "", "", "", "", KurzText(d.rest), KurzText(v.korrekturGrad), KurzText(d.cosKorrigiert),
                    KurzText(d.sinKorrigiert), KurzText(v.fehler.cosKorrigiert), KurzText(v.fehler.sinKorrigiert), q});
    return rows;
}

} // namespace cordic
