// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zahl_lesen.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cordic {
namespace {

// The word without the "+" that the number readers take and from_chars does
// not; "+-5" and "++5" keep theirs and are no numbers.
std::string_view withoutPlus(std::string_view word)
{
    if (word.size() > 1 && word[0] == '+' && word[1] != '-' && word[1] != '+')
        word.remove_prefix(1);
    return word;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

} // namespace

Befund ZahlLesen(std::string_view word, double& value, double lowest, double highest)
{
    const std::string_view digits = withoutPlus(word);
    const char* end = digits.data() + digits.size();
    double read = 0;
    const auto [stop, ec] = std::from_chars(digits.data(), end, read, std::chars_format::general);
    if (digits.empty() || stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Befund::KeineZahl;
    if (ec == std::errc::result_out_of_range) {
        // from_chars gives no value here; strtod says which way it is out.
        read = std::strtod(std::string(digits).c_str(), nullptr);
    }
    if (!std::isfinite(read))
        return Befund::NichtEndlich;
    value = read;
    return read >= lowest && read <= highest ? Befund::Zahl : Befund::AusserBereich;
}

Befund EingabeLesen(std::string_view text, double& value, double lowest, double highest)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    std::string word(text);
    if (const size_t comma = word.find(','); comma != std::string::npos) {
        if (word.find(',', comma + 1) != std::string::npos || word.find('.') != std::string::npos)
            return Befund::KeineZahl;
        word[comma] = '.';
    }
    return ZahlLesen(word, value, lowest, highest);
}

} // namespace cordic
