// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/einheitsvektor.h"
#include "cordic/messwerte.h"

namespace cordic {

// Measures the unit vector at t/teiler half turns (Einheitsvektor) with n
// steps, the way the table file does: mx and my become the vector, the
// measurement fills er, ew and winkelwert. Returns the angle error in
// degrees, winkelwert - 180*t/teiler: the exact degree value rounded once to
// 80 bits (t*180 is exact), the difference in 80 bits, stored as a double.
// teiler kGanzeGrad: whole degrees, so the error is winkelwert - t;
// kZehntelGrad: tenths.
double EinheitsvektorMessen(Messwerte& record, int t, int teiler, int n);

} // namespace cordic
