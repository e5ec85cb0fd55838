// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include "command_line.h"
#include "quoting.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cordic::cli {
namespace {

// The word without the "+" that the number readers take and from_chars does
// not; "+-5" and "++5" keep theirs and are no numbers.
std::string_view withoutPlus(std::string_view word)
{
    if (word.size() > 1 && word[0] == '+' && word[1] != '-' && word[1] != '+')
        word.remove_prefix(1);
    return word;
}

enum class Reading { Number, TooLarge, NoNumber };

// Reads the whole word as a double; a value beyond the doubles is TooLarge,
// one too small for them is the nearest double (0 or a subnormal).
Reading readReal(std::string_view word, double& value)
{
    const std::string_view digits = withoutPlus(word);
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (digits.empty() || stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Reading::NoNumber;
    if (ec == std::errc::result_out_of_range) {
        // from_chars gives no value here; strtod says which way it is out.
        value = std::strtod(std::string(digits).c_str(), nullptr);
        if (std::isinf(value))
            return Reading::TooLarge;
    }
    return Reading::Number;
}

std::string numberText(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string shortest(text, result.ptr);
    if (const size_t plus = shortest.find("e+"); plus != std::string::npos)
        shortest.erase(plus + 1, 1);  // 1e306, as one writes it
    return shortest;
}

[[noreturn]] void fail(std::string_view what, std::string_view word, const std::string& problem)
{
    throw UsageError(std::string(what) + ": " + shellQuoted(word) + " " + problem);
}

} // namespace

double realArgument(std::string_view what, std::string_view word, double lowest, double highest)
{
    double value = 0;
    switch (readReal(word, value)) {
    case Reading::NoNumber: fail(what, word, "ist keine Zahl");
    case Reading::TooLarge: fail(what, word, "ist nicht endlich");
    case Reading::Number: break;
    }
    if (!std::isfinite(value))
        fail(what, word, "ist nicht endlich");
    if (!(value >= lowest && value <= highest))
        fail(what, word, "liegt nicht zwischen " + numberText(lowest) + " und " + numberText(highest));
    return value;
}

int wholeArgument(std::string_view what, std::string_view word, int lowest, int highest)
{
    const std::string_view digits = withoutPlus(word);
    const char* end = digits.data() + digits.size();
    long long value = 0;
    const auto [stop, ec] = std::from_chars(digits.data(), end, value);
    const bool whole = !digits.empty() && stop == end;
    if (whole && (ec == std::errc::result_out_of_range || value < lowest || value > highest))
        fail(what, word, "liegt nicht zwischen " + std::to_string(lowest) + " und " + std::to_string(highest));
    if (!whole || ec != std::errc()) {
        double real = 0;
        fail(what, word, readReal(word, real) == Reading::NoNumber ? "ist keine Zahl" : "ist keine ganze Zahl");
    }
    return static_cast<int>(value);
}

bool looksNegativeNumber(std::string_view word)
{
    if (word.size() < 2 || word[0] != '-')
        return false;
    double ignored = 0;
    return std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.' ||
           readReal(word, ignored) != Reading::NoNumber;
}

} // namespace cordic::cli
