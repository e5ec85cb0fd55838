// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/messwerte.h"
#include "text_file_writer.h"

#include <functional>
#include <string>

namespace cordic {

constexpr int kTafelFirstCount = 5;
constexpr int kTafelLastCount = 24;

// One angle line of the table: the measurement of the unit vector at j
// degrees with n steps.
struct Tafelzeile {
    int n;
    int j;
    double diff;  // measured angle minus j, degrees
    double er;    // measured length
};

// What the sweep hands its values to: a writer of one file format.
class TafelLeser {
public:
    virtual ~TafelLeser() = default;
    virtual void block(int n) = 0;                    // before the 360 lines of n
    virtual void zeile(const Tafelzeile& zeile) = 0;  // after each measurement
};

// The sweep of the table: for n = 5..24, setCount(n) (the window moves its
// scroll bar there), leser.block(n), then for every whole degree j = 0..359
// the measurement of the unit vector at j degrees into record and
// leser.zeile. The record ends with j = 359 at n = 24. An exception from the
// reader ends the sweep there.
void TafelDurchlauf(Messwerte& record, const std::function<void(int n)>& setCount, TafelLeser& leser);

// Writes the table file: for n = 5..24 a header line and, for every whole
// degree, the angle error and the length in the program's number text; 8-bit
// text (code page 1252), CR LF. Failures throw EInOutError; what the system
// accepted stays in the file.
void TafelSchreiben(const std::string& fileName, Messwerte& record,
                    const std::function<void(int n)>& setCount);
// The same to standard output.
void TafelSchreiben(TextFileWriter::StandardOutput, Messwerte& record,
                    const std::function<void(int n)>& setCount);

// Writes the same sweep as CSV: UTF-8, LF, the header n,grad,diff,laenge and
// one row for each of the 7,200 angle lines in the table's order, each real
// as the shortest decimal that reads back to the same double. Failures as
// for the table file.
void TafelCsvSchreiben(const std::string& fileName, Messwerte& record,
                       const std::function<void(int n)>& setCount);
// The same to standard output.
void TafelCsvSchreiben(TextFileWriter::StandardOutput, Messwerte& record,
                       const std::function<void(int n)>& setCount);

} // namespace cordic
