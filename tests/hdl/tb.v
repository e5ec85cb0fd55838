// SPDX-License-Identifier: GPL-3.0-or-later
// Icarus Verilog test bench of a generated CORDIC design: feeds every vector
// of the $readmemh file, with gaps where i_valid is low and junk on the
// inputs, after a reset with i_valid high; checks that o_valid rises exactly
// LATENCY clocks after each valid input, never else, and that both outputs
// are the file's bit for bit. With ENABLE the clock enable is low every fifth
// clock, with a valid input and junk beside it: the pipeline must hold, and
// LATENCY counts the enabled clocks.
// Defines: DUT, ROTATION (else vectoring), ENABLE, I1, I2 (the inputs'
// widths; rotation has one), O1, O2 (the outputs'), N, LATENCY, VECTORS.
module tb;
`ifdef ROTATION
    localparam FIELDS = 3;  // angle, cos, sin
`else
    localparam FIELDS = 4;  // x, y, angle, magnitude
`endif
    localparam IN = FIELDS - 2;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg ce = 1'b1;
    reg i_valid = 1'b1;
    reg [`I1-1:0] in1 = 0;
    reg [`I2-1:0] in2 = 0;
    wire o_valid;
    wire [`O1-1:0] out1;
    wire [`O2-1:0] out2;

`ifdef ROTATION
    `DUT dut (.clk(clk), .rst(rst), `ifdef ENABLE .i_ce(ce), `endif .i_valid(i_valid), .i_angle(in1),
              .o_valid(o_valid), .o_cos(out1), .o_sin(out2));
`else
    `DUT dut (.clk(clk), .rst(rst), `ifdef ENABLE .i_ce(ce), `endif .i_valid(i_valid), .i_x(in1), .i_y(in2),
              .o_valid(o_valid), .o_angle(out1), .o_mag(out2));
`endif

    reg [63:0] table_ [0:FIELDS*`N-1];
    integer fed_at [0:`N-1];         // the enabled clock each vector went in
    integer cycle = 0, tick = 0, fed = 0, got = 0, passed = 0, failed = 0;
    reg enabled = 1'b1;              // whether the last rising edge was enabled

    always #5 clk = ~clk;

    // Another vector's inputs, inverted: junk.
    task junk;
        begin
            in1 = ~table_[FIELDS*(cycle % `N)][`I1-1:0];
            in2 = table_[FIELDS*((cycle + 1) % `N) + IN - 1][`I2-1:0];
        end
    endtask

    initial begin
        $readmemh(`VECTORS, table_);
        while (got < `N && cycle < 3 * `N + 100) begin
            @(negedge clk);
            // 1. The outputs of the last rising edge, where it was enabled.
            if (enabled && o_valid) begin
                if (rst || got >= fed) begin
                    $display("FAIL cycle %0d: o_valid without a valid input", cycle);
                    failed = failed + 1;
                end else begin
                    if (out1 !== table_[FIELDS*got+IN][`O1-1:0] || out2 !== table_[FIELDS*got+IN+1][`O2-1:0]
                        || tick - fed_at[got] != `LATENCY) begin
                        if (failed < 10)
                            $display("FAIL vector %0d (input %h): %h %h after %0d clocks, expected %h %h after %0d",
                                     got, table_[FIELDS*got][`I1-1:0], out1, out2, tick - fed_at[got],
                                     table_[FIELDS*got+IN][`O1-1:0], table_[FIELDS*got+IN+1][`O2-1:0], `LATENCY);
                        failed = failed + 1;
                    end else begin
                        passed = passed + 1;
                    end
                    got = got + 1;
                end
            end
            // 2. The inputs for the next rising edge: reset for three clocks
            //    with i_valid high, then a vector, but a gap every seventh;
            //    with ENABLE no edge every fifth, junk and i_valid high.
`ifdef ENABLE
            ce = !(cycle % 5 == 4);
`endif
            enabled = ce;
            if (cycle < 3) begin
                rst = 1'b1; i_valid = 1'b1; junk;
            end else if (!ce) begin
                rst = 1'b0; i_valid = 1'b1; junk;
            end else if (cycle % 7 == 6 || fed == `N) begin
                rst = 1'b0; i_valid = 1'b0; junk;
            end else begin
                rst = 1'b0; i_valid = 1'b1;
                in1 = table_[FIELDS*fed][`I1-1:0];
                in2 = table_[FIELDS*fed + IN - 1][`I2-1:0];
                fed_at[fed] = tick;
                fed = fed + 1;
            end
            if (ce)
                tick = tick + 1;
            cycle = cycle + 1;
        end
        // The pipeline runs dry: nothing more may come out.
        ce = 1'b1;
        repeat (`LATENCY + 2) begin
            @(negedge clk);
            if (o_valid) begin
                $display("FAIL: o_valid after the last vector");
                failed = failed + 1;
            end
        end
        if (got != `N) begin
            $display("FAIL: %0d of %0d vectors came out", got, `N);
            failed = failed + 1;
        end
        $display("icarus: %0d passed, %0d failed", passed, failed);
        $finish;
    end
endmodule
