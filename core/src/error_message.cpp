// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/error_message.h"

namespace cordic {

std::string withClosingFullStop(std::string_view utf8Message)
{
    std::string text(utf8Message);
    if (text.empty())
        return text;
    // The last byte of a UTF-8 sequence is >= 0x80 for any character beyond
    // ASCII, and every such character's code is above ".".
    const auto last = static_cast<unsigned char>(text.back());
    if (last > '.')
        text += '.';
    return text;
}

} // namespace cordic
