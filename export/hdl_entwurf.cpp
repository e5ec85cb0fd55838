// SPDX-License-Identifier: GPL-3.0-or-later
#include "hdl_entwurf.h"

#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace cordic {

namespace {

// Reserved words of Verilog-2005 and VHDL-2008 (VHDL ignores case, so every
// spelling of them), and the names the design's text itself needs.
constexpr std::string_view kTakenNames[] = {
    // Verilog-2005
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez",
    "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end",
    "endcase", "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify",
    "endtable", "endtask", "event", "for", "force", "forever", "fork", "function", "generate", "genvar",
    "highz0", "highz1", "if", "ifnone", "incdir", "include", "initial", "inout", "input", "instance",
    "integer", "join", "large", "liblist", "library", "localparam", "macromodule", "medium", "module",
    "nand", "negedge", "nmos", "nor", "noshowcancelled", "not", "notif0", "notif1", "or", "output",
    "parameter", "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown", "pullup",
    "pulsestyle_onevent", "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small",
    "specify", "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time", "tran",
    "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire",
    "vectored", "wait", "wand", "weak0", "weak1", "while", "wire", "wor", "xnor", "xor",
    // VHDL-2008 (those not above)
    "abs", "access", "after", "alias", "all", "architecture", "array", "assert", "assume",
    "assume_guarantee", "attribute", "block", "body", "buffer", "bus", "component", "configuration",
    "constant", "context", "cover", "disconnect", "downto", "elsif", "entity", "exit", "fairness", "file",
    "generic", "group", "guarded", "impure", "in", "inertial", "is", "label", "linkage", "literal", "loop",
    "map", "mod", "new", "next", "null", "of", "on", "open", "others", "out", "package", "port",
    "postponed", "procedure", "process", "property", "protected", "pure", "range", "record", "register",
    "reject", "rem", "report", "restrict", "restrict_guarantee", "return", "rol", "ror", "select",
    "sequence", "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then",
    "to", "transport", "type", "unaffected", "units", "until", "variable", "vmode", "vprop", "vunit",
    "when", "with",
    // SystemVerilog (IEEE 1800-2017; Verilator reads Verilog as it), those not above
    "accept_on", "alias", "always_comb", "always_ff", "always_latch", "before", "bind", "bins", "binsof",
    "bit", "break", "byte", "chandle", "checker", "class", "clocking", "const", "constraint", "continue",
    "covergroup", "coverpoint", "cross", "dist", "do", "endchecker", "endclass", "endclocking", "endgroup",
    "endinterface", "endpackage", "endprogram", "endproperty", "endsequence", "enum", "eventually",
    "expect", "export", "extends", "extern", "final", "first_match", "foreach", "forkjoin", "global",
    "iff", "ignore_bins", "illegal_bins", "implements", "implies", "import", "inside", "int",
    "interconnect", "interface", "intersect", "join_any", "join_none", "let", "local", "logic", "longint",
    "matches", "modport", "nettype", "nexttime", "packed", "priority", "program", "rand", "randc",
    "randcase", "randsequence", "ref", "reject_on", "s_always", "s_eventually", "s_nexttime", "s_until",
    "s_until_with", "shortint", "shortreal", "soft", "solve", "static", "string", "struct", "super",
    "sync_accept_on", "sync_reject_on", "tagged", "this", "throughout", "timeprecision", "timeunit",
    "typedef", "union", "unique", "unique0", "until_with", "untyped", "var", "virtual", "void",
    "wait_order", "weak", "wildcard", "within",
    // what the VHDL names from its libraries (an entity of that name would hide it)
    "ieee", "std", "work", "standard", "textio", "std_logic_1164", "numeric_std", "std_logic",
    "std_ulogic", "std_logic_vector", "std_ulogic_vector", "resize", "shift_left", "shift_right",
    "rising_edge", "falling_edge", "to_signed", "to_unsigned", "to_integer", "boolean", "integer",
    "natural", "positive", "character", "bit_vector", "true", "false",
    // the design's own names
    "rtl", "clk", "rst", "i_ce", "i_valid", "i_x", "i_y", "i_angle", "o_valid", "o_angle", "o_mag",
    "o_cos", "o_sin", "valid", "valid_pipeline", "in_x", "in_y", "x_positive", "y_positive", "y_negative",
    "x_start", "c_negate", "s_negate", "c_turned", "s_turned", "c_offset", "s_offset", "c_sum", "s_sum",
    "c_shifted", "s_shifted", "c_clamp", "s_clamp", "output_stage", "unused_z", "mag_shifted", "mag_clamp",
    "magnitude_output",
};

// The design's numbered names: these, an underscore and a number (x_1,
// ANGLE_12, step_3).
constexpr std::string_view kNumberedNames[] = {"x",     "y",    "z",     "xs",  "ys", "d",        "q",
                                               "angle", "step", "stage", "mag", "zd", "magnitude"};

std::string number(int value) { return GanzzahlText(value, 0); }
std::string number64(int64_t value)
{
    // The sign is split off and the magnitude goes on as a double, which holds integers exactly up
    // to 2^53. So -5 becomes "-" followed by the text of 5.
    return value < 0 ? "-" + GanzzahlText(static_cast<double>(-value), 0) : GanzzahlText(static_cast<double>(value), 0);
}

// The width's low bits of value, most significant first.
std::string bitString(uint64_t value, int width)
{
    // The text starts as all zeros and the loop sets the ones, so positions from bit 64 up stay
    // '0'; shifting a 64-bit value that far would be undefined. Bits of value above the width are
    // dropped. Value 5 at width 4 gives 0101: bit 0 lands at index 3 and bit 2 at index 1.
    std::string text(static_cast<size_t>(width), '0');
    for (int i = 0; i < width && i < 64; ++i)
        if ((value >> i) & 1)
            text[static_cast<size_t>(width - 1 - i)] = '1';
    return text;
}

// Tells the two designs apart: rotation turns i_angle into o_cos and o_sin, vectoring turns i_x
// and i_y into o_angle and o_mag.
bool rotation(const FestkommaEntwurf& e) { return e.modus == FestkommaModus::Rotation; }

const char* roundingText(Rundung r)
{
    // This text goes into the header comment alone. The logic itself takes its rounding from
    // roundsAt, outputOffset and the tree's rounding term, so a new mode has to be added in those
    // places as well.
    return r == Rundung::Runden ? "round (2^(s-1) added before the arithmetic shift right by s >= 1)"
                                : "truncate (arithmetic shift right, towards minus infinity)";
}

// Whether step k ends in a register: every K-th and the last.
bool registered(const FestkommaEntwurf& e, const HdlOptionen& o, int k)
{
    // With 3 steps per register and 8 steps, steps 3, 6 and 8 end in a register. That count has to
    // agree with stages(), which rounds 8 / 3 up to 3. The divisor schritteJeRegister must be at
    // least 1.
    return k % o.schritteJeRegister == 0 || k == e.schritte;
}

// The scaled magnitude's constant multiplication X * C, as one writes it by
// hand: C in canonical signed digits (no two neighbours non-zero, the fewest
// adders), a term X * 2^p added or subtracted for each digit, under `round`
// the constant 2^(F+G-1) as one more term, summed pairwise in a tree of
// levels, a register after every K-th level and the last. The sum is exact;
// its width at each node comes from the largest value it can hold.
__extension__ typedef unsigned __int128 Wide;

// A term of the tree: it stands for -/+ signal * 2^exponent.
struct MagTerm {
    int signal = 0;  // 0: X after the last step; > 0: mag_<signal>; -1: the constant 2^(F+G-1)
    int width = 0;   // the signal's bits, two's complement
    // Bit 0 of the signal weighs 2^exponent, so zeros below it need no wires and no adder bits.
    int exponent = 0;
    // The sign is kept beside the signal instead of being applied to it. A digit -1 thus costs no
    // negation of its own: magSum turns it into a subtraction in the next sum.
    bool negative = false;
    // Held in 128 bits, because X's largest value shifted left by a digit's position may need more
    // than 64.
    Wide bound = 0;  // the largest magnitude of the value it stands for
};

// A node: the sum (or difference) of a and b, or b absent: a carried into a
// register of its own.
struct MagNode {
    MagTerm result, a;
    // Absent for the leftover term of a level with an odd count that ends in a register; the node
    // is then a plain delay.
    std::optional<MagTerm> b;
    // Counted from 1, the level that adds the terms themselves.
    int level = 0;
    bool reg = false;
};

// The plan that both languages print from, so that Verilog and VHDL sum in the same order under
// the same signal numbers. Left at its defaults, as for a design without the scaled magnitude, it
// has no nodes and adds 0 stages.
struct MagTree {
    Betragsfaktor factor;
    std::vector<std::pair<int, int>> digits;  // (p, +1 or -1), highest p first
    std::vector<MagNode> nodes;               // level by level
    int levels = 0;
    int stages = 0;                           // registered levels and the output stage
    int shift = 0;                            // F + G less the root's exponent
};

// The position of the highest one, counted from 1: 5 (binary 101) gives 3, and 0 gives 0. The sign
// bit of a two's complement width comes on top.
int bitLength(Wide v)
{
    int bits = 0;
    for (; v != 0; v >>= 1)
        ++bits;
    return bits;
}

// The signed digits of c > 0 (non-adjacent form), highest first.
std::vector<std::pair<int, int>> signedDigits(int64_t c)
{
    std::vector<std::pair<int, int>> digits;
    for (int p = 0; c != 0; ++p, c /= 2) {
        if (c % 2 != 0) {
            // An odd c leaves remainder 1 or 3 modulo 4. Taking +1 or -1 accordingly makes c - d
            // divisible by 4, so the next digit is 0 and no two neighbours are non-zero. For c = 7
            // the digit at p = 0 is -1, c becomes 8, and the halving ends with +1 at p = 3: 8 - 1,
            // two terms instead of three.
            const int d = c % 4 == 1 ? 1 : -1;
            digits.emplace_back(p, d);
            c -= d;
        }
    }
    // Highest first puts the leading digit, which is +1 for c > 0, at the front, and it lets the
    // tree pair terms of neighbouring exponents.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Whether level l of the tree ends in a register: every K-th and the last.
bool levelRegistered(const MagTree& t, const HdlOptionen& o, int l)
{
    // The same rule as for the steps: 5 levels with K = 2 have registers after levels 2, 4 and 5.
    // t.levels must be final before this is asked, or a wrong level would count as the last.
    return l % o.schritteJeRegister == 0 || l == t.levels;
}

// Plans the tree without writing any HDL. The terms are listed first; then each pass of the level
// loop pairs neighbours and replaces `level` with their sums until one term is left. The result
// depends on e and o alone, so the separate calls from the header, the stage count and the two
// generators agree with each other.
MagTree magnitudeTree(const FestkommaEntwurf& e, const HdlOptionen& o)
{
    MagTree t;
    // stages() asks for a tree in any case, so the designs without a scaled magnitude get the
    // empty one here, before the factor is computed.
    if (!e.skalierterBetrag)
        return t;
    const int R = e.registerbreite();
    t.factor = BetragsFaktor(e);
    t.digits = signedDigits(t.factor.konstante);
    // The largest positive number of R bits, 524287 for R = 20. The bounds of all terms start from
    // it, and the widths of the sums follow from the bounds.
    const Wide xMost = (Wide{1} << (R - 1)) - 1;  // X >= 0 after the steps
    std::vector<MagTerm> level;
    for (const auto& [p, d] : t.digits)
        level.push_back({0, R, p, d < 0, xMost << p});
    const int roundingExponent = t.factor.bruchbits + e.schutzbits - 1;
    // Adding half of the last kept unit before the shift by F + G makes that shift round. As one
    // more term of the tree it needs no adder behind the sum. It is a single 1 at weight
    // 2^roundingExponent; as a signed number that 1 takes 2 bits, 01.
    if (e.rundung == Rundung::Runden)
        level.push_back({-1, 2, roundingExponent, false, Wide{1} << roundingExponent});
    // Counted ahead of the loop below, because levelRegistered must know which level is the last.
    // Nine terms shrink to 5, 3, 2 and 1, which makes 4 levels.
    for (size_t count = level.size(); count > 1; count = (count + 1) / 2)
        ++t.levels;
    // Numbers the mag_ signals through the whole tree. The first gets 1, since 0 stands for X and
    // -1 for the rounding constant.
    int made = 0;
    for (int l = 1; l <= t.levels; ++l) {
        const bool reg = levelRegistered(t, o, l);
        std::vector<MagTerm> next;
        // Neighbours i and i + 1 form a node; with an odd count the last term has no partner and
        // takes one of the two branches further down.
        for (size_t i = 0; i < level.size(); i += 2) {
            MagNode node;
            node.level = l;
            node.reg = reg;
            node.a = level[i];
            if (i + 1 < level.size()) {
                const MagTerm& a = level[i];
                const MagTerm& b = level[i + 1];
                node.b = b;
                MagTerm& r = node.result;
                // The sum is counted in units of the smaller exponent, so that the finer operand
                // keeps all its bits; the other one is shifted left by the difference when the sum
                // is written.
                r.exponent = std::min(a.exponent, b.exponent);
                // The result stays negative just where both terms are; with mixed signs magSum
                // subtracts the negative one and the result is positive. As the highest digit is
                // +1, the first term of each level is positive, and so is the root.
                r.negative = a.negative && b.negative;
                // The magnitudes are added even where the node subtracts, which covers a result of
                // either sign.
                r.bound = a.bound + b.bound;
                // One bit more for the sign. For X of 4 bits (at most 7) and the digits +2^3 and
                // -2^0 the bounds are 56 and 7, their sum 63 at exponent 0, and the node gets 6 +
                // 1 = 7 bits.
                r.width = bitLength(r.bound >> r.exponent) + 1;
            } else if (reg && level[i].signal >= 0) {
                // Its neighbours pass a register at this level, so the leftover term has to wait a
                // clock too; otherwise the next level would add parts of two different inputs. A
                // constant is the same in each clock and needs no delay.
                node.result = level[i];  // carried into a register of its own
            } else {
                next.push_back(level[i]);  // a wire or a constant goes on as it is
                // Skips the numbering below: the term keeps the signal it already has, and no node
                // is written for it.
                continue;
            }
            // A carried term gets a new number as well, because its delayed copy is a signal
            // distinct from the one it reads.
            node.result.signal = ++made;
            next.push_back(node.result);
            t.nodes.push_back(node);
        }
        level = std::move(next);
        if (reg)
            ++t.stages;
    }
    ++t.stages;  // the output stage: the shift and the clamp
    // The root leaves out the bits below its own exponent, so that part of the shift is already
    // done. With F + G = 20 and a root at exponent 3, 17 places remain.
    t.shift = t.factor.bruchbits + e.schutzbits - level.front().exponent;
    return t;
}

// The pipeline's register stages: the input stage, the steps' registers and
// the rotation design's output stage or the scaled magnitude's levels.
int stages(const FestkommaEntwurf& e, const HdlOptionen& o)
{
    // The steps' registers are the quotient rounded up: 14 steps with K = 4 give (14 + 3) / 4 = 4.
    // With the input stage that makes 5 for vectoring without the scaled magnitude, and 6 for
    // rotation. The valid pipeline gets its length from here, so a register added to the data path
    // must be counted here, or o_valid would mark the wrong clock.
    return 1 + (e.schritte + o.schritteJeRegister - 1) / o.schritteJeRegister + (rotation(e) ? 1 : 0) +
           magnitudeTree(e, o).stages;
}

// The header comment, the same in both languages but for the comment mark.
std::string header(const FestkommaEntwurf& e, std::string_view name, const HdlOptionen& o, const char* mark)
{
    // What this text says about widths, formulas and latency describes what the generators below
    // write. A change to a step or to an output has to be carried over here by hand, while the
    // numbers come from the same functions the code uses.
    const int W = e.breite, G = e.schutzbits, A = e.winkelbits, n = e.schritte, R = e.registerbreite();
    const std::string m = mark;
    const auto row = [&](const std::string& label, const std::string& text) {
        // The text column starts after 19 characters. A label may not be longer, because the
        // padding length is an unsigned difference; "gain of 12 steps" takes 16.
        return m + "   " + label + std::string(19 - label.size(), ' ') + text + "\n";
    };
    std::string t;
    t += m + " " + std::string(name) + ": CORDIC in " + (rotation(e) ? "rotation" : "vectoring") +
         " mode, fully pipelined.\n";
    t += m + " Generated by the CORDIC demonstration program (cordic-hdl); it computes\n";
    t += m + " bit for bit what the program's fixed-point model computes.\n";
    t += m + "\n";
    if (rotation(e)) {
        t += row("output width W", number(W) + " bits: o_cos, o_sin, two's complement");
        t += row("guard bits G", number(G));
        t += row("register width R", "W + G + 2 = " + number(R) + " bits: X, Y, two's complement");
        t += row("angle width A", number(A) + " bits: i_angle, unsigned, in 2^-" + number(A) + " of a full turn");
    } else {
        t += row("input width W", number(W) + " bits: i_x, i_y, two's complement");
        t += row("guard bits G", number(G));
        // The two extra bits take up the growth of the vector. A corner input is sqrt(2) times as
        // long as the largest coordinate, and the gain of about 1.65 brings that to about 2.33
        // times, below the factor 4 that two bits allow.
        t += row("register width R", "W + G + 2 = " + number(R) +
                                          (e.skalierterBetrag ? " bits: X, Y, two's complement"
                                                              : " bits: X, Y and o_mag, two's complement"));
        t += row("angle width A", number(A) + " bits: o_angle, unsigned, in 2^-" + number(A) + " of a full turn");
    }
    t += row("steps n", number(n));
    t += row("rounding", roundingText(e.rundung));
    if (rotation(e)) {
        t += row("gain of " + number(n) + " steps", KurzText(Verstaerkung(n)) + ", taken out at the start:");
        // Dividing the start value by the gain spares a multiplication at the end: the steps
        // themselves stretch the vector to full scale. With W = 8, G = 3 and a gain near 1.6468
        // the formula gives 8 * 127 / 1.6468, rounded 617.
        t += row("", "X starts at " + number64(RotationsStartwert(e)) + " = 2^G (2^(W-1) - 1) / gain, rounded");
    } else {
        if (e.skalierterBetrag) {
            // Built anew just for its figures; the tree the code is written from has the same
            // ones.
            const MagTree tree = magnitudeTree(e, o);
            t += row("gain of " + number(n) + " steps", KurzText(Verstaerkung(n)) + ", taken out of o_mag by a constant:");
            // The clamped value needs W bits, and the one more keeps the two's complement sign bit
            // at 0.
            t += row("", "o_mag = min(sh(X * C, F + G), 2^W - 1), " + number(W + 1) + " bits, two's complement,");
            t += row("", "~ |(x, y)|; C = " + number64(tree.factor.konstante) + " = 2^F / gain, rounded, F = " +
                             number(tree.factor.bruchbits) + ";");
            t += row("", "sh() rounds as the steps do; " + number(tree.levels) + " levels of adders and");
            t += row("", "an output stage (shift, clamp): " + number(tree.stages) + " clocks of the latency");
        } else {
            t += row("gain of " + number(n) + " steps", KurzText(Verstaerkung(n)) + " (o_mag is X after the last step, not divided by it)");
        }
    }
    t += row("registers", o.schritteJeRegister == 1 ? std::string("after every step")
                                                     : "after every " + number(o.schritteJeRegister) +
                                                           "th step and the last");
    t += row("latency", number(Latenz(e, o)) + " clock cycles from i_valid to o_valid, one result per clock");
    t += row("reset", "rst, synchronous, active high: clears the valid pipeline");
    if (o.taktfreigabe)
        t += row("clock enable", "i_ce: the whole pipeline holds while it is low");
    t += m + "\n";
    if (rotation(e)) {
        t += m + " Q = the angle's top two bits, Z = its lower A - 2 bits, X = the start\n";
        t += m + " value, Y = 0. Step k = 1..n, s = k - 1: D = +1 if Z >= 0, else -1;\n";
        t += m + " X' = X - D*sh(Y, s), Y' = Y + D*sh(X, s), Z' = Z - D*a_k, with\n";
        t += m + " a_k = round(arctan(2^-s) / (2*pi) * 2^A). (C, S) = (X, Y) turned by Q\n";
        t += m + " quarter turns: (X, Y), (-Y, X), (-X, -Y), (Y, -X); o_cos = sat(sh(C, G)),\n";
        t += m + " o_sin = sat(sh(S, G)), sat clamping to W bits.\n";
    } else {
        t += m + " Quadrant Q: 0 for x > 0, y >= 0; 1 for x <= 0, y > 0; 2 for x <= 0, y <= 0\n";
        t += m + " (the origin); 3 for x > 0, y < 0. Start vector (x, y), (y, -x), (-x, -y),\n";
        t += m + " (-y, x), shifted left by G. Step k = 1..n, s = k - 1: D = +1 if Y < 0, else\n";
        t += m + " -1; X' = X - D*sh(Y, s), Y' = Y + D*sh(X, s), Z' = Z - D*a_k, with\n";
        t += m + " a_k = round(arctan(2^-s) / (2*pi) * 2^A). The angle register starts at Q\n";
        t += m + " quarter turns, so that it ends on o_angle = (Q*2^(A-2) + Z) mod 2^A.\n";
    }
    t += m + " Each register is one adder: D flips the addend (XOR) and sets the carry-in,\n";
    t += m + " and sh()'s rounding bit rides on the carry-in too.\n";
    return t;
}

// What one step computes: X always; Y but in the vectoring design's last
// step; Z but in the rotation design's last step.
struct StepParts {
    // False means that the step writes neither the adder nor the signal, so nothing may read that
    // name afterwards.
    bool y, z;
};

StepParts parts(const FestkommaEntwurf& e, int k)
{
    const bool last = k == e.schritte;
    // The vectoring design reads x_n and z_n at its end, so the last Y would have no reader. The
    // rotation design reads x_n, y_n and q_n, so there it is the last Z. The generators and the
    // VHDL declarations ask this one function and therefore leave out the same signals.
    return {!(last && !rotation(e)), !(last && rotation(e))};
}

// The shift that gives sh()'s truncated part: beyond R - 1 every shift
// gives the sign bits alone, as R - 1 does.
int shiftAmount(const FestkommaEntwurf& e, int s) { return std::min(s, e.registerbreite() - 1); }

// The bit sh() rounds with at shift s >= 1: the last one shifted out, the
// sign bit where s - 1 lies beyond the register.
int roundingBit(const FestkommaEntwurf& e, int s) { return std::min(s - 1, e.registerbreite() - 1); }

// At shift 0 no bit is shifted out, so there is nothing to round with; this also keeps roundingBit
// from being asked for bit -1.
bool roundsAt(const FestkommaEntwurf& e, int s) { return e.rundung == Rundung::Runden && s >= 1; }

// Verilog --------------------------------------------------------------------

std::string vConst(uint64_t value, int width) { return number(width) + "'b" + bitString(value, width); }
std::string vRange(int width) { return "[" + number(width - 1) + ":0]"; }
// Each base name used here has to stand in kNumberedNames, through which EntwurfsnameFehler
// refuses a module name such as step_3 that would collide with a signal.
std::string vName(const char* base, int k) { return std::string(base) + "_" + number(k); }
std::string vZeros(int width) { return "{" + number(width) + "{1'b0}}"; }

// The start of a clocked block, with the clock enable where there is one.
std::string vAlways(const HdlOptionen& o)
{
    // Opens the block and leaves it open: the caller adds the assignments and the closing `end`.
    // There is no reset in it; rst clears the valid bits alone, and data without a valid bit does
    // not count.
    return o.taktfreigabe ? "    always @(posedge clk) if (i_ce) begin\n" : "    always @(posedge clk) begin\n";
}

// A register or a wire of the given type holding `value`: an assignment in
// the clocked block `body`, or a wire of its own.
void vSignal(bool reg, const std::string& type, const std::string& name, const std::string& value,
             std::string& declarations, std::string& body)
{
    // Declarations and assignments are gathered in two strings, because several registers share
    // one clocked block while each declaration stands before it. For a wire the value goes into
    // the declaration and body stays as it is, so an unregistered step passes its result on within
    // the same clock.
    if (reg) {
        declarations += "    reg " + type + " " + name + ";\n";
        body += "        " + name + " <= " + value + ";\n";
    } else {
        declarations += "    wire " + type + " " + name + " = " + value + ";\n";
    }
}

// Writes step k from the signals numbered k - 1 to those numbered k. The direction bit and the
// shifted operands are wires in any case; x, y, z and q become registers or wires together, so
// that all parts of one input stay in the same clock.
std::string vStep(const FestkommaEntwurf& e, const HdlOptionen& o, int k, int64_t angle)
{
    const int R = e.registerbreite(), A = e.winkelbits, s = k - 1;
    const StepParts p = parts(e, k);
    const bool reg = registered(e, o, k);
    const std::string xp = vName("x", k - 1), yp = vName("y", k - 1), zp = vName("z", k - 1);
    const std::string d = vName("d", k), r = vRange(R);
    std::string t = "\n    // Step " + number(k) + ": shift " + number(s) + ", a_" + number(k) + " = " + number64(angle) +
                    (reg ? "" : " (no register)") + ".\n";
    // Declared just where the step computes Z; otherwise the constant would have no reader.
    if (p.z)
        t += "    localparam " + vRange(A) + " " + vName("ANGLE", k) + " = " + vConst(static_cast<uint64_t>(angle), A) + ";\n";
    // The bit is 1 for D = +1 and 0 for D = -1. Rotation drives Z towards 0 and vectoring drives Y
    // towards 0, so the top bit of that value decides: 1 means negative. Z is declared without a
    // sign, but its top bit is read as one here.
    t += "    wire " + d + " = " +
         (rotation(e) ? "~" + zp + "[" + number(A - 1) + "];  // Z >= 0: D = +1\n"
                      : yp + "[" + number(R - 1) + "];  // Y < 0: D = +1\n");
    // Adds the wire to the text and returns its name for use in the sums. The `>>>` fills with the
    // sign bit because x and y are declared signed. Shift 0 is a plain copy.
    const auto shifted = [&](const std::string& from, const char* base) {
        const std::string to = vName(base, k);
        t += "    wire signed " + r + " " + to + " = " +
             (s == 0 ? from : from + " >>> " + number(shiftAmount(e, s))) + ";\n";
        return to;
    };
    // The carry-in: the direction (1 to subtract), flipped by the rounding bit.
    const auto carry = [&](const std::string& subtract, const std::string& from) {
        // Subtracting v means adding ~v + 1. With rounding, sh(v) is the shifted part plus the bit
        // b, so its negative is ~part + 1 - b, and 1 - b equals 1 ^ b; when adding, the carry is b
        // = 0 ^ b. For v = 7 and s = 2 the part is 1 and b is 1: subtracting adds ~1 = -2 with
        // carry 0, which is the rounded 2 taken away.
        const std::string c = roundsAt(e, s) ? "(" + subtract + " ^ " + from + "[" + number(roundingBit(e, s)) + "])"
                                             : subtract;
        // The zeros bring the carry to R bits. The concatenation is unsigned and makes the whole
        // Verilog sum unsigned, which changes no bit as long as each operand already has the full
        // width.
        return vZeros(R - 1) + ", " + c;
    };
    const std::string ys = shifted(yp, "ys");
    // X shifted is needed for Y' alone, so it goes when Y does.
    const std::string xs = p.y ? shifted(xp, "xs") : "";
    std::string declarations, body;
    // X' = X - D*sh(Y): subtracts where D = +1; Y' = Y + D*sh(X): adds there.
    vSignal(reg, "signed " + r, vName("x", k),
            xp + " + (" + ys + " ^ {" + number(R) + "{" + d + "}}) + {" + carry(d, yp) + "}", declarations, body);
    // The same adder with the opposite direction: where X subtracts, Y adds, hence ~d in the mask
    // and in the carry.
    if (p.y)
        vSignal(reg, "signed " + r, vName("y", k),
                yp + " + (" + xs + " ^ {" + number(R) + "{~" + d + "}}) + {" + carry("~" + d, xp) + "}",
                declarations, body);
    // The angle constant is not shifted, so no rounding bit comes in and d alone is both mask and
    // carry. The sum wraps modulo 2^A, which is a full turn and therefore leaves the angle itself
    // unchanged.
    if (p.z)
        vSignal(reg, "       " + vRange(A), vName("z", k),
                zp + " + (" + vName("ANGLE", k) + " ^ {" + number(A) + "{" + d + "}}) + {" + vZeros(A - 1) + ", " + d + "}",
                declarations, body);
    // The quadrant is not changed, but it has to travel with its vector. The pipeline takes a new
    // input in each clock, and the output stage would otherwise turn one result by the quadrant of
    // a later one.
    if (rotation(e))
        vSignal(reg, "       [1:0]", vName("q", k), vName("q", k - 1), declarations, body);
    // The declarations come first, since the clocked block assigns to the registers they
    // introduce. Without a register body is empty and no block is written.
    t += declarations;
    if (reg)
        t += vAlways(o) + body + "    end\n";
    return t;
}

// The offset of the output's sum: 2^(G-1) for sh()'s rounding, and 1 more
// where the value is negated (-v = ~v + 1): one adder for both.
uint64_t outputOffset(const FestkommaEntwurf& e, bool negated)
{
    // With G = 3 and rounding the offset is 4, or 5 where the value is negated. Without guard bits
    // there is nothing to round, and the test on G also keeps the shift count from becoming -1.
    const uint64_t half = e.rundung == Rundung::Runden && e.schutzbits > 0 ? uint64_t{1} << (e.schutzbits - 1) : 0;
    return half + (negated ? 1 : 0);
}

// The rotation design's output: C or S as X or Y, negated by Q; G bits off;
// clamped (`c` or `s` names the signals).
std::string vOutput(const FestkommaEntwurf& e, const std::string& c, const std::string& chosen, const std::string& negate)
{
    // The text follows the value through its wires: `chosen` is inverted where it is to be
    // negated, the offset adds the missing 1 and the rounding, then the guard bits are shifted off
    // and the rest is tested against W bits. vClamped makes the final choice later, inside the
    // clocked block.
    const int R = e.registerbreite(), G = e.schutzbits, W = e.breite;
    std::string t = "    wire " + c + "_negate = " + negate + ";\n";
    t += "    wire signed " + vRange(R) + " " + c + "_turned = " + chosen + " ^ {" + number(R) + "{" + c + "_negate}};\n";
    // The selection is made between two constants, so there is one adder, with the conditional on
    // its second operand.
    t += "    wire signed " + vRange(R) + " " + c + "_sum = " + c + "_turned + (" + c + "_negate ? " +
         vConst(outputOffset(e, true), R) + " : " + vConst(outputOffset(e, false), R) + ");\n";
    t += "    wire signed " + vRange(R) + " " + c + "_shifted = " + c + "_sum" + (G > 0 ? " >>> " + number(G) : "") + ";\n";
    // A number fits into W bits if bits R - 1 down to W - 1 all equal its sign. For R = 12 and W =
    // 8 these are the five bits 11 to 7; the value 200 is 000011001000, its five are 00001, and it
    // has to be clamped.
    t += "    wire " + c + "_clamp = " + c + "_shifted[" + number(R - 1) + ":" + number(W - 1) + "] != {" +
         number(R - W + 1) + "{" + c + "_shifted[" + number(R - 1) + "]}};\n";
    return t;
}

// A term of the magnitude tree as a value of `width` bits at `exponent`:
// sign-extended, then shifted left to its own exponent. Every operand of a
// node's sum has the node's width, so that no tool widens anything itself.
std::string vTerm(const FestkommaEntwurf& e, const MagTerm& m, int width, int exponent)
{
    // Not negative, because the node's exponent is the smaller one of its two terms, or the term's
    // own where it is carried alone.
    const int up = m.exponent - exponent;
    // The rounding constant is a 1 at its own exponent, so in the node's units it becomes 1 << up:
    // at exponent 9 in a node of exponent 6 that is 8.
    if (m.signal < 0)
        return vConst(uint64_t{1} << up, width);
    const std::string name = m.signal == 0 ? vName("x", e.schritte) : vName("mag", m.signal);
    // The extension repeats the sign bit by hand, since a concatenation is unsigned in Verilog and
    // would be filled up with zeros. Equal widths need none, and a replication of zero bits is
    // avoided.
    const std::string v = width > m.width ? "{{" + number(width - m.width) + "{" + name + "[" + number(m.width - 1) +
                                                "]}}, " + name + "}"
                                          : name;
    // Shifted after the extension, so that the upper bits have room to move into.
    return up > 0 ? "(" + v + " << " + number(up) + ")" : v;
}

// A node's value: the sum or difference of its terms by their signs.
template <class Term>
std::string magSum(const MagNode& node, Term term)
{
    // Shared by both languages: `term` renders an operand, and the choice of operator and order is
    // made here once.
    const MagTerm& r = node.result;
    const std::string a = term(node.a, r.width, r.exponent);
    if (!node.b)
        return a;
    const std::string b = term(*node.b, r.width, r.exponent);
    // Equal signs give a plain sum. If both are minus, the signal holds the positive amount and
    // node.result.negative passes the minus on to the next level.
    if (node.a.negative == node.b->negative)
        return a + " + " + b;
    // The negative term is the one subtracted, on whichever side it stands: +8X and -X become 8X -
    // X.
    return node.a.negative ? b + " - " + a : a + " - " + b;
}

// The signed digits as a sum of powers of two.
std::string digitsText(const MagTree& t)
{
    // The first digit carries its sign without spaces, the later ones as an operator: 7 becomes
    // "2^3 - 2^0".
    std::string digits;
    for (const auto& [p, d] : t.digits)
        digits += std::string(digits.empty() ? (d < 0 ? "-" : "") : (d < 0 ? " - " : " + ")) + "2^" + number(p);
    return digits;
}

// The comment above the tree, the same in both languages.
std::string magComment(const FestkommaEntwurf& e, const MagTree& t, const char* mark)
{
    // Under rounding the constant 2^(F+G-1) is named apart from the digits, because it is a term
    // of the tree but not a part of C.
    const std::string digits = digitsText(t);
    const std::string m = mark;
    std::string text = "\n    " + m + " The scaled magnitude: o_mag = min(sh(X * C, F + G), 2^W - 1) with\n";
    text += "    " + m + " C = " + number64(t.factor.konstante) + " = " + digits + ",\n";
    text += "    " + m + " F = " + number(t.factor.bruchbits) + ": " + number(static_cast<int>(t.digits.size())) +
            " terms X * 2^p" + (e.rundung == Rundung::Runden ? " and 2^(F+G-1)" : "") + " summed in " +
            number(t.levels) + " levels of adders.\n";
    return text;
}

// Writes the tree level by level, then the output stage. The angle is complete when X is, but the
// magnitude takes t.stages more clocks; so with each registered level and with the output stage
// the angle passes one more register, and o_angle and o_mag leave in the same clock.
std::string vMagnitude(const FestkommaEntwurf& e, const HdlOptionen& o, const MagTree& t)
{
    const int W = e.breite, A = e.winkelbits;
    std::string text = magComment(e, t, "//");
    std::string angle = vName("z", e.schritte);
    int delayed = 0;  // the angle's registers alongside the tree's
    // Reads the current angle signal and then makes the new register the current one, so repeated
    // calls form the chain z_n, zd_1, zd_2 and so on.
    const auto delay = [&](std::string& declarations, std::string& body) {
        const std::string next = vName("zd", ++delayed);
        declarations += "    reg        " + vRange(A) + " " + next + ";\n";
        body += "        " + next + " <= " + angle + ";\n";
        angle = next;
    };
    // Ends on the last node visited. The nodes are stored level by level and the last level has a
    // single one, the sum of all terms.
    const MagNode* root = nullptr;
    for (int l = 1; l <= t.levels; ++l) {
        const bool reg = levelRegistered(t, o, l);
        std::string declarations, body;
        for (const MagNode& node : t.nodes) {
            if (node.level != l)
                continue;
            const std::string sum = magSum(node, [&](const MagTerm& m, int w, int x) { return vTerm(e, m, w, x); });
            vSignal(reg, "signed " + vRange(node.result.width), vName("mag", node.result.signal), sum, declarations,
                    body);
            root = &node;
        }
        // An unregistered level costs no clock, so the angle must not wait there either.
        if (reg)
            delay(declarations, body);
        text += declarations;
        if (reg)
            text += vAlways(o) + body + "    end\n";
    }
    // The output stage: the sum's bits from F + G up, clamped (a stage of its
    // own, so that no carry chain runs into the clamp).
    const int w = root->result.width;
    std::string declarations, body;
    declarations += "    wire signed " + vRange(w) + " mag_shifted = " + vName("mag", root->result.signal) + " >>> " +
                    number(t.shift) + ";\n";
    // The sum is not negative, so a 1 at bit W or above means at least 2^W. For W = 8 the value
    // 256 sets bit 8, and o_mag becomes a 0 followed by eight ones, 255.
    declarations += "    wire mag_clamp = |mag_shifted[" + number(w - 1) + ":" + number(W) + "];\n";
    body += "        o_mag <= mag_clamp ? {1'b0, {" + number(W) + "{1'b1}}} : mag_shifted[" + number(W) + ":0];\n";
    // The output stage is a register for o_mag, hence one more for the angle, before o_angle is
    // taken from the end of the chain.
    delay(declarations, body);
    text += declarations + vAlways(o) + body + "    end\n";
    text += "    assign o_angle = " + angle + ";\n";
    return text;
}

std::string vClamped(const FestkommaEntwurf& e, const char* shifted, const char* clamp)
{
    // The sign comes from the top bit of the full register: after an overflow, bit W - 1 no longer
    // tells it.
    const int R = e.registerbreite(), W = e.breite;
    const std::string sign = std::string(shifted) + "[" + number(R - 1) + "]";
    // The clamped pattern is the sign followed by its inverse W - 1 times. For W = 8 that is
    // 01111111 = 127 above the range and 10000000 = -128 below it.
    return std::string(clamp) + " ? {" + sign + ", {" + number(W - 1) + "{~" + sign + "}}} : " + shifted + "[" +
           number(W - 1) + ":0]";
}

} // namespace

// Each stage is one clock, so the latency is the number of stages; it is counted while the clock
// enable, if there is one, is high.
int Latenz(const FestkommaEntwurf& entwurf, const HdlOptionen& optionen) { return stages(entwurf, optionen); }

// Reports on the same plan the generators use, so its figures match the text they write.
Betragsmultiplikation BetragsMultiplikation(const FestkommaEntwurf& entwurf, const HdlOptionen& optionen)
{
    if (!entwurf.skalierterBetrag)
        return {};
    const MagTree t = magnitudeTree(entwurf, optionen);
    // The number of terms includes the rounding constant, as that takes an input of the tree like
    // any digit.
    return {t.factor, digitsText(t),
            static_cast<int>(t.digits.size()) + (entwurf.rundung == Rundung::Runden ? 1 : 0), t.levels, t.stages};
}

// Counts the distinct inputs: 2^A angles, or 2^(2W) pairs, 65536 for W = 8. A result of 0 means
// too many to run through, not that there are none.
int64_t EingabenAnzahl(const FestkommaEntwurf& entwurf)
{
    const int bits = rotation(entwurf) ? entwurf.winkelbits : 2 * entwurf.breite;
    return bits <= kAlleEingabenBis ? int64_t{1} << bits : 0;
}

// Reports the first rule the name breaks, in the order of the tests. One name has to serve both
// languages, so it must satisfy Verilog and VHDL together. Later tests rely on earlier ones:
// front() and back() need a name that is not empty.
Namensfehler EntwurfsnameFehler(std::string_view name)
{
    if (name.empty())
        return Namensfehler::Leer;
    if (name.size() > kLaengsterEntwurfsname)
        return Namensfehler::ZuLang;
    // The character functions of the C library depend on the locale and may take bytes from 0x80
    // up as letters. This test keeps them out, and the casts to unsigned char avoid a negative
    // argument.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!ascii(name.front()) || !std::isalpha(static_cast<unsigned char>(name.front())))
        return Namensfehler::KeinBuchstabeVorn;
    for (char c : name)
        if (!ascii(c) || !(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return Namensfehler::FremdeZeichen;
    // VHDL allows no doubled and no trailing underscore in a plain identifier. A leading one has
    // already failed the test for a letter in front.
    if (name.find("__") != std::string_view::npos || name.back() == '_')
        return Namensfehler::Unterstriche;
    // VHDL ignores case, so CLK would collide with clk. The comparison needs the lists in lower
    // case.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view taken : kTakenNames)
        if (lower == taken)
            return Namensfehler::Vergeben;
    // Splits at the last underscore when digits alone follow it. step_3 gives "step" and is
    // refused; my_step_3 gives "my_step", which is none of the design's names, and passes.
    const size_t underscore = lower.rfind('_');
    if (underscore != std::string::npos && underscore + 1 < lower.size() &&
        lower.find_first_not_of("0123456789", underscore + 1) == std::string::npos)
        for (std::string_view numbered : kNumberedNames)
            if (std::string_view(lower).substr(0, underscore) == numbered)
                return Namensfehler::SignalDesEntwurfs;
    return Namensfehler::Keiner;
}

// Puts the module together from top to bottom: header, ports, valid pipeline, stage 0, the steps,
// the outputs. The sections are tied by signal names alone: stage 0 must define x_0, y_0 and z_0
// (and q_0 in rotation) for step 1, and the outputs read what step n defines.
std::string VerilogText(const FestkommaEntwurf& e, std::string_view name, const HdlOptionen& o)
{
    const int W = e.breite, G = e.schutzbits, A = e.winkelbits, n = e.schritte, R = e.registerbreite();
    const int L = stages(e, o);
    // The element at index k - 1 belongs to step k.
    const std::vector<int64_t> angles = Schrittwinkel(A, n);
    const std::string r = vRange(R), a = vRange(A);
    std::string t = header(e, name, o, "//");
    t += "\n";
    t += "module " + std::string(name) + " (\n";
    std::vector<std::pair<std::string, const char*>> ports = {
        {"input  wire", "clk"},
        {"input  wire", "rst"},
    };
    if (o.taktfreigabe)
        ports.emplace_back("input  wire", "i_ce");
    ports.emplace_back("input  wire", "i_valid");
    if (rotation(e)) {
        ports.emplace_back("input  wire        " + a, "i_angle");
        ports.emplace_back("output wire", "o_valid");
        ports.emplace_back("output reg  signed " + vRange(W), "o_cos");
        ports.emplace_back("output reg  signed " + vRange(W), "o_sin");
    } else {
        ports.emplace_back("input  wire signed " + vRange(W), "i_x");
        ports.emplace_back("input  wire signed " + vRange(W), "i_y");
        ports.emplace_back("output wire", "o_valid");
        ports.emplace_back("output wire        " + a, "o_angle");
        // The scaled magnitude is assigned in a clocked block and so has to be a reg; the plain
        // one is a continuous assignment from X and has to be a wire, with all R bits.
        if (e.skalierterBetrag)
            ports.emplace_back("output reg  signed " + vRange(W + 1), "o_mag");
        else
            ports.emplace_back("output wire signed " + r, "o_mag");
    }
    // The longest type plus one space sets the column in which the port names line up.
    size_t column = 0;
    for (const auto& [type, port] : ports)
        column = std::max(column, type.size() + 1);
    for (size_t i = 0; i < ports.size(); ++i)
        t += "    " + ports[i].first + std::string(column - ports[i].first.size(), ' ') + ports[i].second +
             (i + 1 == ports.size() ? "\n" : ",\n");
    t += ");\n\n";

    // The valid pipeline.
    t += "    // The valid bit of every stage; rst clears them.\n";
    t += "    reg " + vRange(L) + " valid;\n";
    t += "    always @(posedge clk) begin\n";
    // rst is tested before i_ce, so a reset takes effect even while the pipeline is held.
    t += "        if (rst)\n";
    t += "            valid <= " + vConst(0, L) + ";\n";
    t += std::string("        else") + (o.taktfreigabe ? " if (i_ce)\n" : "\n");
    // A shift register: bit 0 takes i_valid and bit L - 1 becomes o_valid after L clocks. With a
    // single stage there is no lower part to shift, and the slice would end up as valid[-1:0].
    t += L == 1 ? "            valid <= i_valid;\n"
                : "            valid <= {valid[" + number(L - 2) + ":0], i_valid};\n";
    t += "    end\n\n";

    if (rotation(e)) {
        t += "    // Stage 0: the quadrant Q from the angle's top two bits, Z from the rest;\n";
        t += "    // X starts at 2^G (2^(W-1) - 1) / gain, Y at 0.\n";
        t += "    localparam signed " + r + " X_START = " + vConst(static_cast<uint64_t>(RotationsStartwert(e)), R) +
             ";  // " + number64(RotationsStartwert(e)) + "\n";
        // X and Y start with the same values for each angle, so constants do; just the angle's
        // remainder and the quadrant need registers in stage 0.
        t += "    wire signed " + r + " x_0 = X_START;\n";
        t += "    wire signed " + r + " y_0 = " + vZeros(R) + ";\n";
        t += "    reg        " + a + " z_0;\n";
        t += "    reg        [1:0] q_0;\n";
        t += vAlways(o);
        // The two zeros on top make Z a number from 0 to just under a quarter turn, positive when
        // its top bit is read as the sign. With A = 8 the angle 100 is 01100100: Q is 01 and Z is
        // 36, and 64 + 36 gives 100 again.
        t += "        z_0 <= {2'b00, i_angle[" + number(A - 3) + ":0]};\n";
        t += "        q_0 <= i_angle[" + number(A - 1) + ":" + number(A - 2) + "];\n";
        t += "    end\n";
    } else {
        // Without guard bits the whole part is left out, as a constant of width 0 is not allowed
        // in Verilog.
        const std::string guard = G > 0 ? ", " + vConst(0, G) : "";
        t += "    // Stage 0: the quadrant, its start vector and its quarter turns.\n";
        // Two copies of the sign, the W input bits and G zeros make up the R bits. The room on top
        // also lets the smallest input be negated: for W = 8, -(-128) = 128 does not fit into 8
        // bits.
        t += "    wire signed " + r + " in_x = {{2{i_x[" + number(W - 1) + "]}}, i_x" + guard + "};\n";
        t += "    wire signed " + r + " in_y = {{2{i_y[" + number(W - 1) + "]}}, i_y" + guard + "};\n";
        // Greater than zero is read off the bits, with no subtraction: the sign is 0 and at least
        // one bit is set.
        t += "    wire x_positive = ~i_x[" + number(W - 1) + "] & (|i_x);\n";
        t += "    wire y_positive = ~i_y[" + number(W - 1) + "] & (|i_y);\n";
        t += "    wire y_negative = i_y[" + number(W - 1) + "];\n";
        t += "    reg signed " + r + " x_0, y_0;\n";
        t += "    reg        " + a + " z_0;\n";
        t += vAlways(o);
        // Q quarter turns in units of 2^-A of a turn: 0, 64, 128 and 192 for A = 8.
        const auto quarter = [&](int Q) { return vConst(static_cast<uint64_t>(Q) << (A - 2), A); };
        // Each case turns the input by whole quarters until neither start coordinate is negative,
        // and loads the angle with the quarters taken off. (-3, 5) is Q = 1 and starts as (5, 3),
        // a quarter turn before the input. The conditions have to match those of the VHDL text.
        t += "        if (x_positive && !y_negative) begin         // Q = 0\n";
        t += "            x_0 <= in_x;\n            y_0 <= in_y;\n            z_0 <= " + quarter(0) + ";\n";
        t += "        end else if (!x_positive && y_positive) begin // Q = 1\n";
        t += "            x_0 <= in_y;\n            y_0 <= -in_x;\n            z_0 <= " + quarter(1) + ";\n";
        t += "        end else if (!x_positive && !y_positive) begin // Q = 2, the origin included\n";
        t += "            x_0 <= -in_x;\n            y_0 <= -in_y;\n            z_0 <= " + quarter(2) + ";\n";
        t += "        end else begin                               // Q = 3\n";
        t += "            x_0 <= -in_y;\n            y_0 <= in_x;\n            z_0 <= " + quarter(3) + ";\n";
        t += "        end\n";
        t += "    end\n";
    }

    // The steps are written in order, so that each one finds the signals of its predecessor
    // already declared.
    for (int k = 1; k <= n; ++k)
        t += vStep(e, o, k, angles[static_cast<size_t>(k - 1)]);
    if (rotation(e))
        t += "\n    // Of Z before the last step only the sign counts; the rest is read here\n"
             "    // for the linter alone.\n"
             "    wire unused_z = &{1'b0, " + vName("z", n - 1) + "[" + number(A - 2) + ":0]};\n";

    t += "\n    assign o_valid = valid[" + number(L - 1) + "];\n";
    if (rotation(e)) {
        const std::string q = vName("q", n), x = vName("x", n), y = vName("y", n);
        t += "\n    // The output stage: (X, Y) turned by Q quarter turns, G bits off, clamped.\n";
        // cos: X, -Y, -X, Y for Q = 0..3; sin: Y, X, -Y, -X.
        t += vOutput(e, "c", "(" + q + "[0] ? " + y + " : " + x + ")", q + "[0] ^ " + q + "[1]");
        // Odd Q swaps X and Y, in both outputs. The sine is negated for Q = 2 and 3, which is Q's
        // upper bit; the cosine for Q = 1 and 2, where the two bits differ.
        t += vOutput(e, "s", "(" + q + "[0] ? " + x + " : " + y + ")", q + "[1]");
        // One more register, the extra stage that stages() counts for rotation.
        t += vAlways(o);
        t += "        o_cos <= " + vClamped(e, "c_shifted", "c_clamp") + ";\n";
        t += "        o_sin <= " + vClamped(e, "s_shifted", "s_clamp") + ";\n";
        t += "    end\n";
    } else {
        if (e.skalierterBetrag) {
            // The tree is planned again from the same e and o, so its levels match the length
            // already given to the valid pipeline.
            t += vMagnitude(e, o, magnitudeTree(e, o));
        } else {
            t += "    assign o_angle = " + vName("z", n) + ";\n";
            t += "    assign o_mag = " + vName("x", n) + ";\n";
        }
    }
    t += "\nendmodule\n";
    return t;
}

// VHDL -----------------------------------------------------------------------

namespace {

// The length of the literal is its width, so unlike vConst it has no prefix; for numeric_std the
// first character is the most significant bit.
std::string hConst(uint64_t value, int width) { return "\"" + bitString(value, width) + "\""; }
std::string hRange(int width) { return "(" + number(width - 1) + " downto 0)"; }

// A register (assigned in the clocked process `body`) or a signal assigned
// where it is declared.
void hSignal(bool reg, const std::string& name, const std::string& value, std::string& concurrent, std::string& body)
{
    // Unlike vSignal this writes no declaration: VHDL wants the signals declared before `begin`,
    // and VhdlText and hMagnitude see to that. The deeper indentation suits the inside of
    // hClocked's process.
    if (reg)
        body += "                " + name + " <= " + value + ";\n";
    else
        concurrent += "    " + name + " <= " + value + ";\n";
}

// Wraps finished assignments in a complete process, where vAlways writes just its opening line.
// The label must be unique in the architecture and has to be covered by the lists of taken names.
std::string hClocked(const HdlOptionen& o, const std::string& label, const std::string& body)
{
    std::string t = "    " + label + " : process (clk)\n    begin\n        if rising_edge(clk) then\n";
    if (o.taktfreigabe)
        t += "            if i_ce = '1' then\n" + body + "            end if;\n";
    else
        t += body;  // indented one level deeper than needed: the same text either way
    t += "        end if;\n    end process;\n";
    return t;
}

// The VHDL counterpart of vStep, with the same signals, adders and register places. Both have to
// compute the same bits, so a change in one belongs in the other too.
std::string hStep(const FestkommaEntwurf& e, const HdlOptionen& o, int k, int64_t angle)
{
    const int R = e.registerbreite(), A = e.winkelbits, s = k - 1;
    const StepParts p = parts(e, k);
    const bool reg = registered(e, o, k);
    const std::string kk = number(k), kp = number(k - 1);
    const std::string xp = "x_" + kp, yp = "y_" + kp, zp = "z_" + kp, d = "d_" + kk;
    std::string t = "\n    -- Step " + kk + ": shift " + number(s) + ", a_" + kk + " = " + number64(angle) +
                    (reg ? "" : " (no register)") + ".\n";
    t += "    " + d + " <= " +
         (rotation(e) ? "not " + zp + "(" + number(A - 1) + ");  -- Z >= 0: D = +1\n"
                      : yp + "(" + number(R - 1) + ");  -- Y < 0: D = +1\n");
    // shift_right on a signed operand fills with the sign bit, as `>>>` does in the Verilog text.
    const auto shifted = [&](const std::string& from, const char* base) {
        const std::string to = std::string(base) + "_" + kk;
        t += "    " + to + " <= " + (s == 0 ? from : "shift_right(" + from + ", " + number(shiftAmount(e, s)) + ")") + ";\n";
        return to;
    };
    const auto carry = [&](const std::string& subtract, const std::string& from) {
        const std::string c = roundsAt(e, s) ? "(" + subtract + " xor " + from + "(" + number(roundingBit(e, s)) + "))"
                                             : subtract;
        // The leading '0' keeps the carry positive: a signed number of the single bit 1 would be
        // -1. The sum extends these two bits to the width of the other operand.
        return "signed'('0' & " + c + ")";
    };
    const std::string ys = shifted(yp, "ys");
    const std::string xs = p.y ? shifted(xp, "xs") : "";
    std::string concurrent, body;
    // The XOR masks as aggregates of the direction bit.
    const auto flipped = [&](const std::string& v, const char* type, const std::string& bit) {
        // The mask repeats the direction bit over the operand's own range, so both sides of the
        // xor have the same length.
        return "(" + v + " xor " + type + "'(" + v + "'range => " + bit + "))";
    };
    hSignal(reg, "x_" + kk, xp + " + " + flipped(ys, "signed", d) + " + " + carry(d, yp), concurrent, body);
    if (p.y)
        hSignal(reg, "y_" + kk, yp + " + " + flipped(xs, "signed", "not " + d) + " + " + carry("not " + d, xp),
                concurrent, body);
    // As in Verilog the direction bit is mask and carry at once, here with unsigned operands,
    // whose sum wraps modulo 2^A.
    if (p.z)
        hSignal(reg, "z_" + kk, zp + " + " + flipped("ANGLE_" + kk, "unsigned", d) + " + unsigned'('0' & " + d + ")",
                concurrent, body);
    // The quadrant goes through the same register or wire as its vector.
    if (rotation(e))
        hSignal(reg, "q_" + kk, "q_" + kp, concurrent, body);
    t += concurrent;
    if (reg)
        t += hClocked(o, "step_" + kk, body);
    return t;
}

// q0 is the signal taken for even Q and q1 the one for odd Q, so the caller gives (X, Y) for the
// cosine and (Y, X) for the sine. The chain of signals is that of vOutput, with the offset as a
// signal of its own.
std::string hOutput(const FestkommaEntwurf& e, const std::string& c, const std::string& q0,
                    const std::string& q1, const std::string& negate, const std::string& q)
{
    const int R = e.registerbreite(), G = e.schutzbits, W = e.breite;
    std::string t = "    " + c + "_negate <= " + negate + ";\n";
    // The mask takes the range of q0 but serves both candidates, which works because X and Y have
    // the same width.
    const std::string mask = "signed'(" + q0 + "'range => " + c + "_negate)";
    t += "    " + c + "_turned <= (" + q1 + " xor " + mask + ") when " + q + "(0) = '1' else (" + q0 + " xor " + mask +
         ");\n";
    t += "    " + c + "_offset <= " + hConst(outputOffset(e, true), R) + " when " + c + "_negate = '1' else " +
         hConst(outputOffset(e, false), R) + ";\n";
    t += "    " + c + "_sum <= " + c + "_turned + " + c + "_offset;\n";
    t += "    " + c + "_shifted <= " + (G > 0 ? "shift_right(" + c + "_sum, " + number(G) + ")" : c + "_sum") + ";\n";
    // The aggregate has R - W + 1 bits, as many as the slice from R - 1 down to W - 1; if all of
    // them equal the sign, the value fits and clamp is '0'.
    t += "    " + c + "_clamp <= '0' when " + c + "_shifted(" + number(R - 1) + " downto " + number(W - 1) + ") = (" +
         number(R - W) + " downto 0 => " + c + "_shifted(" + number(R - 1) + ")) else '1';\n";
    return t;
}

// A term of the magnitude tree as a value of `width` bits at `exponent`, as
// vTerm does it.
std::string hTerm(const FestkommaEntwurf& e, const MagTerm& m, int width, int exponent)
{
    const int up = m.exponent - exponent;
    // The qualification gives the literal its type, which a bare string in a sum would leave open.
    if (m.signal < 0)
        return "signed'(" + hConst(uint64_t{1} << up, width) + ")";
    const std::string name = m.signal == 0 ? "x_" + number(e.schritte) : "mag_" + number(m.signal);
    // resize on a signed value repeats the sign bit, so it does what vTerm writes out by hand.
    const std::string v = width > m.width ? "resize(" + name + ", " + number(width) + ")" : name;
    return up > 0 ? "shift_left(" + v + ", " + number(up) + ")" : v;
}

// The tree's signals (declarations) and its text after `begin`.
void hMagnitude(const FestkommaEntwurf& e, const HdlOptionen& o, const MagTree& t, std::string& declarations,
                std::string& text)
{
    // Fills two strings, because VHDL separates the signals' declarations from the statements. The
    // levels, the delays of the angle and the output stage run as in vMagnitude, and the same
    // levels have to be registered.
    const int W = e.breite, A = e.winkelbits;
    text += magComment(e, t, "--");
    std::string angle = "z_" + number(e.schritte);
    int delayed = 0;
    // Each call adds one register to the angle's chain and declares it; afterwards `angle` names
    // the newest one.
    const auto delay = [&](std::string& body) {
        const std::string next = "zd_" + number(++delayed);
        declarations += "    signal " + next + " : unsigned" + hRange(A) + ";\n";
        body += "                " + next + " <= " + angle + ";\n";
        angle = next;
    };
    const MagNode* root = nullptr;
    for (int l = 1; l <= t.levels; ++l) {
        const bool reg = levelRegistered(t, o, l);
        std::string concurrent, body;
        for (const MagNode& node : t.nodes) {
            if (node.level != l)
                continue;
            const std::string name = "mag_" + number(node.result.signal);
            declarations += "    signal " + name + " : signed" + hRange(node.result.width) + ";\n";
            hSignal(reg, name, magSum(node, [&](const MagTerm& m, int w, int x) { return hTerm(e, m, w, x); }),
                    concurrent, body);
            // The last assignment leaves the node of the final level, the complete sum.
            root = &node;
        }
        text += concurrent;
        if (reg) {
            delay(body);
            text += hClocked(o, "magnitude_" + number(l), body);
        }
    }
    const int w = root->result.width;
    declarations += "    signal mag_shifted : signed" + hRange(w) + ";\n";
    declarations += "    signal mag_clamp : std_logic;\n";
    text += "    mag_shifted <= shift_right(mag_" + number(root->result.signal) + ", " + number(t.shift) + ");\n";
    // The sum is not negative, so upper bits that are all zero mean a value below 2^W, which can
    // be taken over unchanged.
    text += "    mag_clamp <= '0' when mag_shifted(" + number(w - 1) + " downto " + number(W) + ") = 0 else '1';\n";
    // The maximum is a '0' and W ones, 255 for W = 8. A conditional assignment inside a process
    // needs VHDL-2008.
    std::string body = "                o_mag <= std_logic_vector(mag_shifted(" + number(W) +
                       " downto 0)) when mag_clamp = '0' else '0' & (" + number(W - 1) + " downto 0 => '1');\n";
    delay(body);
    text += hClocked(o, "magnitude_output", body);
    text += "    o_angle <= std_logic_vector(" + angle + ");\n";
}

std::string hClamped(const FestkommaEntwurf& e, const char* out, const char* shifted, const char* clamp)
{
    const int R = e.registerbreite(), W = e.breite;
    // Taken from the top register bit, which still shows the true sign when the value is too large
    // for W bits.
    const std::string sign = std::string(shifted) + "(" + number(R - 1) + ")";
    return std::string("                ") + out + " <= std_logic_vector(" + shifted + "(" + number(W - 1) +
           " downto 0)) when " + clamp + " = '0' else " + sign + " & (" + number(W - 2) + " downto 0 => not " + sign +
           ");\n";
}

} // namespace

// Follows the same order of stages as VerilogText, but declares all signals ahead of `begin`. A
// signal that a step assigns must therefore also turn up in the declaration loop, under the same
// condition.
std::string VhdlText(const FestkommaEntwurf& e, std::string_view name, const HdlOptionen& o)
{
    const int W = e.breite, G = e.schutzbits, A = e.winkelbits, n = e.schritte, R = e.registerbreite();
    const int L = stages(e, o);
    const std::vector<int64_t> angles = Schrittwinkel(A, n);
    const std::string nm(name);
    // Made first, since hMagnitude yields the declarations and the statements in one pass, and
    // they are inserted at two separate places further down.
    std::string magnitudeSignals, magnitudeText;  // the scaled magnitude's declarations and statements
    if (e.skalierterBetrag)
        hMagnitude(e, o, magnitudeTree(e, o), magnitudeSignals, magnitudeText);
    std::string t = header(e, name, o, "--");
    t += "\nlibrary ieee;\n";
    t += "use ieee.std_logic_1164.all;\n";
    t += "use ieee.numeric_std.all;\n\n";
    t += "entity " + nm + " is\n";
    t += "    port (\n";
    t += "        clk     : in  std_logic;\n";
    t += "        rst     : in  std_logic;\n";
    if (o.taktfreigabe)
        t += "        i_ce    : in  std_logic;\n";
    t += "        i_valid : in  std_logic;\n";
    if (rotation(e)) {
        t += "        i_angle : in  std_logic_vector" + hRange(A) + ";\n";
        t += "        o_valid : out std_logic;\n";
        t += "        o_cos   : out std_logic_vector" + hRange(W) + ";\n";
        t += "        o_sin   : out std_logic_vector" + hRange(W) + ");\n";
    } else {
        t += "        i_x     : in  std_logic_vector" + hRange(W) + ";\n";
        t += "        i_y     : in  std_logic_vector" + hRange(W) + ";\n";
        t += "        o_valid : out std_logic;\n";
        t += "        o_angle : out std_logic_vector" + hRange(A) + ";\n";
        // The width has to agree with what is assigned at the end: W + 1 bits with the scaled
        // magnitude, otherwise the R bits of X. VerilogText writes out the two cases itself.
        t += "        o_mag   : out std_logic_vector" + hRange(BetragsBreite(e)) + ");\n";
    }
    t += "end entity " + nm + ";\n\n";
    t += "architecture rtl of " + nm + " is\n";
    t += "    -- The step angles a_k in 2^-" + number(A) + " turns.\n";
    // parts() decides here as it does in hStep, so rotation declares no constant for its last
    // step, which computes no Z.
    for (int k = 1; k <= n; ++k)
        if (parts(e, k).z)
            t += "    constant ANGLE_" + number(k) + " : unsigned" + hRange(A) + " := " +
                 hConst(static_cast<uint64_t>(angles[static_cast<size_t>(k - 1)]), A) + ";  -- " +
                 number64(angles[static_cast<size_t>(k - 1)]) + "\n";
    t += "    signal valid : std_logic_vector" + hRange(L) + ";\n";
    if (rotation(e)) {
        t += "    constant X_START : signed" + hRange(R) + " := " +
             hConst(static_cast<uint64_t>(RotationsStartwert(e)), R) + ";  -- " + number64(RotationsStartwert(e)) + "\n";
        t += "    signal c_turned, s_turned, c_offset, s_offset, c_sum, s_sum, c_shifted, s_shifted : signed" +
             hRange(R) + ";\n";
        t += "    signal c_negate, s_negate, c_clamp, s_clamp : std_logic;\n";
    } else {
        t += "    signal in_x, in_y : signed" + hRange(R) + ";\n";
    }
    // Runs from 0, because stage 0 has signals of its own. Its x, y and z are all needed by step
    // 1.
    for (int k = 0; k <= n; ++k) {
        const std::string kk = number(k);
        const StepParts p = k == 0 ? StepParts{true, true} : parts(e, k);
        t += "    signal x_" + kk + (p.y ? ", y_" + kk : "") + " : signed" + hRange(R) + ";\n";
        if (p.z)
            t += "    signal z_" + kk + " : unsigned" + hRange(A) + ";\n";
        if (rotation(e))
            t += "    signal q_" + kk + " : std_logic_vector(1 downto 0);\n";
        // The direction and the shifted operands belong to the steps, which count from 1.
        if (k > 0) {
            t += "    signal d_" + kk + " : std_logic;\n";
            t += "    signal ys_" + kk + (p.y ? ", xs_" + kk : "") + " : signed" + hRange(R) + ";\n";
        }
    }
    t += magnitudeSignals;
    t += "begin\n\n";

    t += "    -- The valid bit of every stage; rst clears them.\n";
    t += "    valid_pipeline : process (clk)\n";
    t += "    begin\n";
    t += "        if rising_edge(clk) then\n";
    t += "            if rst = '1' then\n";
    t += "                valid <= (others => '0');\n";
    // Without a clock enable the condition is simply true, so the statement keeps one shape. As in
    // Verilog, rst comes first and works while i_ce is low.
    t += std::string("            elsif ") + (o.taktfreigabe ? "i_ce = '1'" : "true") + " then\n";
    // Appending i_valid on the right moves each bit one place up; with one stage there is no lower
    // slice, so the bit is assigned by its index.
    t += L == 1 ? "                valid(0) <= i_valid;\n"
                : "                valid <= valid(" + number(L - 2) + " downto 0) & i_valid;\n";
    t += "            end if;\n";
    t += "        end if;\n";
    t += "    end process;\n\n";

    if (rotation(e)) {
        t += "    -- Stage 0: the quadrant Q from the angle's top two bits, Z from the rest;\n";
        t += "    -- X starts at 2^G (2^(W-1) - 1) / gain, Y at 0.\n";
        t += "    x_0 <= X_START;\n";
        t += "    y_0 <= (others => '0');\n";
        t += hClocked(o, "stage_0",
                      "                z_0 <= \"00\" & unsigned(i_angle(" + number(A - 3) + " downto 0));\n"
                      "                q_0 <= i_angle(" + number(A - 1) + " downto " + number(A - 2) + ");\n");
    } else {
        const auto quarter = [&](int Q) { return hConst(static_cast<uint64_t>(Q) << (A - 2), A); };
        t += "    -- Stage 0: the quadrant, its start vector and its quarter turns.\n";
        // The value is extended to R bits before the shift, so no upper bits are lost. A shift by
        // 0 is allowed, so G = 0 needs no case of its own.
        t += "    in_x <= shift_left(resize(signed(i_x), " + number(R) + "), " + number(G) + ");\n";
        t += "    in_y <= shift_left(resize(signed(i_y), " + number(R) + "), " + number(G) + ");\n";
        std::string body;
        // The four cases of the Verilog text written as comparisons with 0. The origin fails the
        // first two tests and falls into Q = 2, in both languages.
        body += "                if signed(i_x) > 0 and signed(i_y) >= 0 then          -- Q = 0\n";
        body += "                    x_0 <= in_x;\n                    y_0 <= in_y;\n                    z_0 <= " + quarter(0) + ";\n";
        body += "                elsif signed(i_x) <= 0 and signed(i_y) > 0 then       -- Q = 1\n";
        body += "                    x_0 <= in_y;\n                    y_0 <= -in_x;\n                    z_0 <= " + quarter(1) + ";\n";
        body += "                elsif signed(i_x) <= 0 and signed(i_y) <= 0 then      -- Q = 2, the origin included\n";
        body += "                    x_0 <= -in_x;\n                    y_0 <= -in_y;\n                    z_0 <= " + quarter(2) + ";\n";
        body += "                else                                                  -- Q = 3\n";
        body += "                    x_0 <= -in_y;\n                    y_0 <= in_x;\n                    z_0 <= " + quarter(3) + ";\n";
        body += "                end if;\n";
        t += hClocked(o, "stage_0", body);
    }

    for (int k = 1; k <= n; ++k)
        t += hStep(e, o, k, angles[static_cast<size_t>(k - 1)]);

    t += "\n    o_valid <= valid(" + number(L - 1) + ");\n";
    if (rotation(e)) {
        const std::string x = "x_" + number(n), y = "y_" + number(n);
        t += "\n    -- The output stage: (X, Y) turned by Q quarter turns, G bits off, clamped.\n";
        const std::string q = "q_" + number(n);
        // cos: X, -Y, -X, Y for Q = 0..3; sin: Y, X, -Y, -X.
        t += hOutput(e, "c", x, y, q + "(0) xor " + q + "(1)", q);
        // X and Y change places against the cosine, and Q's upper bit alone decides on the sign.
        t += hOutput(e, "s", y, x, q + "(1)", q);
        t += hClocked(o, "output_stage",
                      hClamped(e, "o_cos", "c_shifted", "c_clamp") + hClamped(e, "o_sin", "s_shifted", "s_clamp"));
    } else {
        if (e.skalierterBetrag) {
            t += magnitudeText;
        } else {
            t += "    o_angle <= std_logic_vector(z_" + number(n) + ");\n";
            t += "    o_mag <= std_logic_vector(x_" + number(n) + ");\n";
        }
    }
    t += "\nend architecture rtl;\n";
    return t;
}

// Test vectors ---------------------------------------------------------------

namespace {

// The vectors' lines one by one: the comment lines, then the edge cases,
// then random inputs.
class Vectors {
public:
    Vectors(const FestkommaEntwurf& e, int count, uint64_t seed)
        : e_(e), count_(count), random_(seed)
    {
        // The special count stands for all inputs in order, without edge cases or random ones. If
        // EingabenAnzahl returns 0, done() is true at once and nothing but the head is written.
        if (count == kAlleEingaben) {
            count_ = static_cast<int>(EingabenAnzahl(e));
            exhaustive_ = true;
            return;
        }
        const int W = e.breite, A = e.winkelbits;
        if (rotation(e)) {
            const uint64_t turn = uint64_t{1} << A, quarter = turn / 4;
            // For each quarter the exact angle and its two neighbours, where Q changes. With A = 8
            // the first three are 0, 1 and 255; adding turn before the modulo keeps the neighbour
            // below 0 from going negative.
            for (uint64_t q = 0; q < 4; ++q)
                for (uint64_t a : {q * quarter, q * quarter + 1, (q * quarter + turn - 1) % turn})
                    edges_.push_back({static_cast<int64_t>(a), 0});
            edges_.push_back({static_cast<int64_t>(turn - 2), 0});
            edges_.push_back({static_cast<int64_t>(quarter / 2), 0});  // an eighth of a turn
        } else {
            // The axes, the diagonals and the extremes in all sign combinations, so that each
            // quadrant and its borders occur. lo stands beside -hi because a two's complement
            // range reaches one further on the negative side. A count smaller than the list cuts
            // it off.
            const int64_t lo = KleinsteEingabe(W), hi = GroessteEingabe(W);
            edges_ = {
                {0, 0},   {1, 0},    {0, 1},    {-1, 0},   {0, -1},  {hi, 0},  {0, hi},   {lo, 0},  {0, lo},
                {1, 1},   {-1, 1},   {-1, -1},  {1, -1},   {hi, hi}, {-hi, hi}, {-hi, -hi}, {hi, -hi},
                {lo, lo}, {lo, hi},  {hi, lo},  {lo, -hi}, {-hi, lo}, {lo, 1},  {1, lo},   {lo, -1}, {-1, lo},
                {hi, 1},  {1, hi},   {hi, -1},  {-1, hi},
            };
        }
    }

    // The two comment lines that open the vectors, naming the parameters the lines hold for. The
    // order of columns given here must be the one next() writes.
    std::string head() const
    {
        const FestkommaEntwurf& e = e_;
        std::string t = std::string("// CORDIC ") + (rotation(e) ? "rotation" : "vectoring") +
                        " test vectors: W = " + number(e.breite) + ", G = " + number(e.schutzbits) +
                        ", A = " + number(e.winkelbits) + ", n = " + number(e.schritte) + ", " +
                        (e.rundung == Rundung::Runden ? "round" : "truncate") +
                        (e.skalierterBetrag ? ", scaled magnitude" : "") + "\n";
        if (rotation(e))
            t += "// angle cos sin: bit patterns of " + number(e.winkelbits) + ", " + number(e.breite) + " and " +
                 number(e.breite) + " bits in hexadecimal, cos and sin two's complement\n";
        else
            t += "// x y angle magnitude: two's complement bit patterns of " + number(e.breite) + ", " +
                 number(e.breite) + ", " + number(e.winkelbits) + " and " + number(BetragsBreite(e)) +
                 " bits in hexadecimal\n";
        return t;
    }

    // To be asked before each next(), which does not check the end itself; in the exhaustive run
    // one call too many would leave the range of inputs.
    bool done() const { return made_ >= count_; }

    // The next line, without its line end.
    std::string next()
    {
        const FestkommaEntwurf& e = e_;
        std::pair<int64_t, int64_t> input;
        if (exhaustive_) {
            // In order: every angle, or every (x, y) with x the outer loop.
            const int64_t lo = KleinsteEingabe(e.breite), mask = (int64_t{1} << e.breite) - 1;
            // The running number is split into two halves of W bits. With W = 8 and lo = -128,
            // number 300 has upper half 1 and lower half 44, which gives x = -127 and y = -84.
            input = rotation(e) ? std::pair<int64_t, int64_t>{made_, 0}
                                : std::pair<int64_t, int64_t>{lo + (made_ >> e.breite), lo + (made_ & mask)};
        } else if (static_cast<size_t>(made_) < edges_.size()) {
            input = edges_[static_cast<size_t>(made_)];
        } else if (rotation(e)) {
            // The top A bits of a draw.
            input = {static_cast<int64_t>(random_() >> (64 - e.winkelbits)), 0};
        } else {
            // The top W bits of each draw as a two's complement number.
            const int64_t x = static_cast<int64_t>(random_()) >> (64 - e.breite);
            // x is drawn before y in statements of their own, so a given seed yields the same
            // pairs each time. Moving or adding a draw would change all lines after it.
            const int64_t y = static_cast<int64_t>(random_()) >> (64 - e.breite);
            input = {x, y};
        }
        // Counts edge cases and random inputs alike, so count_ is the total number of lines and
        // not that of the random ones.
        ++made_;
        if (rotation(e)) {
            // The expected outputs come from the program's own fixed-point model, not from the HDL
            // text, which makes the lines a test of the design.
            const RotationsErgebnis r = RotationsCordic(e, static_cast<uint64_t>(input.first));
            return HexMuster(input.first, e.winkelbits) + " " + HexMuster(r.cos, e.breite) + " " +
                   HexMuster(r.sin, e.breite);
        }
        const FestkommaErgebnis r = FestkommaCordic(e, input.first, input.second);
        return HexMuster(input.first, e.breite) + " " + HexMuster(input.second, e.breite) + " " +
               HexMuster(static_cast<int64_t>(r.winkel), e.winkelbits) + " " + HexMuster(r.ausgang, BetragsBreite(e));
    }

private:
    FestkommaEntwurf e_;
    int count_;
    // The lines made so far; also the index into edges_ and, in the exhaustive run, the input
    // itself.
    int made_ = 0;
    bool exhaustive_ = false;
    // The standard fixes the number sequence of this engine. Its raw draws are used without a
    // distribution, whose results may differ between libraries.
    std::mt19937_64 random_;
    // (x, y) for vectoring; for rotation the angle stands first and the second number is an unused
    // 0. Empty in the exhaustive run.
    std::vector<std::pair<int64_t, int64_t>> edges_;
};

} // namespace

// Holds the whole text in memory; the same arguments give the same lines as TestvektorenSchreiben
// writes one at a time.
std::string TestvektorText(const FestkommaEntwurf& e, int count, uint64_t seed)
{
    Vectors vectors(e, count, seed);
    std::string t = vectors.head();
    while (!vectors.done())
        t += vectors.next() + "\n";
    return t;
}

namespace {

// Splits the text at '\n' and lets the writer set its own line ends. With close = false the file
// stays open, so that the caller can go on with further lines.
void writeLines(TextFileWriter& file, std::string_view text, bool close = true)
{
    while (!text.empty()) {
        const size_t end = text.find('\n');
        file.write(text.substr(0, end));
        file.endLine();
        file.checkLine();
        // Drops the line with its line end; a last line without one takes the rest of the text. So
        // "a\n" is a single line, and an empty text writes none.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (close)
        file.close();
}

// Where is either a file name or the tag for standard output, and is handed straight to the
// writer. Each line is made and written before the next, so even an exhaustive run needs little
// memory.
template <class Where>
void writeVectors(Where where, const FestkommaEntwurf& e, int count, uint64_t seed)
{
    TextFileWriter file(where, TextFileWriter::LineEnd::Lf);
    Vectors vectors(e, count, seed);
    // The head is left open, since the vectors follow in the same file; it is closed after the
    // last of them.
    writeLines(file, vectors.head(), false);
    while (!vectors.done()) {
        file.write(vectors.next());
        file.endLine();
        file.checkLine();
    }
    file.close();
}

} // namespace

void TestvektorenSchreiben(const std::string& fileName, const FestkommaEntwurf& e, int count, uint64_t seed)
{
    writeVectors(fileName, e, count, seed);
}

void TestvektorenSchreiben(TextFileWriter::StandardOutput out, const FestkommaEntwurf& e, int count, uint64_t seed)
{
    writeVectors(out, e, count, seed);
}

void TextSchreiben(const std::string& fileName, std::string_view text)
{
    // The writer is set to LF, so the text comes out with the same line ends on each platform.
    TextFileWriter file(fileName, TextFileWriter::LineEnd::Lf);
    writeLines(file, text);
}

void TextSchreiben(TextFileWriter::StandardOutput out, std::string_view text)
{
    TextFileWriter file(out, TextFileWriter::LineEnd::Lf);
    writeLines(file, text);
}

} // namespace cordic
