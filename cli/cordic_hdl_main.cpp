// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-hdl: a fixed-point CORDIC design as Verilog, VHDL or test vectors,
// or its accuracy report.

#include "cordic/error_message.h"
#include "cordic/festkomma_cordic.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "hdl_entwurf.h"
#include "in_out_error.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kProgram = "cordic-hdl";

const char kUsage[] =
    "Aufruf: cordic-hdl [ENTWURF] (--verilog DATEI | --vhdl DATEI |\n"
    "                  --vectors DATEI [--count N] [--seed S] | --report)\n"
    "\n"
    "Ein CORDIC im Vektormodus in Festkomma-Arithmetik: als Verilog-2005-Modul,\n"
    "als VHDL-2008-Entity, als Testvektoren für $readmemh oder als Bericht über\n"
    "seine Genauigkeit. Der Entwurf rechnet Bit für Bit wie das Modell des\n"
    "Programms cordic. DATEI - ist die Standardausgabe.\n"
    "\n"
    "Entwurf:\n"
    "  --width W          Eingangsbreite in Bit, 4 bis 32 (16)\n"
    "  --guard G          Schutzbits, 0 bis 16 (2)\n"
    "  --angle-bits A     Winkelbreite in Bit, 4 bis 32 (wie W)\n"
    "  --steps N          Schritte, 1 bis 2(W + G), höchstens 48 (wie W)\n"
    "  --rounding R       truncate (arithmetisch schieben) oder round (truncate)\n"
    "  --name NAME        Name des Moduls und der Entity (cordic_vectoring)\n"
    "\n"
    "Ausgabe (genau eine):\n"
    "  --verilog DATEI    das Verilog-Modul\n"
    "  --vhdl DATEI       die VHDL-Entity\n"
    "  --vectors DATEI    Testvektoren: je Zeile x, y, Winkel und Betrag als\n"
    "                     Bitmuster in Hexadezimal; erst die Randfälle, dann\n"
    "                     zufällige Eingaben\n"
    "    --count N        so viele Vektoren (10000)\n"
    "    --seed S         Startwert des Zufallsgenerators (1)\n"
    "  --report           Genauigkeit, Latenz und, wo yosys installiert ist, der\n"
    "                     Aufwand auf einem iCE40- und einem Xilinx-FPGA\n"
    "\n"
    "  -h, --help         diese Hilfe\n"
    "  --                 beendet die Optionen\n"
    "\n"
    "Optionen mit Wert gehen als --width 12 und als --width=12.\n"
    "Rückgabe: 0 bei Erfolg, 1 bei einem Fehler (Meldung auf stderr), 2 bei\n"
    "falschem Aufruf; endet der Leser einer Pipe vorzeitig, endet das Programm\n"
    "still wie durch SIGPIPE (141 in der Shell).\n";

enum class Action { None, Verilog, Vhdl, Vectors, Report };

struct Options {
    cordic::FestkommaEntwurf entwurf;
    bool angleBitsGiven = false, stepsGiven = false;
    std::string name = cordic::kStandardEntwurfsname;
    Action action = Action::None;
    std::string actionOption;  // as given, for messages
    std::string file;
    int count = 10000;
    uint64_t seed = 1;
    bool countGiven = false, seedGiven = false;
    bool help = false;
};

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

template <class Integer>
bool parseInteger(std::string_view text, Integer& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && stop == end && ec == std::errc();
}

