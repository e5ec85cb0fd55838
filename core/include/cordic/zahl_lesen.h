// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <limits>
#include <string_view>

namespace cordic {

// Reading numbers that a user wrote: the command-line tools' arguments and
// the window's point dialog share this one reader; each names the finding in
// its own words. Pure.

enum class Befund {
    Zahl,           // a finite number within the bounds, in value
    KeineZahl,      // not a number at all ("1,5x", "", "--1")
    NichtEndlich,   // inf, nan or beyond the doubles (1e999)
    AusserBereich,  // finite but below lowest or above highest
};

constexpr double kUnbegrenzt = std::numeric_limits<double>::infinity();

// The whole word read as C and C++ read a double: "." as the decimal point,
// an optional "+" or "-", an exponent; "inf" and "nan" read, but are not
// finite. A value too small for a double reads as the nearest one (0 or a
// subnormal). value is set only for Zahl and AusserBereich.
Befund ZahlLesen(std::string_view word, double& value, double lowest = -kUnbegrenzt,
                 double highest = kUnbegrenzt);

// A number typed into a field: spaces around it do not count, and a ","
// may stand for the decimal point ("0,6" is 0.6); one of them only, so
// "1,5.0" and "1,,5" are no numbers. Otherwise as ZahlLesen.
Befund EingabeLesen(std::string_view text, double& value, double lowest = -kUnbegrenzt,
                    double highest = kUnbegrenzt);

} // namespace cordic
