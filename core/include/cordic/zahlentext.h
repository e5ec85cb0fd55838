// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace cordic {

// Fixed-point text of x with exactly D decimals (D < 0: exponent form),
// right-aligned with spaces in a minimum width W, never cut, with at most 18
// significant digits; "." as the decimal point whatever the locale. Pure.
std::string FestkommaText(double x, int W, int D);

// Decimal text of i, right-aligned with spaces in a minimum width W. Pure.
std::string GanzzahlText(int32_t i, int W);

} // namespace cordic
