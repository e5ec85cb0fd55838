// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every command-line tool runs in: one way to read the command
// line, to answer --help, to write to a file or the standard output, to
// report a failure and to end.

#include "command_line.h"
#include "in_out_error.h"
#include "text_file_writer.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace cordic::cli {

// Exit statuses. A closed pipe ends the tool through SIGPIPE instead (141 in
// the shell), quietly, whether the signal is ignored or not.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;     // a file or the standard output was not written; no memory
constexpr int kUsageError = 2;  // a wrong command line

// A file that could not be written, and its name ("-" for the standard
// output).
class FileError : public EInOutError {
public:
    FileError(std::string name, const EInOutError& error) : EInOutError(error), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Runs the tool's `body` with its command line and gives the exit status:
// the body declares its options and operands, calls parse() and does its
// work. run answers --help, and --version with the tool's name and the
// package's version ("cordic-tafel 1.0.0"), on the standard output; a UsageError becomes its
// message and the hint to --help on the standard error and status 2; a
// FileError its message and 1, or the quiet end of a closed pipe; running
// out of memory or another exception a message and 1.
int run(const ToolText& text, int argc, char** argv, const std::function<int(CommandLine&)>& body);

// Writes with `write`, which is called with the file name or, for "-", with
// TextFileWriter::StandardOutput. Failures leave as FileError.
template <class Write>
void writeFile(const std::string& name, Write&& write)
{
    try {
        if (name == "-")
            write(TextFileWriter::StandardOutput{});
        else
            write(name);
    } catch (const EInOutError& error) {
        throw FileError(name, error);
    }
}

// Writes the text to the standard output, as writeFile("-", ...) would.
void writeStandardOutput(std::string_view text);

// The message of a file failure as the tools give it, a sentence: the cause
// in words and the code, or the window's message where no cause is known:
// "Der Datenträger ist voll (E/A-Fehler 112).", "E/A-Fehler 31.".
std::string failureText(const EInOutError& error);

} // namespace cordic::cli
