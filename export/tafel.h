// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv_zeile.h"
#include "tafel_durchlauf.h"
#include "text_file_writer.h"

#include <span>
#include <string>

namespace cordic {

// Writes the table file: for n = 5..24 a header line and, for every whole
// degree, the angle error and the length in the program's number text; 8-bit
// text (code page 1252), CR LF. Failures throw EInOutError; what the system
// accepted stays in the file. A zuschauer, when given, follows the sweep: it
// is told of each block and line before the file is, so that it has seen
// the line whose writing fails.
void TafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer = nullptr);
// The same to standard output.
void TafelSchreiben(TextFileWriter::StandardOutput, TafelBeobachter* zuschauer = nullptr);

// Writes the same sweep as CSV: UTF-8, LF, the header n,grad,diff,laenge and
// one row for each of the 7,200 angle lines in the table's order, each real
// as the shortest decimal that reads back to the same double. Failures and
// the zuschauer as for the table file. In the German form with semicolons
// and decimal commas.
void TafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer = nullptr,
                       CsvForm form = CsvForm::Standard);
// The same to standard output.
void TafelCsvSchreiben(TextFileWriter::StandardOutput, TafelBeobachter* zuschauer = nullptr,
                       CsvForm form = CsvForm::Standard);

// Writes rotation mode's table in the table file's manner (code page 1252,
// CR LF, the lock, the failures): for n = 5..24 a header line and, for every
// whole degree j, the errors of cos and sin of the rotation by j degrees and
// those of the corrected pair, in the program's number text.
void DrehtafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer = nullptr);
void DrehtafelSchreiben(TextFileWriter::StandardOutput, TafelBeobachter* zuschauer = nullptr);

// The same sweep as CSV: UTF-8, LF, the header of kDrehCsvKopf and one row
// for each of the 7,200 lines, each real as its shortest round-trip decimal.
void DrehtafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer = nullptr,
                           CsvForm form = CsvForm::Standard);
void DrehtafelCsvSchreiben(TextFileWriter::StandardOutput, TafelBeobachter* zuschauer = nullptr,
                           CsvForm form = CsvForm::Standard);

} // namespace cordic
