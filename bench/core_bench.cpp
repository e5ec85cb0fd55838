// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement and the number text, each beside the library's own way to
// the same numbers.

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_winkel.h"
#include "cordic/zahlentext.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Times the angle measurement, the rotation and the fixed-width number text, each next to a
// library way to the same values. Every benchmark takes 1,024 prepared inputs from a
// function-local static before its timed loop, then steps through them with an index that wraps.
// Results go to DoNotOptimize, which keeps the compiler from dropping the work. After the loop the
// cordic benchmarks compare one known result and report an error if it differs.
struct Point {
    double x, y;
};

// The fixed seed gives every run of one build the same points, and a benchmark and its baseline
// share them. The vector is filled on the first call, so callers fetch it before the timed loop.
const std::vector<Point>& points()
{
    static const std::vector<Point> all = [] {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> c(-1.5, 1.5);
        std::vector<Point> p(1024);
        // Braces evaluate left to right, so x is drawn before y in each pair; a plain function
        // call would not fix that order.
        for (Point& q : p)
            q = {c(random), c(random)};
        return p;
    }();
    return all;
}

void BM_CordicWinkel(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto& p = points();
    size_t i = 0;
    // One record serves all iterations, so mx and my are set again before each call.
    cordic::Messwerte record;
    for (auto _ : state) {
        record.mx = p[i].x;
        record.my = p[i].y;
        double angle = cordic::CordicWinkel(record, record.mx, record.my, n);
        benchmark::DoNotOptimize(angle);
        benchmark::DoNotOptimize(record.er);
        i = (i + 1) % p.size();
    }
    // The result is a measurement, not noise: (1, 0) at 16 steps.
    record.mx = 1;
    record.my = 0;
    // The point (1, 0) lies on the axis, so its angle must be 0 up to rounding. Only the run with
    // 16 steps makes this check.
    if (n == 16 && std::fabs(cordic::CordicWinkel(record, 1, 0, 16)) > 1e-12)
        state.SkipWithError("wrong angle");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CordicWinkel)->Arg(3)->Arg(16)->Arg(25);

// Baseline: the C library's angle and length of the same points.
void BM_Atan2Hypot(benchmark::State& state)
{
    const auto& p = points();
    size_t i = 0;
    for (auto _ : state) {
        // atan2 returns radians and the factor is 180/π: the point (1, 1) gives 0.7854, which
        // becomes 45 degrees.
        double angle = std::atan2(p[i].y, p[i].x) * 57.29577951308232;
        double length = std::hypot(p[i].x, p[i].y);
        benchmark::DoNotOptimize(angle);
        benchmark::DoNotOptimize(length);
        i = (i + 1) % p.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
// The library calls have no step count, so this single run stands beside all three step counts
// above.
BENCHMARK(BM_Atan2Hypot);

// Angles in degrees over two turns either way, for rotation mode.
const std::vector<double>& angles()
{
    static const std::vector<double> all = [] {
        std::mt19937_64 random(2);
        std::uniform_real_distribution<double> degrees(-720, 720);
        std::vector<double> a(1024);
        for (double& d : a)
            d = degrees(random);
        return a;
    }();
    return all;
}

void BM_CordicDrehung(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto& a = angles();
    size_t i = 0;
    for (auto _ : state) {
        // One call yields both cosine and sine, which is why the baseline below makes two library
        // calls per angle.
        const cordic::Drehung d = cordic::CordicDrehung(a[i], n);
        benchmark::DoNotOptimize(d.cos);
        benchmark::DoNotOptimize(d.sin);
        i = (i + 1) % a.size();
    }
    // The result is a rotation, not noise: cos 30° at 16 steps.
    if (n == 16 && cordic::CordicDrehung(30, 16).cos != 0.8660181182154754)
        state.SkipWithError("wrong cosine");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CordicDrehung)->Arg(3)->Arg(16)->Arg(25);

// Baseline: the C library's cosine and sine of the same angles.
void BM_SinCos(benchmark::State& state)
{
    const auto& a = angles();
    size_t i = 0;
    for (auto _ : state) {
        // The conversion from degrees sits inside the timed loop, because the rotation above also
        // starts from degrees.
        const double radians = a[i] * 0.017453292519943295;
        double c = std::cos(radians);
        double s = std::sin(radians);
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % a.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SinCos);

// Table-file values: angle errors and lengths.
const std::vector<double>& textValues()
{
    static const std::vector<double> all = [] {
        std::mt19937_64 random(2);
        std::uniform_real_distribution<double> error(-0.004, 0.004), length(0.99, 1.0);
        std::vector<double> v(1024);
        // Even indices get a length just below 1, odd ones a signed error near 0, so both kinds
        // alternate through the text benchmarks.
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = i % 2 ? error(random) : length(random);
        return v;
    }();
    return all;
}

void BM_FestkommaText(benchmark::State& state)
{
    const auto& v = textValues();
    size_t i = 0, bytes = 0;
    for (auto _ : state) {
        std::string text = cordic::FestkommaText(v[i], 19, 16);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
        i = (i + 1) % v.size();
    }
    // "0." and 16 decimals make 18 characters, so the width of 19 puts one blank in front.
    if (cordic::FestkommaText(0.5, 19, 16) != " 0.5000000000000000")
        state.SkipWithError("wrong text");
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_FestkommaText);

// Baselines: the standard library's fixed-point texts of the same values.
template <typename Format>
void runTextBaseline(benchmark::State& state, Format format)
{
    const auto& v = textValues();
    size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        // The format writes into the given range and returns the end of its text. The values lie
        // within ±1 and take at most 19 characters here, well inside the 64.
        char* end = format(buffer, buffer + sizeof buffer, v[i]);
        benchmark::DoNotOptimize(end);
        benchmark::DoNotOptimize(buffer);
        i = (i + 1) % v.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_Snprintf(benchmark::State& state)
{
    runTextBaseline(state, [](char* first, char* last, double x) {
        // snprintf returns the length without the terminating null, so adding it to the start
        // gives the end of the text.
        return first + std::snprintf(first, static_cast<size_t>(last - first), "%19.16f", x);
    });
}
BENCHMARK(BM_Snprintf);

void BM_ToChars(benchmark::State& state)
{
    runTextBaseline(state, [](char* first, char* last, double x) {
        // to_chars writes neither padding nor a terminating null: 0.5 takes 18 characters here,
        // against 19 from the other two.
        return std::to_chars(first, last, x, std::chars_format::fixed, 16).ptr;
    });
}
BENCHMARK(BM_ToChars);

} // namespace
