// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoting.h"

#include <cstdint>
#include <cstdio>

namespace cordic::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its
// code point; 0 for a byte that starts none.
size_t utf8Sequence(std::string_view text, char32_t& codePoint)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length;
    char32_t smallest;
    if (lead < 0x80)
        return codePoint = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// Code points a terminal acts on instead of showing: C0 and C1 controls,
// DEL, the line and paragraph separators, and the bidirectional marks that
// can make a text read other than it is.
bool actsOnTerminal(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscaped(std::string& text, unsigned char c)
{
    switch (c) {
    case '\a': text += "\\a"; return;
    case '\b': text += "\\b"; return;
    case '\t': text += "\\t"; return;
    case '\n': text += "\\n"; return;
    case '\v': text += "\\v"; return;
    case '\f': text += "\\f"; return;
    case '\r': text += "\\r"; return;
    default: {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        text += octal;
    }
    }
}

} // namespace

std::string shellQuoted(std::string_view argument)
{
    std::string text = "'";
    bool escaping = false;  // inside $'...'
    while (!argument.empty()) {
        char32_t codePoint = 0;
        size_t length = utf8Sequence(argument, codePoint);
        const bool escape = length == 0 || actsOnTerminal(codePoint);
        if (length == 0)
            length = 1;  // a stray byte, escaped on its own
        if (escape != escaping) {
            text += escape ? "'$'" : "''";
            escaping = escape;
        }
        if (escape) {
            for (size_t i = 0; i < length; ++i)
                appendEscaped(text, static_cast<unsigned char>(argument[i]));
        } else if (codePoint == '\'') {
            text += "'\\''";
        } else {
            text.append(argument.substr(0, length));
        }
        argument.remove_prefix(length);
    }
    text += "'";
    return text;
}

} // namespace cordic::cli
