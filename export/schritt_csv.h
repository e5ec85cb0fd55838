// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

} // namespace cordic
