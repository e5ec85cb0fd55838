// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace cordic::cli {

// Numbers in arguments, read as the number readers of C and C++ read them:
// "." as the decimal point, the whole word, a leading "+" or "-". A word that
// is no such number, or one outside the range, is a usage error (UsageError)
// that names the operand (`what`, e.g. "X") and quotes the word:
//   X: '1,5' ist keine Zahl
//   N: '3.5' ist keine ganze Zahl
//   N: '99999999999' liegt nicht zwischen 3 und 25

// A finite real with lowest <= value <= highest. Infinities and NaN are
// "nicht endlich"; a value too small for a double reads as the nearest one.
double realArgument(std::string_view what, std::string_view word, double lowest, double highest);

// A whole number with lowest <= value <= highest.
int wholeArgument(std::string_view what, std::string_view word, int lowest, int highest);

// Whether a word that starts with "-" means a number rather than an option:
// it reads as one ("-0.5", "-1e999", "-inf", "-nan") or starts like one
// ("-5x", "-.5"), so that the message can say it is no number.
bool looksNegativeNumber(std::string_view word);

} // namespace cordic::cli
