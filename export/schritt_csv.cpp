// SPDX-License-Identifier: GPL-3.0-or-later
#include "schritt_csv.h"

#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

namespace cordic {

const std::vector<std::string>& SchrittCsvKopf()
{
    static const std::vector<std::string> kopf = {"k",           "d",      "p",      "x",     "y", "z",
                                                  "schrittwinkel", "winkel", "fehler", "laenge"};
    return kopf;
}

std::vector<std::vector<std::string>> SchrittCsvZeilen(const CordicVerlauf& v)
{
    std::vector<std::vector<std::string>> rows;
    if (v.n == 0)
        return rows;
    rows.push_back({"Start", "", "", KurzText(v.x0), KurzText(v.y0), KurzText(0.0), KurzText(v.grad0),
                    KurzText(v.grad0), KurzText(v.fehler0), ""});
    for (const CordicSchritt& s : v.schritte)
        rows.push_back({GanzzahlText(s.k, 0), GanzzahlText(s.d, 0), KurzText(s.p), KurzText(s.x), KurzText(s.y),
                        KurzText(s.z), KurzText(s.agrad), KurzText(s.grad), KurzText(s.fehler), KurzText(s.laenge)});
    rows.push_back({"Ende", "", "", "", "", "", KurzText(v.korrektur), KurzText(v.winkel), KurzText(v.fehler),
                    KurzText(v.er)});
    return rows;
}

} // namespace cordic
