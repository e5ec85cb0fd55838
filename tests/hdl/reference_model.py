#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, plainly written fixed-point CORDIC over Python's integers, to
check the program's model: cordic-hdl writes test vectors for every design of
designs.txt, and every line must be what this script computes from its
input. Rotation designs with A <= 16 are checked at every angle. Nothing here
is shared with the program: the step angles come from arctangent series in
256-bit fixed point, pi from Machin's formula, the rotation design's start
value and the scaled magnitude's constant from an integer square root.

    reference_model.py DESIGNS_FILE COUNT CORDIC_HDL...

(CORDIC_HDL may be several words: an emulator before the tool.)
"""
import math
import subprocess
import sys

PRECISION = 256  # fraction bits of the series


def arctan_inverse(q):
    """arctan(1/q) * 2^PRECISION, by its Taylor series."""
    one = 1 << PRECISION
    term = one // q
    total, k, sign = 0, 1, 1
    while term:
        total += sign * (term // k)
        term //= q * q
        k += 2
        sign = -sign
    return total


def arctan_power_of_two(s):
    """arctan(2^-s) * 2^PRECISION."""
    if s == 0:
        return PI // 4
    return arctan_inverse(1 << s)


PI = 16 * arctan_inverse(5) - 4 * arctan_inverse(239)


def step_angle(s, angle_bits):
    """round(arctan(2^-s) / (2 pi) * 2^A); refuses a value near a tie."""
    numerator = arctan_power_of_two(s) << angle_bits
    denominator = 2 * PI
    whole, rest = divmod(numerator, denominator)
    if abs(2 * rest - denominator) < denominator >> 100:
        raise ValueError("step angle too close to a tie")
    return whole + (1 if 2 * rest > denominator else 0)


def shifted(v, s, rounding):
    if rounding == "round" and s > 0:
        return (v + 2 ** (s - 1)) // 2 ** s  # floor division: towards minus infinity
    return v // 2 ** s


def scaled_magnitude(X, W, G, n, rounding):
    """o_mag of the scaled magnitude: sh(X C, F + G) with C = 2^F / gain(n)
    rounded, F = W + 3, clamped to 2^W - 1."""
    F = W + 3
    return min(shifted(X * over_gain(2 ** F, n), F + G, rounding), 2 ** W - 1)


def cordic(x, y, W, G, A, n, rounding, angles):
    if x > 0 and y >= 0:
        q, X, Y = 0, x, y
    elif x <= 0 and y > 0:
        q, X, Y = 1, y, -x
    elif x <= 0 and y <= 0:
        q, X, Y = 2, -x, -y
    else:
        q, X, Y = 3, -y, x
    X, Y = X * 2 ** G, Y * 2 ** G
    Z = 0
    limit = 2 ** (W + G + 1)
    for k in range(1, n + 1):
        s = k - 1
        d = 1 if Y < 0 else -1
        X, Y, Z = X - d * shifted(Y, s, rounding), Y + d * shifted(X, s, rounding), Z - d * angles[s]
        if not (-limit <= X < limit and -limit <= Y < limit):
            raise ValueError(f"register overflow at ({x}, {y}), step {k}")
    return (q * 2 ** (A - 2) + Z) % 2 ** A, X


def rotation_start(W, G, n):
    """The nearest integer to 2^G (2^(W-1) - 1) / gain(n)."""
    return over_gain(2 ** G * (2 ** (W - 1) - 1), n)


def over_gain(N, n):
    """The nearest integer to N / prod_{j<n} sqrt(1 + 4^-j):
    with P = prod (4^j + 1) and 4^S = prod 4^j the gain is sqrt(P) / 2^S, so
    the value is F = N 2^S / sqrt(P), and round(F) = floor(F + 1/2) follows
    from comparing squares of integers."""
    P, S = 1, 0
    for j in range(n):
        P *= 4 ** j + 1
        S += j
    # The largest x with x^2 P <= (N 2^S)^2 is floor(F); F + 1/2 passes the
    # next integer when (2 floor(F) + 1)^2 P <= 4 (N 2^S)^2 (never equal: P is odd).
    square = (N * 2 ** S) ** 2
    low = math.isqrt(square // P)
    while (low + 1) ** 2 * P <= square:
        low += 1
    while low ** 2 * P > square:
        low -= 1
    return low + 1 if (2 * low + 1) ** 2 * P <= 4 * square else low


def rotation(angle, W, G, A, n, rounding, angles, x0):
    """The rotation design's (cos, sin) of the A-bit angle."""
    q, Z = angle >> (A - 2), angle % 2 ** (A - 2)
    X, Y = x0, 0
    limit = 2 ** (W + G + 1)
    for k in range(1, n + 1):
        s = k - 1
        d = 1 if Z >= 0 else -1
        X, Y, Z = X - d * shifted(Y, s, rounding), Y + d * shifted(X, s, rounding), Z - d * angles[s]
        if not (-limit <= X < limit and -limit <= Y < limit and -2 ** (A - 1) <= Z < 2 ** (A - 1)):
            raise ValueError(f"register overflow at angle {angle}, step {k}")
    C, S = [(X, Y), (-Y, X), (-X, -Y), (Y, -X)][q]
    low, high = -2 ** (W - 1), 2 ** (W - 1) - 1

    def output(v):
        return min(max(shifted(v, G, rounding), low), high)
    return output(C), output(S)


