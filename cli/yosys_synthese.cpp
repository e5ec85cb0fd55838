// SPDX-License-Identifier: GPL-3.0-or-later
#include "yosys_synthese.h"

#include "in_out_error.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

extern char** environ;

namespace cordic::cli {
namespace {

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

// The signal that asked the tool to stop while a program ran, or 0.
volatile std::sig_atomic_t stopSignal = 0;
void noteStop(int signal) { stopSignal = signal; }

// SIGINT and SIGTERM noted rather than fatal while it lives (without
// SA_RESTART, so that waitpid returns), as they were after it.
class StopNoted {
public:
    StopNoted()
    {
        struct sigaction note{};
        note.sa_handler = noteStop;
        sigemptyset(&note.sa_mask);
        ::sigaction(SIGINT, &note, &oldInt_);
        ::sigaction(SIGTERM, &note, &oldTerm_);
    }
    ~StopNoted()
    {
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopNoted(const StopNoted&) = delete;
    StopNoted& operator=(const StopNoted&) = delete;

private:
    struct sigaction oldInt_{}, oldTerm_{};
};

// Runs the program in the folder with its output to /dev/null; true when it
// exited with 0. A noted stop ends the program too.
bool runQuietly(const std::string& folder, const std::vector<std::string>& arguments)
{
    if (stopSignal != 0)
        return false;
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // In the folder, so that the programs' scripts name their files without
    // a path (a space in TMPDIR would split yosys's commands); and with the
    // folder as TMPDIR, so that yosys's abc, which writes its scripts to
    // TMPDIR with the full path, gets a path without one, and its scratch
    // folders go where ours are cleared.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> environment;
    static char scratchHere[] = "TMPDIR=.";
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("TMPDIR=", 0) != 0)
            environment.push_back(*e);
    environment.push_back(scratchHere);
    environment.push_back(nullptr);
    pid_t child;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    // Polled, so that a stop noted at any moment ends the child at once.
    int status = 0;
    bool killed = false;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR)
            return false;
        if (stopSignal != 0 && !killed) {
            ::kill(child, SIGTERM);
            killed = true;
        }
        const timespec pause{0, 10'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string slurp(const std::string& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The LUTs, carry cells and flip-flops of yosys's stat, by the cell names of
// iCE40 (SB_LUT4, SB_CARRY, SB_DFF*) and Xilinx (LUT1..6, CARRY4, FD*).
std::optional<Synthese> synthesise(const std::string& folder, const std::string& family)
{
    const std::string stat = family + ".txt";
    if (!runQuietly(folder, {"yosys", "-q", "-p",
                             "read_verilog design.v; synth_" + family + "; tee -q -o " + stat + " stat"}))
        return std::nullopt;
    std::istringstream in(slurp(folder + "/" + stat));
    Synthese s;
    s.familie = family;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string cell;
        long count;
        if (!(fields >> cell >> count))
            continue;
        const auto starts = [&](const char* prefix) { return cell.rfind(prefix, 0) == 0; };
        if (starts("SB_LUT") || (starts("LUT") && cell.size() == 4))
            s.luts += static_cast<int>(count);
        else if (starts("SB_CARRY") || starts("CARRY"))
            s.carries += static_cast<int>(count);
        else if (starts("SB_DFF") || starts("FD"))
            s.flipflops += static_cast<int>(count);
    }
    return s;
}

// Places and routes on an iCE40 HX8K: nextpnr's logic cells and the fastest
// clock of its last timing report.
std::optional<Platzierung> placeAndRoute(const std::string& folder)
{
    if (!runQuietly(folder, {"yosys", "-q", "-p", "read_verilog design.v; synth_ice40 -json design.json"}) ||
        !runQuietly(folder, {"nextpnr-ice40", "--hx8k", "--package", "ct256", "--json", "design.json",
                             "--freq", std::to_string(kNextpnrZielMhz), "--seed", std::to_string(kNextpnrSeed),
                             "--timing-allow-fail", "--log", "nextpnr.log"}))
        return std::nullopt;
    std::istringstream in(slurp(folder + "/nextpnr.log"));
    Platzierung p;
    std::string line;
    while (std::getline(in, line)) {
        if (const size_t at = line.find("ICESTORM_LC:"); at != std::string::npos)
            p.logikzellen = std::atoi(line.c_str() + at + 12);
        if (const size_t at = line.find("Max frequency for clock"); at != std::string::npos)
            if (const size_t colon = line.find("': ", at); colon != std::string::npos)
                p.fmaxMhz = std::strtod(line.c_str() + colon + 3, nullptr);
    }
    if (p.logikzellen == 0 || p.fmaxMhz == 0)
        return std::nullopt;
    return p;
}

} // namespace

Aufwand Synthetisieren(const FestkommaEntwurf& entwurf, const std::string& name, const HdlOptionen& optionen)
{
    Aufwand result;
    if (!onPath("yosys"))
        return result;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/cordic-hdl-XXXXXX";
    const StopNoted noted;
    if (!::mkdtemp(folder.data()))
        return result;
    try {
        TextSchreiben(folder + "/design.v", VerilogText(entwurf, name, optionen));
        for (const char* family : {"ice40", "xilinx"})
            if (auto s = synthesise(folder, family))
                result.synthesen.push_back(*s);
        if (onPath("nextpnr-ice40"))
            result.platzierung = placeAndRoute(folder);
    } catch (const EInOutError&) {
        // No scratch file, no synthesis: the report goes on without it.
    }
    // Whole, with what an interrupted yosys left in it.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // Interrupted: the folder is gone; end as the signal would have.
    if (const int signal = stopSignal; signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return result;
}

} // namespace cordic::cli
