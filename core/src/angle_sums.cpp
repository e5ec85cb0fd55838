// SPDX-License-Identifier: GPL-3.0-or-later
#include "angle_sums.h"

#include "cordic/extended.h"
#include "cordic/fail.h"
#include "step_angles.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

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

// The sums of every pattern of k = 1..kTabledSteps steps, laid out as
// angleSumWords() says. A word holds a double's bits plus one, so that 0
// (the bits of a NaN otherwise) means "not computed yet": the memory comes
// zeroed from the system and is touched only where a pattern is asked for.
// Threads that race for an entry compute the same bits; each word is read
// and written whole.
double storedOr(uint64_t& slot, auto compute)
{
    if (const uint64_t stored = loadAngleSumWord(slot); stored != 0)
        return fromAngleSumWord(stored);
    const double value = compute();
    storeAngleSumWord(slot, value);
    return value;
}

double tabledZ(uint32_t plus, int k)
{
    return storedOr(angleSumWords()[2 * angleSumEntry(plus, k)], [&] {
        const double before = k == 1 ? 0.0 : tabledZ(plus, k - 1);
        return nextAngleSum(before, (plus >> (k - 1)) & 1, k);
    });
}

using Words = std::unique_ptr<uint64_t[], decltype(&std::free)>;

// Two words for every entry, zeroed by the system.
Words zeroedWords()
{
    auto* memory = static_cast<uint64_t*>(std::calloc(kAngleSumEntries * 2, sizeof(uint64_t)));
    if (memory == nullptr)
        detail::fail<std::bad_alloc>();
    return Words(memory, &std::free);
}

} // namespace

uint64_t* angleSumWords()
{
    static const Words words = zeroedWords();
    return words.get();
}

uint64_t rotationTurnTable[2 * kAngleSumEntries];

double accumulatedAngle(uint32_t plus, int k)
{
    const int tabled = k < kTabledSteps ? k : kTabledSteps;
    double z = tabledZ(plus, tabled);
    for (int i = tabled + 1; i <= k; ++i)
        z = nextAngleSum(z, (plus >> (i - 1)) & 1, i);
    return z;
}

AngleSum angleSumComputed(uint32_t plus, int n)
{
    const double z = accumulatedAngle(plus, n);
    if (n > kTabledSteps)
        return {z, inQuarterTurns(z)};
    return {z, storedOr(angleSumWords()[2 * angleSumEntry(plus, n) + 1], [&] { return inQuarterTurns(z); })};
}

} // namespace cordic::detail
