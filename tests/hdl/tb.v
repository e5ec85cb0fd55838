// SPDX-License-Identifier: GPL-3.0-or-later
// Icarus Verilog test bench of a generated CORDIC design: feeds every vector
// of the $readmemh file, with gaps where i_valid is low and junk on the
// inputs, after a reset with i_valid high; checks that o_valid rises exactly
// LATENCY clocks after each valid input, never else, and that o_angle and
// o_mag are the file's bit for bit. Defines: DUT, W, A, R, N, LATENCY, VECTORS.
module tb;
    reg clk = 1'b0;
    reg rst = 1'b1;
    reg i_valid = 1'b1;
    reg signed [`W-1:0] i_x = 0, i_y = 0;
    wire o_valid;
    wire [`A-1:0] o_angle;
    wire signed [`R-1:0] o_mag;

    `DUT dut (.clk(clk), .rst(rst), .i_valid(i_valid), .i_x(i_x), .i_y(i_y),
              .o_valid(o_valid), .o_angle(o_angle), .o_mag(o_mag));

    reg [63:0] table_ [0:4*`N-1];   // x, y, angle, magnitude of each vector
    integer fed_at [0:`N-1];         // the clock each vector went in
    integer cycle = 0, fed = 0, got = 0, passed = 0, failed = 0;

    always #5 clk = ~clk;

    initial begin
        $readmemh(`VECTORS, table_);
        while (got < `N && cycle < 2 * `N + 100) begin
            @(negedge clk);
            // 1. The outputs of the last rising edge.
            if (o_valid) begin
                if (rst || got >= fed) begin
                    $display("FAIL cycle %0d: o_valid without a valid input", cycle);
                    failed = failed + 1;
                end else begin
                    if (o_angle !== table_[4*got+2][`A-1:0] || o_mag !== table_[4*got+3][`R-1:0]
                        || cycle - fed_at[got] != `LATENCY) begin
                        if (failed < 10)
                            $display("FAIL vector %0d (x %h, y %h): angle %h mag %h after %0d clocks, expected %h %h after %0d",
                                     got, table_[4*got][`W-1:0], table_[4*got+1][`W-1:0], o_angle, o_mag,
                                     cycle - fed_at[got], table_[4*got+2][`A-1:0], table_[4*got+3][`R-1:0], `LATENCY);
                        failed = failed + 1;
                    end else begin
                        passed = passed + 1;
                    end
                    got = got + 1;
                end
            end
            // 2. The inputs for the next rising edge: reset for three clocks
            //    with i_valid high, then a vector, but a gap every seventh;
            //    where no vector goes in, other vectors' inputs stand for junk.
            if (cycle < 3) begin
                rst = 1'b1; i_valid = 1'b1; i_x = ~table_[4*(cycle % `N)][`W-1:0]; i_y = table_[4*((cycle + 1) % `N)+1][`W-1:0];
            end else if (cycle % 7 == 6 || fed == `N) begin
                rst = 1'b0; i_valid = 1'b0; i_x = ~table_[4*(cycle % `N)][`W-1:0]; i_y = table_[4*((cycle + 1) % `N)+1][`W-1:0];
            end else begin
                rst = 1'b0; i_valid = 1'b1;
                i_x = table_[4*fed][`W-1:0];
                i_y = table_[4*fed+1][`W-1:0];
                fed_at[fed] = cycle;
                fed = fed + 1;
            end
            cycle = cycle + 1;
        end
        // The pipeline runs dry: nothing more may come out.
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
