// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel [--csv] DATEI|-: writes the CORDIC table file, or its values
// as CSV, without a window.

#include "cordic/error_message.h"
#include "in_out_error.h"
#include "cordic/messwerte.h"
#include "tafel.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kProgram = "cordic-tafel";

const char kUsage[] =
    "Aufruf: cordic-tafel [--csv] [--] DATEI|-\n"
    "\n"
    "Schreibt die CORDIC-Tafel in DATEI, bei - auf die Standardausgabe: für\n"
    "n = 5 bis 24 Iterationen und jeden ganzen Grad von 0 bis 359 den\n"
    "Winkelfehler und die gemessene Länge des Einheitsvektors, dieselbe Datei\n"
    "wie \"mache Tafel\" im Programm cordic. Eine vorhandene Datei wird ohne\n"
    "Rückfrage ersetzt. Die Datei ist 8-Bit-Text (Codepage 1252) mit CR LF am\n"
    "Zeilenende, 7220 Zeilen, 490215 Bytes. Eine Datei namens \"-\" erreicht man\n"
    "als ./-, einen Namen, der mit - beginnt, nach --. Optionen stehen vor dem\n"
    "Dateinamen.\n"
    "\n"
    "  --csv        dieselben Werte als CSV: UTF-8, LF am Zeilenende, Kopfzeile\n"
    "               n,grad,diff,laenge, 7200 Zeilen in der Reihenfolge der Tafel;\n"
    "               diff und laenge als kürzeste Dezimalzahl, die genau denselben\n"
    "               double ergibt\n"
    "  -h, --help   diese Hilfe\n"
    "  --           beendet die Optionen\n"
    "\n"
    "Rückgabe: 0 bei Erfolg, 1 bei einem Fehler (Meldung auf stderr), 2 bei\n"
    "falschem Aufruf; endet der Leser einer Pipe vorzeitig, endet das Programm\n"
    "still wie durch SIGPIPE (141 in der Shell).\n";

// The command line, once read.
struct Options {
    bool csv = false;
    bool help = false;
    std::vector<std::string> operands;
};

// The options there are; a new one is a row here and a field in Options.
struct KnownOption {
    const char* longName;
    const char* shortName;  // nullptr: none
    bool Options::*flag;
};
constexpr KnownOption kOptions[] = {
    {"--csv", nullptr, &Options::csv},
    {"--help", "-h", &Options::help},
};

// A name as the messages show it: in single quotes, so that spaces and an
// empty name read unambiguously; a quote and control characters (a newline,
// say) the way a shell would take them back: 'a'\''b', 'a'$'\n''b'.
std::string quoted(std::string_view name)
{
    std::string text = "'";
    for (const unsigned char c : name) {
        if (c == '\'') {
            text += "'\\''";
        } else if (c < 0x20 || c == 0x7F) {
            static const char* const kEscapes[] = {"\\a", "\\b", "\\t", "\\n", "\\v", "\\f", "\\r"};
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            text += "'$'";
            text += c >= 7 && c <= 13 ? kEscapes[c - 7] : octal;
            text += "''";
        } else {
            text += static_cast<char>(c);
        }
    }
    text += "'";
    return text;
}

// Reads the command line into `options`; the usage error, empty when none.
// Options come first: the first name, or "--", ends them.
std::string parse(int argc, char** argv, Options& options)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            options.operands.emplace_back(argument);
            optionsEnded = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        bool known = false;
        for (const KnownOption& option : kOptions) {
            if (argument == option.longName || (option.shortName && argument == option.shortName)) {
                options.*option.flag = true;
                known = true;
            }
        }
        if (!known)
            return "unbekannte Option " + quoted(argument);
    }
    if (options.help)
        return {};
    if (options.operands.empty())
        return "Dateiname fehlt";
    if (options.operands.size() > 1)
        return "zu viele Argumente";
    return {};
}

void fail(const std::string& what, const std::string& message)
{
    std::fprintf(stderr, "%s: %s%s%s\n", kProgram, what.c_str(), what.empty() ? "" : ": ",
                 cordic::withClosingFullStop(message).c_str());
}

// Ends the program as a closed pipe ends it, quietly.
[[noreturn]] void endLikeAClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);  // where the signal cannot end the program
}

int showHelp()
{
    if (std::fputs(kUsage, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    const int error = errno;
    if (error == EPIPE)
        endLikeAClosedPipe();
    fail("Standardausgabe", cordic::inOutMessage(cordic::windowsErrorCode(error)));
    return 1;
}

// Whether the name is this program's standard output, a pipe nobody reads
// any more (`cordic-tafel /dev/stdout | true` when true has already ended).
bool isStandardOutputPipe(const std::string& name)
{
    struct stat named {}, output {};
    return ::stat(name.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
           S_ISFIFO(output.st_mode) && named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

int writeTable(const std::string& name, bool csv)
{
    const bool toStandardOutput = name == "-";
    try {
        const cordic::TextFileWriter::StandardOutput standardOutput;
        if (toStandardOutput && csv)
            cordic::TafelCsvSchreiben(standardOutput);
        else if (toStandardOutput)
            cordic::TafelSchreiben(standardOutput);
        else if (csv)
            cordic::TafelCsvSchreiben(name);
        else
            cordic::TafelSchreiben(name);
    } catch (const cordic::EInOutError& e) {
        // The reader of the pipe went away, or had gone before the open.
        if (e.code() == 109 || (e.code() == 233 && isStandardOutputPipe(name)))
            endLikeAClosedPipe();
        fail(toStandardOutput ? std::string("Standardausgabe") : quoted(name), e.what());
        return 1;
    }
    return 0;
}

int run(int argc, char** argv)
{
    Options options;
    const std::string error = parse(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\nMehr dazu: %s --help\n", kProgram, error.c_str(), kProgram);
        return 2;
    }
    if (options.help)
        return showHelp();
    return writeTable(options.operands.front(), options.csv);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("cordic-tafel: zu wenig Speicher.\n", stderr);  // nothing to allocate here
    } catch (const std::exception& e) {
        try {
            fail("", e.what());
        } catch (...) {
            std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
        }
    }
    return 1;
}
