// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-hdl as a user runs it: the texts it writes are the generators', its
// report the model's figures, and every kind of bad input is named.

#include "cordic/festkomma_cordic.h"
#include "cordic/zahlentext.h"
#include "hdl_entwurf.h"
#include "hdl_testbench.h"
#include "run_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using cordic::test::Outcome;
using cordic::test::slurp;

// This only builds a path and creates nothing. The process id keeps test programs running at the
// same time apart, but within one process the same word gives the same path, so each test removes
// what it has put there.
std::filesystem::path scratch(const std::string& what)
{
    return std::filesystem::temp_directory_path() / ("cordic-hdl-test-" + what + "-" + std::to_string(::getpid()));
}

// The text in before is placed ahead of the program and redirect after its words, both as shell
// text. An assignment such as "PATH=/nonexistent " therefore needs its trailing space.
Outcome run(const std::vector<std::string>& words, const std::string& redirect = "", const std::string& before = "")
{
    return cordic::test::runTool(CORDIC_HDL_PROGRAM, words, redirect, before);
}

// These values and the words below must describe the same design. All five differ from the tool's
// defaults (16, 2, 16, 16, truncation), so an option that does not reach the generators changes
// the text.
const cordic::FestkommaEntwurf kDesign{12, 3, 14, 13, cordic::Rundung::Runden};
const std::vector<std::string> kDesignWords = {"--width", "12", "--guard", "3", "--angle-bits", "14",
                                               "--steps", "13", "--rounding", "round"};

