// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a design on an FPGA, from yosys where it is installed: the
// Verilog synthesised in a scratch folder, the cells of yosys's `stat`
// counted by kind.

#include "cordic/festkomma_cordic.h"

#include <string>
#include <vector>

namespace cordic::cli {

struct Synthese {
    std::string familie;  // "ice40", "xilinx": yosys's synth_<familie>
    int luts = 0, carries = 0, flipflops = 0;
};

// The syntheses for iCE40 and Xilinx that succeeded; none where yosys is not
// on the PATH.
std::vector<Synthese> Synthetisieren(const FestkommaEntwurf& entwurf, const std::string& name);

} // namespace cordic::cli
