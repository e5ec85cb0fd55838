// SPDX-License-Identifier: GPL-3.0-or-later
#include "hdl_testbench.h"

#include "cordic/zahlentext.h"

#include <vector>

namespace cordic {
namespace {

// Assembles the source of a self-checking test bench line by line into one string, in Verilog or
// in VHDL. Both builders take their ports from ports() and number the vector file's fields through
// the inputs and then the outputs, so names, widths and field order agree between them. The
// generated process works at the falling clock edge: it first checks what the design put out, then
// feeds the next vector. Two counters tie this together: fed numbers the vectors sent, checked
// those compared, and both index rings of 64 expected values. The two texts follow the same logic,
// so a change to one usually needs its twin in the other.
std::string number(int value) { return GanzzahlText(value, 0); }

// A port of the bench: its name in the design and its width.
struct Port {
    // Points at a string literal from ports(), so nobody has to own or free it.
    const char* name;
    int width;
};

// The builders address outputs[0] and outputs[1] by index and write want1 and want2 out by name,
// so there must be exactly two outputs; the number of inputs may vary.
struct Ports {
    std::vector<Port> inputs, outputs;  // in the vectors' order
};

Ports ports(const FestkommaEntwurf& e)
{
    // A rotation line has three fields (angle, cos, sin), a vectoring line four (x, y, angle,
    // magnitude).
    if (e.modus == FestkommaModus::Rotation)
        return {{{"i_angle", e.winkelbits}}, {{"o_cos", e.breite}, {"o_sin", e.breite}}};
    // The magnitude takes its width from BetragsBreite, not breite, because a scaled magnitude is
    // one bit wider than the inputs.
    return {{{"i_x", e.breite}, {"i_y", e.breite}}, {{"o_angle", e.winkelbits}, {"o_mag", BetragsBreite(e)}}};
}

// Whole hex digits' bits of a field.
int digitBits(int width) { return 4 * ((width + 3) / 4); }

} // namespace

std::string VerilogTestbenchText(const FestkommaEntwurf& e, std::string_view name, const HdlOptionen& o)
{
    const Ports p = ports(e);
    const std::string nm(name);
    const int fields = static_cast<int>(p.inputs.size() + p.outputs.size());
    std::string t;
    t += "// " + nm + "_tb: self-checking test bench of " + nm + ", written by cordic-hdl.\n";
    t += "// Reads the vectors of `cordic-hdl --vectors` (parameter VECTORS), feeds one a\n";
    t += "// clock and prints PASS or the first mismatch.\n";
    t += "module " + nm + "_tb;\n";
    t += "    parameter VECTORS = \"vectors.hex\";\n";
    // LATENCY does not decide when outputs are compared, o_valid does; it only bounds the wait for
    // a missing output. It depends on the options, so the bench must be built with the same ones
    // as the design.
    t += "    localparam LATENCY = " + number(Latenz(e, o)) + ";\n";
    t += "    reg clk = 1'b0;\n";
    t += "    reg rst = 1'b1;\n";
    t += "    reg i_valid = 1'b0;\n";
    // Declared without signed: the bench only passes bit patterns on, and with equal widths at the
    // port no sign extension comes into play.
    for (const Port& port : p.inputs)
        t += "    reg [" + number(port.width - 1) + ":0] " + port.name + " = 0;\n";
    t += "    wire o_valid;\n";
    for (const Port& port : p.outputs)
        t += "    wire [" + number(port.width - 1) + ":0] " + port.name + ";\n";
    // i_ce is connected only when the option gives the design that port; naming a port it lacks
    // would keep the bench from elaborating.
    t += "\n    " + nm + " dut (.clk(clk), .rst(rst), " + (o.taktfreigabe ? ".i_ce(1'b1), " : "") + ".i_valid(i_valid)";
    for (const Port& port : p.inputs)
        t += std::string(", .") + port.name + "(" + port.name + ")";
    t += ", .o_valid(o_valid)";
    for (const Port& port : p.outputs)
        t += std::string(", .") + port.name + "(" + port.name + ")";
    t += ");\n\n";
    t += "    always #5 clk = ~clk;\n\n";
    t += "    // The expected outputs of the vectors on their way, by number mod 64.\n";
    // Vector 70 uses entry 70 % 64 = 6, as vector 6 did, so at most 64 vectors may be under way at
    // once.
    for (size_t i = 0; i < p.outputs.size(); ++i)
        t += "    reg [" + number(p.outputs[i].width - 1) + ":0] want" + number(static_cast<int>(i + 1)) + " [0:63];\n";
    std::string fieldList;
    // One list serves both the declaration and the $fscanf arguments, which keeps the two in step.
    for (int i = 0; i < fields; ++i)
        fieldList += (i == 0 ? "field_" : ", field_") + number(i);
    // Each field is read into 64 bits and cut to its port's width afterwards, so no field may be
    // wider than that.
    t += "    reg [63:0] " + fieldList + ";\n";
    t += "    reg [8*128-1:0] text;  // a line of the file (at most about 50 characters)\n";
    t += "    integer file, c, got, fed = 0, checked = 0, idle = 0;\n";
    t += "    reg ended = 1'b0;\n\n";
    t += "    initial begin\n";
    t += "        file = $fopen(VECTORS, \"r\");\n";
    t += "        if (file == 0) begin\n";
    t += "            $display(\"FAIL: %0s cannot be read\", VECTORS);\n";
    t += "            $finish;\n";
    t += "        end\n";
    // Reset and inputs change at falling edges, half a clock away from the rising ones, so they
    // are settled when the design takes them.
    t += "        repeat (2) @(negedge clk);\n";
    t += "        rst = 1'b0;\n";
    // After the end of the file the loop keeps clocking until the pipeline has delivered what is
    // still outstanding.
    t += "        while (!ended || checked < fed) begin\n";
    t += "            @(negedge clk);\n";
    t += "            // The outputs of the last clock.\n";
    t += "            if (o_valid) begin\n";
    // !== also compares x and z bits, so an undefined output counts as a mismatch, where != would
    // yield x and the if would pass over it. checked >= fed catches an output that no vector asked
    // for.
    t += "                if (checked >= fed || " + std::string(p.outputs[0].name) + " !== want1[checked % 64] || " +
         p.outputs[1].name + " !== want2[checked % 64]) begin\n";
    t += "                    $display(\"FAIL vector %0d: " + std::string(p.outputs[0].name) + " %h " + p.outputs[1].name +
         " %h, expected %h %h\", checked, " + p.outputs[0].name + ", " + p.outputs[1].name +
         ", want1[checked % 64], want2[checked % 64]);\n";
    t += "                    $finish;\n";
    t += "                end\n";
    t += "                checked = checked + 1;\n";
    t += "                idle = 0;\n";
    // Counts the clocks without output while vectors are outstanding; every output sets it back to
    // 0. With LATENCY 20 the 23rd silent clock in a row fails. An undefined o_valid lands here
    // too, since an if takes x as false.
    t += "            end else if (checked < fed) begin\n";
    t += "                idle = idle + 1;\n";
    t += "                if (idle > LATENCY + 2) begin\n";
    t += "                    $display(\"FAIL: vector %0d never came out\", checked);\n";
    t += "                    $finish;\n";
    t += "                end\n";
    t += "            end\n";
    t += "            // The next vector; a line starting with / is a comment.\n";
    t += "            i_valid = 1'b0;\n";
    t += "            while (!ended && !i_valid) begin\n";
    // One character decides what the line is: negative for the end of the file, / for a comment, a
    // newline for an empty line, anything else for a vector. c is an integer so that the end
    // marker stays negative.
    t += "                c = $fgetc(file);\n";
    t += "                if (c < 0) begin\n";
    t += "                    ended = 1'b1;\n";
    t += "                end else if (c == \"/\") begin\n";
    t += "                    got = $fgets(text, file);\n";
    t += "                end else if (c != \"\\n\") begin\n";
    // The character is already the first digit of field_0; without putting it back, 1a2b would be
    // read as a2b.
    t += "                    got = $ungetc(c, file);\n";
    // For a rotation this becomes $fscanf(file, "%h %h %h\n", field_0, field_1, field_2). The
    // closing \n consumes the line's end, so the next $fgetc starts on a new line.
    std::string scan = "                    got = $fscanf(file, \"";
    for (int i = 0; i < fields; ++i)
        scan += i == 0 ? "%h" : " %h";
    scan += "\\n\", " + fieldList + ");\n";
    t += scan;
    t += "                    if (got != " + number(fields) + ") begin\n";
    t += "                        $display(\"FAIL: vector %0d has no " + number(fields) + " fields\", fed);\n";
    t += "                        $finish;\n";
    t += "                    end\n";
    // Runs on from the inputs into the outputs: in vectoring i_x and i_y take field_0 and field_1,
    // want1 and want2 take field_2 and field_3.
    int f = 0;
    for (const Port& port : p.inputs)
        t += std::string("                    ") + port.name + " = field_" + number(f++) + "[" +
             number(port.width - 1) + ":0];\n";
    for (size_t i = 0; i < p.outputs.size(); ++i)
        t += "                    want" + number(static_cast<int>(i + 1)) + "[fed % 64] = field_" + number(f++) +
             "[" + number(p.outputs[i].width - 1) + ":0];\n";
    // Raised only after the expected values are stored under the old number. Setting i_valid then
    // ends the inner loop, which keeps it to one vector a clock.
    t += "                    fed = fed + 1;\n";
    t += "                    i_valid = 1'b1;\n";
    t += "                end\n";
    t += "            end\n";
    t += "        end\n";
    // Reached only when every vector fed has been compared; a file without vectors reports 0.
    t += "        $display(\"PASS: %0d vectors\", checked);\n";
    t += "        $finish;\n";
    t += "    end\n";
    t += "endmodule\n";
    return t;
}

std::string VhdlTestbenchText(const FestkommaEntwurf& e, std::string_view name, const HdlOptionen& o)
{
    const Ports p = ports(e);
    const std::string nm(name);
    // Serves as the constraint in declarations and as the slice in assignments: range(18) gives
    // "(17 downto 0)".
    const auto range = [](int width) { return "(" + number(width - 1) + " downto 0)"; };
    std::string t;
    t += "-- " + nm + "_tb: self-checking test bench of " + nm + ", written by cordic-hdl.\n";
    t += "-- Reads the vectors of `cordic-hdl --vectors` (generic VECTORS), feeds one a\n";
    t += "-- clock and reports PASS or the first mismatch (severity failure).\n";
    t += "library ieee;\n";
    t += "use ieee.std_logic_1164.all;\n";
    t += "use ieee.numeric_std.all;\n";
    t += "use std.textio.all;\n\n";
    t += "entity " + nm + "_tb is\n";
    t += "    generic (VECTORS : string := \"vectors.hex\");\n";
    t += "end entity " + nm + "_tb;\n\n";
    t += "architecture bench of " + nm + "_tb is\n";
    // positive demands a latency of at least 1.
    t += "    constant LATENCY : positive := " + number(Latenz(e, o)) + ";\n";
    t += "    signal clk : std_logic := '0';\n";
    t += "    signal rst : std_logic := '1';\n";
    t += "    signal i_valid : std_logic := '0';\n";
    for (const Port& port : p.inputs)
        t += std::string("    signal ") + port.name + " : std_logic_vector" + range(port.width) + " := (others => '0');\n";
    t += "    signal o_valid : std_logic;\n";
    for (const Port& port : p.outputs)
        t += std::string("    signal ") + port.name + " : std_logic_vector" + range(port.width) + ";\n";
    t += "    signal done : boolean := false;\n";
    // Each output gets an array type of its own because the two widths may differ.
    for (size_t i = 0; i < p.outputs.size(); ++i)
        t += "    type ring" + number(static_cast<int>(i + 1)) + " is array (0 to 63) of std_logic_vector" +
             range(p.outputs[i].width) + ";\n";
    t += "begin\n";
    t += "    dut : entity work." + nm + "\n";
    t += "        port map (clk => clk, rst => rst, " + std::string(o.taktfreigabe ? "i_ce => '1', " : "") +
         "i_valid => i_valid";
    for (const Port& port : p.inputs)
        t += std::string(", ") + port.name + " => " + port.name;
    t += ", o_valid => o_valid";
    for (const Port& port : p.outputs)
        t += std::string(", ") + port.name + " => " + port.name;
    t += ");\n\n";
    // Once done is true no further edge is scheduled, so the simulation runs out of events and
    // ends by itself.
    t += "    clk <= not clk after 5 ns when not done;\n\n";
    t += "    bench : process\n";
    // The declaration opens the file, so an unreadable one is reported by the simulator and not by
    // a FAIL line.
    t += "        file vectors_file : text open read_mode is VECTORS;\n";
    t += "        variable l : line;\n";
    int f = 0;
    std::vector<std::string> fieldNames;
    // The variables span whole hex digits, as the file's fields do: a port of 18 bits gets 4 *
    // ((18 + 3) / 4) = 20, and the slice below drops the two padding bits.
    for (const Port& port : p.inputs) {
        fieldNames.push_back("field_" + number(f++));
        t += "        variable " + fieldNames.back() + " : std_logic_vector" + range(digitBits(port.width)) + ";\n";
    }
    for (const Port& port : p.outputs) {
        fieldNames.push_back("field_" + number(f++));
        t += "        variable " + fieldNames.back() + " : std_logic_vector" + range(digitBits(port.width)) + ";\n";
    }
    t += "        variable want1 : ring1;\n";
    t += "        variable want2 : ring2;\n";
    t += "        variable fed, checked, idle : natural := 0;\n";
    t += "        variable ended : boolean := false;\n";
    t += "    begin\n";
    // The clock starts at '0', so the falling edges come at 10 and 20 ns and reset covers the
    // rising edges at 5 and 15 ns.
    t += "        wait until falling_edge(clk);\n";
    t += "        wait until falling_edge(clk);\n";
    t += "        rst <= '0';\n";
    t += "        while not ended or checked < fed loop\n";
    t += "            wait until falling_edge(clk);\n";
    t += "            -- The outputs of the last clock.\n";
    t += "            if o_valid = '1' then\n";
    const std::string o1 = p.outputs[0].name, o2 = p.outputs[1].name;
    // Equality of std_logic_vector is exact, element by element, so a 'U' or 'X' in an output
    // fails as well.
    t += "                assert checked < fed and " + o1 + " = want1(checked mod 64) and " + o2 +
         " = want2(checked mod 64)\n";
    t += "                    report \"FAIL vector \" & integer'image(checked) & \": " + o1 + " \" & to_hstring(" + o1 +
         ") & \" " + o2 + " \" & to_hstring(" + o2 + ") & \", expected \" & to_hstring(want1(checked mod 64)) & \" \" & "
         "to_hstring(want2(checked mod 64))\n";
    t += "                    severity failure;\n";
    t += "                checked := checked + 1;\n";
    t += "                idle := 0;\n";
    t += "            elsif checked < fed then\n";
    t += "                idle := idle + 1;\n";
    t += "                assert idle <= LATENCY + 2\n";
    t += "                    report \"FAIL: vector \" & integer'image(checked) & \" never came out\" severity failure;\n";
    t += "            end if;\n";
    t += "            -- The next vector; comment lines start with '/'.\n";
    // A signal takes the last value assigned before the process waits, so with '1' assigned below
    // i_valid stays high without a gap between vectors.
    t += "            i_valid <= '0';\n";
    t += "            while not ended loop\n";
    t += "                if endfile(vectors_file) then\n";
    t += "                    ended := true;\n";
    t += "                    exit;\n";
    t += "                end if;\n";
    t += "                readline(vectors_file, l);\n";
    // and evaluates its right side only if the left is true, so an empty line is never indexed.
    t += "                if l'length > 0 and l(l'low) /= '/' then\n";
    for (const std::string& field : fieldNames)
        t += "                    hread(l, " + field + ");\n";
    // Starts again at 0 to walk fieldNames in the order in which the declarations filled it.
    f = 0;
    for (const Port& port : p.inputs) {
        t += std::string("                    ") + port.name + " <= " + fieldNames[static_cast<size_t>(f)] + range(port.width) +
             ";\n";
        ++f;
    }
    for (size_t i = 0; i < p.outputs.size(); ++i) {
        t += "                    want" + number(static_cast<int>(i + 1)) + "(fed mod 64) := " +
             fieldNames[static_cast<size_t>(f)] + range(p.outputs[i].width) + ";\n";
        ++f;
    }
    t += "                    fed := fed + 1;\n";
    t += "                    i_valid <= '1';\n";
    t += "                    exit;\n";
    t += "                end if;\n";
    t += "            end loop;\n";
    t += "        end loop;\n";
    // A report without a severity is a note and stops nothing; done then halts the clock, and the
    // final wait keeps the process from starting over.
    t += "        report \"PASS: \" & integer'image(checked) & \" vectors\";\n";
    t += "        done <= true;\n";
    t += "        wait;\n";
    t += "    end process;\n";
    t += "end architecture bench;\n";
    return t;
}

} // namespace cordic
