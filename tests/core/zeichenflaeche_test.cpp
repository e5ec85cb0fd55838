// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/zeichenflaeche.h"

#include "cordic/floating_point_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

using namespace cordic;

namespace {

TEST(Zeichenflaeche, FrameIsHalvedTowardZero)
{
    struct Row {
        int width, height;
        Zeichenflaeche frame;
    };
    const Row rows[] = {
        {578, 596, {289, 298, 144, 149}},  // the window's design size
        {579, 597, {289, 298, 144, 149}},  // odd sizes lose their last pixel
        {4, 5, {2, 2, 1, 1}},              // the smallest with a radius
        {3, 2, {1, 1, 0, 0}},
        {0, 1, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        const Zeichenflaeche f = ZeichenflaecheVon(row.width, row.height);
        EXPECT_EQ(f.W2, row.frame.W2);
        EXPECT_EQ(f.H2, row.frame.H2);
        EXPECT_EQ(f.Ux, row.frame.Ux);
        EXPECT_EQ(f.Uy, row.frame.Uy);
    }
}

// What one axis of a pixel gives: a double, or the division's fault.
enum class Fault { None, InvalidOp, ZeroDivide };
struct Outcome {
    double value;
    Fault fault = Fault::None;
};
constexpr Outcome kInvalidOp{0, Fault::InvalidOp};
constexpr Outcome kZeroDivide{0, Fault::ZeroDivide};

template <typename Axis>
void expectOutcome(const Outcome& expected, Axis axis)
{
    switch (expected.fault) {
    case Fault::None: {
        const double value = axis();
        EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected.value))
            << value << " instead of " << expected.value;
        break;
    }
    case Fault::InvalidOp: EXPECT_THROW(axis(), EInvalidOp); break;
    case Fault::ZeroDivide: EXPECT_THROW(axis(), EZeroDivide); break;
    }
}

TEST(Zeichenflaeche, PixelToPoint)
{
    struct Row {
        const char* what;
        int width, height;
        Pixel pixel;
        Outcome x, y;
    };
    const Row rows[] = {
        // 578 x 596: centre (289, 298), radii 144 and 149.
        {"right on the circle", 578, 596, {433, 298}, {1.0}, {0.0}},
        {"lower left", 578, 596, {145, 447}, {-1.0}, {-1.0}},
        {"top of the circle", 578, 596, {289, 149}, {0.0}, {1.0}},
        {"the centre is +0, not -0", 578, 596, {289, 298}, {0.0}, {0.0}},
        // -289/144 and -297/149 are no doubles: the bits of the quotient
        // rounded to 64 bits and then to 53.
        {"top-left pixel", 578, 596, {0, 0}, {-0x1.00e38e38e38e4p+1}, {2.0}},
        {"bottom-right pixel", 578, 596, {577, 595}, {2.0}, {-0x1.fe48293c225ccp+0}},
        {"one left of the area", 578, 596, {-1, 297}, {-0x1.01c71c71c71c7p+1}, {0x1.b7d6c3dda338bp-8}},
        {"dragged far outside", 578, 596, {-300, -500}, {-0x1.05c71c71c71c7p+2}, {0x1.56c3dda338b2bp+2}},
        // Odd and tiny sizes.
        {"5 x 7: radius 1", 5, 7, {0, 6}, {-2.0}, {-3.0}},
        {"4 x 4: the smallest with radii", 4, 4, {3, 0}, {1.0}, {2.0}},
        // Under 4 pixels the radius is 0: 0/0 on the centre, n/0 elsewhere.
        {"3 pixels high, middle row", 578, 3, {145, 1}, {-1.0}, kInvalidOp},
        {"3 pixels high, top row", 578, 3, {145, 0}, {-1.0}, kZeroDivide},
        {"3 pixels high, bottom row", 578, 3, {145, 2}, {-1.0}, kZeroDivide},
        {"3 pixels wide, centre column", 3, 596, {1, 298}, kInvalidOp, {0.0}},
        {"no width at all", 0, 596, {0, 149}, kInvalidOp, {1.0}},
        {"1 pixel wide, right of the centre", 1, 596, {5, 149}, kZeroDivide, {1.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Zeichenflaeche f = ZeichenflaecheVon(row.width, row.height);
        expectOutcome(row.x, [&] { return XAusSpalte(f, row.pixel.x); });
        expectOutcome(row.y, [&] { return YAusZeile(f, row.pixel.y); });
    }
}

TEST(Zeichenflaeche, VectorEnd)
{
    struct Row {
        const char* what;
        int width, height;
        double x, y;
        Pixel end;
    };
    const Row rows[] = {
        {"the point (1, 0)", 578, 596, 1.0, 0.0, {433, 298}},
        {"the point (0, 1)", 578, 596, 0.0, 1.0, {289, 149}},
        {"the origin: the centre", 578, 596, 0.0, 0.0, {289, 298}},
        // 289 * 150/144 = 301.04...: rounded 301, halved 150 (not 151).
        {"x of pixel 439", 578, 596, 0x1.0aaaaaaaaaaabp+0, 0.0, {439, 298}},
        // -301.04...: rounded -301, halved toward zero -150: column 139, not 138.
        {"x of pixel 139", 578, 596, -0x1.0aaaaaaaaaaabp+0, 0.0, {139, 298}},
        // Ties of the product go to the even integer: 2.5 -> 2, 7.5 -> 8, -2.5 -> -2.
        {"tie 2.5 rounds down", 10, 10, 0.5, 0.5, {6, 4}},
        {"tie 7.5 rounds up", 10, 10, 1.5, 1.5, {9, 1}},
        {"tie -2.5 rounds up", 11, 11, -0.5, -0.5, {4, 6}},
        // 3 * 0x1.d555555555555p+0 is just under 5.5: 5 in 80 bits, halved 2.
        // A double product would round to the tie 5.5, then to 6, halved 3.
        {"80-bit product below a tie", 6, 6, 0x1.d555555555555p+0, -0x1.d555555555555p+0, {5, 5}},
        // Tiny areas: no width, no vector across.
        {"no width", 0, 0, 1e6, -1e6, {0, 0}},
        {"2 x 2", 2, 2, 2.0, -2.0, {2, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Pixel end = VektorEnde(ZeichenflaecheVon(row.width, row.height), row.x, row.y);
        EXPECT_EQ(end.x, row.end.x);
        EXPECT_EQ(end.y, row.end.y);
    }
}

} // namespace
