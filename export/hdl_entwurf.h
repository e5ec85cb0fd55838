// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-point designs as hardware: a Verilog-2005 module and a VHDL-2008
// entity that compute exactly what the model (cordic/festkomma_cordic.h)
// computes, and test vectors for their test benches. Fully pipelined, a
// register after every step (or every K-th); ports in both languages
//   clk, rst (synchronous, active high), [i_ce,] i_valid,
//   vectoring: i_x, i_y (W bits, two's complement), o_valid, o_angle (A bits,
//              unsigned), o_mag (R bits, two's complement; with the scaled
//              magnitude W + 1 bits, X times a constant C in shifts and adds);
//   rotation:  i_angle (A bits, unsigned), o_valid, o_cos, o_sin (W bits,
//              two's complement),
// signed in Verilog where they are two's complement, std_logic(_vector) in
// VHDL. o_valid follows i_valid Latenz() clocks later; rst clears it.
//
// Each register is one adder, as one would write it by hand: the direction
// D flips the addend's bits (an XOR mask) and sets the carry-in, and the
// rounding bit of sh() rides on the carry-in too (X - sh(v) = X + ~t + ~r
// with t the shifted value and r the last bit shifted out).

#include "cordic/festkomma_cordic.h"
#include "text_file_writer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cordic {

inline constexpr const char* kStandardEntwurfsname = "cordic_vectoring";
inline constexpr const char* kStandardRotationsname = "cordic_rotation";
inline constexpr size_t kLaengsterEntwurfsname = 64;

// The module's or entity's name when none is given, by the design's mode.
inline const char* StandardEntwurfsname(const FestkommaEntwurf& entwurf)
{
    return entwurf.modus == FestkommaModus::Rotation ? kStandardRotationsname : kStandardEntwurfsname;
}

// What the hardware adds around the model's arithmetic.
struct HdlOptionen {
    bool taktfreigabe = false;   // i_ce: the whole pipeline holds while it is low
    int schritteJeRegister = 1;  // K: a register after every K-th step and the last
    friend bool operator==(const HdlOptionen&, const HdlOptionen&) = default;
};

// Clock cycles from a valid input to its valid output: the input stage, a
// stage per register of steps, and the rotation design's output stage or
// the scaled magnitude's registered levels of adders.
int Latenz(const FestkommaEntwurf& entwurf, const HdlOptionen& optionen = {});

// The scaled magnitude's constant multiplication as the hardware does it:
// the constant, its signed digits (each a term X * 2^p added or subtracted),
// the levels of adders summing them and the clocks they add to the latency.
struct Betragsmultiplikation {
    Betragsfaktor faktor;
    std::string ziffern;  // "2^19 + 2^17 - 2^14 ...", highest first
    int terme = 0;        // the digits, and 2^(F+G-1) under round
    int ebenen = 0;
    int takte = 0;
};
Betragsmultiplikation BetragsMultiplikation(const FestkommaEntwurf& entwurf, const HdlOptionen& optionen = {});

// What can be wrong with a module or entity name. It must be a name all
// three of Verilog-2005, SystemVerilog (Verilator's default) and VHDL-2008
// accept as it stands: a letter, then letters, digits and single
// underscores, no underscore at the end, at most kLaengsterEntwurfsname
// characters; no reserved word of them, nothing the VHDL's libraries name,
// and no name the design gives its own signals. VHDL ignores case, so
// neither may any spelling of those.
enum class Namensfehler {
    Keiner,
    Leer,
    ZuLang,
    KeinBuchstabeVorn,
    FremdeZeichen,      // anything but ASCII letters, digits and _
    Unterstriche,       // __, or _ at the end
    Vergeben,           // a reserved word or a library's name
    SignalDesEntwurfs,  // a name the design itself uses
};
Namensfehler EntwurfsnameFehler(std::string_view name);

// The texts of the design; the design, the options and the name must be
// valid. Pure.
std::string VerilogText(const FestkommaEntwurf& entwurf, std::string_view name, const HdlOptionen& optionen = {});
std::string VhdlText(const FestkommaEntwurf& entwurf, std::string_view name, const HdlOptionen& optionen = {});

// Test vectors for $readmemh: comment lines starting with "//", then one line
// per vector of hexadecimal fields separated by one space, each its two's
// complement bit pattern in its width, lower-case, zero-padded to whole hex
// digits: vectoring x, y, the angle and the magnitude (W, W, A, R bits; the
// scaled magnitude W + 1);
// rotation the angle, cos and sin (A, W, W bits). The edge cases first
// (vectoring: the origin, the most negative and largest values, the axes,
// equal magnitudes; rotation: 0, each quarter turn and one LSB either side,
// the largest angle), as many as the count allows, then inputs drawn evenly
// from the whole input range by a Mersenne Twister (mt19937_64) with the
// seed: the same file for the same arguments everywhere.
// With the count kAlleEingaben: every input in order, without the edge cases
// apart (rotation: every angle; vectoring: every (x, y), x the outer loop),
// where they number at most 2^kAlleEingabenBis (EingabenAnzahl).
// TestvektorText is the whole text (pure); TestvektorenSchreiben writes it
// line by line as TextSchreiben does, never holding more than a line.
inline constexpr int kAlleEingaben = -1;
inline constexpr int kAlleEingabenBis = 24;
int64_t EingabenAnzahl(const FestkommaEntwurf& entwurf);  // 0 beyond 2^kAlleEingabenBis
std::string TestvektorText(const FestkommaEntwurf& entwurf, int count, uint64_t seed);
void TestvektorenSchreiben(const std::string& fileName, const FestkommaEntwurf& entwurf, int count, uint64_t seed);
void TestvektorenSchreiben(TextFileWriter::StandardOutput, const FestkommaEntwurf& entwurf, int count,
                           uint64_t seed);

// Writes a text of '\n'-ended lines as it is, with LF. Failures throw
// EInOutError as for the table file; what was written stays.
void TextSchreiben(const std::string& fileName, std::string_view text);
void TextSchreiben(TextFileWriter::StandardOutput, std::string_view text);

} // namespace cordic
