// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation mode's table: its lines, the same bytes as an MPFR reference
// makes them and on every host, the tool, and its CSV.

#include "csv_zeile.h"
#include "mpfr_reference.h"
#include "tafel.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace cordic;

namespace {

// Takes in each byte by exclusive or, then multiplies, with the product wrapping at 64 bits, so
// the order of the bytes matters too. The cast to unsigned char keeps bytes from 0x80 up from
// being sign-extended, which would make the result depend on the host's char.
uint64_t fingerprint(const std::string& bytes)
{
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
}

// The table from the MPFR reference's rotation, the true cosine and sine of
// the angle turned (MPFR's cos and sin at 64 bits of z0, stored, turned by
// the quarter turns) and the reference's own fixed-point text.
std::string referenceTable()
{
    mpfr_t z, value;
    // 64 bits is the significand of the 80-bit format. The argument list must end in a null
    // pointer of exactly this type, here and in mpfr_clears.
    mpfr_inits2(64, z, value, static_cast<mpfr_ptr>(nullptr));
    // Subtracts at 64 bits and then rounds to a double, so the result is rounded twice, as when an
    // 80-bit difference is stored. It overwrites value, so cosine and sine must be taken out as
    // doubles before it is called.
    const auto errorOf = [&](double v, double truth) {
        mpfr_set_d(value, v, MPFR_RNDN);
        mpfr_sub_d(value, value, truth, MPFR_RNDN);
        return reference::festkommaText(mpfr_get_d(value, MPFR_RNDN), 19, 16);
    };
    std::string table;
    // The range is written out instead of taken from the program's constants, so the reference
    // would expose a change to them.
    for (int n = 5; n <= 24; ++n) {
        table += "gedreht mit CORDIC Zyklen = " + std::to_string(n) + "\r\n";
        for (int j = 0; j < 360; ++j) {
            const reference::Rotation r = reference::cordicDrehung(j, n);
            mpfr_set_d(z, r.z0, MPFR_RNDN);
            mpfr_cos(value, z, MPFR_RNDN);
            const double c = mpfr_get_d(value, MPFR_RNDN);
            mpfr_sin(value, z, MPFR_RNDN);
            const double s = mpfr_get_d(value, MPFR_RNDN);
            // Cosine and sine after 0 to 3 quarter turns. With z0 at 10 degrees and quadrant 1 the
            // angle is 100 degrees, whose cosine is -sin 10 and whose sine is cos 10: the row {-s,
            // c}.
            const double truth[4][2] = {{c, s}, {-s, c}, {-c, -s}, {s, -c}};
            const double tc = truth[r.quadrant][0], ts = truth[r.quadrant][1];
            char degrees[8];
            std::snprintf(degrees, sizeof degrees, "%3d", j);
            table += std::string("Grad: ") + degrees + "; cos-Diff: " + errorOf(r.cos, tc) +
                     "; sin-Diff: " + errorOf(r.sin, ts) + "; ; korrigiert cos-Diff: " +
                     errorOf(r.cosCorrected, tc) + "; sin-Diff: " + errorOf(r.sinCorrected, ts) + "\r\n";
        }
    }
    mpfr_clears(z, value, static_cast<mpfr_ptr>(nullptr));
    return table;
}

class Drehtafel : public ::testing::Test {
protected:
    // The table is written and read once, and the tests only compare against these bytes; files
    // they add to the folder need names other than "drehtafel".
    static void SetUpTestSuite()
    {
        folder_ = new TempFolder;
        DrehtafelSchreiben(folder_->file("drehtafel"));
        bytes_ = new std::string(readFile(folder_->file("drehtafel")));
    }
    static void TearDownTestSuite()
    {
        delete bytes_;
        delete folder_;
    }
    static inline TempFolder* folder_ = nullptr;
    static inline std::string* bytes_ = nullptr;
};

TEST_F(Drehtafel, SameAsTheReferenceTable)
{
    const std::string expected = referenceTable();
    // Must come before std::mismatch, which takes no end for the second range and would read past
    // it if the reference were shorter.
    ASSERT_EQ(bytes_->size(), expected.size());
    if (*bytes_ != expected) {
        const auto [mine, theirs] = std::mismatch(bytes_->begin(), bytes_->end(), expected.begin());
        const size_t at = static_cast<size_t>(mine - bytes_->begin());
        // In the first line rfind finds nothing and returns npos; adding 1 wraps to 0, the start
        // of the file.
        const size_t lineStart = bytes_->rfind('\n', at) + 1;
        FAIL() << "first difference at byte " << at << ":\n  file:      " << bytes_->substr(lineStart, 150)
               << "\n  reference: " << expected.substr(lineStart, 150);
    }
}

TEST_F(Drehtafel, LinesOfTheTableFile)
{
    // 20 blocks of a header and 360 lines, each ending in CR LF, all ASCII.
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes_->size();) {
        const size_t end = bytes_->find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes_->substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 7220u);
    EXPECT_EQ(lines[0], "gedreht mit CORDIC Zyklen = 5");
    EXPECT_EQ(lines[19 * 361], "gedreht mit CORDIC Zyklen = 24");
    EXPECT_EQ(lines[1], "Grad:   0; cos-Diff: -0.0001100470784731; sin-Diff:  0.0148351625062541; ; "
                        "korrigiert cos-Diff:  0.0001100430415981; sin-Diff:  0.0000010884134617");
    for (const std::string& line : lines) {
        // Lines were cut only at CR LF, so a line feed without its carriage return would still be
        // inside one.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        for (const char c : line)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << line;
    }
}

TEST_F(Drehtafel, SameBytesWithEitherArithmeticOnEveryHost)
{
    // The file of the x86-64 build with the native arithmetic; the mpfr
    // build and the aarch64 build must write every byte the same.
    EXPECT_EQ(fingerprint(*bytes_), 0x671EE8E71927010Bu);
}

TEST_F(Drehtafel, CommandLineToolWritesTheSameBytesAndItsCsvTheSameNumbers)
{
    const std::string tool = std::string(CORDIC_TOOL_LAUNCHER) + "'" + CORDIC_TAFEL_PROGRAM + "'";
    const std::string name = folder_->file("from the tool");
    ASSERT_EQ(std::system((tool + " --drehen '" + name + "'").c_str()), 0);
    EXPECT_TRUE(readFile(name) == *bytes_);

    const std::string csvName = folder_->file("drehtafel.csv");
    ASSERT_EQ(std::system((tool + " --csv --drehen '" + csvName + "'").c_str()), 0);
    std::istringstream csv(readFile(csvName));
    std::string row;
    ASSERT_TRUE(std::getline(csv, row));
    EXPECT_EQ(row, kDrehCsvKopf);
    int rows = 0;
    while (std::getline(csv, row)) {
        // The header is already consumed, so rows counts data rows from 0. Row 4000 gives n = 5 +
        // 11 = 16 and j = 4000 - 3960 = 40.
        const int n = 5 + rows / 360, j = rows % 360;
        // Recomputes a sample, degrees 0, 37 and so on up to 333, ten in each block; the other
        // rows are only counted.
        if (j % 37 == 0) {
            EXPECT_EQ(row, DrehCsvZeile(n, std::to_string(j), DrehfehlerRechnen(CordicDrehung(j, n))));
        }
        ++rows;
    }
    EXPECT_EQ(rows, 7200);
}

} // namespace
