// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' shared frame on its own: quoting, numbers in arguments, the
// command line and its help.

#include "command_line.h"
#include "numbers.h"
#include "quoting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace cordic::cli;

// Printable text goes into '...' and the bytes to be escaped into $'...', placed side by side so
// that the shell joins them into one word. The result opens with '...' even when there is nothing
// to put there: ESC followed by [2J becomes ''$'\033''[2J'. Other than \n, \r and \t, the escaped
// bytes are shown as three octal digits, so DEL (0x7f) is \177.
TEST(ShellQuoted, EscapesWhatATerminalWouldActOn)
{
    struct Row {
        std::string argument;
        std::string shown;
    };
    const Row rows[] = {
        {"", "''"},
        {"tafel.txt", "'tafel.txt'"},
        {"with space", "'with space'"},
        {"it's", "'it'\\''s'"},
        {"a\\b$`\"", "'a\\b$`\"'"},  // nothing else is special inside quotes
        {"a\nb", "'a'$'\\n''b'"},
        {"a\n", "'a'$'\\n'"},
        {"\r\n\tx", "''$'\\r\\n\\t''x'"},                  // a run of them in one $'...'
        {"\x1b[2J", "''$'\\033''[2J'"},                       // ESC
        {"x\x7f", "'x'$'\\177'"},                             // DEL
        {"L\xC3\xA4nge \xE2\x82\xAC", "'L\xC3\xA4nge \xE2\x82\xAC'"},  // UTF-8 letters stay
        {"\xC2\x9B" "31m", "''$'\\302\\233''31m'"},           // C1 CSI, an escape sequence in UTF-8
        {"abc\xE2\x80\xAE" "cba", "'abc'$'\\342\\200\\256''cba'"},  // right-to-left override
        {"\xFF\xC3", "''$'\\377\\303'"},                     // no UTF-8
        {"\xC0\xAF", "''$'\\300\\257'"},                     // an overlong "/"
        {"\xED\xA0\x80", "''$'\\355\\240\\200'"},            // a surrogate
    };
    for (const Row& row : rows)
        EXPECT_EQ(shellQuoted(row.argument), row.shown);
}

TEST(ShellQuoted, TheShellTakesItBack)
{
    // bash reads each quoted word back to the very bytes.
    std::string script;
    // The words cover the empty argument, a quote on its own and next to line breaks, control
    // characters, bytes that are no UTF-8, and an escaped byte with a letter right behind it,
    // which must not become part of the escape.
    const std::vector<std::string> words = {"", "it's", "a\nb'\n", "\x1b[31m\x7f", "\xC2\x9B\xFF", "x\x01y"};
    // A | follows every word, so an empty word and a line break at the end of a word stay visible
    // in the output. The first two words come back as "|it's|".
    for (const std::string& word : words)
        script += "printf '%s|' " + shellQuoted(word) + "; ";
    // The script itself is plain text, which sh passes on to bash in quotes.
    FILE* shell = popen(("bash -c " + shellQuoted(script)).c_str(), "r");
    // Reading from a null stream would crash the whole test program, so the test stops here if the
    // shell can't be started.
    ASSERT_NE(shell, nullptr);
    std::string back;
    char chunk[256];
    // The count from fread decides how much is appended, because the chunk has no terminating
    // null. The loop ends when fread delivers nothing more.
    for (size_t got; (got = fread(chunk, 1, sizeof chunk, shell)) > 0;)
        back.append(chunk, got);
    pclose(shell);
    std::string expected;
    for (const std::string& word : words)
        expected += word + "|";
    EXPECT_EQ(back, expected);
}

// The message of the usage error `action` throws, "" if none.
template <class Action>
std::string problemOf(Action action)
{
    // Only UsageError is turned into text. Any other exception leaves this function, and
    // GoogleTest reports it as a failure of the calling test.
    try {
        action();
    } catch (const UsageError& e) {
        return e.what();
    }
    // The empty text stands for "accepted", so a bad word that gets through shows up as a mismatch
    // with the message its row expects.
    return "";
}

