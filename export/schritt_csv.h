// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"

#include <string>
#include <vector>

namespace cordic {

// The steps of one measurement as data: the columns of cordic-schritte
// --csv (k, d, p, x, y, z) and beside them what the step window shows of
// each step (its angle, the angle so far and its error in degrees, the
// length), every number as its shortest round-trip text. The same in every
// language.
const std::vector<std::string>& SchrittCsvKopf();

// A row for the start ("Start": the start vector, the quarter turns as the
// step angle), one a step, and the closing row ("Ende": the correction by the
// residual as the step angle, the returned angle, its error and the length).
// Cells that have no value there stay empty.
std::vector<std::vector<std::string>> SchrittCsvZeilen(const CordicVerlauf& verlauf);

// The same for a rotation: the columns of cordic-schritte --drehen --csv
// (k, d, p, x, y, z), then the step angle in degrees, cos and sin (X and Y
// turned by the quarter turns), their errors and the quadrant Q.
const std::vector<std::string>& DrehSchrittCsvKopf();

// A row for the start ("Start": X0 = K_n, Y0 = 0, z0, t as the step angle,
// the start vector's errors), one a step, and the closing row ("Ende": the
// rest, the turn by it in degrees as the step angle, the corrected pair and
// its errors). Empty cells where a row has no value.
std::vector<std::vector<std::string>> DrehSchrittCsvZeilen(const DrehVerlauf& verlauf);

} // namespace cordic
