// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace cordic {

// The text an error box or the command line shows for an exception's
// message: a "." is appended when the last character has a higher code than
// "." (every letter and digit does), so "Dateizugriff verweigert" reads
// "Dateizugriff verweigert." while "E/A-Fehler (x)" stays as it is.
std::string withClosingFullStop(std::string_view utf8Message);

} // namespace cordic
