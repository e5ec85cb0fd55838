// SPDX-License-Identifier: GPL-3.0-or-later
#include "yosys_synthese.h"

#include "hdl_entwurf.h"
#include "in_out_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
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

// Runs the program with its output to /dev/null; true when it exited with 0.
bool runQuietly(const std::vector<std::string>& arguments)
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

// The LUTs, carry cells and flip-flops of yosys's stat, by the cell names of
// iCE40 (SB_LUT4, SB_CARRY, SB_DFF*) and Xilinx (LUT1..6, CARRY4, FD*).
std::optional<Synthese> synthesise(const std::string& folder, const std::string& name, const std::string& family)
{
    const std::string stat = folder + "/" + family + ".txt";
    if (!runQuietly({"yosys", "-q", "-p",
                     "read_verilog " + folder + "/" + name + ".v; synth_" + family + " -top " + name +
                         "; tee -q -o " + stat + " stat"}))
        return std::nullopt;
    std::ifstream in(stat);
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
    ::unlink(stat.c_str());
    return s;
}

} // namespace

std::vector<Synthese> Synthetisieren(const FestkommaEntwurf& entwurf, const std::string& name)
{
    std::vector<Synthese> results;
    if (!onPath("yosys"))
        return results;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/cordic-hdl-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return results;
    const std::string verilog = folder + "/" + name + ".v";
    try {
        TextSchreiben(verilog, VerilogText(entwurf, name));
        for (const char* family : {"ice40", "xilinx"})
            if (auto s = synthesise(folder, name, family))
                results.push_back(*s);
    } catch (const EInOutError&) {
        // No scratch file, no synthesis: the report goes on without it.
    }
    ::unlink(verilog.c_str());
    ::rmdir(folder.c_str());
    return results;
}

} // namespace cordic::cli
