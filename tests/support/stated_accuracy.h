// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accuracy the README states for the measurement: the largest angle
// error over the table file's 360 whole-degree unit vectors, for some n. The
// core's measurement, the atlas's figures and the atlas window's text are
// each held to this one table.

namespace cordic::test {

struct StatedAccuracy {
    const char* name;
    int n;
    double largest;    // degrees, to the digits stated
    double halfDigit;  // half a unit of the last stated digit
    const char* shown; // as the atlas window's table shows it
};

inline constexpr StatedAccuracy kStatedAccuracy[] = {
    {"n3", 3, 0.266, 0.0005, "2.662E-0001"},
    {"n5", 5, 3.81e-3, 0.005e-3, "3.811E-0003"},
    {"n8", 8, 8.90e-6, 0.005e-6, "8.897E-0006"},
    {"n16", 16, 1.68e-12, 0.005e-12, "1.677E-0012"},
    {"n21", 21, 5.7e-14, 0.05e-14, "5.684E-0014"},
};

// From 21 steps on the largest error is one unit in the last place of a
// double in [256, 512): 2^-44.
inline constexpr int kOneUlpFrom = 21;
inline constexpr double kOneUlp = 0x1p-44;

} // namespace cordic::test