// Reads the command line; the usage error, empty when none.
std::string parse(int argc, char** argv, Options& o)
{
    std::vector<std::string_view> words(argv + 1, argv + argc);
    for (size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        if (word == "--")
            return i + 1 < words.size() ? "zu viele Argumente: " + quoted(words[i + 1]) : std::string();
        if (word.size() < 2 || word[0] != '-')
            return "unerwartetes Argument " + quoted(word);
        if (word == "--help" || word == "-h") {
            o.help = true;
            continue;
        }
        if (word == "--report") {
            if (o.action != Action::None)
                return o.actionOption + " und --report schließen einander aus";
            o.action = Action::Report;
            o.actionOption = "--report";
            continue;
        }
        // An option with a value: --name VALUE or --name=VALUE.
        std::string_view option = word, value;
        const size_t equals = word.find('=');
        if (equals != std::string_view::npos) {
            option = word.substr(0, equals);
            value = word.substr(equals + 1);
        }
        static constexpr std::string_view kValued[] = {"--width", "--guard", "--angle-bits", "--steps",
                                                       "--rounding", "--name", "--verilog", "--vhdl",
                                                       "--vectors", "--count", "--seed"};
        bool known = false;
        for (std::string_view k : kValued)
            known = known || option == k;
        if (!known)
            return "unbekannte Option " + quoted(option);
        if (equals == std::string_view::npos) {
            if (i + 1 == words.size())
                return std::string(option) + " braucht einen Wert";
            value = words[++i];
        }

        const auto number = [&](int& target, int low, int high) -> std::string {
            if (!parseInteger(value, target))
                return std::string(option) + ": " + quoted(value) + " ist keine ganze Zahl";
            if (target < low || target > high)
                return std::string(option) + ": " + quoted(value) + " liegt nicht zwischen " +
                       cordic::GanzzahlText(low, 0) + " und " + cordic::GanzzahlText(high, 0);
            return {};
        };
        std::string problem;
        if (option == "--width") {
            problem = number(o.entwurf.breite, cordic::kFestkommaMinBreite, cordic::kFestkommaMaxBreite);
        } else if (option == "--guard") {
            problem = number(o.entwurf.schutzbits, 0, cordic::kFestkommaMaxSchutzbits);
        } else if (option == "--angle-bits") {
            problem = number(o.entwurf.winkelbits, cordic::kFestkommaMinWinkelbits, cordic::kFestkommaMaxWinkelbits);
            o.angleBitsGiven = true;
        } else if (option == "--steps") {
            problem = number(o.entwurf.schritte, 1, cordic::kFestkommaMaxSchritte);
            o.stepsGiven = true;
        } else if (option == "--rounding") {
            if (value == "truncate")
                o.entwurf.rundung = cordic::Rundung::Abschneiden;
            else if (value == "round")
                o.entwurf.rundung = cordic::Rundung::Runden;
            else
                problem = "--rounding: " + quoted(value) + " ist weder truncate noch round";
        } else if (option == "--name") {
            o.name = value;
            const std::string wrong = cordic::EntwurfsnameFehler(value);
            if (!wrong.empty())
                problem = "--name: " + wrong;
        } else if (option == "--count") {
            problem = number(o.count, 1, 100000000);
            o.countGiven = true;
        } else if (option == "--seed") {
            if (!parseInteger(value, o.seed))
                problem = "--seed: " + quoted(value) + " ist keine ganze Zahl von 0 bis 2^64 - 1";
            o.seedGiven = true;
        } else {
            if (o.action != Action::None)
                return o.actionOption + " und " + std::string(option) + " schließen einander aus";
            o.action = option == "--verilog" ? Action::Verilog : option == "--vhdl" ? Action::Vhdl : Action::Vectors;
            o.actionOption = option;
            o.file = value;
            if (value.empty())
                problem = std::string(option) + ": der Dateiname ist leer";
        }
        if (!problem.empty())
            return problem;
    }
    if (o.help)
        return {};
    if (o.action == Action::None)
        return "es fehlt, was geschrieben werden soll: --verilog, --vhdl, --vectors oder --report";
    if ((o.countGiven || o.seedGiven) && o.action != Action::Vectors)
        return std::string(o.countGiven ? "--count" : "--seed") + " gehört zu --vectors";
    if (!o.angleBitsGiven)
        o.entwurf.winkelbits = o.entwurf.breite;
    if (!o.stepsGiven)
        o.entwurf.schritte = o.entwurf.breite;
    const std::string wrong = cordic::EntwurfFehler(o.entwurf);
    if (!wrong.empty())
        return "--steps: " + wrong;
    return {};
}

