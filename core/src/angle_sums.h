// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accumulated angle Z of the measurement depends on nothing but the
// directions of the steps: Z_k = dbl(Z_(k-1) - D_k * arctan(2^(1-k))), from
// Z_0 = 0. So the sums are kept per direction pattern of up to kTabledSteps
// steps, each computed once per process, when first asked for, with exactly
// that step; beyond them the steps are computed as they come.
// Private to core/ (and its tests).

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace cordic::detail {

constexpr int kTabledSteps = 16;

// One step of the sum: Z - D*a, a = arctan(2^(1-k)) in 80 bits, the result
// rounded to double. `plus` is D = +1.
double nextAngleSum(double Z, bool plus, int k);

// Z in quarter turns: 2*Z is exact, the quotient rounded to 80 bits, then to
// double.
double inQuarterTurns(double Z);

struct AngleSum {
    double z = 0;             // Z after step n, in radians as the routine stores it
    double quarterTurns = 0;  // inQuarterTurns(z)
};

// Z after step k (1 <= k <= 25) of the directions `plus` (bit i-1: step i
// turned with D = +1).
double accumulatedAngle(uint32_t plus, int k);

// The same after step n, with its quarter turns: from the table where it
// holds them, else computed (and kept).
AngleSum angleSumComputed(uint32_t plus, int n);

// The table's words: entry angleSumEntry(plus, k) holds Z in word 2e and
// its quarter turns in word 2e + 1, each as the double's bits plus one; 0 is
// "not computed yet".
uint64_t* angleSumWords();

// The entry of the first k directions of `plus`: level k starts at 2^k - 2,
// the pattern is the index within it (k <= kTabledSteps).
inline size_t angleSumEntry(uint32_t plus, int k)
{
    return (size_t{1} << k) - 2 + (plus & ((uint32_t{1} << k) - 1));
}

// A table word, read whole; 0 if not computed yet.
inline uint64_t loadAngleSumWord(uint64_t& word)
{
    return std::atomic_ref<uint64_t>(word).load(std::memory_order_relaxed);
}

// The double a computed word holds.
inline double fromAngleSumWord(uint64_t word) { return std::bit_cast<double>(word - 1); }

// Keeps a computed double (never a NaN) in its word, written whole.
inline void storeAngleSumWord(uint64_t& word, double value)
{
    std::atomic_ref<uint64_t>(word).store(std::bit_cast<uint64_t>(value) + 1, std::memory_order_relaxed);
}

// Entries of every pattern of k = 1..kTabledSteps steps.
constexpr size_t kAngleSumEntries = (size_t{2} << kTabledSteps) - 2;

// Rotation mode's turns start from (K_n, 0) and so depend on nothing but
// the count and the directions as well: X and Y after n <= kTabledSteps
// steps are kept in a table of the same layout, entry angleSumEntry(plus, n)
// holding X in word 2e and Y in word 2e + 1 (cordic_routine.h fills it).
// Static storage, zero from the start: the system maps its pages as they are
// touched, and a rotation reaches it without a call.
extern uint64_t rotationTurnTable[2 * kAngleSumEntries];
inline uint64_t* rotationTurnWords() { return rotationTurnTable; }

inline AngleSum angleSum(uint32_t plus, int n)
{
    if (n <= kTabledSteps) {
        uint64_t* words = angleSumWords() + 2 * angleSumEntry(plus, n);
        const uint64_t z = loadAngleSumWord(words[0]);
        const uint64_t quarterTurns = loadAngleSumWord(words[1]);
        if (z != 0 && quarterTurns != 0)
            return {fromAngleSumWord(z), fromAngleSumWord(quarterTurns)};
    }
    return angleSumComputed(plus, n);
}

} // namespace cordic::detail
