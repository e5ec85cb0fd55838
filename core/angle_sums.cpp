// SPDX-License-Identifier: GPL-3.0-or-later
#include "angle_sums.h"

#include "extended.h"
#include "step_angles.h"

#include <vector>

namespace cordic::detail {

double nextAngleSum(double Z, bool plus, int k)
{
    // 3.3 Accumulate the step angle, arctan(P) in 80 bits (from the table).
    const Extended& a = stepAngles()[static_cast<size_t>(k - 1)];
    const double D = plus ? +1.0 : -1.0;
    return dbl(Extended(Z) - D * a);
}

double inQuarterTurns(double Z) { return dbl(2 * Extended(Z) / kPi); }

namespace {

// Level k (1..kTabledSteps) holds the 2^k patterns of k steps from index
// 2^k - 2 on; within a level the index is the pattern itself.
const std::vector<AngleSum>& tabledSums()
{
    static const std::vector<AngleSum> table = [] {
        std::vector<AngleSum> t(kTabledSteps > 0 ? (size_t{2} << kTabledSteps) - 2 : 0);
        for (int k = 1; k <= kTabledSteps; ++k) {
            const size_t level = (size_t{1} << k) - 2;
            const size_t previous = (size_t{1} << (k - 1)) - 2;
            for (size_t pattern = 0; pattern < (size_t{1} << k); ++pattern) {
                const size_t earlier = pattern & ((size_t{1} << (k - 1)) - 1);
                const double before = k == 1 ? 0.0 : t[previous + earlier].z;
                const double z = nextAngleSum(before, (pattern >> (k - 1)) & 1, k);
                t[level + pattern] = {z, inQuarterTurns(z)};
            }
        }
        return t;
    }();
    return table;
}

} // namespace

AngleSum angleSum(uint32_t plus, int k)
{
    const int tabled = k < kTabledSteps ? k : kTabledSteps;
    double z = 0.0;
    if (tabled > 0) {
        const size_t pattern = plus & ((uint32_t{1} << tabled) - 1);
        const AngleSum& sum = tabledSums()[(size_t{1} << tabled) - 2 + pattern];
        if (tabled == k)
            return sum;
        z = sum.z;
    }
    for (int i = tabled + 1; i <= k; ++i)
        z = nextAngleSum(z, (plus >> (i - 1)) & 1, i);
    return {z, inQuarterTurns(z)};
}

} // namespace cordic::detail
