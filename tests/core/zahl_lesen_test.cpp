// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers the user wrote: the tools' strict words and the dialog's
// typed text with its decimal comma.

#include "cordic/zahl_lesen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace cordic;

namespace {

// Rows give one text to both readers and hold a separate verdict for each, since a decimal comma
// passes only in the typed reading. Where a verdict is Zahl, that reader must deliver exactly
// value; in rows where neither reads a number, the 0 is mere filler.
struct Case {
    const char* text;
    Befund strict;  // ZahlLesen, no bounds
    Befund typed;   // EingabeLesen, no bounds
    double value;   // when read (Zahl)
};

TEST(ZahlLesen, WordsAndTypedText)
{
    const Case cases[] = {
        {"0.6", Befund::Zahl, Befund::Zahl, 0.6},
        {"+0.8", Befund::Zahl, Befund::Zahl, 0.8},
        {"-1e-3", Befund::Zahl, Befund::Zahl, -1e-3},
        {".5", Befund::Zahl, Befund::Zahl, 0.5},
        {"1e-400", Befund::Zahl, Befund::Zahl, 0.0},  // too small: the nearest double
        {"0,6", Befund::KeineZahl, Befund::Zahl, 0.6},
        {"-0,25", Befund::KeineZahl, Befund::Zahl, -0.25},
        {"  0,6\t", Befund::KeineZahl, Befund::Zahl, 0.6},
        {"1,5e2", Befund::KeineZahl, Befund::Zahl, 150.0},
        {"1,5.0", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"1,,5", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"1,5,", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"   ", Befund::KeineZahl, Befund::KeineZahl, 0},
        {",", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"abc", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"0.6x", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"0 .6", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"++5", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"+-5", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"0x10", Befund::KeineZahl, Befund::KeineZahl, 0},
        {"inf", Befund::NichtEndlich, Befund::NichtEndlich, 0},
        {"-nan", Befund::NichtEndlich, Befund::NichtEndlich, 0},
        {"1e999", Befund::NichtEndlich, Befund::NichtEndlich, 0},
        {"-1e999", Befund::NichtEndlich, Befund::NichtEndlich, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // No row has the value -7, so a reader that leaves its output alone can be told from one
        // that writes 0.
        double strict = -7;
        EXPECT_EQ(ZahlLesen(c.text, strict), c.strict);
        double typed = -7;
        EXPECT_EQ(EingabeLesen(c.text, typed), c.typed);
        // After any other verdict the strict reader's output is left open here; only the typed one
        // is held to -7.
        if (c.strict == Befund::Zahl) {
            EXPECT_EQ(strict, c.value);
        }
        if (c.typed == Befund::Zahl) {
            EXPECT_EQ(typed, c.value);
        } else {
            EXPECT_EQ(typed, -7) << "no value for what is no number";
        }
    }
}

TEST(ZahlLesen, BoundsAreInclusive)
{
    double value = 0;
    EXPECT_EQ(EingabeLesen("1e306", value, -1e306, 1e306), Befund::Zahl);
    EXPECT_EQ(EingabeLesen("-1e306", value, -1e306, 1e306), Befund::Zahl);
    EXPECT_EQ(EingabeLesen("1.0000001e306", value, -1e306, 1e306), Befund::AusserBereich);
    // AusserBereich still hands over the number it read. This check has to follow the
    // 1.0000001e306 call directly, because the later calls write to the same variable.
    EXPECT_EQ(value, 1.0000001e306);
    EXPECT_EQ(ZahlLesen("-0.01", value, 0, 4), Befund::AusserBereich);
    // Negative zero compares equal to 0, so it meets the lower bound that -0.01 misses.
    EXPECT_EQ(ZahlLesen("-0", value, 0, 4), Befund::Zahl);
    // Bounds do not change the verdict on NaN: it stays NichtEndlich instead of becoming
    // AusserBereich.
    EXPECT_EQ(ZahlLesen("nan", value, 0, 4), Befund::NichtEndlich);
}

} // namespace
