// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic {

// The measurement record: the current point and the results of its last
// measurement. Field order matters to nobody at run time but is kept as the
// window declares it.
struct Messwerte {
    double mx = 0.0;          // x of the point, in radii of the drawn unit circle, to the right
    double my = 0.0;          // y of the point, upwards
    double er = 0.0;          // measured length: gain factor times the final X
    double ew = 0.0;          // residual Y after the last CORDIC step
    double winkelwert = 0.0;  // measured angle in degrees, stored by the caller
};

// The reset done when the window is created: mx, my, er and ew become 0.0 in
// this order; winkelwert keeps the 0.0 it was created with.
void reset(Messwerte& record);

} // namespace cordic