def pattern(value, bits):
    """The two's complement bit pattern in lower-case hex, whole digits."""
    return format(value % 2 ** bits, "0{}x".format((bits + 3) // 4))


def signed(text, bits):
    value = int(text, 16)
    if value >= 2 ** bits:
        raise ValueError(f"{text} has more than {bits} bits")
    return value - 2 ** bits if value >= 2 ** (bits - 1) else value


def check_rotation(tool, name, W, G, A, n, rounding, count, scaled):
    every = A <= 16
    vectors = subprocess.run(
        tool + ["--mode", "rotation", "--width", str(W), "--guard", str(G), "--angle-bits", str(A),
                "--steps", str(n), "--rounding", rounding, "--vectors", "-"] +
        (["--exhaustive"] if every else ["--count", str(count), "--seed", str(W * 100 + n)]),
        check=True, capture_output=True, text=True).stdout
    angles = [step_angle(s, A) for s in range(n)]
    x0 = rotation_start(W, G, n)
    lines = [line for line in vectors.splitlines() if not line.startswith("//")]
    expected_count = 2 ** A if every else count
    if len(lines) != expected_count:
        return [f"{name}: {len(lines)} vectors, not {expected_count}"]
    problems = []
    seen = set()
    for line in lines:
        fields = line.split(" ")
        widths = [A, W, W]
        if len(fields) != 3 or any(f != f.lower() or len(f) != (w + 3) // 4 for f, w in zip(fields, widths)):
            problems.append(f"{name}: malformed line {line!r}")
            continue
        angle = int(fields[0], 16)
        seen.add(angle)
        c, s = rotation(angle, W, G, A, n, rounding, angles, x0)
        expected = " ".join([pattern(angle, A), pattern(c, W), pattern(s, W)])
        if line != expected:
            problems.append(f"{name}: angle {angle} gives {line!r}, the reference {expected!r}")
    turn = 2 ** A
    edges = [0, turn - 1] + [q * turn // 4 + e for q in range(4) for e in (0, 1)]
    for edge in (range(turn) if every else edges):
        if edge not in seen:
            problems.append(f"{name}: the angle {edge} is missing")
    return problems


def check(tool, name, W, G, A, n, rounding, count, scaled):
    vectors = subprocess.run(
        tool + ["--width", str(W), "--guard", str(G), "--angle-bits", str(A), "--steps", str(n),
         "--rounding", rounding, "--vectors", "-", "--count", str(count), "--seed", str(W * 100 + n)] +
        (["--scaled-magnitude"] if scaled else []),
        check=True, capture_output=True, text=True).stdout
    angles = [step_angle(s, A) for s in range(n)]
    R = W + 1 if scaled else W + G + 2
    lines = [line for line in vectors.splitlines() if not line.startswith("//")]
    if len(lines) != count:
        return [f"{name}: {len(lines)} vectors, not {count}"]
    problems = []
    inputs = set()
    for line in lines:
        fields = line.split(" ")
        widths = [W, W, A, R]
        if len(fields) != 4 or any(f != f.lower() or len(f) != (w + 3) // 4 for f, w in zip(fields, widths)):
            problems.append(f"{name}: malformed line {line!r}")
            continue
        x, y = signed(fields[0], W), signed(fields[1], W)
        inputs.add((x, y))
        angle, magnitude = cordic(x, y, W, G, A, n, rounding, angles)
        if scaled:
            magnitude = scaled_magnitude(magnitude, W, G, n, rounding)
        expected = " ".join([pattern(x, W), pattern(y, W), pattern(angle, A), pattern(magnitude, R)])
        if line != expected:
            problems.append(f"{name}: ({x}, {y}) gives {line!r}, the reference {expected!r}")
    lo, hi = -2 ** (W - 1), 2 ** (W - 1) - 1
    for edge in [(0, 0), (lo, lo), (hi, hi), (lo, 0), (0, lo), (hi, 0), (0, hi), (-hi, hi), (lo, hi)]:
        if edge not in inputs:
            problems.append(f"{name}: the edge case {edge} is missing")
    return problems


def main():
    designs, count, tool = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    problems, checked = [], 0
    with open(designs, encoding="utf-8") as f:
        for row in f:
            if row.strip() and not row.startswith("#"):
                name, mode, W, G, A, n, rounding = row.split()[:7]
                scaled = "--scaled-magnitude" in row.split()[7:]
                run = check_rotation if mode == "rotation" else check
                problems += run(tool, name, int(W), int(G), int(A), int(n), rounding, count, scaled)
                checked += 1
    for p in problems[:20]:
        print(p)
    print(f"{checked} designs: {len(problems)} differences")
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
