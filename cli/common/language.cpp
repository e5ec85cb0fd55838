// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <climits>
#include <clocale>
#include <cstdio>
#include <libgen.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cordic::cli {

void useUserLanguage()
{
    std::setlocale(LC_MESSAGES, "");
    // <program's folder>/../share/locale, in fixed buffers: nothing here may
    // fail for want of memory before the tool can report it.
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    char besideProgram[PATH_MAX + 32] = "";
    if (length > 0) {
        program[length] = '\0';
        std::snprintf(besideProgram, sizeof besideProgram, "%s/../share/locale", ::dirname(program));
    }
    struct stat folder {};
    const bool found = besideProgram[0] && ::stat(besideProgram, &folder) == 0 && S_ISDIR(folder.st_mode);
    bindtextdomain(kTextDomain, found ? besideProgram : CORDIC_LOCALE_DIR);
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
