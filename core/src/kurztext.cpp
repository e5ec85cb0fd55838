// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/kurztext.h"

#include <charconv>
#include <system_error>

namespace cordic {

std::string KurzText(double x)
{
    // std::to_chars without a format gives the shortest text that round-trips
    // and does not depend on the locale. 32 characters hold any double.
    char text[32];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
    return std::string(text, r.ptr);
}

} // namespace cordic
