// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a command-line tool as a user's shell would and keeps what it said.
// Cross-built, CORDIC_TOOL_LAUNCHER (the emulator, or empty) goes in front.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace cordic::test {

struct Outcome {
    int status;  // the exit code, -1 for a signal
    std::string out, err;
};

inline std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `program` with the given words (each one argument); `before` goes in
// front of the command (an environment), `redirect` replaces the capture of
// standard output.
inline Outcome runTool(const std::string& program, const std::vector<std::string>& words,
                       const std::string& redirect = "", const std::string& before = "")
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tag = std::filesystem::path(program).filename().string() + "-" + std::to_string(::getpid());
    const auto out = dir / (tag + "-out"), err = dir / (tag + "-err");
    std::string command = before + std::string(CORDIC_TOOL_LAUNCHER) + "'" + program + "'";
    for (const std::string& w : words)
        command += " '" + w + "'";
    command += redirect.empty() ? " >'" + out.string() + "'" : " " + redirect;
    command += " 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

// A wrong command line and the message the tool must give for it.
struct BadInput {
    const char* name;
    std::vector<std::string> words;
    const char* message;
};

// A usage error as every tool reports it: exit code 2, nothing on standard
// output, and on standard error "TOOL: MESSAGE", then where to read more
// (with `whole` false the tool may add lines after that).
inline void expectUsageError(const Outcome& r, const std::string& tool, const std::string& message, bool whole)
{
    const std::string expected = tool + ": " + message + "\nMehr dazu: " + tool + " --help\n";
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    if (whole)
        EXPECT_EQ(r.err, expected);
    else
        EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
}

} // namespace cordic::test
