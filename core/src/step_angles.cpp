// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_angles.h"

#include <cstddef>

namespace cordic::detail {

// Halving P from 1 puts arctan(2^-i) at index i, so entry 0 is pi/4; the static's initialiser runs
// once, on the first call.
const std::array<Extended, kMaxIterations>& stepAngles()
{
    static const std::array<Extended, kMaxIterations> table = [] {
        std::array<Extended, kMaxIterations> angles;
        double P = 1.0;
        for (Extended& angle : angles) {
            angle = atan(Extended(P));
            P = P / 2;  // exact
        }
        return angles;
    }();
    return table;
}

} // namespace cordic::detail
