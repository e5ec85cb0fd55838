// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "language.h"
#include "numbers.h"
#include "quoting.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cordic::cli {
namespace {

// "A", "A und B", "A, B und C".
std::string enumeration(const std::vector<std::string>& parts)
{
    // For A, B, C the text grows from "A" to "A, B", and the last part then wraps it into "A, B
    // und C". The test for the first part comes first, so a single name stays as it is; an empty
    // list gives an empty text.
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i == 0)
            text = parts[i];
        else if (i + 1 == parts.size())
            text = filled(tr("%s und %s"), {text, parts[i]});
        else
            text += ", " + parts[i];
    }
    return text;
}

// The options' column in the help: names from column 3, their text from 15.
constexpr size_t kNamesIndent = 2;
constexpr size_t kTextColumn = 15;

void appendOptionLines(std::string& help, const std::string& names, const char* text)
{
    std::string line = std::string(kNamesIndent, ' ') + names;
    // The 2 keeps at least two blanks before the text. "  -h, --help" has 12 characters and fits,
    // since 14 is not above 15; names that fill 14 columns get a line of their own.
    if (line.size() + 2 > kTextColumn) {  // too wide: the text goes below
        help += line + "\n";
        line.clear();
    }
    // Pads the names up to the text column, or, after the clear above, makes a line of 15 blanks.
    line.resize(kTextColumn, ' ');
    // Each line of the text in the text column.
    for (const char* part = text;;) {
        const char* end = std::strchr(part, '\n');
        help += line + std::string(part, end ? end : part + std::strlen(part)) + "\n";
        if (!end)
            break;
        part = end + 1;
        // Only the first line carries the names; the following ones start with blanks alone.
        line.assign(kTextColumn, ' ');
    }
}

const char kExitStatuses[] = N_(
    "Rückgabe: 0 bei Erfolg, 1 bei einem Fehler (Meldung auf stderr), 2 bei\n"
    "falschem Aufruf. Endet der Leser einer Pipe vorzeitig, endet das Programm\n"
    "still wie durch SIGPIPE (141 in der Shell), auch wenn SIGPIPE ignoriert wird.");

} // namespace

// Skips the program's name, so argc must be at least 1. The words are copied, but the text is held
// by reference and must outlive this object.
CommandLine::CommandLine(const ToolText& text, int argc, char** argv) : text_(text), words_(argv + 1, argv + argc) {}

// Keeps the address of the caller's variable, which must still exist when parse() runs. parse()
// only ever sets it to true, so the caller starts it at false.
void CommandLine::flag(OptionName name, const char* help, bool& given)
{
    options_.push_back({name, nullptr, help, &given, nullptr});
}

void CommandLine::option(OptionName name, const char* valueName, const char* help,
                         std::optional<std::string>& value)
{
    options_.push_back({name, valueName, help, nullptr, &value});
}

// The names must be spelled as the options were declared, dashes included, because parse()
// compares them as strings.
void CommandLine::exclusive(std::initializer_list<const char*> longNames)
{
    exclusive_.emplace_back(longNames.begin(), longNames.end());
}

void CommandLine::operand(const char* name) { required_.push_back(name); }
void CommandLine::optionalOperand(const char* name) { optional_.push_back(name); }
void CommandLine::operandsWith(const char* longName, std::vector<const char*> required,
                               std::vector<const char*> optional)
{
    modeOperands_.push_back({longName, std::move(required), std::move(optional)});
}

void CommandLine::numbersAreOperands() { numbersAreOperands_ = true; }
void CommandLine::optionsAnywhere() { optionsAnywhere_ = true; }

// Returns the first declared option that fits, or nullptr. An attached value is handed back
// through the two output parameters.
const CommandLine::Option* CommandLine::find(const std::string& word, std::string& value,
                                             bool& valueAttached) const
{
    valueAttached = false;
    for (const Option& option : options_) {
        const std::string_view longName = option.name.longName;
        // "--csv=a.txt" fits "--csv" with the value "a.txt", and "--csv=" with an empty value that
        // still counts as attached. "--csvx" does not fit, since neither the end nor "=" follows
        // the name.
        if (word.compare(0, longName.size(), longName) == 0 &&
            (word.size() == longName.size() || word[longName.size()] == '=')) {
            valueAttached = word.size() > longName.size();
            value = valueAttached ? word.substr(longName.size() + 1) : std::string();
            return &option;
        }
        const char shortName = option.name.shortName;
        // Letters after a short name are a value, so only an option that takes one accepts them.
        // Short flags can't be bundled: "-ab" does not match a flag "-a".
        if (shortName && word.size() >= 2 && word[1] == shortName &&
            (word.size() == 2 || option.valueName)) {
            valueAttached = word.size() > 2;
            value = word.substr(2);
            return &option;
        }
    }
    return nullptr;
}

