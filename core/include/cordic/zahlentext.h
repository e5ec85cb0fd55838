// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cordic {

// Fixed-point text of x with exactly D decimals (D < 0: exponent form),
// right-aligned with spaces in a minimum width W, never cut, with at most 18
// significant digits; "." as the decimal point whatever the locale. Pure.
std::string FestkommaText(double x, int W, int D);

// Decimal text of i, right-aligned with spaces in a minimum width W. Pure.
std::string GanzzahlText(int32_t i, int W);

// t tenths of a degree, 0 <= t, as "359.9" (the atlas's angles). Pure.
std::string ZehntelText(int32_t t);

// The number of characters of a UTF-8 text: its bytes less the continuation
// bytes. Pure.
std::size_t Utf8Zeichen(std::string_view utf8);

} // namespace cordic
