// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "language.h"

namespace cordic::cli {

// A wrong command line: the message names the problem (and quotes the word),
// run() shows it with the hint to --help and ends with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What --help shows besides the options. Texts without a final newline; a
// blank line separates paragraphs, lines are wrapped by hand. German, marked
// with N_ and translated where they are shown, as are the options' help, the
// values' and the operands' names.
struct ToolText {
    const char* name;         // "cordic-tafel"
    const char* synopsis;     // after "Aufruf: "
    const char* description;  // between the synopsis and the options
    const char* notes;        // after the options, before the exit statuses; nullptr for none
    const char* endOfOptions = N_("beendet die Optionen");  // what "--" is said to do
};

// An option's names: "--csv", or {"--help", 'h'} for -h too.
struct OptionName {
    OptionName(const char* longForm, char shortForm = 0) : longName(longForm), shortName(shortForm) {}
    const char* longName;
    char shortName;
};

// Thrown by CommandLine::parse() for -h or --help, and for --version; run()
// answers them.
struct HelpWanted {};
struct VersionWanted {};

// The words of a command line, read as git and the coreutils read them: "-"
// is an operand (standard output, where a file is expected), "--" ends the
// options, -h and --help ask for the help, which wins over everything but an
// unknown option; --version asks for the name and version, and wins over the
// rest as the help does. The tool declares its options and operands, then parses.
class CommandLine {
public:
    CommandLine(const ToolText& text, int argc, char** argv);

    // --name (or -x): `given` becomes true.
    void flag(OptionName name, const char* help, bool& given);
    // --name VALUE, --name=VALUE (or -x VALUE, -xVALUE): the last one given.
    void option(OptionName name, const char* valueName, const char* help, std::optional<std::string>& value);
    // At most one of these options may be given.
    void exclusive(std::initializer_list<const char*> longNames);
    // The operands in order, the required ones first; the name is what a
    // message says is missing ("Dateiname fehlt", "X und Y fehlen").
    void operand(const char* name);
    void optionalOperand(const char* name);
    // With the flag `longName` given, the tool takes these operands instead
    // (a mode with operands of its own): the required ones, then the
    // optional ones.
    void operandsWith(const char* longName, std::vector<const char*> required, std::vector<const char*> optional);
    // A word that reads as a negative number ("-0.5", "-inf") is an operand.
    void numbersAreOperands();
    // Options may follow operands. Otherwise the first operand ends the
    // options, and a later word that starts with "-" is an operand too.
    void optionsAnywhere();

    // The operands, as many as declared at most. Throws UsageError, or
    // HelpWanted or VersionWanted when the help or the version is asked for.
    std::vector<std::string> parse() const;
    // The text of --help: synopsis, description, options, notes, exit statuses.
    std::string help() const;

private:
    struct Option {
        OptionName name;
        const char* valueName;  // nullptr for a flag
        const char* help;
        bool* given;
        std::optional<std::string>* value;
    };
    const Option* find(const std::string& word, std::string& value, bool& valueAttached) const;

    const ToolText& text_;
    std::vector<std::string> words_;
    std::vector<Option> options_;
    std::vector<std::vector<std::string>> exclusive_;
    std::vector<const char*> required_;
    std::vector<const char*> optional_;
    struct ModeOperands {
        std::string flag;
        std::vector<const char*> required, optional;
    };
    std::vector<ModeOperands> modeOperands_;
    bool numbersAreOperands_ = false;
    bool optionsAnywhere_ = false;
};

} // namespace cordic::cli
