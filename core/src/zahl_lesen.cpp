// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zahl_lesen.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cordic {
namespace {

#if defined(__cpp_lib_to_chars)
using std::from_chars;
#else
// A standard library without from_chars for doubles (libc++ 19, the
// WebAssembly build's): its grammar (general format: an optional "-",
// digits with an optional point, an optional exponent; inf, infinity, nan,
// nan(chars)) matched here, the matched text converted by strtod, which
// rounds correctly as from_chars does, in the C locale the build runs in.
std::from_chars_result from_chars(const char* first, const char* last, double& value, std::chars_format)
{
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    const auto matches = [&](const char* word) {
        const char* q = p;
        for (; *word != 0; ++word, ++q)
            if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *word)
                return false;
        return true;
    };
    const char* stop = nullptr;
    if (matches("infinity")) {
        stop = p + 8;
    } else if (matches("inf")) {
        stop = p + 3;
    } else if (matches("nan")) {
        stop = p + 3;
        if (stop != last && *stop == '(') {
            const char* q = stop + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_'))
                ++q;
            if (q != last && *q == ')')
                stop = q + 1;
        }
    } else {
        const auto digits = [&](const char* q) {
            while (q != last && *q >= '0' && *q <= '9')
                ++q;
            return q;
        };
        const char* q = digits(p);
        bool any = q != p;
        if (q != last && *q == '.') {
            const char* after = digits(q + 1);
            any = any || after != q + 1;
            q = after;
        }
        if (!any)
            return {first, std::errc::invalid_argument};
        if (q != last && (*q == 'e' || *q == 'E')) {
            const char* e = q + 1;
            if (e != last && (*e == '+' || *e == '-'))
                ++e;
            const char* exponentEnd = digits(e);
            if (exponentEnd != e)
                q = exponentEnd;
        }
        stop = q;
    }
    errno = 0;
    const double read = std::strtod(std::string(first, stop).c_str(), nullptr);
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}
#endif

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
    const auto [stop, ec] = from_chars(digits.data(), end, read, std::chars_format::general);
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
