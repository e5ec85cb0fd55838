-- SPDX-License-Identifier: GPL-3.0-or-later
-- GHDL test bench of a generated CORDIC design, the schedule of tb.v: reset
-- for three clocks with i_valid high, then the vectors with a gap every
-- seventh clock (and with ENABLE the clock enable low every fifth, a valid
-- input and junk beside it); o_valid exactly LATENCY enabled clocks after
-- each valid input and never else, both outputs the file's bit for bit.
-- FIELDS is 4 for vectoring (x, y, angle, magnitude) and 3 for rotation
-- (angle, cos, sin); I1, I2, O1, O2 the widths of the inputs and outputs
-- (I2 unused in rotation). The script puts the design's name in place of
-- @DUT@ and its port map in place of @PORTS@.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
    generic (
        FIELDS  : positive;
        I1, I2  : positive;
        O1, O2  : positive;
        N       : positive;
        LATENCY : positive;
        ENABLE  : boolean;
        VECTORS : string);
end entity tb;

architecture bench of tb is
    signal clk     : std_logic := '0';
    signal rst     : std_logic := '1';
    signal ce      : std_logic := '1';
    signal i_valid : std_logic := '1';
    signal in1     : std_logic_vector(I1 - 1 downto 0) := (others => '0');
    signal in2     : std_logic_vector(I2 - 1 downto 0) := (others => '0');
    signal o_valid : std_logic;
    signal out1    : std_logic_vector(O1 - 1 downto 0);
    signal out2    : std_logic_vector(O2 - 1 downto 0);
    signal done    : boolean := false;

    constant IN_FIELDS : positive := FIELDS - 2;
    type words is array (0 to N - 1, 0 to 3) of unsigned(63 downto 0);

    -- The next hexadecimal field of the line.
    procedure read_hex(l : inout line; value : out unsigned(63 downto 0)) is
        variable c : character;
        variable ok : boolean;
        variable v : unsigned(63 downto 0) := (others => '0');
        variable digit : natural;
    begin
        loop
            read(l, c, ok);
            exit when not ok or c /= ' ';
        end loop;
        while ok and c /= ' ' loop
            case c is
                when '0' to '9' => digit := character'pos(c) - character'pos('0');
                when 'a' to 'f' => digit := character'pos(c) - character'pos('a') + 10;
                when others => report "bad digit " & c severity failure;
            end case;
            v := shift_left(v, 4) + digit;
            read(l, c, ok);
        end loop;
        value := v;
    end procedure;
begin
    dut : entity work.@DUT@
        port map (@PORTS@);

    clk <= not clk after 5 ns when not done;

    bench : process
        file f : text open read_mode is VECTORS;
        variable l : line;
        variable field : unsigned(63 downto 0);
        variable table : words;
        variable fed_at : integer_vector(0 to N - 1);
        variable count, cycle, tick, fed, got, passed, failed : natural := 0;
        variable enabled : boolean := true;

        procedure junk is
        begin
            in1 <= not std_logic_vector(table(cycle mod N, 0)(I1 - 1 downto 0));
            in2 <= std_logic_vector(table((cycle + 1) mod N, IN_FIELDS - 1)(I2 - 1 downto 0));
        end procedure;
    begin
        while not endfile(f) loop
            readline(f, l);
            if l'length > 0 and l(l'low) /= '/' then
                for i in 0 to FIELDS - 1 loop
                    read_hex(l, field);
                    table(count, i) := field;
                end loop;
                count := count + 1;
            end if;
        end loop;
        assert count = N report "the file has " & integer'image(count) & " vectors" severity failure;

        while got < N and cycle < 3 * N + 100 loop
            wait until falling_edge(clk);
            -- 1. The outputs of the last rising edge, where it was enabled.
            if enabled and o_valid = '1' then
                if rst = '1' or got >= fed then
                    report "FAIL cycle " & integer'image(cycle) & ": o_valid without a valid input";
                    failed := failed + 1;
                elsif out1 /= std_logic_vector(table(got, IN_FIELDS)(O1 - 1 downto 0))
                      or out2 /= std_logic_vector(table(got, IN_FIELDS + 1)(O2 - 1 downto 0))
                      or tick - fed_at(got) /= LATENCY then
                    if failed < 10 then
                        report "FAIL vector " & integer'image(got) & " (input " &
                               to_hstring(table(got, 0)(I1 - 1 downto 0)) & "): " & to_hstring(out1) & " " &
                               to_hstring(out2) & " after " & integer'image(tick - fed_at(got)) &
                               " clocks, expected " & to_hstring(table(got, IN_FIELDS)(O1 - 1 downto 0)) & " " &
                               to_hstring(table(got, IN_FIELDS + 1)(O2 - 1 downto 0)) & " after " &
                               integer'image(LATENCY);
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
            if ENABLE and cycle mod 5 = 4 then
                ce <= '0';
                enabled := false;
            else
                ce <= '1';
                enabled := true;
            end if;
            if cycle < 3 then
                rst <= '1';
                i_valid <= '1';
                junk;
            elsif not enabled then
                rst <= '0';
                i_valid <= '1';
                junk;
            elsif cycle mod 7 = 6 or fed = N then
                rst <= '0';
                i_valid <= '0';
                junk;
            else
                rst <= '0';
                i_valid <= '1';
                in1 <= std_logic_vector(table(fed, 0)(I1 - 1 downto 0));
                in2 <= std_logic_vector(table(fed, IN_FIELDS - 1)(I2 - 1 downto 0));
                fed_at(fed) := tick;
                fed := fed + 1;
            end if;
            if enabled then
                tick := tick + 1;
            end if;
            cycle := cycle + 1;
        end loop;
        ce <= '1';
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
