// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace cordic {

// The shortest decimal text that reads back to exactly the same double
// ("0.1", "-0", "1e-300", "5.684341886080802e-14"), for machine-readable
// output: CSV and JSON. "." as the decimal point whatever the locale. Pure.
std::string KurzText(double x);

} // namespace cordic
