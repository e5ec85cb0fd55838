// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A self-checking test bench for a generated design (hdl_entwurf.h), in
// Verilog-2005 or VHDL-2008: it reads the design's --vectors file (its name
// the parameter or generic VECTORS, "vectors.hex" by default), feeds one
// vector a clock after two clocks of reset, compares both outputs of each
// vector bit for bit when its o_valid comes, and prints "PASS: N vectors" or
// "FAIL vector K: ..." at the first mismatch (VHDL: a report of severity
// failure), or "FAIL: ... never came out" when outputs stop. The bench is
// named <name>_tb; with a clock enable it holds i_ce high.

#include "cordic/festkomma_cordic.h"
#include "hdl_entwurf.h"

#include <string>
#include <string_view>

namespace cordic {

std::string VerilogTestbenchText(const FestkommaEntwurf& entwurf, std::string_view name, const HdlOptionen& optionen);
std::string VhdlTestbenchText(const FestkommaEntwurf& entwurf, std::string_view name, const HdlOptionen& optionen);

} // namespace cordic
