// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/extended.h"
#include "in_out_error.h"
#include "mpfr_reference.h"
#include "sweep_probe.h"
#include "tafel.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
        SweepProbe probe;
        TafelSchreiben(folder_->file("tafel"), &probe);
        bytes_ = new std::string(readFile(folder_->file("tafel")));
        counts_ = probe.counts;
        lastLine_ = probe.last.value();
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
    static inline Tafelzeile lastLine_{};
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

// The whole table file as the MPFR reference makes it, sharing no code with
// the program: every 80-bit operation an MPFR operation at 64 bits, every
// stored value rounded to a double, the texts from the reference's own
// fixed-point text and printf.
std::string referenceTable()
{
    mpfr_t pi, w, x, value;
    mpfr_inits2(64, pi, w, x, value, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);  // the 80-bit value nearest pi
    std::string table;
    for (int n = 5; n <= 24; ++n) {
        table += "gerechnete CORDIC Zyklen = " + std::to_string(n) + "\r\n";
        for (int j = 0; j < 360; ++j) {
            // w = pi * j / 180 in 80 bits, stored as a double.
            mpfr_mul_si(w, pi, j, MPFR_RNDN);
            mpfr_div_ui(w, w, 180, MPFR_RNDN);
            mpfr_set_d(x, mpfr_get_d(w, MPFR_RNDN), MPFR_RNDN);
            // Its cosine and sine in 80 bits, stored as doubles.
            mpfr_cos(value, x, MPFR_RNDN);
            const double mx = mpfr_get_d(value, MPFR_RNDN);
            mpfr_sin(value, x, MPFR_RNDN);
            const double my = mpfr_get_d(value, MPFR_RNDN);
            const reference::Measurement m = reference::cordicWinkel(mx, my, n);
            // The angle error: the angle minus j in 80 bits, stored as a double.
            mpfr_set_d(value, m.angle, MPFR_RNDN);
            mpfr_sub_si(value, value, j, MPFR_RNDN);
            const double diff = mpfr_get_d(value, MPFR_RNDN);
            char degrees[8];
            std::snprintf(degrees, sizeof degrees, "%3d", j);
            table += std::string("Grad: ") + degrees + "; Diff: " + reference::festkommaText(diff, 19, 16) +
                     "; ; L\xE4nge: " + reference::festkommaText(m.er, 19, 16) + "\r\n";
        }
    }
    mpfr_clears(pi, w, x, value, static_cast<mpfr_ptr>(nullptr));
    return table;
}

