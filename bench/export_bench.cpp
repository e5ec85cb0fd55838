// SPDX-License-Identifier: GPL-3.0-or-later
// The whole table file, written headless: in process, by the command-line
// tool, and beside it the plain cost of writing the same bytes.

#include "tafel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string target()
{
    return (std::filesystem::temp_directory_path() / "cordic-bench-tafel").string();
}

void checkSize(benchmark::State& state)
{
    if (std::filesystem::file_size(target()) != 490215)
        state.SkipWithError("table file has the wrong size");
}

void BM_TafelSchreiben(benchmark::State& state)
{
    for (auto _ : state)
        cordic::TafelSchreiben(target());
    checkSize(state);
}
BENCHMARK(BM_TafelSchreiben)->Unit(benchmark::kMillisecond);

void BM_CordicTafelTool(benchmark::State& state)
{
    const std::string command = std::string("'") + CORDIC_TAFEL_PROGRAM + "' '" + target() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cordic-tafel failed");
    }
    checkSize(state);
}
BENCHMARK(BM_CordicTafelTool)->Unit(benchmark::kMillisecond);

// Baseline: the finished 490,215 bytes through std::ofstream.
void BM_WriteSameBytes(benchmark::State& state)
{
    cordic::TafelSchreiben(target());
    std::ifstream in(target(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        std::ofstream out(target(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    checkSize(state);
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

// The same sweep written as CSV; its baseline is BM_TafelSchreiben.
void BM_TafelCsvSchreiben(benchmark::State& state)
{
    const std::string name = target() + ".csv";
    for (auto _ : state)
        cordic::TafelCsvSchreiben(name);
}
BENCHMARK(BM_TafelCsvSchreiben)->Unit(benchmark::kMillisecond);

} // namespace
