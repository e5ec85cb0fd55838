// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic {

struct Punkt {
    double x = 0;
    double y = 0;
};

// The unit vector at the angle w = pi * t / teiler radians, by the table
// file's rule: the product and the quotient in 80 bits, w stored as a double,
// its cosine and sine in 80 bits, each stored as a double.
// teiler kGanzeGrad gives whole degrees (the table file), kZehntelGrad tenths
// of a degree.
Punkt Einheitsvektor(int t, int teiler);

// The divisors of a half turn: t/teiler half turns is t degrees or t tenths.
constexpr int kGanzeGrad = 180;
constexpr int kZehntelGrad = 10 * kGanzeGrad;

} // namespace cordic
