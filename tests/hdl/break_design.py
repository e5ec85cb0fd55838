#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a generated design wrong on purpose, the way a slip by hand would:
    break_design.py FAULT IN OUT
logical-shift: every arithmetic shift right becomes a logical one (Verilog
>>> to >>, VHDL shift_right on the bits as unsigned); angle-off-by-one: the
step angle a_3 one LSB larger; start-off-by-one: the rotation design's start
value of X one larger; wrong-quarter-turn: the rotation design's cosine
negated for Q = 2 and 3 instead of 1 and 2; magnitude-term-off: in the
scaled magnitude's first sum a term shifted one place too far (a digit of
the constant C in the wrong place)."""
import re
import sys

fault, source, target = sys.argv[1:4]
text = open(source, encoding="utf-8").read()
vhdl = source.endswith(".vhd")


def plus_one(match):
    bits = match.group(2)
    wrong = format((int(bits, 2) + 1) % 2 ** len(bits), "0{}b".format(len(bits)))
    return match.group(1) + wrong + match.group(3)


if fault == "logical-shift":
    if vhdl:
        broken = re.sub(r"shift_right\((\w+), (\d+)\)", r"signed(shift_right(unsigned(\1), \2))", text)
    else:
        broken = text.replace(">>>", ">>")
elif fault == "angle-off-by-one":
    pattern = r'(constant ANGLE_3 : unsigned\(\d+ downto 0\) := ")([01]+)(")' if vhdl else \
        r"(localparam \[\d+:0\] ANGLE_3 = \d+'b)([01]+)(;)"
    broken = re.sub(pattern, plus_one, text, count=1)
elif fault == "start-off-by-one":
    pattern = r'(constant X_START : signed\(\d+ downto 0\) := ")([01]+)(")' if vhdl else \
        r"(localparam signed \[\d+:0\] X_START = \d+'b)([01]+)(;)"
    broken = re.sub(pattern, plus_one, text, count=1)
elif fault == "wrong-quarter-turn":
    broken = re.sub(r"(c_negate (?:<=|=) )q_\d+(?:\[0\] \^ |\(0\) xor )", r"\1", text, count=1)
elif fault == "magnitude-term-off":
    def further(match):
        return re.sub(r"(<< |\), )(\d+)", lambda m: m.group(1) + str(int(m.group(2)) + 1),
                      match.group(0), count=1)
    broken = re.sub(r"mag_1 <?= .*", further, text, count=1)
else:
    sys.exit(f"break_design.py: unknown fault {fault}")
if broken == text:
    sys.exit(f"break_design.py: {fault} changed nothing in {source}")
open(target, "w", encoding="utf-8").write(broken)
