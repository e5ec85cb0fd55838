// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel and cordic-schritte as one family: the same closed-pipe rule,
// whatever SIGPIPE's disposition, the same report of an output that cannot
// be written, the same usage messages with escaped arguments, the same help.

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <locale.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct Tool {
    // Expected at the start of messages and in the help. The part after the hyphen also names the
    // test cases.
    const char* name;
    const char* program;
    std::vector<std::string> work;  // a run that writes to the standard output
};

// Both work runs must succeed and write data to the standard output, because the pipe, full-disk
// and language tests all use them.
const Tool kTools[] = {
    {"cordic-tafel", CORDIC_TAFEL_PROGRAM, {"-"}},
    {"cordic-schritte", CORDIC_SCHRITTE_PROGRAM, {"--json", "0.6", "0.8"}},
};

// Where the tool's standard output goes.
enum class Output {
    File,        // a file of the test's
    ClosedPipe,  // a pipe whose reader closed before the tool started
    Full,        // /dev/full
    Closed,      // no standard output at all
};

struct Outcome {
    int status;  // as a shell reports it: 128 + n for signal n
    // Only Output::File sends the standard output to the file that out is read from. A message on
    // the standard error is captured in all four cases.
    std::string out, err;
};

// Inside single quotes the shell leaves everything else alone, including line breaks and "$". A
// quote has to close the string, follow escaped and open it again: it's becomes 'it'\''s'. An
// empty word becomes '' and so remains an argument.
std::string shellWord(const std::string& word)
{
    std::string text = "'";
    for (const char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The language settings a run starts from: only what the row names is set.
constexpr const char kLanguageUnset[] = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG ";

// Runs the tool through a shell. The exec replaces that shell, so a signal that ends the command
// is seen by waitpid itself. The language stays unquoted because it may hold several assignments,
// such as "LANG=C.UTF-8 LANGUAGE=en", which env needs as separate words. The launcher is joined to
// the program without a space, so it must be empty or end with one.
Outcome run(const char* program, const std::vector<std::string>& words, Output output,
            bool pipeSignalIgnored = false, const std::string& language = "LANG=C")
{
    TempFolder folder;
    std::string command = "exec " + std::string(kLanguageUnset) + language + " " + std::string(CORDIC_TOOL_LAUNCHER) +
                          shellWord(program);
    for (const std::string& word : words)
        command += " " + shellWord(word);
    // ClosedPipe adds no redirection, since the child puts the pipe in place before the shell
    // starts.
    switch (output) {
    case Output::File: command += " >" + shellWord(folder.file("out")); break;
    case Output::ClosedPipe: break;
    case Output::Full: command += " >/dev/full"; break;
    case Output::Closed: command += " >&-"; break;
    }
    command += " 2>" + shellWord(folder.file("err"));
    // Created for every run, although only ClosedPipe connects it.
    int ends[2];
    if (pipe(ends) != 0)
        return {-1, "", "no pipe"};
    // This has to happen before the fork. If the child inherited the reading end, the pipe would
    // still have a reader, and writing would fill its buffer instead of failing.
    close(ends[0]);  // nobody will ever read
    const pid_t pid = fork();
    if (pid == 0) {
        // An ignored signal stays ignored through the shell and its exec.
        std::signal(SIGPIPE, pipeSignalIgnored ? SIG_IGN : SIG_DFL);
        if (output == Output::ClosedPipe)
            dup2(ends[1], STDOUT_FILENO);
        // After dup2 the standard output is its own descriptor for the pipe, so the original would
        // only leak into the tool.
        close(ends[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell cannot be started. _exit skips the exit handlers and stdio
        // buffers copied from the test program, which would otherwise run and be written twice;
        // 127 is the shell's own status for a command not found.
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    // The files are complete only once the tool has ended, so they are read after this.
    waitpid(pid, &status, 0);
    // Both ways of ending are mapped to one number: death by SIGPIPE, signal 13, gives 141, the
    // same as a plain exit with 141. The files are read before the temporary folder goes out of
    // scope.
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status), readFile(folder.file("out")),
            readFile(folder.file("err"))};
}

// Each of the five tests on this fixture runs once for each tool in kTools.
class EveryTool : public testing::TestWithParam<Tool> {};

TEST_P(EveryTool, AClosedPipeEndsItQuietlyAsSigpipeDoes)
{
    const Tool& tool = GetParam();
    struct Row {
        const char* what;
        std::vector<std::string> words;
        bool pipeSignalIgnored;
    };
    const Row rows[] = {
        {"its output", tool.work, false},
        {"its output, SIGPIPE ignored", tool.work, true},
        {"the help", {"--help"}, false},
        {"the help, SIGPIPE ignored", {"--help"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // With SIGPIPE ignored the write fails with EPIPE instead of killing the tool, so the tool
        // has to produce the same ending itself and must not report an error.
        const Outcome r = run(tool.program, row.words, Output::ClosedPipe, row.pipeSignalIgnored);
        EXPECT_EQ(r.status, 128 + SIGPIPE);
        EXPECT_EQ(r.err, "");
    }
}

TEST_P(EveryTool, AnOutputThatCannotBeWrittenIsReported)
{
    const Tool& tool = GetParam();
    const std::string full = std::string(tool.name) + ": Standardausgabe: Der Datenträger ist voll (E/A-Fehler 112).\n";
    const std::string closed =
        std::string(tool.name) + ": Standardausgabe: Die Ausgabe ist nicht geöffnet (E/A-Fehler 6).\n";
    struct Row {
        const char* what;
        std::vector<std::string> words;
        Output output;
        // A reference to one of the two strings above, which therefore have to be declared before
        // the rows and outlive them.
        const std::string& message;
    };
    const Row rows[] = {
        {"its output to a full disk", tool.work, Output::Full, full},
        {"the help to a full disk", {"--help"}, Output::Full, full},
        {"its output, none open", tool.work, Output::Closed, closed},
        {"the help, none open", {"-h"}, Output::Closed, closed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Outcome r = run(tool.program, row.words, row.output);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, row.message);
    }
}

TEST_P(EveryTool, UsageErrorsNameTheWordEscapedAndPointToTheHelp)
{
    const Tool& tool = GetParam();
    // The option contains a terminal control sequence. The message must show it escaped, with
    // plain parts in '...' and control characters in $'...', so that it reaches the terminal as
    // text and can be pasted into a shell.
    const Outcome r = run(tool.program, {"--\x1b]0;title\a\n"}, Output::File);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(tool.name) + ": unbekannte Option '--'$'\\033'']0;title'$'\\a\\n'\n" +
                         "Mehr dazu: " + tool.name + " --help\n");
}

TEST_P(EveryTool, HelpOnStandardOutputWithTheSameExitStatuses)
{
    const Tool& tool = GetParam();
    const Outcome r = run(tool.program, {"--help"}, Output::File);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind(std::string("Aufruf: ") + tool.name + " ", 0), 0u) << r.out;
    const std::string exitStatuses =
        "\n\nRückgabe: 0 bei Erfolg, 1 bei einem Fehler (Meldung auf stderr), 2 bei\n"
        "falschem Aufruf. Endet der Leser einer Pipe vorzeitig, endet das Programm\n"
        "still wie durch SIGPIPE (141 in der Shell), auch wenn SIGPIPE ignoriert wird.\n";
    // Guards the subtraction below: with a shorter output the unsigned difference would wrap round
    // and substr would throw.
    ASSERT_GT(r.out.size(), exitStatuses.size());
    EXPECT_EQ(r.out.substr(r.out.size() - exitStatuses.size()), exitStatuses);
    EXPECT_EQ(run(tool.program, {"-h"}, Output::File).out, r.out);
    // The help wins over missing operands, not over an unknown option.
    EXPECT_EQ(run(tool.program, {"--bogus", "--help"}, Output::File).status, 2);
}

// Whether the C library knows the locale (it is generated, not packaged:
// scripts/install-deps generates en_US.UTF-8 and de_DE.UTF-8).
bool localeExists(const char* name)
{
    // newlocale only builds a locale object, so the test program's own locale stays as it is,
    // unlike with setlocale.
    const locale_t locale = newlocale(LC_MESSAGES_MASK, name, static_cast<locale_t>(nullptr));
    if (locale)
        freelocale(locale);
    return locale != static_cast<locale_t>(nullptr);
}

struct Language {
    const char* settings;  // the environment
    const char* locale;    // the locale it needs, nullptr for one always there
    bool english;
};

// English where the preferred languages put it first; German in a German
// locale, in C and POSIX (where gettext ignores LANGUAGE), and where German
// comes first.
const Language kLanguages[] = {
    {"LANG=en_US.UTF-8", "en_US.UTF-8", true},
    {"LANG=C.UTF-8 LANGUAGE=en", nullptr, true},
    {"LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8", "en_US.UTF-8", true},
    {"LANG=C", nullptr, false},
    {"LANG=POSIX LANGUAGE=en", nullptr, false},
    {"LC_ALL=C LANG=en_US.UTF-8", nullptr, false},
    {"LANG=de_DE.UTF-8", "de_DE.UTF-8", false},
    {"LANG=en_US.UTF-8 LANGUAGE=de:en", "en_US.UTF-8", false},
};

TEST_P(EveryTool, HelpAndMessagesInTheUsersLanguageTheDataInNone)
{
    const Tool& tool = GetParam();
    // The three references use the default LANG=C, in which the tools answer in German.
    const Outcome germanHelp = run(tool.program, {"--help"}, Output::File);
    const Outcome germanError = run(tool.program, {"--bogus"}, Output::File);
    const Outcome germanData = run(tool.program, tool.work, Output::File);
    ASSERT_EQ(germanData.status, 0) << germanData.err;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.settings);
        // A missing locale counts as a failure and not as a skip. The tool would fall back to the
        // C locale and answer in German, so the English rows would fail for a misleading reason
        // and the row for de_DE would pass without testing it. The other rows still run.
        if (language.locale && !localeExists(language.locale)) {
            ADD_FAILURE() << "the locale " << language.locale << " is missing; scripts/install-deps generates it";
            continue;
        }
        const Outcome help = run(tool.program, {"--help"}, Output::File, false, language.settings);
        const Outcome error = run(tool.program, {"--bogus"}, Output::File, false, language.settings);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(error.status, 2);
        if (language.english) {
            EXPECT_EQ(help.out.rfind(std::string("Usage: ") + tool.name + " ", 0), 0u) << help.out;
            EXPECT_NE(help.out.find("\n  -h, --help   this help\n"), std::string::npos) << help.out;
            EXPECT_EQ(error.err, std::string(tool.name) + ": unknown option '--bogus'\nTry: " + tool.name + " --help\n");
        } else {
            EXPECT_EQ(help.out, germanHelp.out);
            EXPECT_EQ(error.err, germanError.err);
        }
        // The data must not follow the locale: de_DE writes a decimal comma, which would change
        // the numbers in the output.
        EXPECT_EQ(run(tool.program, tool.work, Output::File, false, language.settings).out, germanData.out);
    }
    // Fixes the German reference itself. The loop only shows that the German rows agree with it,
    // which two equally wrong texts would do as well.
    EXPECT_EQ(germanError.err, std::string(tool.name) + ": unbekannte Option '--bogus'\nMehr dazu: " + tool.name +
                                   " --help\n");
}

TEST(ToolLanguage, WordsAndNumbersOfTheMessagesInEnglish)
{
    struct Row {
        std::vector<std::string> words;
        const char* message;
    };
    const Row rows[] = {
        {{}, "X and Y are missing"},
        {{"x", "0"}, "X: 'x' is not a number"},
        {{"1", "1", "2"}, "N: '2' is not between 3 and 25"},
        {{"1", "1", "3.5"}, "N: '3.5' is not a whole number"},
        {{"--csv", "--json", "1", "2"}, "--csv and --json exclude each other"},
        {{"1", "2", "3", "4"}, "too many arguments: '4' is one too many"},
    };
    for (const Row& row : rows) {
        // C.UTF-8 needs no generated locale, so this test does not depend on which ones are
        // installed.
        const Outcome r = run(CORDIC_SCHRITTE_PROGRAM, row.words, Output::File, false, "LANG=C.UTF-8 LANGUAGE=en");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, std::string("cordic-schritte: ") + row.message + "\nTry: cordic-schritte --help\n");
    }
    EXPECT_EQ(run(CORDIC_TAFEL_PROGRAM, {}, Output::File, false, "LANG=C.UTF-8 LANGUAGE=en").err,
              "cordic-tafel: file name is missing\nTry: cordic-tafel --help\n");
    // A failure to write: the place, the cause from the file writer and the
    // code, all in English.
    struct FileRow {
        std::vector<std::string> words;
        Output output;
        const char* message;
    };
    const FileRow files[] = {
        {{"-"}, Output::Full, "standard output: The disk is full (I/O error 112)."},
        {{"/nonexistent-folder/tafel"}, Output::File, "'/nonexistent-folder/tafel': The folder does not exist (I/O error 3)."},
        {{"/"}, Output::File, "'/': The name is a folder (I/O error 5)."},
        {{""}, Output::File, "'': The name is empty (I/O error 3)."},
    };
    for (const FileRow& row : files) {
        const Outcome r = run(CORDIC_TAFEL_PROGRAM, row.words, row.output, false, "LANG=C.UTF-8 LANGUAGE=en");
        // The call itself is well formed, so the status is 1 and no pointer to the help follows,
        // even for the empty file name.
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("cordic-tafel: ") + row.message + "\n");
    }
}

