// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel and cordic-schritte as one family: the same closed-pipe rule,
// whatever SIGPIPE's disposition, the same report of an output that cannot
// be written, the same usage messages with escaped arguments, the same help.

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Tool {
    const char* name;
    const char* program;
    std::vector<std::string> work;  // a run that writes to the standard output
};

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
    std::string out, err;
};

std::string shellWord(const std::string& word)
{
    std::string text = "'";
    for (const char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

Outcome run(const char* program, const std::vector<std::string>& words, Output output,
            bool pipeSignalIgnored = false)
{
    TempFolder folder;
    std::string command = "exec " + std::string(CORDIC_TOOL_LAUNCHER) + shellWord(program);
    for (const std::string& word : words)
        command += " " + shellWord(word);
    switch (output) {
    case Output::File: command += " >" + shellWord(folder.file("out")); break;
    case Output::ClosedPipe: break;
    case Output::Full: command += " >/dev/full"; break;
    case Output::Closed: command += " >&-"; break;
    }
    command += " 2>" + shellWord(folder.file("err"));
    int ends[2];
    if (pipe(ends) != 0)
        return {-1, "", "no pipe"};
    close(ends[0]);  // nobody will ever read
    const pid_t pid = fork();
    if (pid == 0) {
        // An ignored signal stays ignored through the shell and its exec.
        std::signal(SIGPIPE, pipeSignalIgnored ? SIG_IGN : SIG_DFL);
        if (output == Output::ClosedPipe)
            dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status), readFile(folder.file("out")),
            readFile(folder.file("err"))};
}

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
    ASSERT_GT(r.out.size(), exitStatuses.size());
    EXPECT_EQ(r.out.substr(r.out.size() - exitStatuses.size()), exitStatuses);
    EXPECT_EQ(run(tool.program, {"-h"}, Output::File).out, r.out);
    // The help wins over missing operands, not over an unknown option.
    EXPECT_EQ(run(tool.program, {"--bogus", "--help"}, Output::File).status, 2);
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryTool, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<Tool>& row) {
                             std::string name = row.param.name;
                             return name.substr(name.find('-') + 1);
                         });

} // namespace
