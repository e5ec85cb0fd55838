// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes -> (double bits, W, D): the number texts must keep their form
// and agree with the MPFR reference, and never crash.

#include "mpfr_reference.h"
#include "cordic/zahlentext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Turns the fuzzer's bytes into a number, a width and a digit count, checks the form of the
// resulting texts and then compares them with independently built ones. The first mismatch prints
// its arguments, the double in exact hexadecimal, and aborts, which the fuzzer records as a crash.
void fail(const char* what, double x, int W, int D, const std::string& text)
{
    std::fprintf(stderr, "%s: x=%a W=%d D=%d text=[%s]\n", what, x, W, D, text.c_str());
    std::abort();
}

bool allowed(char c)
{
    return (c >= '0' && c <= '9') || std::strchr(".-+E InfaN", c) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Shorter inputs are padded with zeros; bytes after the sixteenth are ignored.
    uint8_t bytes[16] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    double x;
    int32_t W, D;
    std::memcpy(&x, bytes, 8);
    std::memcpy(&W, bytes + 8, 4);
    std::memcpy(&D, bytes + 12, 4);

    const std::string text = cordic::FestkommaText(x, W, D);
    // A negative W counts as 0, one above 255 as 255.
    const int width = std::clamp(W, 0, 255);
    if (text.empty() || text.size() > 255)
        fail("length outside 1..255", x, W, D, text);
    for (char c : text)
        if (!allowed(c))
            fail("character outside the texts", x, W, D, text);
    // NaN and infinities skip these form checks but still meet the reference below.
    if (std::isfinite(x)) {
        const bool exponent = text.find('E') != std::string::npos;
        // W = 4 demands 10 characters, W = 300 demands 255.
        if (exponent && text.size() != static_cast<size_t>(std::max(width, 10)))
            fail("exponent form not exactly max(W, 10) long", x, W, D, text);
        if (!exponent && D < 0)
            fail("negative D without the exponent form", x, W, D, text);
        if (!exponent && text.size() < static_cast<size_t>(width))
            fail("fixed form narrower than W", x, W, D, text);
    }
    if (text != reference::festkommaText(x, W, D))
        fail("differs from the MPFR reference", x, W, D, text);

    // GanzzahlText has no width limit: keep the width small enough to hold.
    const int minimumWidth = D % 4096;
    const std::string integer = cordic::GanzzahlText(W, minimumWidth);
    std::string expected = std::to_string(W);
    // The signed comparison lets a negative minimum add nothing; -42 with minimum 6 gets three
    // leading spaces.
    if (minimumWidth > static_cast<int>(expected.size()))
        expected.insert(0, static_cast<size_t>(minimumWidth) - expected.size(), ' ');
    if (integer != expected)
        fail("GanzzahlText differs", W, minimumWidth, 0, integer);
    return 0;
}
