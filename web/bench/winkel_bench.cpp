// SPDX-License-Identifier: GPL-3.0-or-later
// CordicWinkel at n = 16 over a fixed set of points, built natively and for
// WebAssembly from this one file: each build prints its nanoseconds per
// measurement, and web/tests/bench-wasm compares the two in one run.

#include "cordic/cordic_winkel.h"
#include "cordic/messwerte.h"

#include <chrono>
#include <cstdio>
#include <vector>

int main()
{
    std::vector<std::pair<double, double>> points;
    uint64_t state = 20261218;
    for (int i = 0; i < 1000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double x = static_cast<double>(state >> 11) * 0x1p-53 * 4 - 2;
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double y = static_cast<double>(state >> 11) * 0x1p-53 * 4 - 2;
        points.emplace_back(x, y);
    }
    double best = 1e300, sink = 0;
    for (int round = 0; round < 7; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int repeat = 0; repeat < 20; ++repeat)
            for (const auto& [x, y] : points) {
                cordic::Messwerte record;
                record.mx = x;
                record.my = y;
                sink += cordic::CordicWinkel(record, x, y, 16);
            }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / (20.0 * static_cast<double>(points.size())));
    }
    std::printf("%.1f\n", best);
    return sink == 12345.678 ? 1 : 0;  // keeps the work
}