void fail(const std::string& what, const std::string& message)
{
    std::fprintf(stderr, "%s: %s%s%s\n", kProgram, what.c_str(), what.empty() ? "" : ": ",
                 cordic::withClosingFullStop(message).c_str());
}

[[noreturn]] void endLikeAClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

int write(const std::string& file, const std::string& text)
{
    const bool toStandardOutput = file == "-";
    try {
        if (toStandardOutput)
            cordic::TextSchreiben(cordic::TextFileWriter::StandardOutput{}, text);
        else
            cordic::TextSchreiben(file, text);
    } catch (const cordic::EInOutError& e) {
        if (e.code() == 109)
            endLikeAClosedPipe();
        fail(toStandardOutput ? std::string("Standardausgabe") : quoted(file), e.what());
        return 1;
    }
    return 0;
}

// Synthesis by yosys, where it is installed -----------------------------------

struct Synthese {
    std::string family;
    int luts = 0, carries = 0, flipFlops = 0;
};

bool onPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        const size_t colon = rest.find(':');
        const std::string folder(rest.substr(0, colon));
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos)
            return false;
        rest.remove_prefix(colon + 1);
    }
}

// Runs the program with its output to /dev/null; true when it exited with 0.
bool run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The cell counts of yosys's stat: LUTs, carry cells and flip-flops by the
// family's cell names.
std::optional<Synthese> synthesise(const std::string& folder, const std::string& name, const std::string& family)
{
    const std::string stat = folder + "/" + family + ".txt";
    if (!run({"yosys", "-q", "-p",
              "read_verilog " + folder + "/" + name + ".v; synth_" + family + " -top " + name + "; tee -q -o " +
                  stat + " stat"}))
        return std::nullopt;
    std::ifstream in(stat);
    Synthese s;
    s.family = family;
    std::string cell;
    long count;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (!(fields >> cell >> count))
            continue;
        const auto starts = [&](const char* prefix) { return cell.rfind(prefix, 0) == 0; };
        if (starts("SB_LUT") || (starts("LUT") && cell.size() == 4))
            s.luts += static_cast<int>(count);
        else if (starts("SB_CARRY") || starts("CARRY"))
            s.carries += static_cast<int>(count);
        else if (starts("SB_DFF") || starts("FD"))
            s.flipFlops += static_cast<int>(count);
    }
    return s;
}

std::vector<Synthese> synthesiseAll(const cordic::FestkommaEntwurf& e, const std::string& name)
{
    std::vector<Synthese> results;
    if (!onPath("yosys"))
        return results;
    std::string folder = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/cordic-hdl-XXXXXX");
    if (!::mkdtemp(folder.data()))
        return results;
    try {
        cordic::TextSchreiben(folder + "/" + name + ".v", cordic::VerilogText(e, name));
        for (const char* family : {"ice40", "xilinx"})
            if (auto s = synthesise(folder, name, family))
                results.push_back(*s);
    } catch (const cordic::EInOutError&) {
    }
    for (const char* file : {".v", ""})
        ::unlink((folder + "/" + name + file).c_str());
    for (const char* family : {"ice40", "xilinx"})
        ::unlink((folder + "/" + family + ".txt").c_str());
    ::rmdir(folder.c_str());
    return results;
}

std::string fixed(double v, int decimals) { return cordic::FestkommaText(v, 0, decimals); }

