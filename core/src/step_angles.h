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

} // namespace cordic::detail
