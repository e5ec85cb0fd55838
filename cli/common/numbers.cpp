// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers.h"

#include "command_line.h"
#include "language.h"
#include "quoting.h"
#include "cordic/zahl_lesen.h"

#include <cctype>
#include <charconv>
#include <string>

namespace cordic::cli {
namespace {

// Turns words of the command line into numbers within bounds, or throws a UsageError that quotes
// the word. Reals are judged by ZahlLesen, and its verdict picks the message; whole numbers go
// through from_chars, with ZahlLesen asked only how to word a refusal. Both ways of refusing end
// in fail, and the bounds of a real are written in their shortest form that reads back to the same
// double.
std::string numberText(double value)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so to_chars cannot run out of room here.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string shortest(text, result.ptr);
    if (const size_t plus = shortest.find("e+"); plus != std::string::npos)
        shortest.erase(plus + 1, 1);  // 1e306, as one writes it
    return shortest;
}

// The pattern names what, the quoted word and then the bounds, if any.
[[noreturn]] void fail(const char* pattern, std::string_view what, std::string_view word,
                       const std::string& lowest = {}, const std::string& highest = {})
{
    throw UsageError(filled(pattern, {what, shellQuoted(word), lowest, highest}));
}

} // namespace

double realArgument(std::string_view what, std::string_view word, double lowest, double highest)
{
    double value = 0;
    switch (ZahlLesen(word, value, lowest, highest)) {
    // The cases need no break: fail is [[noreturn]], so none runs into the next.
    case Befund::KeineZahl: fail(tr("%s: %s ist keine Zahl"), what, word);
    case Befund::NichtEndlich: fail(tr("%s: %s ist nicht endlich"), what, word);
    case Befund::AusserBereich:
        fail(tr("%s: %s liegt nicht zwischen %s und %s"), what, word, numberText(lowest), numberText(highest));
    case Befund::Zahl: break;
    }
    return value;
}

int wholeArgument(std::string_view what, std::string_view word, int lowest, int highest)
{
    // from_chars takes no "+"; "+-5" and "++5" keep theirs and are no numbers.
    const bool plus = word.size() > 1 && word[0] == '+' && word[1] != '-' && word[1] != '+';
    const std::string_view digits = plus ? word.substr(1) : word;
    const char* end = digits.data() + digits.size();
    long long value = 0;
    const auto [stop, ec] = std::from_chars(digits.data(), end, value);
    const bool whole = !digits.empty() && stop == end;
    // Tested before the syntax error, because from_chars consumes every digit even on overflow:
    // 99999999999999999999 gives stop == end with result_out_of_range and is reported against the
    // bounds.
    if (whole && (ec == std::errc::result_out_of_range || value < lowest || value > highest))
        fail(tr("%s: %s liegt nicht zwischen %s und %s"), what, word, std::to_string(lowest),
             std::to_string(highest));
    if (!whole || ec != std::errc()) {
        double real = 0;
        fail(ZahlLesen(word, real) == Befund::KeineZahl ? tr("%s: %s ist keine Zahl") : tr("%s: %s ist keine ganze Zahl"),
             what, word);
    }
    // Loses nothing: value lies between two int bounds by now.
    return static_cast<int>(value);
}

bool looksNegativeNumber(std::string_view word)
{
    // A lone "-" is never a number.
    if (word.size() < 2 || word[0] != '-')
        return false;
    double ignored = 0;
    return std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.' ||
           ZahlLesen(word, ignored) != Befund::KeineZahl;
}

} // namespace cordic::cli
