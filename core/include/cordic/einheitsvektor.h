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
// teiler 180 gives whole degrees (the table file), 1800 tenths of a degree.
Punkt Einheitsvektor(int t, int teiler);

} // namespace cordic
