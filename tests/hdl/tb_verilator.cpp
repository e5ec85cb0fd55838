// SPDX-License-Identifier: GPL-3.0-or-later
// Verilator harness of a generated CORDIC design: the same schedule as the
// Icarus test bench (tb.v), compared in this process against the vectors.
//   tb_verilator VECTORS LATENCY W A R
// Built with -DVTOP=V<name> -DVTOP_HEADER="V<name>.h".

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

struct Vector {
    uint64_t x, y, angle, magnitude;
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
        fields >> std::hex >> v.x >> v.y >> v.angle >> v.magnitude;
        vectors.push_back(v);
    }
    return vectors;
}

uint64_t mask(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s VECTORS LATENCY W A R\n", argv[0]);
        return 2;
    }
    const std::vector<Vector> vectors = readVectors(argv[1]);
    const long latency = std::stol(argv[2]);
    const int inputBits = std::stoi(argv[3]), angleBits = std::stoi(argv[4]), registerBits = std::stoi(argv[5]);
    // Verilator wants the bits above a port's width clear.
    const uint64_t inputMask = mask(inputBits);
    const auto context = std::make_unique<VerilatedContext>();
    const auto top = std::make_unique<VTOP>(context.get());

    const size_t n = vectors.size();
    std::vector<long> fedAt(n);
    size_t fed = 0, got = 0, passed = 0, failed = 0;
    top->clk = 0;
    top->eval();
    for (long cycle = 0; got < n && cycle < static_cast<long>(2 * n + 100); ++cycle) {
        // 1. The outputs of the last rising edge.
        if (top->o_valid) {
            if (top->rst || got >= fed) {
                std::printf("FAIL cycle %ld: o_valid without a valid input\n", cycle);
                ++failed;
            } else {
                const Vector& v = vectors[got];
                const uint64_t angle = static_cast<uint64_t>(top->o_angle) & mask(angleBits);
                const uint64_t magnitude = static_cast<uint64_t>(top->o_mag) & mask(registerBits);
                if (angle != v.angle || magnitude != v.magnitude || cycle - fedAt[got] != latency) {
                    if (failed < 10)
                        std::printf("FAIL vector %zu (x %llx, y %llx): angle %llx mag %llx after %ld clocks, "
                                    "expected %llx %llx after %ld\n",
                                    got, static_cast<unsigned long long>(v.x), static_cast<unsigned long long>(v.y),
                                    static_cast<unsigned long long>(angle), static_cast<unsigned long long>(magnitude),
                                    cycle - fedAt[got], static_cast<unsigned long long>(v.angle),
                                    static_cast<unsigned long long>(v.magnitude), latency);
                    ++failed;
                } else {
                    ++passed;
                }
                ++got;
            }
        }
        // 2. The inputs for the next rising edge, as tb.v sets them.
        if (cycle < 3) {
            top->rst = 1;
            top->i_valid = 1;
            top->i_x = static_cast<uint32_t>(~vectors[static_cast<size_t>(cycle) % n].x & inputMask);
            top->i_y = static_cast<uint32_t>(vectors[static_cast<size_t>(cycle + 1) % n].y);
        } else if (cycle % 7 == 6 || fed == n) {
            top->rst = 0;
            top->i_valid = 0;
            top->i_x = static_cast<uint32_t>(~vectors[static_cast<size_t>(cycle) % n].x & inputMask);
            top->i_y = static_cast<uint32_t>(vectors[static_cast<size_t>(cycle + 1) % n].y);
        } else {
            top->rst = 0;
            top->i_valid = 1;
            top->i_x = static_cast<uint32_t>(vectors[fed].x);
            top->i_y = static_cast<uint32_t>(vectors[fed].y);
            fedAt[fed++] = cycle;
        }
        top->clk = 1;
        top->eval();
        top->clk = 0;
        top->eval();
    }
    for (long i = 0; i < latency + 2; ++i) {
        if (top->o_valid) {
            std::printf("FAIL: o_valid after the last vector\n");
            ++failed;
        }
        top->clk = 1;
        top->eval();
        top->clk = 0;
        top->eval();
    }
    if (got != n) {
        std::printf("FAIL: %zu of %zu vectors came out\n", got, n);
        ++failed;
    }
    top->final();
    std::printf("verilator: %zu passed, %zu failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
