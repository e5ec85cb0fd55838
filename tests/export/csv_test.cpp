// SPDX-License-Identifier: GPL-3.0-or-later
// The table's values as CSV and the error atlas's map as CSV: the same
// doubles as the table file prints, in a format tools read.

#include "csv_zeile.h"
#include "fehlerbild_csv.h"
#include "in_out_error.h"
#include "sweep_probe.h"
#include "tafel.h"
#include "temp_folder.h"
#include "cordic/zahlentext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sys/wait.h>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

using namespace cordic;

namespace {

// Cuts the bytes at each end marker and drops the marker. An end marker closes the last line
// instead of opening an empty one, so "a\nb\n" gives two lines and empty input gives none. Empty
// lines in between are kept.
std::vector<std::string> splitLines(const std::string& bytes, const std::string& end)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t stop = bytes.find(end, start);
        if (stop == std::string::npos) {
            // The tail still counts as a line, so a row count alone would not notice the missing
            // end; the added text makes a comparison of the whole line fail.
            lines.push_back(bytes.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(bytes.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

// Splits at every comma, so it suits only the standard form: in the German form it would cut the
// decimals apart. An empty last field is lost, "a,b," giving two fields, which is why callers
// check the count before they index.
std::vector<std::string> fields(const std::string& row)
{
    std::vector<std::string> result;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, ',');)
        result.push_back(field);
    return result;
}

// Text with anything left over, such as "1.5x", fails the test but still returns what was read.
// The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
// value.
double readDouble(const std::string& text)
{
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
    return value;
}

// The table file and its CSV, each written once.
class TafelCsv : public ::testing::Test {
protected:
    // Runs once before the suite's first test. Each file gets its own probe, and whatever the
    // tests need from the probes is copied out here, since both probes end with this function.
    static void SetUpTestSuite()
    {
        folder_ = new TempFolder;
        SweepProbe tableSweep, csvSweep;
        TafelSchreiben(folder_->file("tafel"), &tableSweep);
        TafelCsvSchreiben(folder_->file("tafel.csv"), &csvSweep);
        csvCounts_ = csvSweep.counts;
        // A reference into the probe's last line, good only while the probe lives. value() throws
        // if the sweep never reported a line.
        const Messwerte& tableRecord = tableSweep.last.value().messung;
        const Messwerte& csvRecord = csvSweep.last.value().messung;
        table_ = new std::string(readFile(folder_->file("tafel")));
        csv_ = new std::string(readFile(folder_->file("tafel.csv")));
        // Comparing bytes also tells -0.0 from 0.0, which == on the doubles would treat as equal.
        recordsAgree_ = std::memcmp(&tableRecord, &csvRecord, sizeof(Messwerte)) == 0;
    }
    static void TearDownTestSuite()
    {
        delete table_;
        delete csv_;
        delete folder_;
    }

    static inline TempFolder* folder_ = nullptr;
    static inline std::string* table_ = nullptr;
    static inline std::string* csv_ = nullptr;
    static inline std::vector<int> csvCounts_;
    static inline bool recordsAgree_ = false;
};

TEST_F(TafelCsv, HeaderRowCountAndLineEnds)
{
    EXPECT_EQ(csv_->find('\r'), std::string::npos);
    ASSERT_EQ(csv_->back(), '\n');
    const auto rows = splitLines(*csv_, "\n");
    // One header and 20 step counts of 360 degrees: 1 + 20 * 360 = 7201. The last row therefore
    // has index 7200 and holds n = 24 at 359 degrees.
    ASSERT_EQ(rows.size(), 7201u);
    EXPECT_EQ(rows[0], "n,grad,diff,laenge");
    EXPECT_EQ(rows[1].substr(0, 4), "5,0,");
    EXPECT_EQ(rows[7200].substr(0, 7), "24,359,");
}

// Rebuilds each angle line of the table from the numbers read out of the CSV. This can only match
// if the CSV text gives back the doubles closely enough for all 16 printed decimals.
TEST_F(TafelCsv, EveryRowFormattedWithTheTableNumberTextIsTheTableLine)
{
    const auto csvRows = splitLines(*csv_, "\n");
    const auto tableLines = splitLines(*table_, "\r\n");
    // The table has a header in each of its 20 blocks, 20 * 361 lines, where the CSV has a single
    // one for the whole file.
    ASSERT_EQ(tableLines.size(), 7220u);
    ASSERT_EQ(csvRows.size(), 7201u);
    // Row 0 is the header; from here the index runs on through all blocks without a restart.
    size_t row = 1;
    for (int n = kTafelFirstCount; n <= kTafelLastCount; ++n) {
        for (int j = 0; j < 360; ++j, ++row) {
            const auto f = fields(csvRows[row]);
            ASSERT_EQ(f.size(), 4u) << csvRows[row];
            ASSERT_EQ(f[0], std::to_string(n));
            ASSERT_EQ(f[1], std::to_string(j));
            // The table stores the umlaut as the single byte E4, so it is written as an escape
            // here and not as UTF-8 text.
            const std::string line = "Grad: " +
                                     GanzzahlText(j, 3) + "; Diff: " +
                                     FestkommaText(readDouble(f[2]), 19, 16) + "; ; L\xE4nge: " +
                                     FestkommaText(readDouble(f[3]), 19, 16);
            // Each block takes 361 lines and begins with its header, hence the 1. For n = 6 and j
            // = 0 the index is 361 + 1 + 0 = 362, just after that block's header at 361.
            ASSERT_EQ(line, tableLines[static_cast<size_t>((n - 5) * 361 + 1 + j)]) << csvRows[row];
        }
    }
}

TEST_F(TafelCsv, SameSweepAsTheTableFile)
{
    // A window follows the CSV sweep as it follows the table's: the same
    // blocks, the same last measurement.
    EXPECT_EQ(csvCounts_.size(), 20u);
    EXPECT_EQ(csvCounts_.front(), 5);
    EXPECT_EQ(csvCounts_.back(), 24);
    EXPECT_TRUE(recordsAgree_);
}

TEST_F(TafelCsv, CommandLineToolWritesTheSameBytes)
{
    // The spaces in the name also check that it reaches the tool as one argument.
    const std::string name = folder_->file("from the tool.csv");
    // The launcher stands outside the quotes so that it may be empty or a command with arguments
    // of its own; program and file name are quoted for the shell.
    const std::string command = std::string(CORDIC_TOOL_LAUNCHER) + "'" + CORDIC_TAFEL_PROGRAM + "' --csv '" + name + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(readFile(name) == *csv_);
}

// Turns the outcome of a write into a number: the exception's code, or 0 if nothing was thrown.
// Exceptions of other types pass through and fail the calling test.
int failureCode(const std::function<void()>& write)
{
    try {
        write();
    } catch (const EInOutError& e) {
        return e.code();
    }
    return 0;
}

TEST(CsvFailures, ReportedAsForTheTableFile)
{
    struct Row {
        const char* what;
        std::string name;
        int code;
    };
    TempFolder folder;
    const Row rows[] = {
        {"full disk", "/dev/full", 112},
        {"missing folder", "/nonexistent-folder/tafel", 3},
        {"a folder", "/", 5},
        {"name too long", folder.file(std::string(300, 'x')), 3},
    };
    Fehleratlas emptyAtlas;  // never reached: every row fails before the first cell
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int table = failureCode([&] { TafelSchreiben(row.name); });
        EXPECT_EQ(table, row.code);
        // Both CSV writers are held to the code the table writer just gave, not to the listed one,
        // so a difference between the writers shows up even where the listed code is wrong.
        EXPECT_EQ(failureCode([&] { TafelCsvSchreiben(row.name); }), table);
        EXPECT_EQ(failureCode([&] { FehlerbildCsvSchreiben(row.name, emptyAtlas); }), table);
    }
}

TEST(CsvFailures, ToolGivesTheTableFilesMessages)
{
    TempFolder folder;
    for (const char* target : {"/dev/full", "/nonexistent-folder/tafel", "/"}) {
        SCOPED_TRACE(target);
        std::string messages[2];
        int statuses[2];
        // Run 0 writes the table, run 1 the CSV, to the same target. Both send their errors to the
        // same file, so it has to be read before the next run overwrites it.
        for (int csv = 0; csv < 2; ++csv) {
            const std::string errors = folder.file("stderr");
            const std::string command = std::string(CORDIC_TOOL_LAUNCHER) + "'" + CORDIC_TAFEL_PROGRAM + "' " +
                                        (csv ? "--csv " : "") + target + " >/dev/null 2>'" + errors + "'";
            statuses[csv] = std::system(command.c_str());
            messages[csv] = readFile(errors);
        }
        EXPECT_NE(statuses[0], 0);
        // The raw status from system() is compared, so the same exit code reached in a different
        // way, such as by a signal, would not pass as equal.
        EXPECT_EQ(statuses[1], statuses[0]);
        EXPECT_EQ(messages[1], messages[0]);
    }
}

TEST(CsvFailures, ToolUsageErrors)
{
    struct Row {
        const char* what;
        const char* arguments;
    };
    const Row rows[] = {
        {"no file after --csv", "--csv"},
        {"two files", "--csv a b"},
        {"option as the file", "--csv --bogus"},
        {"--csv after the file", "a --csv"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The tool runs inside the empty folder, so a file wrongly created under a relative name
        // such as "a" or "--csv" lands there and is found below.
        const std::string command = "cd '" + folder.path().string() + "' && " + CORDIC_TOOL_LAUNCHER + "'" +
                                    CORDIC_TAFEL_PROGRAM + "' " + row.arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        // Usage errors exit with 2, failed writes with 1. WEXITSTATUS means something only after
        // WIFEXITED has confirmed a normal exit.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

TEST(FehlerbildCsv, EveryCellOfTheMapAsOneRow)
{
    Fehleratlas atlas;
    atlas.allesRechnen();
    TempFolder folder;
    FehlerbildCsvSchreiben(folder.file("fehlerbild.csv"), atlas);
    const std::string bytes = readFile(folder.file("fehlerbild.csv"));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const auto rows = splitLines(bytes, "\n");
    // One header and 82800 cells, which is 23 step counts of 3600 tenths of a degree each.
    ASSERT_EQ(rows.size(), 82801u);
    EXPECT_EQ(rows[0], "n,grad,diff,laenge");
    size_t row = 1;
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        for (int t = 0; t < kAtlasTenths; ++t, ++row) {
            const auto f = fields(rows[row]);
            ASSERT_EQ(f.size(), 4u) << rows[row];
            ASSERT_EQ(f[0], std::to_string(n));
            // Made from integers, so no rounding can creep in: t = 373 gives "37.3". Whole degrees
            // keep their decimal, "30.0", unlike in the table's CSV.
            ASSERT_EQ(f[1], std::to_string(t / 10) + "." + std::to_string(t % 10));
            // Read back, the very doubles of the atlas.
            ASSERT_EQ(readDouble(f[2]), atlas.zelle(n, t).diff) << rows[row];
            ASSERT_EQ(readDouble(f[3]), atlas.zelle(n, t).er) << rows[row];
        }
    }
}

TEST(FehlerbildCsv, RotationModeNamedInAFirstLineWithItsOwnColumns)
{
    Drehatlas atlas;
    atlas.allesRechnen();
    TempFolder folder;
    DrehbildCsvSchreiben(folder.file("drehung.csv"), atlas, CsvForm::Deutsch);
    const std::string bytes = readFile(folder.file("drehung.csv"));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const auto rows = splitLines(bytes, "\n");
    // One line more than the length map's CSV, because the mode's name stands above the column
    // header. Data rows thus start at index 2.
    ASSERT_EQ(rows.size(), 82802u);
    EXPECT_EQ(rows[0], "# Drehung");
    EXPECT_EQ(rows[1], "n;grad;cos_diff;sin_diff;cos_korrigiert_diff;sin_korrigiert_diff");
    // n = 16 at 30.0 degrees, the reference rotation, in the German form.
    const size_t at = 2 + (16 - kMinIterations) * kAtlasTenths + 300;
    const Drehfehler& f = atlas.zelle(16, 300);
    // The expected row comes from the program's own formatter, so this checks place and values;
    // the literal prefixes below pin down the text itself.
    EXPECT_EQ(rows[at], DrehCsvZeile(16, "30.0", f, CsvForm::Deutsch));
    // rfind with position 0 tries only the start of the row, which makes it a prefix test.
    EXPECT_EQ(rows[at].rfind("16;30,0;", 0), 0u) << rows[at];
    EXPECT_EQ(rows.back().rfind("25;359,9;", 0), 0u) << rows.back();
}

TEST(FehlerbildCsv, AnotherLengthIsNamedInAFirstLine)
{
    Fehleratlas atlas(0.25);
    atlas.allesRechnen();
    TempFolder folder;
    FehlerbildCsvSchreiben(folder.file("viertel.csv"), atlas);
    const auto rows = splitLines(readFile(folder.file("viertel.csv")), "\n");
    ASSERT_EQ(rows.size(), 82802u);
    // The default atlas gets no such line, as the row count in the first map test shows.
    EXPECT_EQ(rows[0], "# r = 0.25");
    EXPECT_EQ(rows[1], "n,grad,diff,laenge");
    // n = 24 at 37.3 degrees, its row among the rest.
    const auto f = fields(rows[2 + (24 - kMinIterations) * kAtlasTenths + 373]);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], "24");
    EXPECT_EQ(f[1], "37.3");
    EXPECT_EQ(readDouble(f[2]), atlas.zelle(24, 373).diff);
    EXPECT_EQ(readDouble(f[3]), atlas.zelle(24, 373).er);
}

TEST(CsvZeile, RealsAsShortestRoundTripText)
{
    // -0x1p-44 is minus two to the power -44; the digits shown are the fewest that read back as
    // that double. A whole number such as 1.0 gets no decimal point.
    EXPECT_EQ(CsvZeile(21, "359.9", -0x1p-44, 1.0), "21,359.9,-5.684341886080802e-14,1");
    // The sign of a negative zero must survive, or the value read back would differ in its bits.
    EXPECT_EQ(CsvZeile(5, "0", 0.1, -0.0), "5,0,0.1,-0");
}

// The German form for spreadsheets in a German locale: semicolons, decimal
// commas, also in the exponent form and the angle; the default unchanged.
TEST(CsvZeile, GermanFormHasSemicolonsAndDecimalCommas)
{
    EXPECT_EQ(CsvZeile(21, "359.9", -0x1p-44, 1.0, CsvForm::Deutsch), "21;359,9;-5,684341886080802e-14;1");
    EXPECT_EQ(CsvKopf(CsvForm::Deutsch), "n;grad;diff;laenge");
    EXPECT_EQ(CsvKopf(CsvForm::Standard), kCsvKopf);
    // Cells arrive as finished text: the point inside a number becomes a comma, while words, signs
    // and the arrow pass unchanged.
    EXPECT_EQ(CsvVerbinden({"↻ -1", "45.0000000000", "Ende"}, CsvForm::Deutsch), "↻ -1;45,0000000000;Ende");
    EXPECT_EQ(CsvVerbinden({"↻ -1", "45.0000000000"}, CsvForm::Standard), "↻ -1,45.0000000000");
}

TEST(CsvTabelle, WritesHeaderAndRowsInEitherForm)
{
    TempFolder folder;
    const std::string name = folder.file("schritte.csv");
    CsvTabelleSchreiben(name, {"k", "X"}, {{"1", "0.5"}, {"Ende", "-1.25"}}, CsvForm::Deutsch);
    EXPECT_EQ(readFile(name), "k;X\n1;0,5\nEnde;-1,25\n");
    // Writes over the longer file from before, so any bytes left from it would show in the
    // comparison.
    CsvTabelleSchreiben(name, {"k", "X"}, {{"1", "0.5"}}, CsvForm::Standard);
    EXPECT_EQ(readFile(name), "k,X\n1,0.5\n");
    EXPECT_THROW(CsvTabelleSchreiben("/nonexistent-folder/s.csv", {"k"}, {}, CsvForm::Standard), EInOutError);
}

TEST(TafelCsvDeutsch, GermanFormOfTheSweep)
{
    TempFolder folder;
    const std::string name = folder.file("tafel.csv");
    TafelCsvSchreiben(name, nullptr, CsvForm::Deutsch);
    const std::vector<std::string> lines = splitLines(readFile(name), "\n");
    ASSERT_EQ(lines.size(), 7201u);
    EXPECT_EQ(lines[0], "n;grad;diff;laenge");
    for (const std::string& line : lines) {
        // Three semicolons mean four fields, in the header as well. A decimal comma cannot upset
        // this count, and the next check rules out points left in the numbers.
        ASSERT_EQ(std::count(line.begin(), line.end(), ';'), 3) << line;
        ASSERT_EQ(line.find('.'), std::string::npos) << line;
    }
}

} // namespace
