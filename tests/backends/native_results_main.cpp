// SPDX-License-Identifier: GPL-3.0-or-later
// native_backend_results: the comparison cases computed by the core with the
// native backend, one line each, for the comparison test of the mpfr build.

#include "backend_results.h"

#include <cstdio>

int main()
{
    for (const std::string& line : backendResults())
        std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
