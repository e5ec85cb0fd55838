// SPDX-License-Identifier: GPL-3.0-or-later
// The error atlas's data: 82,800 map measurements and 8,280 whole-degree
// ones, as the window computes them (row by row into the atlas type), and
// beside it the same measurements in a plain loop into one flat array.

#include "cordic/cordic_winkel.h"
#include "cordic/einheitsvektor.h"
#include "cordic/extended.h"
#include "cordic/fehleratlas.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_FehleratlasRechnen(benchmark::State& state)
{
    for (auto _ : state) {
        cordic::Fehleratlas atlas;
        atlas.allesRechnen();
        benchmark::DoNotOptimize(atlas.zelle(25, 3599).diff);
    }
}
BENCHMARK(BM_FehleratlasRechnen)->Unit(benchmark::kMillisecond);

// Baseline: each unit vector measured once, the angle error stored, nothing else.
void BM_SameMeasurementsPlainLoop(benchmark::State& state)
{
    std::vector<double> diffs(cordic::kIterationCounts * (cordic::kAtlasTenths + 360));
    for (auto _ : state) {
        size_t i = 0;
        cordic::Messwerte record;
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n) {
            for (const auto& [count, teiler] : {std::pair{cordic::kAtlasTenths, 1800}, std::pair{360, 180}}) {
                for (int t = 0; t < count; ++t) {
                    const cordic::Punkt unit = cordic::Einheitsvektor(t, teiler);
                    record.mx = unit.x;
                    record.my = unit.y;
                    const double angle = cordic::CordicWinkel(record, unit.x, unit.y, n);
                    diffs[i++] = cordic::dbl(cordic::Extended(angle) -
                                             cordic::Extended(t) * 180 / teiler);
                }
            }
        }
        benchmark::DoNotOptimize(diffs.data());
    }
}
BENCHMARK(BM_SameMeasurementsPlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
