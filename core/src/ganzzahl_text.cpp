// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zahlentext.h"

#include <cstdint>

namespace cordic {

// Turns integers into decimal text, filling a local buffer from its end, and counts characters in
// UTF-8 strings.
std::string GanzzahlText(int32_t i, int W)
{
    // Through 64 bits so that -2147483648 has a magnitude.
    uint64_t magnitude = i < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(i))
                               : static_cast<uint64_t>(i);
    // The longest text, -2147483648, takes 11 characters; no terminator is stored.
    char buffer[12];
    int start = sizeof buffer;
    // Runs at least once, so 0 still yields a digit.
    do {
        buffer[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (i < 0)
        buffer[--start] = '-';
    const int length = static_cast<int>(sizeof buffer) - start;
    std::string text;
    // A number wider than W stays whole; a zero or negative W pads nothing.
    if (W > length)
        text.assign(static_cast<size_t>(W - length), ' ');
    text.append(buffer + start, static_cast<size_t>(length));
    return text;
}

std::string ZehntelText(int32_t t)
{
    return GanzzahlText(t / 10, 0) + "." + GanzzahlText(t % 10, 0);
}

// Counts code points, not bytes: C3 A9 gives 1, as A9 & C0 is 80.
std::size_t Utf8Zeichen(std::string_view utf8)
{
    std::size_t count = 0;
    for (const unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;  // continuation bytes do not start a character
    return count;
}

} // namespace cordic
