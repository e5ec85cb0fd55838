// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a design on an FPGA, from yosys where it is installed: the
// Verilog synthesised in a scratch folder, the cells of yosys's `stat`
// counted by kind; and where nextpnr-ice40 is installed too, the design
// placed and routed on an iCE40 HX8K for its logic cells and its fastest
// clock. The scratch folder goes when the tool is interrupted (SIGINT,
// SIGTERM) as when it is done.

#include "cordic/festkomma_cordic.h"
#include "hdl_entwurf.h"

#include <optional>
#include <string>
#include <vector>

namespace cordic::cli {

struct Synthese {
    std::string familie;  // "ice40", "xilinx": yosys's synth_<familie>
    int luts = 0, carries = 0, flipflops = 0;
};

struct Platzierung {
    int logikzellen = 0;  // nextpnr's ICESTORM_LC
    double fmaxMhz = 0;   // the fastest clock after routing
};

struct Aufwand {
    std::vector<Synthese> synthesen;         // those that succeeded; none without yosys
    std::optional<Platzierung> platzierung;  // none without nextpnr-ice40
};

// The target clock nextpnr is asked for (MHz) and its seed: the same
// figures on every run.
constexpr int kNextpnrZielMhz = 150;
constexpr int kNextpnrSeed = 1;

Aufwand Synthetisieren(const FestkommaEntwurf& entwurf, const std::string& name, const HdlOptionen& optionen);

} // namespace cordic::cli
