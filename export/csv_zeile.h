// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace cordic {

// The data files' CSV: one header, one row text, for the table's values and
// the error atlas's alike.
inline constexpr std::string_view kCsvKopf = "n,grad,diff,laenge";

// "n,grad,diff,laenge" with diff and er as their shortest round-trip decimal.
std::string CsvZeile(int n, std::string_view grad, double diff, double er);

} // namespace cordic
