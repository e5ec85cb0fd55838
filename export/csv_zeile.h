// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cordic {

// The data files' CSV: one header, one row text, for the table's values and
// the error atlas's alike.
inline constexpr std::string_view kCsvKopf = "n,grad,diff,laenge";

// Rotation mode's data files: the errors of cos and sin and of the
// corrected pair, for n and an angle in degrees.
inline constexpr std::string_view kDrehCsvKopf = "n,grad,cos_diff,sin_diff,cos_korrigiert_diff,sin_korrigiert_diff";

// The two forms of the program's CSV files: commas and decimal points (the
// default), or, for spreadsheets in a German locale, semicolons and decimal
// commas.
enum class CsvForm { Standard, Deutsch };

// "n,grad,diff,laenge" with diff and er as their shortest round-trip decimal.
std::string CsvZeile(int n, std::string_view grad, double diff, double er, CsvForm form = CsvForm::Standard);
// One row of rotation mode's data: n, the angle, the four errors.
struct Drehfehler;
std::string DrehCsvZeile(int n, std::string_view grad, const Drehfehler& fehler, CsvForm form = CsvForm::Standard);
std::string DrehCsvKopf(CsvForm form);
// The header in the form.
std::string CsvKopf(CsvForm form);
// Cells joined into one row of the form: in the German form with semicolons
// and every decimal point a comma. No cell may contain a separator, a quote
// or a line end.
std::string CsvVerbinden(const std::vector<std::string>& cells, CsvForm form);

// Writes a table of texts (a header and rows) as CSV in the form: UTF-8, LF.
// Failures throw EInOutError, as for the table file.
void CsvTabelleSchreiben(const std::string& fileName, const std::vector<std::string>& header,
                         const std::vector<std::vector<std::string>>& rows, CsvForm form);

} // namespace cordic
