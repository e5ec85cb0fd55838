// SPDX-License-Identifier: GPL-3.0-or-later
// One backend against another on the same host: the same cases, computed here
// by this program's core and by a program built on the reference core (the
// native one where the host has it), must give the same bits and the same
// texts; and the soft core's table file the same bytes as cordic-tafel's.

#include "backend_results.h"

#ifdef CORDIC_TAFEL_PROGRAM
#include "tafel.h"
#include "temp_folder.h"
#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nativeResults()
{
    std::vector<std::string> lines;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(CORDIC_TOOL_LAUNCHER "'" CORDIC_NATIVE_RESULTS_PROGRAM "'", "r"),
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

TEST(Backends, GiveTheReferenceResultsBitForBit)
{
    const std::vector<std::string> native = nativeResults();
    const std::vector<std::string> other = backendResults();
    ASSERT_EQ(native.size(), other.size()) << "the reference program did not give every case";
    int reported = 0;
    for (size_t i = 0; i < other.size() && reported < 10; ++i) {
        if (native[i] != other[i]) {
            ADD_FAILURE() << "reference: " << native[i] << "\nthis:      " << other[i];
            ++reported;
        }
    }
}

#ifdef CORDIC_TAFEL_PROGRAM
TEST(Backends, WriteTheToolsTableFile)
{
    const TempFolder folder;
    const std::string mine = folder.file("tafel"), native = folder.file("tafel-native");
    cordic::TafelSchreiben(mine);
    ASSERT_EQ(std::system((CORDIC_TOOL_LAUNCHER "'" CORDIC_TAFEL_PROGRAM "' '" + native + "'").c_str()), 0);
    const std::string bytes = readFile(mine);
    EXPECT_EQ(bytes.size(), readFile(native).size());
    EXPECT_TRUE(bytes == readFile(native)) << "the table files differ";
}
#endif

} // namespace
