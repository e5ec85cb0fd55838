// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools' messages in the user's language, through GNU gettext: the German
// text is the message id and what the tools print unless the user's locale
// asks for a language with a catalogue (English). Data output never goes
// through here.

#include "cordic/translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace cordic::cli {

// The gettext domain, and the name of the installed catalogues
// (share/locale/<language>/LC_MESSAGES/cordic.mo).
inline constexpr const char kTextDomain[] = "cordic";

// Chooses the messages' language from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as gettext reads them; German in the C/POSIX locale)
// and finds the catalogues: beside the program (../share/locale, in the
// build tree and wherever the package is installed), else the configured
// prefix. Only the messages' category follows the locale: numbers are read
// and written the same in every language.
void useUserLanguage();

// The message in the chosen language, UTF-8; the German message itself
// until useUserLanguage() has run.
const char* tr(const char* german);

// The message with each "%s" replaced by the next argument, in order.
std::string filled(const char* pattern, std::initializer_list<std::string_view> arguments);

} // namespace cordic::cli
