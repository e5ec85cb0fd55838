// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/messwerte.h"

namespace cordic {

// The counts of steps the program measures with: the scroll bar's range, the
// atlas's rows, the tables of step angles.

constexpr int kMinIterations = 3;
constexpr int kMaxIterations = 25;
constexpr int kIterationCounts = kMaxIterations - kMinIterations + 1;

// Measures the angle (degrees, returned) and the length (into record.er) of
// the point with n CORDIC steps in vectoring mode; the residual goes into
// record.ew. The quadrant and the start vector of quadrants 1 to 3 come from
// record.mx/record.my, quadrant 0 starts from x and y; every caller passes
// x = record.mx and y = record.my. mx, my and winkelwert are not touched.
// A count outside kMinIterations..kMaxIterations breaks the caller's
// contract: std::out_of_range, and the record is not touched.
double CordicWinkel(Messwerte& record, double x, double y, int n);

} // namespace cordic