TEST(RealArgument, ReadsAsTheNumberReadersDo)
{
    struct Row {
        const char* word;
        double value;
    };
    // Both limits belong to the range, as 1e306 and -1e306 are accepted. A value too small for a
    // double is no error either: 1e-400 becomes 0, and -1e-400 becomes -0.0.
    for (const Row& row : {Row{"0.5", 0.5}, Row{"+0.5", 0.5}, Row{"-.5", -0.5}, Row{"1e2", 100},
                           Row{"4.9e-324", 4.9e-324}, Row{"1e-400", 0}, Row{"-1e-400", -0.0},
                           Row{"1e306", 1e306}, Row{"-1e306", -1e306}}) {
        const double value = realArgument("X", row.word, -1e306, 1e306);
        EXPECT_EQ(value, row.value) << row.word;
        // 0.0 == -0.0 holds, so the comparison of the values alone would not notice a lost sign.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << row.word;
    }
    struct Bad {
        const char* word;
        const char* problem;
    };
    // The rows fix which of three complaints a word gets: no number at all, a number that isn't
    // finite, or a finite one out of range. 1e999 overflows and counts as not finite, while 1e307
    // is still a double and is measured against the limits.
    for (const Bad& row : {Bad{"", "X: '' ist keine Zahl"}, Bad{"+", "X: '+' ist keine Zahl"},
                           Bad{"++1", "X: '++1' ist keine Zahl"}, Bad{"0x10", "X: '0x10' ist keine Zahl"},
                           Bad{" 1", "X: ' 1' ist keine Zahl"}, Bad{"1,5", "X: '1,5' ist keine Zahl"},
                           Bad{"1e999", "X: '1e999' ist nicht endlich"}, Bad{"-inf", "X: '-inf' ist nicht endlich"},
                           Bad{"nan", "X: 'nan' ist nicht endlich"},
                           Bad{"1e307", "X: '1e307' liegt nicht zwischen -1e306 und 1e306"}})
        EXPECT_EQ(problemOf([&] { realArgument("X", row.word, -1e306, 1e306); }), row.problem);
}

TEST(WholeArgument, ReadsAsTheNumberReadersDo)
{
    // A leading zero does not mean octal: 016 is 16, not 14. The rows 3 and 25 show that both
    // limits are allowed.
    for (const auto& [word, value] : {std::pair{"16", 16}, std::pair{"+16", 16}, std::pair{"016", 16},
                                      std::pair{"3", 3}, std::pair{"25", 25}})
        EXPECT_EQ(wholeArgument("N", word, 3, 25), value) << word;
    struct Bad {
        const char* word;
        const char* problem;
    };
    // A well-formed whole number gets the range message however long it is, even with twenty
    // digits, which no 64-bit integer holds. -0 is whole too, and its value 0 lies below 3. 3.0,
    // 1e1 and inf are read as numbers but not as whole ones, and only the remaining words are
    // called no number.
    for (const Bad& row : {Bad{"2", "N: '2' liegt nicht zwischen 3 und 25"},
                           Bad{"-0", "N: '-0' liegt nicht zwischen 3 und 25"},
                           Bad{"99999999999", "N: '99999999999' liegt nicht zwischen 3 und 25"},
                           Bad{"-99999999999999999999", "N: '-99999999999999999999' liegt nicht zwischen 3 und 25"},
                           Bad{"3.0", "N: '3.0' ist keine ganze Zahl"}, Bad{"1e1", "N: '1e1' ist keine ganze Zahl"},
                           Bad{"inf", "N: 'inf' ist keine ganze Zahl"}, Bad{"+-5", "N: '+-5' ist keine Zahl"},
                           Bad{"", "N: '' ist keine Zahl"}, Bad{"5 ", "N: '5 ' ist keine Zahl"}})
        EXPECT_EQ(problemOf([&] { wholeArgument("N", row.word, 3, 25); }), row.problem);
}

constexpr ToolText kText{"werkzeug", "werkzeug [--csv] [--breite BITS] A [B]", "Tut etwas.", "Eine Anmerkung."};

