#include "extended.h"
#include "in_out_error.h"
#include "tafel.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

using namespace cordic;

namespace {

// The command-line tool, through the emulator where it is cross-built.
std::string toolCommand() { return std::string(CORDIC_TOOL_LAUNCHER) + "'" + CORDIC_TAFEL_PROGRAM + "'"; }

// FNV-1a, 64 bits: a fingerprint of the file's bytes.
uint64_t fingerprint(const std::string& bytes)
{
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
}

// One table file written once for all the content checks.
class TafelFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new TempFolder;
        Messwerte record;
        TafelSchreiben(folder_->file("tafel"), record, [](int n) { counts_.push_back(n); });
        bytes_ = new std::string(readFile(folder_->file("tafel")));
        finalRecord_ = record;
    }
    static void TearDownTestSuite()
    {
        delete bytes_;
        delete folder_;
    }

    static std::vector<std::string> lines()
    {
        std::vector<std::string> result;
        size_t start = 0;
        while (start < bytes_->size()) {
            const size_t end = bytes_->find("\r\n", start);
            result.push_back(bytes_->substr(start, end == std::string::npos ? end : end + 2 - start));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        return result;
    }

    // The line of degree j in the block of n steps, without CR LF.
    static std::string angleLine(int n, int j)
    {
        return lines()[static_cast<size_t>((n - 5) * 361 + 1 + j)].substr(0, 66);
    }

    static double diffOf(int n, int j) { return std::strtod(angleLine(n, j).substr(17, 19).c_str(), nullptr); }

    static inline TempFolder* folder_ = nullptr;
    static inline std::string* bytes_ = nullptr;
    static inline std::vector<int> counts_;
    static inline Messwerte finalRecord_;
};

TEST_F(TafelFile, SizeAndLineStructure)
{
    EXPECT_EQ(bytes_->size(), 490215u);
    const auto all = lines();
    ASSERT_EQ(all.size(), 7220u);
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string& line = all[i];
        const size_t block = i / 361, inBlock = i % 361;
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ASSERT_GE(line.size(), 2u);
        ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
        ASSERT_EQ(line.find('\n'), line.size() - 1);
        if (inBlock == 0) {
            const int n = static_cast<int>(block) + 5;
            ASSERT_EQ(line, "gerechnete CORDIC Zyklen = " + std::to_string(n) + "\r\n");
            ASSERT_EQ(line.size(), n < 10 ? 30u : 31u);
        } else {
            ASSERT_EQ(line.size(), 68u);
            char degrees[4];
            std::snprintf(degrees, sizeof degrees, "%3zu", inBlock - 1);
            ASSERT_EQ(line.substr(0, 9), std::string("Grad: ") + degrees);
            ASSERT_EQ(line.substr(9, 8), "; Diff: ");
            ASSERT_EQ(line.substr(36, 11), "; ; L\xE4nge: ");  // 0xE4 after "; L"
        }
    }
}

TEST_F(TafelFile, KnownLines)
{
    EXPECT_EQ(bytes_->substr(0, 30), "gerechnete CORDIC Zyklen = 5\r\n");
    EXPECT_EQ(lines()[5 * 361], "gerechnete CORDIC Zyklen = 10\r\n");
    EXPECT_EQ(angleLine(5, 0), "Grad:   0; Diff:  0.0005841660031940; ; L\xE4nge:  0.9992394487060546");
    EXPECT_EQ(angleLine(5, 1), "Grad:   1; Diff: -0.0000977424125835; ; L\xE4nge:  0.9993460005435959");
}

TEST_F(TafelFile, AxisDegreesAtSixteenSteps)
{
    // w lies just below the multiples of pi/2, so the vanishing coordinate is
    // tiny but signed, and 90, 180 and 270 degrees start just under 90.
    struct Row {
        int j;
        double diff;
    };
    for (const Row& row : {Row{0, -8.7e-13}, Row{90, 8.8e-13}, Row{180, 8.8e-13}, Row{270, 8.5e-13}}) {
        SCOPED_TRACE("j = " + std::to_string(row.j));
        EXPECT_NEAR(diffOf(16, row.j), row.diff, 0.05e-13);
    }
}

TEST_F(TafelFile, SameBytesWithEitherArithmeticOnEveryHost)
{
    // The file of the x86-64 build with the native arithmetic; the mpfr
    // build and the aarch64 build must write every byte the same.
    EXPECT_EQ(fingerprint(*bytes_), 0xF1464EF0ECBD9304u);
}

TEST_F(TafelFile, SweepEndsOnTheLastMeasurement)
{
    EXPECT_EQ(counts_, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                         22, 23, 24}));
    EXPECT_EQ(finalRecord_.mx, dbl(cos(Extended(dbl(kPi * 359 / 180)))));
    EXPECT_NEAR(finalRecord_.winkelwert, 359, 1e-12);
    EXPECT_NEAR(finalRecord_.er, 1, 1e-9);
}

TEST_F(TafelFile, CommandLineToolWritesTheSameBytes)
{
    const std::string name = folder_->file("from the tool");
    const std::string command = toolCommand() + " '" + name + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(readFile(name) == *bytes_);
}

// Runs the tool and gives its exit status and standard error.
std::pair<int, std::string> runTool(const std::string& arguments)
{
    TempFolder folder;
    const std::string errors = folder.file("stderr");
    const std::string command =
        toolCommand() + " " + arguments + " >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errors)};
}

TEST(CordicTafelTool, FailuresAndUsage)
{
    struct Row {
        const char* arguments;
        int status;
        const char* message;  // part of standard error
    };
    const Row rows[] = {
        {"/dev/full", 1, "E/A-Fehler 112"},
        {"/nonexistent-folder/tafel", 1, "Ungültiger Dateiname - "},
        {"/", 1, "Dateizugriff verweigert."},
        {"", 2, "Aufruf: cordic-tafel DATEI"},
        {"a b", 2, "Aufruf: cordic-tafel DATEI"},
        {"--bogus", 2, "Aufruf: cordic-tafel DATEI"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        const auto [status, errors] = runTool(row.arguments);
        EXPECT_EQ(status, row.status);
        EXPECT_NE(errors.find(row.message), std::string::npos) << errors;
    }
    EXPECT_EQ(runTool("--help").first, 0);
}

} // namespace
