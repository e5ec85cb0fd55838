// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_angles.h"

#include <cstddef>

namespace cordic::detail {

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

const StepAngleParts& stepAngleParts()
{
    static const StepAngleParts parts = [] {
        StepAngleParts p;
        for (size_t i = 0; i < p.high.size(); ++i) {
            const Extended& angle = stepAngles()[i];
            p.high[i] = dbl(angle);
            p.low[i] = dbl(angle - p.high[i]);  // exact, see the header
        }
        return p;
    }();
    return parts;
}

} // namespace cordic::detail