// Every tool, cordic-hdl too, names itself and the packages' version on the
// standard output, the same in every language, and --help lists the option.
TEST(ToolVersion, EveryToolAnswersVersion)
{
    // A list of its own, because cordic-hdl takes part in this test only; adding it to kTools
    // would put it under all the EveryTool tests.
    const std::pair<const char*, const char*> tools[] = {
        {"cordic-tafel", CORDIC_TAFEL_PROGRAM},
        {"cordic-schritte", CORDIC_SCHRITTE_PROGRAM},
        {"cordic-hdl", CORDIC_HDL_PROGRAM},
    };
    for (const auto& [name, program] : tools) {
        SCOPED_TRACE(name);
        for (const char* language : {"LANG=C", "LANG=C.UTF-8 LANGUAGE=en"}) {
            const Outcome r = run(program, {"--version"}, Output::File, false, language);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out, std::string(name) + " " + CORDIC_VERSION + "\n");
        }
        EXPECT_NE(run(program, {"--help"}, Output::File).out.find("\n  --version    "), std::string::npos);
        // The version is output like any other: if it cannot be written, the tool must not report
        // success.
        EXPECT_EQ(run(program, {"--version"}, Output::Full).status, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryTool, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& row) {
                             std::string name = row.param.name;
                             // Test names may not contain a hyphen, so "cordic-tafel" becomes
                             // "tafel". Without a hyphen find gives npos, and npos + 1 wraps to 0,
                             // which keeps the whole name.
                             return name.substr(name.find('-') + 1);
                         });

} // namespace
