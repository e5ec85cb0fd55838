// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/messwerte.h"

namespace cordic {

constexpr int kMinIterations = 3;
constexpr int kMaxIterations = 25;

// Measures the angle (degrees, returned) and the length (into record.er) of
// the point with n CORDIC steps in vectoring mode; the residual goes into
// record.ew. The quadrant and the start vector of quadrants 1 to 3 come from
// record.mx/record.my, quadrant 0 starts from x and y; every caller passes
// x = record.mx and y = record.my. mx, my and winkelwert are not touched.
double CordicWinkel(Messwerte& record, double x, double y, int n);

} // namespace cordic
