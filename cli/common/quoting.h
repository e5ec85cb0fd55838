// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace cordic::cli {

// An argument as every message shows it: in single quotes, so that spaces and
// an empty word read unambiguously, and written the way a shell takes it back.
// A quote becomes '\'' and whatever a terminal would act on rather than show
// (control characters such as a newline or ESC, the C1 controls, the marks
// that turn the writing direction, bytes that are no UTF-8) becomes $'...'
// with C escapes: 'a'$'\n''b', 'it'\''s'. Nothing of an argument reaches the
// terminal raw.
std::string shellQuoted(std::string_view argument);

} // namespace cordic::cli
