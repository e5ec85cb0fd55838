// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/messwerte.h"

namespace cordic {

// Zeroes four fields in place; winkelwert keeps whatever it held before.
void reset(Messwerte& record)
{
    record.mx = 0.0;
    record.my = 0.0;
    record.er = 0.0;
    record.ew = 0.0;
}

} // namespace cordic
