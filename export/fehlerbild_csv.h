// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/drehatlas.h"
#include "cordic/fehleratlas.h"
#include "csv_zeile.h"

#include <string>
#include <string_view>

namespace cordic {

// Writes the error atlas's map as CSV: UTF-8, LF, the header
// n,grad,diff,laenge and one row for every n = 3..25 and every tenth of a
// degree (82,800 rows), the angle as a decimal with one place ("0.1",
// "30.0"). An atlas of vectors of another length than 1 says so in a first
// line "# r = 0.25" (r as its shortest decimal) before the header; the atlas
// of the unit vectors has none. The atlas must be complete. Failures as for
// the table file. In the German form with semicolons and decimal commas.
void FehlerbildCsvSchreiben(const std::string& fileName, const Fehleratlas& atlas,
                            CsvForm form = CsvForm::Standard);

// The first line of rotation mode's atlas CSV, naming the mode.
inline constexpr std::string_view kDrehbildKennung = "# Drehung";

// Writes rotation mode's atlas as CSV in the same manner: the first line
// kDrehbildKennung, the header of rotation mode's data
// (n,grad,cos_diff,sin_diff,cos_korrigiert_diff,sin_korrigiert_diff), then
// one row for every n = 3..25 and every tenth of a degree (82,800 rows),
// the errors of the rotation by that angle. The atlas must be complete.
void DrehbildCsvSchreiben(const std::string& fileName, const Drehatlas& atlas, CsvForm form = CsvForm::Standard);

} // namespace cordic
