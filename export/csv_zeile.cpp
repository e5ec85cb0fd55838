// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_zeile.h"

#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

namespace cordic {

std::string CsvZeile(int n, std::string_view grad, double diff, double er)
{
    std::string row = GanzzahlText(n, 0);
    row += ',';
    row += grad;
    row += ',';
    row += KurzText(diff);
    row += ',';
    row += KurzText(er);
    return row;
}

} // namespace cordic
