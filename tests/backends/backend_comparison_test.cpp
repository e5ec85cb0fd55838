// SPDX-License-Identifier: GPL-3.0-or-later
// The mpfr backend against the native one on the same host: the same cases,
// computed here by the mpfr core and by a program built on the native core,
// must give the same bits and the same texts.

#include "backend_results.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nativeResults()
{
    std::vector<std::string> lines;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("'" CORDIC_NATIVE_RESULTS_PROGRAM "'", "r"),
                                                     pclose);
    if (!pipe)
        return lines;
    std::string line;
    for (int c; (c = std::fgetc(pipe.get())) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

TEST(Backends, MpfrGivesTheNativeResultsBitForBit)
{
    const std::vector<std::string> native = nativeResults();
    const std::vector<std::string> mpfr = backendResults();
    ASSERT_EQ(native.size(), mpfr.size()) << "the native program did not give every case";
    int reported = 0;
    for (size_t i = 0; i < mpfr.size() && reported < 10; ++i) {
        if (native[i] != mpfr[i]) {
            ADD_FAILURE() << "native: " << native[i] << "\nmpfr:   " << mpfr[i];
            ++reported;
        }
    }
}

} // namespace