// A command line with every kind of option and operand; its settings.
struct Parsed {
    bool csv = false, json = false;
    // Without the option this stays empty, whereas "--breite=" sets it to an empty string, so the
    // two cases can be told apart.
    std::optional<std::string> breite;
    std::vector<std::string> operands;
    // It holds "version" when the version was asked for, and stays empty when the words were
    // accepted.
    std::string problem;  // the usage error, "help" for the help
};

// The words are taken by value because argv needs writable characters. The pointers from data()
// stay valid only while the vector is left unchanged, which holds until the function returns.
Parsed parse(std::vector<std::string> words, bool anywhere = false, bool numbers = false)
{
    std::vector<char*> argv{const_cast<char*>("werkzeug")};
    for (std::string& word : words)
        argv.push_back(word.data());
    CommandLine line(kText, static_cast<int>(argv.size()), argv.data());
    Parsed result;
    // The options are tied to the fields of result before parse() runs, and parse() fills them in.
    // Only the operands come as its return value, so they stay empty when it throws.
    line.flag("--csv", "als CSV", result.csv);
    line.flag({"--json", 'j'}, "als JSON", result.json);
    line.option({"--breite", 'b'}, "BITS", "die Breite", result.breite);
    line.exclusive({"--csv", "--json"});
    // One operand is required and a second one allowed, so no operand gives "A fehlt" and a third
    // one is too many.
    line.operand("A");
    line.optionalOperand("B");
    if (anywhere)
        line.optionsAnywhere();
    if (numbers)
        line.numbersAreOperands();
    try {
        result.operands = line.parse();
    } catch (const UsageError& e) {
        result.problem = e.what();
    } catch (const HelpWanted&) {
        result.problem = "help";
    } catch (const VersionWanted&) {
        result.problem = "version";
    }
    return result;
}

TEST(CommandLine, OptionsValuesAndOperands)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(parse({"a"}).operands, Words{"a"});
    // A lone - is an operand, not an option, so tools can use it for standard output.
    EXPECT_EQ(parse({"-", "b"}).operands, (Words{"-", "b"}));
    // The -- itself is dropped, and what follows is taken as operands even if it looks like an
    // option.
    EXPECT_EQ(parse({"--", "-x", "--csv"}).operands, (Words{"-x", "--csv"}));
    const Parsed flags = parse({"-j", "a"});
    EXPECT_TRUE(flags.json);
    EXPECT_FALSE(flags.csv);
    // Four spellings of the same value, then a repeated option, where the last value counts: 8 is
    // replaced by 16.
    for (const Words& words : {Words{"--breite", "16", "a"}, Words{"--breite=16", "a"}, Words{"-b16", "a"},
                               Words{"-b", "16", "a"}, Words{"--breite=8", "--breite", "16", "a"}}) {
        const Parsed p = parse(words);
        EXPECT_EQ(p.breite, "16") << words[0];
        EXPECT_EQ(p.operands, Words{"a"}) << words[0];
    }
    EXPECT_EQ(parse({"--breite", "-5", "a"}).breite, "-5");  // the next word, whatever it is
    EXPECT_EQ(parse({"--breite=", "a"}).breite, "");
}

TEST(CommandLine, WhereOptionsEnd)
{
    using Words = std::vector<std::string>;
    // By default the first operand ends the options.
    EXPECT_EQ(parse({"a", "--csv"}).operands, (Words{"a", "--csv"}));
    // The first operand has already ended the options, so --csv is counted as the third operand
    // here and not read as a flag.
    EXPECT_EQ(parse({"a", "b", "--csv"}).problem, "zu viele Argumente: '--csv' ist eines zu viel");
    const Parsed anywhere = parse({"a", "--csv"}, true);
    EXPECT_TRUE(anywhere.csv);
    EXPECT_EQ(anywhere.operands, Words{"a"});
    // Negative numbers are operands only where the tool says so.
    EXPECT_EQ(parse({"-5"}).problem, "unbekannte Option '-5'");
    EXPECT_EQ(parse({"-5", "-inf"}, true, true).operands, (Words{"-5", "-inf"}));
    EXPECT_EQ(parse({"-nan", "-.5"}, true, true).operands, (Words{"-nan", "-.5"}));
    EXPECT_EQ(parse({"-x"}, true, true).problem, "unbekannte Option '-x'");
    EXPECT_EQ(parse({"-5", "-j"}, true, true).operands, Words{"-5"});  // options stay options
}