TEST_F(TafelFile, SameAsTheReferenceTable)
{
    const std::string expected = referenceTable();
    ASSERT_EQ(expected.size(), 490215u);
    if (*bytes_ != expected) {
        const auto [mine, theirs] = std::mismatch(bytes_->begin(), bytes_->end(), expected.begin());
        const size_t at = static_cast<size_t>(mine - bytes_->begin());
        const size_t lineStart = bytes_->rfind('\n', at) + 1;
        FAIL() << "first difference at byte " << at << ", line "
               << std::count(bytes_->begin(), bytes_->begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1
               << ":\n  file:      " << bytes_->substr(lineStart, 66)
               << "\n  reference: " << expected.substr(lineStart, 66);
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
    EXPECT_EQ(lastLine_.n, 24);
    EXPECT_EQ(lastLine_.j, 359);
    EXPECT_EQ(lastLine_.messung.mx, dbl(cos(Extended(dbl(kPi * 359 / 180)))));
    EXPECT_NEAR(lastLine_.messung.winkelwert, 359, 1e-12);
    EXPECT_NEAR(lastLine_.messung.er, 1, 1e-9);
    EXPECT_EQ(lastLine_.diff, diffOf(24, 359));
}

TEST_F(TafelFile, CommandLineToolWritesTheSameBytes)
{
    const std::string name = folder_->file("from the tool");
    const std::string command = toolCommand() + " '" + name + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(readFile(name) == *bytes_);
}

// What one run of the tool left behind.
struct ToolRun {
    int status;          // exit status as a shell reports it: 128 + n for signal n
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs a bash script in a fresh folder, with $TOOL the tool; the script's exit
// status is the result's.
ToolRun runScript(const std::string& script)
{
    TempFolder folder;
    // Cross-built, $TOOL is a small script that starts the tool in the emulator.
    std::string tool = CORDIC_TAFEL_PROGRAM;
    if (std::string(CORDIC_TOOL_LAUNCHER).size() > 0) {
        tool = folder.file("tool");
        writeFile(tool, "#!/bin/sh\nexec " + toolCommand() + " \"$@\"\n");
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    }
    writeFile(folder.file("script"), "cd '" + folder.path().string() + "' || exit 99\nTOOL='" + tool +
                                         "'\n" + script + "\n");
    const std::string command = "bash '" + folder.file("script") + "' >'" + folder.file("stdout") +
                                "' 2>'" + folder.file("stderr") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder.file("stdout")),
            readFile(folder.file("stderr"))};
}

TEST(CordicTafelTool, FailuresAndUsage)
{
    struct Row {
        const char* what;
        const char* script;
        int status;
        std::string errors;  // all of standard error
    };
    const char* const kMore = "Mehr dazu: cordic-tafel --help\n";
    const Row rows[] = {
        {"full disk", "\"$TOOL\" /dev/full", 1,
         "cordic-tafel: '/dev/full': Der Datenträger ist voll (E/A-Fehler 112).\n"},
        {"missing folder", "\"$TOOL\" /nonexistent-folder/tafel", 1,
         "cordic-tafel: '/nonexistent-folder/tafel': Der Ordner existiert nicht (E/A-Fehler 3).\n"},
        {"a folder", "\"$TOOL\" /", 1, "cordic-tafel: '/': Der Name ist ein Ordner (E/A-Fehler 5).\n"},
        {"an empty name", "\"$TOOL\" ''", 1, "cordic-tafel: '': Der Name ist leer (E/A-Fehler 3).\n"},
        {"a name over 259 characters says so",
         "\"$TOOL\" \"$(printf '%0260d' 0)\"", 1,
         "cordic-tafel: '" + std::string(260, '0') + "': Der Name ist länger als 259 Zeichen (E/A-Fehler 3).\n"},
        {"a name with a newline, quoted",
         "\"$TOOL\" $'/nonexistent-folder/a\\nb'", 1,
         "cordic-tafel: '/nonexistent-folder/a'$'\\n''b': Der Ordner existiert nicht (E/A-Fehler 3).\n"},
        {"a name with an escape sequence, escaped",
         "\"$TOOL\" $'/nonexistent-folder/\\e[31mrot'", 1,
         "cordic-tafel: '/nonexistent-folder/'$'\\033''[31mrot': Der Ordner existiert nicht (E/A-Fehler 3).\n"},
        {"a name with a quote and spaces", "\"$TOOL\" \"/nonexistent-folder/it's here\"", 1,
         "cordic-tafel: '/nonexistent-folder/it'\\''s here': Der Ordner existiert nicht (E/A-Fehler 3).\n"},
        {"a file-size limit is a full file, not a killed tool", "ulimit -f 40; \"$TOOL\" tafel", 1,
         "cordic-tafel: 'tafel': Die Grenze der Dateigröße ist erreicht (E/A-Fehler 223).\n"},
        {"no argument", "\"$TOOL\"", 2, "cordic-tafel: Dateiname fehlt\n"},
        {"only the end of options", "\"$TOOL\" --", 2, "cordic-tafel: Dateiname fehlt\n"},
        {"two names", "\"$TOOL\" a b", 2, "cordic-tafel: zu viele Argumente: 'b' ist eines zu viel\n"},
        {"unknown option", "\"$TOOL\" --x", 2, "cordic-tafel: unbekannte Option '--x'\n"},
        {"a negative number is no name here", "\"$TOOL\" -5", 2, "cordic-tafel: unbekannte Option '-5'\n"},
        {"an option after the name is a second name", "\"$TOOL\" a --csv", 2,
         "cordic-tafel: zu viele Argumente: '--csv' ist eines zu viel\n"},
        {"help that cannot be written", "\"$TOOL\" --help >/dev/full", 1,
         "cordic-tafel: Standardausgabe: Der Datenträger ist voll (E/A-Fehler 112).\n"},
        {"--csv - gives the CSV file's bytes", "\"$TOOL\" --csv x.csv && \"$TOOL\" --csv - | cmp -s - x.csv",
         0, ""},
        {"the reader of - leaves", "\"$TOOL\" - | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}", 141, ""},
        {"the reader of /dev/stdout leaves", "\"$TOOL\" /dev/stdout | true; exit ${PIPESTATUS[0]}", 141, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ToolRun run = runScript(row.script);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.errors, row.status == 2 ? row.errors + kMore : row.errors);
    }
}

TEST_F(TafelFile, ToolWritesToStandardOutputAndNamesAfterTheEndOfOptions)
{
    struct Row {
        const char* what;
        const char* script;
        bool toOutput;        // the table goes to standard output
        const char* written;  // else the file that gets it
    };
    const Row rows[] = {
        {"- is standard output", "\"$TOOL\" -", true, nullptr},
        {"-- - is standard output too", "\"$TOOL\" -- -", true, nullptr},
        {"a file named - as ./-", "\"$TOOL\" ./-", false, "-"},
        {"a name after -- that looks like an option", "\"$TOOL\" -- -name", false, "-name"},
        {"standard output into a pipe", "\"$TOOL\" - | cat", true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string script =
            std::string(row.script) + " && " + (row.written ? "cat './" + std::string(row.written) + "'" : "true");
        const ToolRun run = runScript(script);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_TRUE(run.output == *bytes_) << run.output.size() << " bytes";
    }
}

TEST(CordicTafelTool, ASecondWriterFailsAtOnceAndTheFirstWritesItsFileWhole)
{
    // The shell is the first writer: it holds the file locked, as the tool
    // and the window do while they write, and writes on after the tool gave up.
    const ToolRun run = runScript("exec 9>tafel && flock -n 9 || exit 98\n"
                                  "printf 'first ' >&9\n"
                                  "\"$TOOL\" --csv tafel; status=$?\n"
                                  "printf writer >&9 && exec 9>&-\n"
                                  "cat tafel; exit $status");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "first writer");
    EXPECT_EQ(run.errors,
              "cordic-tafel: 'tafel': Ein anderes Programm schreibt gerade in diese Datei (E/A-Fehler 32).\n");
}

TEST_F(TafelFile, StandardOutputThatIsANonBlockingPipe)
{
    // A shared standard output may be left in non-blocking mode by another
    // program; when the pipe is full the tool waits for its reader, as it
    // does on /dev/stdout, instead of failing after the first 64 KiB.
    TempFolder folder;
    const std::string command = "exec " + toolCommand() + " - 2>'" + folder.file("errors") + "'";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the pipe fills up meanwhile
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
        received.append(chunk, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(folder.file("errors")), "");
    EXPECT_TRUE(received == *bytes_) << received.size() << " bytes";
}

TEST(CordicTafelTool, OutOfMemoryIsAMessageNotAnAbort)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' runtime must come first, before the failing allocator";
#endif
    // In the emulator LD_PRELOAD would reach the emulator itself, a program of
    // the build machine, not the cross-built tool.
    if (std::string(CORDIC_TOOL_LAUNCHER).size() > 0)
        GTEST_SKIP() << "the failing allocator is preloaded only into a native tool";
    // Every allocation of 17 bytes or more fails: the first is the list of
    // names on the command line.
    const ToolRun run = runScript(std::string("CORDIC_FAIL_NEW_FROM=17 LD_PRELOAD='") + CORDIC_FAILING_NEW +
                                  "' \"$TOOL\" tafel-mit-langem-namen");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "cordic-tafel: zu wenig Speicher.\n");
}

TEST(CordicTafelTool, HelpGoesToStandardOutput)
{
    const ToolRun run = runScript("\"$TOOL\" --help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("Aufruf: cordic-tafel [--drehen] [--csv] [--] DATEI|-\n", 0), 0u);
    EXPECT_EQ(run.errors, "");
}

} // namespace
