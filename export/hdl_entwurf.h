// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-point design as hardware: a Verilog-2005 module and a VHDL-2008
// entity that compute exactly what the model (cordic/festkomma_cordic.h)
// computes, and test vectors for their test benches. Fully pipelined, one
// stage per step; ports in both languages
//   clk, rst (synchronous, active high), i_valid, i_x, i_y (W bits, two's
//   complement), o_valid, o_angle (A bits, unsigned), o_mag (R bits, two's
//   complement),
// signed in Verilog where they are two's complement, std_logic(_vector) in
// VHDL. o_valid follows i_valid n + 1 clocks later; rst clears it.

#include "cordic/festkomma_cordic.h"
#include "text_file_writer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cordic {

inline constexpr const char* kStandardEntwurfsname = "cordic_vectoring";

// Clock cycles from a valid input to its valid output: the input stage and
// one stage per step.
inline int Latenz(const FestkommaEntwurf& entwurf) { return entwurf.schritte + 1; }

// What is wrong with a module or entity name, in German ("" when none): it
// must be a name both languages accept as it stands (a letter, then letters,
// digits and single underscores, no underscore at the end, no reserved word).
std::string EntwurfsnameFehler(std::string_view name);

// The texts of the design; the design and the name must be valid. Pure.
std::string VerilogText(const FestkommaEntwurf& entwurf, std::string_view name);
std::string VhdlText(const FestkommaEntwurf& entwurf, std::string_view name);

// Test vectors for $readmemh: comment lines starting with "//", then one line
// per vector of four hexadecimal fields separated by one space: x, y, the
// angle and the magnitude, each its two's complement bit pattern in its width
// (W, W, A, R bits), lower-case, zero-padded to whole hex digits. The edge
// cases first (the origin, the most negative and largest values, the axes,
// equal magnitudes), as many as the count allows, then inputs drawn evenly
// from the whole input range by a Mersenne Twister (mt19937_64) with the
// seed: the same file for the same arguments everywhere. Pure.
std::string TestvektorText(const FestkommaEntwurf& entwurf, int count, uint64_t seed);

// Writes a text of '\n'-ended lines as it is, with LF. Failures throw
// EInOutError as for the table file; what was written stays.
void TextSchreiben(const std::string& fileName, std::string_view text);
void TextSchreiben(TextFileWriter::StandardOutput, std::string_view text);

} // namespace cordic