TEST(CommandLine, UsageErrorsAndHelp)
{
    struct Row {
        std::vector<std::string> words;
        const char* problem;
    };
    // Exclusive options are named in the order given, and this complaint comes before the one
    // about a missing operand. Repeating a single flag does not clash with itself.
    const Row rows[] = {
        {{}, "A fehlt"},
        {{"--"}, "A fehlt"},
        {{"a", "b", "c"}, "zu viele Argumente: 'c' ist eines zu viel"},
        {{"--xml", "a"}, "unbekannte Option '--xml'"},
        {{"--csvx", "a"}, "unbekannte Option '--csvx'"},
        {{"-jx", "a"}, "unbekannte Option '-jx'"},  // flags do not group
        {{"--csv=1", "a"}, "--csv nimmt keinen Wert"},
        {{"a", "b", "--breite"}, "zu viele Argumente: '--breite' ist eines zu viel"},
        {{"--breite"}, "--breite braucht einen Wert"},
        {{"--json", "--csv", "a"}, "--json und --csv schließen einander aus"},
        {{"--csv", "--csv", "a"}, ""},
        // The help wins over everything but an unknown option.
        {{"--help"}, "help"},
        {{"-h", "a", "b"}, "help"},
        {{"--csv", "--json", "-h", "--breite"}, "help"},
        {{"--csv", "--json", "--breite", "--help"}, "--csv und --json schließen einander aus"},
        {{"--breite", "--help"}, "A fehlt"},  // the help is the value here
        {{"--help", "--xml"}, "unbekannte Option '--xml'"},
        // The version likewise, after the help.
        {{"--version"}, "version"},
        {{"--csv", "--json", "--version", "a", "b"}, "version"},
        {{"--version", "--help"}, "help"},
        {{"--version", "--xml"}, "unbekannte Option '--xml'"},
        {{"--version=1"}, "unbekannte Option '--version=1'"},
        {{"--", "--version"}, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parse(row.words).problem, row.problem) << testing::PrintToString(row.words);
}

TEST(CommandLine, HelpText)
{
    char name[] = "werkzeug";
    char* argv[] = {name};
    CommandLine line(kText, 1, argv);
    bool csv = false;
    std::optional<std::string> breite;
    line.flag("--csv", "als CSV:\nzwei Zeilen", csv);
    line.option({"--breite", 'b'}, "BITS", "die Breite", breite);
    // The descriptions start at column 15, and a line break inside one continues there. "  -b,
    // --breite BITS" is already longer than that, so its description moves to the next line. The
    // entries for help, version and -- appear without being declared, and help() needs no parse()
    // before it.
    EXPECT_EQ(line.help(),
              "Aufruf: werkzeug [--csv] [--breite BITS] A [B]\n"
              "\n"
              "Tut etwas.\n"
              "\n"
              "  --csv        als CSV:\n"
              "               zwei Zeilen\n"
              "  -b, --breite BITS\n"
              "               die Breite\n"
              "  -h, --help   diese Hilfe\n"
              "  --version    Name und Version des Programms\n"
              "  --           beendet die Optionen\n"
              "\n"
              "Eine Anmerkung.\n"
              "\n"
              "Rückgabe: 0 bei Erfolg, 1 bei einem Fehler (Meldung auf stderr), 2 bei\n"
              "falschem Aufruf. Endet der Leser einer Pipe vorzeitig, endet das Programm\n"
              "still wie durch SIGPIPE (141 in der Shell), auch wenn SIGPIPE ignoriert wird.\n");
}

} // namespace
