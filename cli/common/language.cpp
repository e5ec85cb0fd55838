// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <clocale>
#include <filesystem>
#include <libintl.h>
#include <system_error>

namespace cordic::cli {

void useUserLanguage()
{
    std::setlocale(LC_MESSAGES, "");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path besideProgram = program.parent_path().parent_path() / "share" / "locale";
    const bool found = !error && std::filesystem::is_directory(besideProgram, error);
    bindtextdomain(kTextDomain, found ? besideProgram.c_str() : CORDIC_LOCALE_DIR);
    // The messages in UTF-8 whatever LC_CTYPE says, as the German ones are.
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

const char* tr(const char* german) { return dgettext(kTextDomain, german); }

std::string filled(const char* pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    const std::string_view rest = pattern;
    auto next = arguments.begin();
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest.compare(i, 2, "%s") == 0 && next != arguments.end()) {
            text += *next++;
            ++i;
        } else {
            text += rest[i];
        }
    }
    return text;
}

} // namespace cordic::cli