std::string reportText(const cordic::FestkommaEntwurf& e, const std::string& name)
{
    using cordic::GanzzahlText;
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(e);
    const std::vector<cordic::FestkommaGenauigkeit> all = cordic::GenauigkeitJeSchrittzahl(e);
    const int best = cordic::BesteSchrittzahl(all);
    // Degrees to three significant digits of one LSB.
    const double lsb = 360.0 / static_cast<double>(uint64_t{1} << e.winkelbits);
    const int degreeDecimals = 3 + static_cast<int>(std::ceil(-std::log10(lsb)));
    std::string t;
    t += "Entwurf " + name + "\n";
    t += "  Eingangsbreite W   " + GanzzahlText(e.breite, 0) + " Bit\n";
    t += "  Schutzbits G       " + GanzzahlText(e.schutzbits, 0) + "\n";
    t += "  Registerbreite R   " + GanzzahlText(e.registerbreite(), 0) + " Bit\n";
    t += "  Winkelbreite A     " + GanzzahlText(e.winkelbits, 0) + " Bit (1 LSB = " +
         cordic::KurzText(lsb) + "°)\n";
    t += "  Schritte n         " + GanzzahlText(e.schritte, 0) + "\n";
    t += std::string("  Rundung            ") + (e.rundung == cordic::Rundung::Runden ? "round" : "truncate") + "\n";
    t += "  Verstärkung        " + fixed(cordic::Verstaerkung(e.schritte), 10) + "\n";
    t += "  Latenz             " + GanzzahlText(cordic::Latenz(e), 0) + " Takte\n";
    t += "\nGenauigkeit über " + GanzzahlText(cordic::kFestkommaSweepPunkte, 0) + " Einheitsvektoren der Länge " +
         GanzzahlText(static_cast<int>(cordic::GroessteEingabe(e.breite)), 0) + " (jedes Zehntelgrad):\n";
    t += "  Winkelfehler max   " + fixed(g.winkelLsbMax, 3) + " LSB = " + fixed(g.winkelGradMax, degreeDecimals) + "°\n";
    t += "  Winkelfehler RMS   " + fixed(g.winkelLsbRms, 3) + " LSB = " + fixed(g.winkelGradRms, degreeDecimals) + "°\n";
    t += "  Betragsfehler max  " + fixed(g.betragLsbMax, 3) + " LSB\n";
    t += "  Betragsfehler RMS  " + fixed(g.betragLsbRms, 3) + " LSB\n";
    t += "  effektive Bits     " + fixed(g.effektiveBits, 2) + "\n";
    t += "  beste Schrittzahl  " + GanzzahlText(best, 0) + " (Winkelfehler max " +
         fixed(all[static_cast<size_t>(best - 1)].winkelLsbMax, 3) + " LSB)\n";
    const std::vector<Synthese> syntheses = synthesiseAll(e, name);
    if (!syntheses.empty())
        t += "\nSynthese mit yosys:\n";
    for (const Synthese& s : syntheses)
        t += "  " + s.family + std::string(8 - s.family.size(), ' ') + GanzzahlText(s.luts, 6) + " LUT  " +
             GanzzahlText(s.carries, 6) + " Carry  " + GanzzahlText(s.flipFlops, 6) + " FF\n";
    return t;
}

int runProgram(int argc, char** argv)
{
    Options o;
    const std::string error = parse(argc, argv, o);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\nMehr dazu: %s --help\n", kProgram, error.c_str(), kProgram);
        return 2;
    }
    if (o.help) {
        if (std::fputs(kUsage, stdout) >= 0 && std::fflush(stdout) == 0)
            return 0;
        if (errno == EPIPE)
            endLikeAClosedPipe();
        fail("Standardausgabe", std::strerror(errno));
        return 1;
    }
    switch (o.action) {
    case Action::Verilog: return write(o.file, cordic::VerilogText(o.entwurf, o.name));
    case Action::Vhdl: return write(o.file, cordic::VhdlText(o.entwurf, o.name));
    case Action::Vectors: return write(o.file, cordic::TestvektorText(o.entwurf, o.count, o.seed));
    case Action::Report: return write("-", reportText(o.entwurf, o.name));
    case Action::None: break;
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return runProgram(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("cordic-hdl: zu wenig Speicher.\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
    }
    return 1;
}
