-- SPDX-License-Identifier: GPL-3.0-or-later
-- GHDL test bench of a generated CORDIC design, the schedule of tb.v: reset
-- for three clocks with i_valid high, then the vectors with a gap every
-- seventh clock; o_valid exactly LATENCY clocks after each valid input and
-- never else, o_angle and o_mag the file's bit for bit. The script puts the
-- design's name in place of @DUT@.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
    generic (
        W       : positive;
        A       : positive;
        R       : positive;
        N       : positive;
        LATENCY : positive;
        VECTORS : string);
end entity tb;

architecture bench of tb is
    signal clk     : std_logic := '0';
    signal rst     : std_logic := '1';
    signal i_valid : std_logic := '1';
    signal i_x     : std_logic_vector(W - 1 downto 0) := (others => '0');
    signal i_y     : std_logic_vector(W - 1 downto 0) := (others => '0');
    signal o_valid : std_logic;
    signal o_angle : std_logic_vector(A - 1 downto 0);
    signal o_mag   : std_logic_vector(R - 1 downto 0);
    signal done    : boolean := false;

    -- Whole hex digits of each field.
    constant WD : positive := 4 * ((W + 3) / 4);
    constant AD : positive := 4 * ((A + 3) / 4);
    constant RD : positive := 4 * ((R + 3) / 4);
    type inputs is array (0 to N - 1) of std_logic_vector(W - 1 downto 0);
    type angles is array (0 to N - 1) of std_logic_vector(A - 1 downto 0);
    type magnitudes is array (0 to N - 1) of std_logic_vector(R - 1 downto 0);
begin
    dut : entity work.@DUT@
        port map (clk => clk, rst => rst, i_valid => i_valid, i_x => i_x, i_y => i_y,
                  o_valid => o_valid, o_angle => o_angle, o_mag => o_mag);

    clk <= not clk after 5 ns when not done;

    bench : process
        file f : text open read_mode is VECTORS;
        variable l : line;
        variable x, y : std_logic_vector(WD - 1 downto 0);
        variable angle : std_logic_vector(AD - 1 downto 0);
        variable magnitude : std_logic_vector(RD - 1 downto 0);
        variable xs, ys : inputs;
        variable expected_angle : angles;
        variable expected_mag : magnitudes;
        variable fed_at : integer_vector(0 to N - 1);
        variable count, cycle, fed, got, passed, failed : natural := 0;
    begin
        while not endfile(f) loop
            readline(f, l);
            if l'length > 0 and l(l'low) /= '/' then
                hread(l, x);
                hread(l, y);
                hread(l, angle);
                hread(l, magnitude);
                xs(count) := x(W - 1 downto 0);
                ys(count) := y(W - 1 downto 0);
                expected_angle(count) := angle(A - 1 downto 0);
                expected_mag(count) := magnitude(R - 1 downto 0);
                count := count + 1;
            end if;
        end loop;
        assert count = N report "the file has " & integer'image(count) & " vectors" severity failure;

        while got < N and cycle < 2 * N + 100 loop
            wait until falling_edge(clk);
            -- 1. The outputs of the last rising edge.
            if o_valid = '1' then
                if rst = '1' or got >= fed then
                    report "FAIL cycle " & integer'image(cycle) & ": o_valid without a valid input";
                    failed := failed + 1;
                elsif o_angle /= expected_angle(got) or o_mag /= expected_mag(got)
                      or cycle - fed_at(got) /= LATENCY then
                    if failed < 10 then
                        report "FAIL vector " & integer'image(got) & " (x " & to_hstring(xs(got)) & ", y " &
                               to_hstring(ys(got)) & "): angle " & to_hstring(o_angle) & " mag " &
                               to_hstring(o_mag) & " after " & integer'image(cycle - fed_at(got)) &
                               " clocks, expected " & to_hstring(expected_angle(got)) & " " &
                               to_hstring(expected_mag(got)) & " after " & integer'image(LATENCY);
                    end if;
                    failed := failed + 1;
                    got := got + 1;
                else
                    passed := passed + 1;
                    got := got + 1;
                end if;
            end if;
            -- 2. The inputs for the next rising edge; where no vector goes in,
            --    other vectors' inputs stand for junk.
            if cycle < 3 then
                rst <= '1';
                i_valid <= '1';
                i_x <= not xs(cycle mod N);
                i_y <= ys((cycle + 1) mod N);
            elsif cycle mod 7 = 6 or fed = N then
                rst <= '0';
                i_valid <= '0';
                i_x <= not xs(cycle mod N);
                i_y <= ys((cycle + 1) mod N);
            else
                rst <= '0';
                i_valid <= '1';
                i_x <= xs(fed);
                i_y <= ys(fed);
                fed_at(fed) := cycle;
                fed := fed + 1;
            end if;
            cycle := cycle + 1;
        end loop;
        for i in 1 to LATENCY + 2 loop
            wait until falling_edge(clk);
            if o_valid = '1' then
                report "FAIL: o_valid after the last vector";
                failed := failed + 1;
            end if;
        end loop;
        if got /= N then
            report "FAIL: " & integer'image(got) & " of " & integer'image(N) & " vectors came out";
            failed := failed + 1;
        end if;
        report "ghdl: " & integer'image(passed) & " passed, " & integer'image(failed) & " failed";
        done <= true;
        wait;
    end process;
end architecture bench;
