// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point design's accuracy sweep, which the window runs on every
// change of a parameter: it must take well under 20 ms for any design. The
// baseline is the bare model over the same 3,600 inputs.

#include "cordic/festkomma_cordic.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

cordic::FestkommaEntwurf design(const benchmark::State& state)
{
    const int W = static_cast<int>(state.range(0));
    const int G = static_cast<int>(state.range(1));
    const int A = static_cast<int>(state.range(2));
    return {W, G, A, W + G, cordic::Rundung::Runden};
}

void BM_FestkommaModellSweep(benchmark::State& state)
{
    const cordic::FestkommaEntwurf e = design(state);
    std::vector<int64_t> xs, ys;
    for (int t = 0; t < cordic::kFestkommaSweepPunkte; ++t) {
        int64_t x, y;
        cordic::SweepEingabe(e.breite, t, x, y);
        xs.push_back(x);
        ys.push_back(y);
    }
    for (auto _ : state)
        for (size_t i = 0; i < xs.size(); ++i)
            benchmark::DoNotOptimize(cordic::FestkommaCordic(e, xs[i], ys[i]));
}

void BM_FestkommaGenauigkeit(benchmark::State& state)
{
    const cordic::FestkommaEntwurf e = design(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(cordic::Genauigkeit(e));
}

void BM_FestkommaGenauigkeitJeSchrittzahl(benchmark::State& state)
{
    const cordic::FestkommaEntwurf e = design(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(cordic::GenauigkeitJeSchrittzahl(e));
}

void designs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"W", "G", "A"})->Args({8, 0, 8})->Args({16, 2, 16})->Args({32, 16, 32})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FestkommaModellSweep)->Apply(designs);
BENCHMARK(BM_FestkommaGenauigkeit)->Apply(designs);
BENCHMARK(BM_FestkommaGenauigkeitJeSchrittzahl)->Apply(designs);

} // namespace
