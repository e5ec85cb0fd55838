#pragma once
#include "messwerte.h"

#include <functional>
#include <string>

namespace cordic {

constexpr int kTafelFirstCount = 5;
constexpr int kTafelLastCount = 24;

// Writes the table file: for n = 5..24 a header line and, for every whole
// degree j = 0..359, the angle error and the length of the CORDIC measurement
// of the unit vector at j degrees. setCount(n) runs before each block (the
// window moves its scroll bar there); the record ends with j = 359 at n = 24.
// Failures throw EInOutError; what the system accepted stays in the file.
void TafelSchreiben(const std::string& fileName, Messwerte& record,
                    const std::function<void(int n)>& setCount);

class TextFileWriter;

// The same into a file already open (standard output, for example); closes it.
void TafelSchreiben(TextFileWriter& file, Messwerte& record, const std::function<void(int n)>& setCount);

} // namespace cordic