// One pass sorts the words and writes straight into the callers' variables, so these may already
// be changed when an exception leaves. The checks on the whole line follow only after that pass.
std::vector<std::string> CommandLine::parse() const
{
    std::vector<std::string> operands;
    std::vector<std::string> given;  // the options' long names, in the order first given
    std::string problem;             // the first one; help wins over it
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    const auto takeOperand = [&](const std::string& word) {
        operands.push_back(word);
        optionsEnded = optionsEnded || !optionsAnywhere_;
    };
    for (size_t i = 0; i < words_.size(); ++i) {
        const std::string& word = words_[i];
        // This test comes before the one for "--", so a second "--" is an operand.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            takeOperand(word);  // "-" and "" among them
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            help = true;
            continue;
        }
        if (word == "--version") {
            version = true;
            continue;
        }
        std::string value;
        bool valueAttached = false;
        const Option* option = find(word, value, valueAttached);
        // Declared options are looked up first, so a short option named by a digit wins over a
        // number that begins with it.
        if (!option && numbersAreOperands_ && looksNegativeNumber(word)) {
            takeOperand(word);
            continue;
        }
        // Thrown at once rather than kept in problem, so it comes before a request for help
        // anywhere on the line.
        if (!option)
            throw UsageError(filled(tr("unbekannte Option %s"), {shellQuoted(word)}));
        // Short and long spellings are recorded under the long name, once each, so a repeated
        // option can't exclude itself.
        const std::string longName = option->name.longName;
        if (std::find(given.begin(), given.end(), longName) == given.end())
            given.push_back(longName);
        // The given pointer tells a flag from an option with a value. The latter takes its
        // attached value, else the next word whatever it looks like: after "--csv", even "--help"
        // becomes the value.
        if (option->given) {
            if (valueAttached && problem.empty())
                problem = filled(tr("%s nimmt keinen Wert"), {longName});
            *option->given = true;
        } else if (valueAttached) {
            *option->value = value;
        } else if (i + 1 < words_.size()) {
            *option->value = words_[++i];
        } else if (problem.empty()) {
            // Reached only when the option is the last word.
            problem = filled(tr("%s braucht einen Wert"), {longName});
        }
    }
    if (help)
        throw HelpWanted{};
    if (version)
        throw VersionWanted{};
    if (!problem.empty())
        throw UsageError(problem);
    // Names are gathered in the order typed, so the message shows the first two that clash, even
    // if more do.
    for (const std::vector<std::string>& group : exclusive_) {
        std::vector<std::string> both;
        for (const std::string& name : given)
            if (std::find(group.begin(), group.end(), name) != group.end())
                both.push_back(name);
        if (both.size() > 1)
            throw UsageError(filled(tr("%s und %s schließen einander aus"), {both[0], both[1]}));
    }
    const std::vector<const char*>* required = &required_;
    const std::vector<const char*>* optional = &optional_;
    // A mode's lists replace the default ones entirely. There is no break, so with several such
    // flags given the mode declared last applies.
    for (const ModeOperands& mode : modeOperands_)
        if (std::find(given.begin(), given.end(), mode.flag) != given.end()) {
            required = &mode.required;
            optional = &mode.optional;
        }
    // With three required operands and one given, the second and third are named as missing.
    if (operands.size() < required->size()) {
        std::vector<std::string> missing;
        for (size_t i = operands.size(); i < required->size(); ++i)
            missing.push_back(tr((*required)[i]));
        throw UsageError(filled(missing.size() == 1 ? tr("%s fehlt") : tr("%s fehlen"), {enumeration(missing)}));
    }
    // The index is that of the first surplus word: with one required and one optional operand, it
    // is operands[2].
    if (operands.size() > required->size() + optional->size())
        throw UsageError(filled(tr("zu viele Argumente: %s ist eines zu viel"),
                                {shellQuoted(operands[required->size() + optional->size()])}));
    return operands;
}

// Options appear in the order declared, followed by the three entries parse() handles itself. Each
// text is translated here, when it is shown.
std::string CommandLine::help() const
{
    std::string help = filled(tr("Aufruf: %s"), {tr(text_.synopsis)}) + "\n\n" + tr(text_.description) + "\n\n";
    for (const Option& option : options_) {
        std::string names = option.name.shortName ? std::string("-") + option.name.shortName + ", " : "";
        names += option.name.longName;
        if (option.valueName)
            names += std::string(" ") + tr(option.valueName);
        appendOptionLines(help, names, tr(option.help));
    }
    appendOptionLines(help, "-h, --help", tr("diese Hilfe"));
    appendOptionLines(help, "--version", tr("Name und Version des Programms"));
    appendOptionLines(help, "--", tr(text_.endOfOptions));
    help += "\n";
    if (text_.notes)
        help += std::string(tr(text_.notes)) + "\n\n";
    return help + tr(kExitStatuses) + "\n";
}

} // namespace cordic::cli
