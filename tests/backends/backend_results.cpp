// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend_results.h"

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/zahlentext.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// The bits of a double, NaNs too: both backends store the one positive quiet
// NaN.
std::string bits(double x)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<uint64_t>(x));
    return text;
}

// Generated from the raw 64-bit engine only, so both programs see the same
// inputs whatever their standard library's distributions do.
class Inputs {
public:
    explicit Inputs(uint64_t seed) : random_(seed) {}
    // Uniform in [-range, range), a multiple of 2^-53 * 2 * range.
    double uniform(double range)
    {
        return (static_cast<double>(random_() >> 11) * 0x1p-53 * 2 - 1) * range;
    }
    // Any finite double: every magnitude, subnormals too.
    double anyFinite()
    {
        for (;;) {
            const double x = std::bit_cast<double>(random_());
            if (std::isfinite(x))
                return x;
        }
    }
    int below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

private:
    std::mt19937_64 random_;
};

std::string measurement(double x, double y, int n)
{
    cordic::Messwerte record;
    record.mx = x;
    record.my = y;
    const double angle = cordic::CordicWinkel(record, x, y, n);
    return "CordicWinkel " + bits(x) + " " + bits(y) + " " + std::to_string(n) + " -> " + bits(angle) +
           " " + bits(record.er) + " " + bits(record.ew);
}

std::string trace(double x, double y, int n)
{
    const cordic::CordicVerlauf t = cordic::CordicSchritte(x, y, n);
    std::string line = "CordicSchritte " + bits(x) + " " + bits(y) + " " + std::to_string(n) + " -> " +
                       std::to_string(t.quadrant) + " " + bits(t.viertel) + " " + bits(t.winkel) + " " +
                       bits(t.er) + " " + bits(t.ew) + " " + bits(t.referenz) + " " + bits(t.fehler);
    for (const cordic::CordicSchritt& s : t.schritte)
        line += " | " + bits(s.a) + " " + bits(s.x) + " " + bits(s.y) + " " + bits(s.z) + " " +
                bits(s.grad) + " " + bits(s.fehler) + " " + bits(s.laenge);
    return line;
}

// A rotation with its errors against the true cosine and sine; traced, with
// every step.
std::string rotation(double theta, int n, bool traced)
{
    const cordic::Drehung d = cordic::CordicDrehung(theta, n);
    const cordic::Drehfehler f = cordic::DrehfehlerRechnen(d);
    std::string line = "CordicDrehung " + bits(theta) + " " + std::to_string(n) + " -> " +
                       std::to_string(d.quadrant) + " " + bits(d.t) + " " + bits(d.z0) + " " + bits(d.cos) + " " +
                       bits(d.sin) + " " + bits(d.rest) + " " + bits(d.cosKorrigiert) + " " +
                       bits(d.sinKorrigiert) + " " + bits(f.cos) + " " + bits(f.sin) + " " +
                       bits(f.cosKorrigiert) + " " + bits(f.sinKorrigiert);
    if (traced) {
        const cordic::DrehVerlauf v = cordic::CordicDrehschritte(theta, n);
        for (const cordic::DrehSchritt& s : v.schritte)
            line += " | " + std::to_string(s.d) + " " + bits(s.x) + " " + bits(s.y) + " " + bits(s.z) + " " +
                    bits(s.cosFehler) + " " + bits(s.sinFehler);
        for (const cordic::Einheitspunkt& p : cordic::Drehfaecher(v))
            line += " " + bits(p.x) + " " + bits(p.y);
    }
    return line;
}

std::string text(double x, int W, int D)
{
    return "FestkommaText " + bits(x) + " " + std::to_string(W) + " " + std::to_string(D) + " -> \"" +
           cordic::FestkommaText(x, W, D) + "\"";
}

} // namespace

std::vector<std::string> backendResults()
{
    std::vector<std::string> lines;
    Inputs inputs(20261216);
    // Points in and around the unit circle, and points of any size, each
    // with every n.
    for (int i = 0; i < 1500; ++i) {
        const bool anySize = i % 5 == 4;
        const double x = anySize ? inputs.anyFinite() : inputs.uniform(2.5);
        const double y = anySize ? inputs.anyFinite() : inputs.uniform(2.5);
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
            lines.push_back(measurement(x, y, n));
        if (!anySize)
            lines.push_back(trace(x, y, cordic::kMinIterations + i % cordic::kIterationCounts));
    }
    // NaN and infinite inputs, each coordinate, each sign.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double odd : {nan, -nan, inf, -inf})
        for (const double other : {0.0, -0.5, 0.5, nan, inf})
            for (const int n : {cordic::kMinIterations, 16, cordic::kMaxIterations}) {
                lines.push_back(measurement(odd, other, n));
                lines.push_back(measurement(other, odd, n));
                lines.push_back(trace(odd, other, n));
            }
    // Rotations by angles of every kind, each with every n: within a few
    // turns, tenths of a degree, tiny and up to the largest.
    for (int i = 0; i < 1500; ++i) {
        double theta;
        switch (i % 4) {
        case 0: theta = inputs.uniform(720); break;
        case 1: theta = static_cast<double>(inputs.below(7200) - 3600) / 10; break;
        case 2: theta = inputs.uniform(cordic::kGroessterDrehwinkel); break;
        default: {
            // One draw after the other: the order of a call's arguments is
            // the compiler's, and the wasm build's compiler is another.
            const double mantissa = inputs.uniform(1);
            theta = std::ldexp(mantissa, -inputs.below(1074));
            break;
        }
        }
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
            lines.push_back(rotation(theta, n, n == cordic::kMinIterations + i % cordic::kIterationCounts));
    }
    for (const double edge : {0.0, -0.0, 90.0, -90.0, 360.0, -1e-20, 1e15, -1e15, 5e-324})
        for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n)
            lines.push_back(rotation(edge, n, true));
    // Numbers of the table's kind and of any size, in the program's formats
    // and in random widths and decimal counts (negative: exponent form).
    for (int i = 0; i < 30000; ++i) {
        double x;
        switch (i % 3) {
        case 0: x = inputs.uniform(0.004); break;
        case 1: x = inputs.uniform(1000); break;
        default: x = inputs.anyFinite(); break;
        }
        switch (i % 4) {
        case 0: lines.push_back(text(x, 19, 16)); break;
        case 1: lines.push_back(text(x, 2, 6)); break;
        default: {
            // Drawn one after the other: the order of a call's arguments is
            // the compiler's choice (GCC and Clang differ).
            const int W = inputs.below(40) - 5;
            const int D = inputs.below(260) - 20;
            lines.push_back(text(x, W, D));
            break;
        }
        }
    }
    return lines;
}