// The first list is a copy, so the shared kDesignWords stay as they are for the next call.
std::vector<std::string> with(std::vector<std::string> words, const std::vector<std::string>& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST(CordicHdlTool, WritesTheGeneratorsTextsToFilesAndStandardOutput)
{
    const auto file = scratch("design");
    struct Case { const char* option; std::string text; };
    // The vectors are expected with 10000 lines and seed 1 although neither is given on the
    // command line, which pins both defaults.
    for (const Case& c : {Case{"--verilog", cordic::VerilogText(kDesign, "mein_cordic")},
                          Case{"--vhdl", cordic::VhdlText(kDesign, "mein_cordic")},
                          Case{"--vectors", cordic::TestvektorText(kDesign, 10000, 1)}}) {
        SCOPED_TRACE(c.option);
        // The option and its value are separate words here, while the second run joins them with =
        // and writes to standard output through "-". Both ways must give the same text.
        const Outcome toFile = run(with(kDesignWords, {"--name", "mein_cordic", c.option, file.string()}));
        EXPECT_EQ(toFile.status, 0) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(slurp(file), c.text);
        const Outcome toOutput = run(with(kDesignWords, {"--name=mein_cordic", std::string(c.option) + "=-"}));
        EXPECT_EQ(toOutput.status, 0) << toOutput.err;
        EXPECT_EQ(toOutput.out, c.text);
    }
    std::filesystem::remove(file);
}

TEST(CordicHdlTool, DefaultsAndVectorOptions)
{
    // W 16, G 2, A and n as W, truncation, the name cordic_vectoring.
    EXPECT_EQ(run({"--verilog", "-"}).out, cordic::VerilogText({16, 2, 16, 16, cordic::Rundung::Abschneiden},
                                                               "cordic_vectoring"));
    // With only the width given, the angle bits and steps follow it to 8, while the guard bits
    // stay at 2.
    EXPECT_EQ(run({"--width", "8", "--vhdl", "-"}).out,
              cordic::VhdlText({8, 2, 8, 8, cordic::Rundung::Abschneiden}, "cordic_vectoring"));
    const Outcome seeded = run(with(kDesignWords, {"--vectors", "-", "--count", "40", "--seed", "7"}));
    EXPECT_EQ(seeded.out, cordic::TestvektorText(kDesign, 40, 7));
    // Another seed must change the text. Otherwise a tool and a generator that both ignored the
    // seed would pass the comparison above.
    EXPECT_NE(seeded.out, run(with(kDesignWords, {"--vectors", "-", "--count", "40", "--seed", "8"})).out);
}

TEST(CordicHdlTool, RotationOptionsAndTestBenchReachTheGenerators)
{
    const cordic::FestkommaEntwurf rotation{12, 2, 14, 13, cordic::Rundung::Runden, cordic::FestkommaModus::Rotation};
    // The two options are the enable input and three steps per register. The Verilog run leaves
    // them out and must give the generator's default text.
    const cordic::HdlOptionen options{true, 3};
    const std::vector<std::string> words = {"--mode", "rotation", "--width", "12", "--guard", "2", "--angle-bits",
                                            "14", "--steps", "13", "--rounding", "round"};
    // Without --name, the rotation mode also changes the default name from cordic_vectoring to
    // cordic_rotation.
    EXPECT_EQ(run(with(words, {"--verilog", "-"})).out, cordic::VerilogText(rotation, "cordic_rotation"));
    EXPECT_EQ(run(with(words, {"--enable", "--stages-per-register", "3", "--vhdl", "-"})).out,
              cordic::VhdlText(rotation, "cordic_rotation", options));
    EXPECT_EQ(run(with(words, {"--vectors", "-", "--count", "30", "--seed", "4"})).out,
              cordic::TestvektorText(rotation, 30, 4));
    // Every angle in order: 2^14 lines after the two comment lines.
    const Outcome every = run(with(words, {"--vectors", "-", "--exhaustive"}));
    EXPECT_EQ(every.out, cordic::TestvektorText(rotation, cordic::kAlleEingaben, 1));
    EXPECT_EQ(std::count(every.out.begin(), every.out.end(), '\n'), 2 + 16384);
    // The test bench beside the design, in the design's language.
    const auto bench = scratch("bench");
    const auto design = scratch("design");
    // The run has to succeed before the file is read. The second run writes to the same paths, and
    // after a failure the comparison would look at the Verilog bench left over from the first.
    ASSERT_EQ(run(with(words, {"--enable", "--verilog", design.string(), "--testbench", bench.string()})).status, 0);
    EXPECT_EQ(slurp(bench), cordic::VerilogTestbenchText(rotation, "cordic_rotation", {true, 1}));
    ASSERT_EQ(run(with(words, {"--vhdl", design.string(), "--testbench", bench.string()})).status, 0);
    // The second call has no --enable, so the bench is expected with the default options rather
    // than those of the call before.
    EXPECT_EQ(slurp(bench), cordic::VhdlTestbenchText(rotation, "cordic_rotation", {}));
    std::filesystem::remove(bench);
    std::filesystem::remove(design);
}

TEST(CordicHdlTool, ScaledMagnitudeReachesTheGeneratorsAndTheReport)
{
    cordic::FestkommaEntwurf scaled{16, 2, 16, 16, cordic::Rundung::Runden};
    scaled.skalierterBetrag = true;
    const std::vector<std::string> words = {"--rounding", "round", "--scaled-magnitude"};
    EXPECT_EQ(run(with(words, {"--verilog", "-"})).out, cordic::VerilogText(scaled, "cordic_vectoring"));
    EXPECT_EQ(run(with(words, {"--vhdl", "-", "--stages-per-register", "2"})).out,
              cordic::VhdlText(scaled, "cordic_vectoring", {false, 2}));
    // C = 318375 has 8 signed digits; with the rounding half 9 terms, 4
    // levels of adders and the output stage: 16 + 1 + 5 clocks.
    const cordic::Betragsmultiplikation m = cordic::BetragsMultiplikation(scaled);
    // The digits add up to the constant: 262144 + 65536 - 8192 - 1024 - 128 + 32 + 8 - 1 = 318375.
    // Divided by 2^19 this is about 0.60725, the reciprocal of the CORDIC gain.
    EXPECT_EQ(m.faktor.konstante, 318375);
    EXPECT_EQ(m.ziffern, "2^18 + 2^16 - 2^13 - 2^10 - 2^7 + 2^5 + 2^3 - 2^0");
    EXPECT_EQ(m.terme, 9);
    EXPECT_EQ(m.ebenen, 4);
    EXPECT_EQ(cordic::Latenz(scaled), 22);
    // The input stage, 8 registers of steps, levels 2 and 4, the output stage.
    EXPECT_EQ(cordic::Latenz(scaled, {false, 2}), 1 + 8 + 2 + 1);
    // The vectors' magnitude is o_mag of W + 1 bits: |(lo, lo)| = 46340.95 LSB.
    const Outcome vectors = run(with(words, {"--vectors", "-", "--count", "20"}));
    EXPECT_EQ(vectors.out, cordic::TestvektorText(scaled, 20, 1));
    // 8000 is -32768 in 16 bits, and 0b505 is 46341, the magnitude rounded to the nearest whole
    // number. It takes five hex digits because o_mag has 17 bits. The angle 9ffe lies two steps
    // below a000, which is -135° when a full turn is 2^16.
    EXPECT_NE(vectors.out.find("\n8000 8000 9ffe 0b505\n"), std::string::npos) << vectors.out;
    const Outcome r = run(with(words, {"--report"}), "", "PATH=/nonexistent ");
    ASSERT_EQ(r.status, 0) << r.err;
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(scaled);
    // The constant, the terms and the clocks are written out, so a change in the model shows up
    // here. The largest error is taken from the model, and the report has to print it with three
    // decimals.
    for (const std::string& line :
         {std::string("  Betrag skaliert    o_mag = X * C / 2^(F + G), 17 Bit, C = 318375, F = 19\n"),
          std::string("                     C = 2^18 + 2^16 - 2^13 - 2^10 - 2^7 + 2^5 + 2^3 - 2^0: 9 Terme, "
                      "4 Addiererebenen, 5 Takte\n"),
          std::string("  Latenz             22 Takte\n"),
          "  o_mag-Fehler max   " + cordic::FestkommaText(g.skaliertLsbMax, 0, 3) + " LSB (gegen |(x, y)|)\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "in\n" << r.out;
    // The scaled magnitude has to stay within one LSB of the true one, whatever figure the report
    // prints.
    EXPECT_LT(g.skaliertLsbMax, 1.0);
}

TEST(CordicHdlTool, ReportShowsTheModelsFigures)
{
    // No yosys on an empty PATH: the figures alone.
    const Outcome r = run(with(kDesignWords, {"--report"}), "", "PATH=/nonexistent ");
    ASSERT_EQ(r.status, 0) << r.err;
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(kDesign);
    // The 14 clocks are the 13 steps and the input stage. The register width of 17 is W 12 plus G
    // 3 plus two more bits.
    for (const std::string& line :
         {std::string("  Latenz             14 Takte\n"), std::string("  Registerbreite R   17 Bit\n"),
          "  Winkelfehler max   " + cordic::FestkommaText(g.winkelLsbMax, 0, 3) + " LSB = " +
              cordic::FestkommaText(g.winkelGradMax, 0, 5) + "°\n",  // 1 LSB = 0.022°
          "  effektive Bits     " + cordic::FestkommaText(g.effektiveBits, 0, 2) + "\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "in\n" << r.out;
    // A missing yosys is no error: the run has ended with status 0, and the report just lacks the
    // section on synthesis.
    EXPECT_EQ(r.out.find("yosys"), std::string::npos);
    // Every pair of a 4-bit design but the origin, figures as the model's.
    const cordic::FestkommaEntwurf small{4, 0, 8, 8, cordic::Rundung::Runden};
    const cordic::FestkommaGenauigkeitAlle every = cordic::GenauigkeitAllerEingaben(small);
    // Two 4-bit inputs have 16 * 16 = 256 pairs, and the origin is left out because it has no
    // angle.
    EXPECT_EQ(every.paare, 255u);
    const Outcome all = run({"--width", "4", "--guard", "0", "--angle-bits", "8", "--steps", "8", "--rounding", "round",
                             "--report", "--exhaustive"},
                            "", "PATH=/nonexistent ");
    EXPECT_NE(all.out.find("\nÜber alle 255 Eingabepaare außer dem Ursprung:\n  Winkelfehler max   " +
                           cordic::FestkommaText(every.winkelLsbMax, 0, 3) + " LSB\n"),
              std::string::npos)
        << all.out;
}

TEST(CordicHdlTool, RotationReportGivesEveryAnglesErrorsAndTheSpectrum)
{
    const Outcome r = run({"--mode", "rotation", "--width", "12", "--guard", "2", "--angle-bits", "14", "--steps",
                           "13", "--rounding", "round", "--report"},
                          "", "PATH=/nonexistent ");
    ASSERT_EQ(r.status, 0) << r.err;
    // 14 angle bits give 2^14 = 16384 angles. The latency is one clock more than that of the
    // vectoring design with the same 13 steps. The SFDR line is checked in two pieces, before and
    // after its value, so the value itself is not pinned here.
    for (const char* line : {"Entwurf cordic_rotation (Rotationsmodus)\n", "  Startwert von X    4972\n",
                             "  Latenz             15 Takte\n", "über alle 16384 Winkel", "  cos-Fehler max     2.934 LSB\n",
                             "  SFDR von o_sin     ", " dBc (FFT aller 16384 Werte einer Umdrehung)\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;
}

// A scratch folder with a yosys of the test's own on the PATH, and a TMPDIR
// with a space in its name.
struct FakeYosys {
    // root has to be declared before bin and tmp, since members are initialised in the order of
    // their declaration and both are built from it.
    std::filesystem::path root = scratch("yosys");
    std::filesystem::path bin = root / "bin", tmp = root / "tmp with space";
    explicit FakeYosys(const std::string& body)
    {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(tmp);
        // The stream is a temporary and is closed at the end of this statement. The script is
        // therefore completely written before anyone runs it, and Linux refuses to execute a file
        // that is still open for writing.
        std::ofstream(bin / "yosys") << "#!/bin/sh\n" << body;
        // A newly written file is not executable, and the tool could not start it from the PATH
        // without this.
        std::filesystem::permissions(bin / "yosys", std::filesystem::perms::owner_all);
    }
    // The folder also goes when an ASSERT ends the test early, because that is an ordinary return
    // from the test function.
    ~FakeYosys() { std::filesystem::remove_all(root); }
    // Only tmp is looked at, so the script in bin does not count as something left behind.
    bool tmpEmpty() const { return std::filesystem::is_empty(tmp); }
};

// The script exits with 1 as soon as its TMPDIR contains a space, and the test passes exactly such
// a TMPDIR to the tool. The figures can therefore reach the report only if the tool gives yosys a
// TMPDIR without one.
TEST(CordicHdlTool, SynthesisedInATemporaryFolderWithASpaceAndLeavesNothing)
{
    // The stat file named after "tee -q -o NAME" in yosys's script, written
    // where yosys runs: the folder. As the real abc pass, it fails where
    // TMPDIR has a space (abc's script names its files by their full path)
    // and leaves a scratch folder in TMPDIR behind.
    const FakeYosys yosys("case \"$TMPDIR\" in *' '*) exit 1 ;; esac\n"
                          "mkdir -p \"$TMPDIR/yosys-abc-left\"\n"
                          "case \"$3\" in *'tee -q -o '*)\n"
                          "    out=${3##*tee -q -o }; out=${out%% stat*}\n"
                          "    printf '  SB_LUT4  7\\n  SB_CARRY  3\\n  SB_DFFE  5\\n' >\"$out\" ;;\n"
                          "esac\n");
    // The assignments are read by a shell, so the single quotes keep the folder with the space in
    // one word.
    const Outcome r = run(with(kDesignWords, {"--report"}), "",
                          "PATH='" + yosys.bin.string() + "' TMPDIR='" + yosys.tmp.string() + "' ");
    ASSERT_EQ(r.status, 0) << r.err;
    // 7, 3 and 5 are the cell counts the script writes to its stat file. Finding them here shows
    // that the tool has read that file and put LUT, carry and flip-flop into the right columns.
    EXPECT_NE(r.out.find("\nSynthese mit yosys:\n  ice40        7 LUT       3 Carry       5 FF\n"), std::string::npos) << r.out;
    EXPECT_TRUE(yosys.tmpEmpty());
}

TEST(CordicHdlTool, InterruptedWhileYosysRunsLeavesNoTemporaryFolder)
{
#if defined(CORDIC_TESTS_UNDER_EMULATOR)
    // The tool is started here without the emulator's launcher, to be
    // signalled itself; its signal handling is the same code on every host.
    GTEST_SKIP() << "the tool runs only through the emulator's launcher";
#endif
    // sleep is given by its full path because the PATH below holds only the folder of this script.
    // With exec it takes the place of the shell instead of running as another process below it.
    const FakeYosys yosys("exec /bin/sleep 60\n");
    const std::string path = "PATH=" + yosys.bin.string(), tmp = "TMPDIR=" + yosys.tmp.string();
    // The tool gets exactly these two variables and nothing from the test's own environment. The
    // array points into path and tmp, which must live until the child has called execle.
    char* const environment[] = {const_cast<char*>(path.c_str()), const_cast<char*>(tmp.c_str()), nullptr};
    // The tool is started without a shell in between, so child is the process id of the tool
    // itself and the signal reaches it directly. If execle fails, _exit ends the copy at once,
    // without returning into the test program or running its exit handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::execle(CORDIC_HDL_PROGRAM, "cordic-hdl", "--report", "--width", "8", static_cast<char*>(nullptr),
                 environment);
        ::_exit(127);
    }
    // Until the scratch folder is there, then SIGTERM.
    for (int i = 0; i < 500 && yosys.tmpEmpty(); ++i)
        ::usleep(10000);
    // The loop looks up to 500 times at intervals of 10 ms, so it waits about 5 seconds. If the
    // folder has not appeared by then, there is nothing to interrupt and the test stops.
    ASSERT_FALSE(yosys.tmpEmpty());
    ::kill(child, SIGTERM);
    // Waiting for the end of the tool comes before the look at the folder, as the clean-up may
    // still be running when kill returns.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The tool has to die from SIGTERM itself. An ordinary exit, even with 143, would not pass,
    // because WIFSIGNALED is false for it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(yosys.tmpEmpty());
}

TEST(CordicHdlTool, FileErrorsAndClosedPipes)
{
    const Outcome missing = run({"--verilog", "/nonexistent/folder/a.v"});
    EXPECT_EQ(missing.status, 1);
    // rfind with position 0 tests whether the text starts this way. What follows the file name is
    // left open, as only the beginning of the message is fixed here.
    EXPECT_EQ(missing.err.rfind("cordic-hdl: '/nonexistent/folder/a.v': ", 0), 0u) << missing.err;
    // Every write to /dev/full fails as if the disk were full, so the tool must report the error
    // and not end with 0.
    const Outcome full = run({"--vectors", "-"}, ">/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err.rfind("cordic-hdl: Standardausgabe: ", 0), 0u) << full.err;
    // A reader that stops early ends the tool quietly.
    const Outcome piped = run({"--vectors", "-", "--count", "200000"}, "| head -c 10 >/dev/null");
    EXPECT_EQ(piped.err, "");
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Aufruf: cordic-hdl", 0), 0u);
}

TEST(CordicHdlTool, SpeaksEnglishWhereTheLocaleAsks)
{
    // An empty LC_ALL counts as not set. A value from the caller's environment would otherwise
    // take precedence over LANG and could bring back the German texts.
    const std::string english = "LANG=en_US.UTF-8 LC_ALL= LANGUAGE=en ";
    const Outcome help = run({"--help"}, "", english);
    EXPECT_EQ(help.out.rfind("Usage: cordic-hdl [DESIGN]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--mode MODE  vectoring (angle and magnitude) or rotation"), std::string::npos);
    const Outcome wrong = run({"--name", "logic", "--verilog", "-"}, "", english);
    EXPECT_EQ(wrong.status, 2);
    // The comparison includes the line break, so the first line of the message is fixed
    // completely, while further lines may follow.
    EXPECT_EQ(wrong.err.rfind("cordic-hdl: --name 'logic': the name is taken in Verilog, SystemVerilog or VHDL\n", 0),
              0u)
        << wrong.err;
}

TEST(CordicHdlTool, RejectsEveryNameASimulatorWouldNotCompile)
{
    // SystemVerilog's words fail in Verilator, what the VHDL names from its
    // libraries in GHDL, the design's own signals as hidden ones, a name of
    // thousands of characters in GHDL; VHDL ignores case.
    for (const std::string& name :
         {std::string("logic"), std::string("bit"), std::string("int"), std::string("byte"), std::string("class"),
          std::string("interface"), std::string("program"), std::string("string"), std::string("final"),
          std::string("unique"), std::string("priority"), std::string("always_ff"), std::string("this"),
          std::string("super"), std::string("resize"), std::string("shift_left"), std::string("rising_edge"),
          std::string("std_logic"), std::string("Std_Logic_Vector"), std::string("x_1"), std::string("ANGLE_1"),
          std::string("ys_2"), std::string("x_positive"), std::string("Q_12"), std::string(5000, 'a')}) {
        // The trace is cut to 20 characters, as the name of 5000 letters would otherwise fill the
        // whole report of a failure.
        SCOPED_TRACE(name.substr(0, 20));
        // Each name is tried in both modes and must be refused in both, so a name does not become
        // valid by changing --mode.
        for (const char* mode : {"vectoring", "rotation"}) {
            const Outcome r = run({"--mode", mode, "--name", name, "--verilog", "-"});
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err.rfind("cordic-hdl: --name '" + name + "': ", 0), 0u) << r.err.substr(0, 200);
        }
    }
    // The counterpart to the name of 5000 letters: 64 letters must still be accepted, so a limit
    // on the length may not be set lower than that.
    EXPECT_EQ(run({"--name", std::string(64, 'a'), "--verilog", "-"}).status, 0);
}

using cordic::test::BadInput;

// The fixture has no state of its own and only carries the parameter type for TEST_P.
class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, NameTheProblemAndExit2)
{
    const BadInput& c = GetParam();
    // Every row is run without a redirection or changed environment, and its words must lead to a
    // usage error whose text is the row's message.
    cordic::test::expectUsageError(run(c.words), "cordic-hdl", c.message, false);
}

// The first field of a row becomes part of the test's name through the function at the end, so it
// must be unique and consist of letters, digits and _ only. Some rows sit just past a limit: width
// 13 has 2 * 13 = 26 input bits, over the 24 allowed for --exhaustive, and 9 steps per register
// exceed the 8 steps given. "Entity" shows that reserved names are found regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Words, BadInputs,
    testing::Values(
        BadInput{"nothingToDo", {}, "es fehlt, was geschrieben werden soll: --verilog, --vhdl, --vectors oder --report"},
        BadInput{"widthTooSmall", {"--width", "3", "--report"}, "--width: '3' liegt nicht zwischen 4 und 32"},
        BadInput{"widthNotANumber", {"--width=zwölf", "--report"}, "--width: 'zwölf' ist keine Zahl"},
        BadInput{"widthNotWhole", {"--width=12.5", "--report"}, "--width: '12.5' ist keine ganze Zahl"},
        BadInput{"seedNegative", {"--vectors", "-", "--seed", "-1"},
                 "--seed: '-1' ist keine ganze Zahl von 0 bis 2^64 - 1"},
        BadInput{"guardTooLarge", {"--guard", "17", "--report"}, "--guard: '17' liegt nicht zwischen 0 und 16"},
        BadInput{"angleBitsTooLarge", {"--angle-bits", "33", "--report"},
                 "--angle-bits: '33' liegt nicht zwischen 4 und 32"},
        BadInput{"tooManySteps", {"--width", "8", "--guard", "1", "--steps", "19", "--report"},
                 "--steps: '19' liegt nicht zwischen 1 und 18"},
        BadInput{"unknownRounding", {"--rounding", "nearest", "--report"},
                 "--rounding: 'nearest' ist weder truncate noch round"},
        BadInput{"nameWithDigitFirst", {"--name", "2x", "--report"}, "--name '2x': der Name beginnt nicht mit einem Buchstaben"},
        BadInput{"reservedName", {"--name", "Entity", "--report"},
                 "--name 'Entity': der Name ist in Verilog, SystemVerilog oder VHDL vergeben"},
        BadInput{"nameWithDoubleUnderscore", {"--name", "a__b", "--report"},
                 "--name 'a__b': _ darf weder doppelt noch am Ende stehen"},
        BadInput{"nameWithControlCharacter", {"--name", "a\x1b[2Jb", "--report"},
                 "--name 'a'$'\\033''[2Jb': der Name enthält anderes als Buchstaben, Ziffern und _"},
        BadInput{"testbenchAlone", {"--testbench", "tb.v", "--report"}, "--testbench gehört zu --verilog oder --vhdl"},
        BadInput{"exhaustiveTooMany", {"--width", "13", "--vectors", "-", "--exhaustive"},
                 "--exhaustive: mehr als 2^24 Eingaben (A bzw. 2W über 24)"},
        BadInput{"unknownMode", {"--mode", "sincos", "--report"}, "--mode: 'sincos' ist weder vectoring noch rotation"},
        BadInput{"tooManyStepsPerRegister", {"--steps", "8", "--stages-per-register", "9", "--report"},
                 "--stages-per-register: '9' liegt nicht zwischen 1 und 8"},
        BadInput{"twoOutputs", {"--verilog", "a.v", "--vhdl", "b.vhd"}, "--verilog und --vhdl schließen einander aus"},
        BadInput{"countWithoutVectors", {"--count", "5", "--report"}, "--count gehört zu --vectors"},
        BadInput{"countZero", {"--count", "0", "--vectors", "-"}, "--count: '0' liegt nicht zwischen 1 und 100000000"},
        BadInput{"unknownOption", {"--xml"}, "unbekannte Option '--xml'"},
        BadInput{"missingValue", {"--report", "--width"}, "--width braucht einen Wert"},
        BadInput{"operand", {"--report", "datei.v"}, "zu viele Argumente: 'datei.v' ist eines zu viel"},
        BadInput{"emptyFileName", {"--verilog="}, "--verilog: der Dateiname ist leer"},
        BadInput{"scaledRotation", {"--mode", "rotation", "--scaled-magnitude", "--report"},
                 "--scaled-magnitude gehört zum Vektormodus"}),
    [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

} // namespace
