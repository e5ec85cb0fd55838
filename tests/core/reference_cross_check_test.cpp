// SPDX-License-Identifier: GPL-3.0-or-later
// The core against the MPFR references: bit for bit for the measurement,
// character for character for the number text.

#include "cordic/cordic_winkel.h"
#include "cordic/extended.h"
#include "mpfr_reference.h"
#include "cordic/zahlentext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

using cordic::CordicWinkel;
using cordic::Messwerte;

namespace {

// Compares the core's results with reference implementations and stops at differences as small as
// one bit or one character. The measurement tests send random points, pointer pixels, signed zeros
// and unit vectors through one shared helper, which checks the returned angle and the er and ew
// that the call leaves in the record. The text tests compare FestkommaText directly over random
// and extreme widths and decimals, and a last one bounds the error of its eighteen digits. Fixed
// seeds make a failing run repeatable.
void expectSameMeasurement(double x, double y, int n)
{
    Messwerte record;
    record.mx = x;
    record.my = y;
    const double angle = CordicWinkel(record, x, y, n);
    const reference::Measurement expected = reference::cordicWinkel(x, y, n);
    // Bit patterns, so that -0.0 and 0.0 are told apart.
    EXPECT_EQ(std::bit_cast<uint64_t>(angle), std::bit_cast<uint64_t>(expected.angle))
        << "angle of (" << x << ", " << y << ") n=" << n << ": " << angle << " vs " << expected.angle;
    EXPECT_EQ(std::bit_cast<uint64_t>(record.er), std::bit_cast<uint64_t>(expected.er))
        << "er of (" << x << ", " << y << ") n=" << n;
    EXPECT_EQ(std::bit_cast<uint64_t>(record.ew), std::bit_cast<uint64_t>(expected.ew))
        << "ew of (" << x << ", " << y << ") n=" << n;
}

TEST(CordicWinkelAgainstMpfr, RandomPointsInAndAroundTheUnitCircle)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> coordinate(-2.5, 2.5);
    for (int i = 0; i < 3000; ++i) {
        // The remainder walks n through the iteration counts in turn, so 3000 points are spread
        // evenly over them.
        const int n = cordic::kMinIterations + i % cordic::kIterationCounts;
        expectSameMeasurement(coordinate(random), coordinate(random), n);
        // The helper's EXPECT checks don't end the test, so this stops after the first bad point
        // instead of flooding the log.
        if (HasFailure())
            return;
    }
}

TEST(CordicWinkelAgainstMpfr, PointerPixelsAndSpecialPoints)
{
    // Pixels of a 578 x 596 drawing area and beyond, mapped as the pointer does.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> px(-300, 900), py(-300, 900);
    for (int i = 0; i < 2000; ++i) {
        // The integer difference is exact and the division runs in Extended, so the value is
        // rounded to double only at the end. Pixel 433 gives 144 / 144 = 1, and row 0 gives 298 /
        // 149 = 2.
        const double x = cordic::dbl(cordic::Extended(px(random) - 289) / 144);
        const double y = cordic::dbl(cordic::Extended(298 - py(random)) / 149);
        expectSameMeasurement(x, y, cordic::kMinIterations + i % cordic::kIterationCounts);
    }
    for (int n = 3; n <= 25; ++n) {
        // All 36 pairs, among them the origin with each combination of zero signs, the axes and
        // the diagonals.
        for (double x : {0.0, -0.0, 1.0, -1.0, 1e-300, -1e-300})
            for (double y : {0.0, -0.0, 1.0, -1.0, 1e-300, -1e-300})
                expectSameMeasurement(x, y, n);
    }
}

TEST(CordicWinkelAgainstMpfr, UnitVectorsOfWholeDegrees)
{
    using cordic::dbl;
    using cordic::Extended;
    for (int n = 3; n <= 25; ++n)
        for (int j = 0; j < 360; j += 7) {
            // The angle is rounded to double first, and the sine and cosine are then taken of that
            // rounded value in Extended.
            const double w = dbl(cordic::kPi * j / 180);
            expectSameMeasurement(dbl(cos(Extended(w))), dbl(sin(Extended(w))), n);
        }
}

double randomDouble(std::mt19937_64& random)
{
    // Every bit pattern: every magnitude, subnormals, infinities and NaNs.
    return std::bit_cast<double>(random());
}

TEST(FestkommaTextAgainstMpfr, RandomDoublesAndWidths)
{
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> width(-20, 300), decimals(-20, 260), small(0, 30);
    std::uniform_real_distribution<double> near(-1e3, 1e3);
    for (int i = 0; i < 60000; ++i) {
        double x;
        switch (i % 3) {
        case 0: x = randomDouble(random); break;
        case 1: x = near(random); break;
        // The exponent runs from -60 to 60 in steps of 4, which covers magnitudes between the
        // plain range and the raw bit patterns.
        default: x = std::ldexp(near(random), small(random) * 4 - 60); break;
        }
        // Parity is independent of i % 3, so each kind of x meets both the wide ranges and the
        // ordinary ones, W from 0 to 30 and D from -2 to 28.
        const int W = i % 2 ? width(random) : small(random);
        const int D = i % 2 ? decimals(random) : small(random) - 2;
        ASSERT_EQ(cordic::FestkommaText(x, W, D), reference::festkommaText(x, W, D))
            << "x = " << x << " (0x" << std::hex << std::bit_cast<uint64_t>(x) << std::dec
            << "), W = " << W << ", D = " << D;
    }
}

TEST(FestkommaTextAgainstMpfr, ExtremeWidthsAndDecimals)
{
    // The smallest int is written as a difference because 2147483648 doesn't fit an int. The 14
    // limits give 196 pairs of W and D for each x.
    const int limits[] = {-2147483647 - 1, -1, 0, 1, 9, 10, 26, 27, 216, 217, 254, 255, 256, 2147483647};
    for (double x : {0.0, -0.0, 1.0, -2.5, 1e-40, 6.5e35, 7e35, -1e300, 4.9e-324, 359.99}) {
        for (int W : limits)
            for (int D : limits)
                ASSERT_EQ(cordic::FestkommaText(x, W, D), reference::festkommaText(x, W, D))
                    << "x = " << x << ", W = " << W << ", D = " << D;
    }
}

TEST(FestkommaTextAgainstMpfr, EighteenDigitsStayWithinOneUnitOfTheExactValue)
{
    // The 80-bit scaling may move the 18th digit, but never by more than one.
    std::mt19937_64 random(99);
    for (int i = 0; i < 20000; ++i) {
        const double x = randomDouble(random);
        // An exponent field of all ones, about one draw in 2048, is infinity or NaN and has no
        // digits to measure.
        if (!std::isfinite(x))
            continue;
        ASSERT_LE(reference::eighteenDigitError(x), 1.0) << "x = " << x;
    }
}

} // namespace
