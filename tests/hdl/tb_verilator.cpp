// SPDX-License-Identifier: GPL-3.0-or-later
// Verilator harness of a generated CORDIC design: the same schedule as the
// Icarus test bench (tb.v), compared in this process against the vectors.
//   tb_verilator VECTORS LATENCY I1 O1 O2
// (I1 the first input's width, O1 and O2 the outputs'). Built with
// -DVTOP=V<name> -DVTOP_HEADER="V<name>.h", and -DROTATION for a rotation
// design, -DENABLE for one with a clock enable.

#include VTOP_HEADER
#include "verilated.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

#ifdef ROTATION
constexpr int kInputs = 1;  // angle; then cos, sin
#else
constexpr int kInputs = 2;  // x, y; then angle, magnitude
#endif

struct Vector {
    uint64_t field[4];
};

std::vector<Vector> readVectors(const char* file)
{
    std::ifstream in(file);
    std::vector<Vector> vectors;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.rfind("//", 0) == 0)
            continue;
        std::istringstream fields(line);
        Vector v{};
        for (int i = 0; i < kInputs + 2; ++i)
            fields >> std::hex >> v.field[i];
        vectors.push_back(v);
    }
    return vectors;
}

uint64_t mask(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

// The design's ports by what they are in the bench.
template <class Top>
void setInputs(Top& top, uint64_t in1, uint64_t in2)
{
#ifdef ROTATION
    top.i_angle = static_cast<uint32_t>(in1);
    (void)in2;
#else
    top.i_x = static_cast<uint32_t>(in1);
    top.i_y = static_cast<uint32_t>(in2);
#endif
}

template <class Top>
void outputs(const Top& top, uint64_t& out1, uint64_t& out2)
{
#ifdef ROTATION
    out1 = static_cast<uint64_t>(top.o_cos);
    out2 = static_cast<uint64_t>(top.o_sin);
#else
    out1 = static_cast<uint64_t>(top.o_angle);
    out2 = static_cast<uint64_t>(top.o_mag);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s VECTORS LATENCY I1 O1 O2\n", argv[0]);
        return 2;
    }
    const std::vector<Vector> vectors = readVectors(argv[1]);
    const long latency = std::stol(argv[2]);
    const uint64_t inputMask = mask(std::stoi(argv[3]));  // Verilator wants the bits above a port's width clear
    const uint64_t mask1 = mask(std::stoi(argv[4])), mask2 = mask(std::stoi(argv[5]));
    const auto context = std::make_unique<VerilatedContext>();
    const auto top = std::make_unique<VTOP>(context.get());

    const size_t n = vectors.size();
    std::vector<long> fedAt(n);
    size_t fed = 0, got = 0, passed = 0, failed = 0;
    long tick = 0;
    bool enabled = true;  // whether the last rising edge was enabled
    const auto junk = [&](long cycle) {
        setInputs(*top, ~vectors[static_cast<size_t>(cycle) % n].field[0] & inputMask,
                  vectors[static_cast<size_t>(cycle + 1) % n].field[kInputs - 1]);
    };
    const auto edge = [&] {
        top->clk = 1;
        top->eval();
        top->clk = 0;
        top->eval();
    };
    top->clk = 0;
    top->eval();
    for (long cycle = 0; got < n && cycle < static_cast<long>(3 * n + 100); ++cycle) {
        // 1. The outputs of the last rising edge, where it was enabled.
        if (enabled && top->o_valid) {
            if (top->rst || got >= fed) {
                std::printf("FAIL cycle %ld: o_valid without a valid input\n", cycle);
                ++failed;
            } else {
                const Vector& v = vectors[got];
                uint64_t out1, out2;
                outputs(*top, out1, out2);
                out1 &= mask1;
                out2 &= mask2;
                if (out1 != v.field[kInputs] || out2 != v.field[kInputs + 1] || tick - fedAt[got] != latency) {
                    if (failed < 10)
                        std::printf("FAIL vector %zu (input %llx): %llx %llx after %ld clocks, expected %llx %llx "
                                    "after %ld\n",
                                    got, static_cast<unsigned long long>(v.field[0]),
                                    static_cast<unsigned long long>(out1), static_cast<unsigned long long>(out2),
                                    tick - fedAt[got], static_cast<unsigned long long>(v.field[kInputs]),
                                    static_cast<unsigned long long>(v.field[kInputs + 1]), latency);
                    ++failed;
                } else {
                    ++passed;
                }
                ++got;
            }
        }
        // 2. The inputs for the next rising edge, as tb.v sets them.
#ifdef ENABLE
        enabled = cycle % 5 != 4;
        top->i_ce = enabled;
#endif
        if (cycle < 3) {
            top->rst = 1;
            top->i_valid = 1;
            junk(cycle);
        } else if (!enabled) {
            top->rst = 0;
            top->i_valid = 1;
            junk(cycle);
        } else if (cycle % 7 == 6 || fed == n) {
            top->rst = 0;
            top->i_valid = 0;
            junk(cycle);
        } else {
            top->rst = 0;
            top->i_valid = 1;
            setInputs(*top, vectors[fed].field[0], vectors[fed].field[kInputs - 1]);
            fedAt[fed++] = tick;
        }
        if (enabled)
            ++tick;
        edge();
    }
#ifdef ENABLE
    top->i_ce = 1;
#endif
    for (long i = 0; i < latency + 2; ++i) {
        if (top->o_valid) {
            std::printf("FAIL: o_valid after the last vector\n");
            ++failed;
        }
        edge();
    }
    if (got != n) {
        std::printf("FAIL: %zu of %zu vectors came out\n", got, n);
        ++failed;
    }
    top->final();
    std::printf("verilator: %zu passed, %zu failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
