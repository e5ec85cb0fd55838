// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step angles of the measurement: step k turns by arctan(2^(1-k)). Each
// is a constant of its step, so the table is computed once per process, with
// the backend's own arctangent (the bits the loop computed afresh before).
// Private to core/ (and its tests).

#include "cordic/cordic_winkel.h"
#include "cordic/extended.h"

#include <array>

namespace cordic::detail {

// arctan(2^-i) for i = 0..24 (one for each step of the largest count), each
// rounded once to the extended format.
const std::array<Extended, kMaxIterations>& stepAngles();

// The same angles, each split into two doubles whose exact sum it is: high is
// the angle rounded to double, low = angle - high. The difference is exact
// in extended and in double: both are multiples of the angle's 64-bit unit,
// and it is at most half a unit of the double, 2^10 of those units, so it
// has at most 11 bits. For the rotation's angle in doubles.
struct StepAngleParts {
    std::array<double, kMaxIterations> high, low;
};
const StepAngleParts& stepAngleParts();

} // namespace cordic::detail
