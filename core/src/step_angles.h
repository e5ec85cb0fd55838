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
// has at most 11 bits. For the rotation's angle in doubles: constants, so
// that its steps load them without asking for a table first. A test derives
// them afresh from stepAngles() on every backend.
struct StepAngleParts {
    std::array<double, kMaxIterations> high, low;
};
inline constexpr StepAngleParts kStepAngleParts{
        {0x1.921fb54442d18p-1, 0x1.dac670561bb4fp-2, 0x1.f5b75f92c80ddp-3, 0x1.fd5ba9aac2f6ep-4,
         0x1.ff55bb72cfdeap-5, 0x1.ffd55bba97625p-6, 0x1.fff555bbb729bp-7, 0x1.fffd555bbba97p-8,
         0x1.ffff5555bbbb7p-9, 0x1.ffffd5555bbbcp-10, 0x1.fffff55555bbcp-11, 0x1.fffffd55555bcp-12,
         0x1.ffffff555555cp-13, 0x1.ffffffd555556p-14, 0x1.fffffff555555p-15, 0x1.fffffffd55555p-16,
         0x1.ffffffff55555p-17, 0x1.ffffffffd5555p-18, 0x1.fffffffff5555p-19, 0x1.fffffffffd555p-20,
         0x1.ffffffffff555p-21, 0x1.ffffffffffd55p-22, 0x1.fffffffffff55p-23, 0x1.fffffffffffd5p-24,
         0x1.ffffffffffff5p-25},
        {0x1.1a8p-55, 0x1.a28p-56, 0x1.8a8p-57, -0x1.cdp-59, -0x1.c9p-60, -0x1.5fp-60, -0x1.22p-61,
         0x1.68p-63, 0x1.4cp-64, -0x1.5ap-64, -0x1.12p-65, -0x1.11p-66, -0x1.11p-67, -0x1.11p-68,
         0x1.6fp-69, 0x1.57p-70, 0x1.558p-71, 0x1.558p-72, 0x1.558p-73, 0x1.558p-74, 0x1.558p-75,
         0x1.558p-76, 0x1.558p-77, 0x1.558p-78, 0x1.558p-79}};

} // namespace cordic::detail
