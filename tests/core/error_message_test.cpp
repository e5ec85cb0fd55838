// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/error_message.h"

#include <gtest/gtest.h>

// Checks, row by row, that a message gains a full stop only if its last character sorts above one,
// so empty or already closed messages stay unchanged.
TEST(WithClosingFullStop, AppendsAfterCharactersAboveTheFullStop)
{
    struct Row {
        const char* message;
        const char* shown;
    };
    // Slash (0x2F) and hyphen (0x2D) sit directly above and below the full stop (0x2E), pinning
    // the comparison from both sides.
    const Row rows[] = {
        {"Dateizugriff verweigert", "Dateizugriff verweigert."},
        {"E/A-Fehler 112", "E/A-Fehler 112."},
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Größe ä", "Größe ä."},          // a character beyond ASCII
        {"schon ein Punkt.", "schon ein Punkt."},
        {"Klammer (x)", "Klammer (x)"},  // ")" lies below "."
        {"Strich -", "Strich -"},
        {"Schrägstrich /", "Schrägstrich /."},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cordic::withClosingFullStop(row.message), row.shown);
}
