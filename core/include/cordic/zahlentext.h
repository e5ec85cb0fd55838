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

// x with D decimals as FestkommaText(x, 0, D), unless those decimals would
// show a value other than 0 as zero: then in exponent form, no wider than
// the fixed form of a number below 1, with at least three significant
// digits ("1.23E-0012"), so that nothing non-zero reads as 0. Pure.
std::string LesbarText(double x, int D);

// Decimal text of i, right-aligned with spaces in a minimum width W. Pure.
std::string GanzzahlText(int32_t i, int W);

// t tenths of a degree, 0 <= t, as "359.9" (the atlas's angles). Pure.
std::string ZehntelText(int32_t t);

// The number of characters of a UTF-8 text: its bytes less the continuation
// bytes. Pure.
std::size_t Utf8Zeichen(std::string_view utf8);

} // namespace cordic
