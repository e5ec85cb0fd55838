// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool.h"

#include "cordic/error_message.h"
#include "language.h"
#include "quoting.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cordic::cli {
namespace {

// Ends the program as a closed pipe ends it, quietly: by SIGPIPE, even when
// the signal was ignored, so that every tool ends the same way whatever it
// inherited.
[[noreturn]] void endLikeAClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);  // where the signal cannot end the program
}

// Whether the name is this program's standard output and a pipe: opening a
// pipe nobody reads any more (`cordic-tafel /dev/stdout | true` when true
// has already ended) is a closed pipe, not a failure of the file.
bool isStandardOutputPipe(const std::string& name)
{
    struct stat named {}, output {};
    return ::stat(name.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
           S_ISFIFO(output.st_mode) && named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

constexpr int kBrokenPipe = 109;        // the reader went away while writing
constexpr int kPipeNotConnected = 233;  // ... or before the open

int reportFileError(const char* program, const FileError& error)
{
    if (error.code() == kBrokenPipe ||
        (error.code() == kPipeNotConnected && error.name() != "-" && isStandardOutputPipe(error.name())))
        endLikeAClosedPipe();
    const std::string where = error.name() == "-" ? tr("Standardausgabe") : shellQuoted(error.name());
    std::fprintf(stderr, "%s: %s: %s\n", program, where.c_str(), failureText(error).c_str());
    return kFailure;
}

int runBody(const ToolText& text, int argc, char** argv, const std::function<int(CommandLine&)>& body)
{
    CommandLine line(text, argc, argv);
    try {
        return body(line);
    } catch (const HelpWanted&) {
        writeStandardOutput(line.help());
        return kSuccess;
    } catch (const VersionWanted&) {
        writeStandardOutput(std::string(text.name) + " " + CORDIC_VERSION + "\n");
        return kSuccess;
    }
}

} // namespace

int run(const ToolText& text, int argc, char** argv, const std::function<int(CommandLine&)>& body)
{
    useUserLanguage();
    try {
        return runBody(text, argc, argv, body);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s\n%s\n", text.name, e.what(),
                     filled(tr("Mehr dazu: %s --help"), {text.name}).c_str());
        return kUsageError;
    } catch (const FileError& e) {
        try {
            return reportFileError(text.name, e);
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s: %s\n", text.name, e.what());
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: %s\n", text.name, tr("zu wenig Speicher."));  // nothing to allocate here
    } catch (const std::exception& e) {
        try {
            std::fprintf(stderr, "%s: %s\n", text.name, withClosingFullStop(tr(e.what())).c_str());
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s: %s\n", text.name, e.what());
        }
    }
    return kFailure;
}

void writeStandardOutput(std::string_view text)
{
    try {
        TextFileWriter output(TextFileWriter::StandardOutput{}, TextFileWriter::LineEnd::Lf);
        output.write(text);
        output.close();
    } catch (const EInOutError& error) {
        throw FileError("-", error);
    }
}

std::string failureText(const EInOutError& error)
{
    if (error.cause().empty()) {
        const char* named = namedInOutMessage(error.code());
        return named ? withClosingFullStop(tr(named)) : filled(tr("E/A-Fehler %s."), {std::to_string(error.code())});
    }
    return filled(tr("%s (E/A-Fehler %s)."), {tr(error.cause().c_str()), std::to_string(error.code())});
}

} // namespace cordic::cli
