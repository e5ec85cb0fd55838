// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's sweep and the text of its lines, apart from any file: the
// table file's writer (tafel.h) and the web page build the same bytes from
// them.
#include "cordic/cordic_drehung.h"
#include "cordic/messwerte.h"

#include <span>
#include <string>

namespace cordic {

constexpr int kTafelFirstCount = 5;
constexpr int kTafelLastCount = 24;

// What a table holds: the measurement of the unit vectors (the table file),
// or the rotations by each angle (rotation mode's table).
enum class Tafelart { Messung, Drehung };

// One angle line of the table: the unit vector at j degrees measured with n
// steps, or the rotation by j degrees with n steps.
struct Tafelzeile {
    int n;
    int j;
    double diff;        // measured angle minus j, degrees (Messung)
    Messwerte messung;  // the unit vector (mx, my) and its measurement: er the length (Messung)
    Drehfehler drehung; // the errors of cos, sin and the corrected pair (Drehung)
};

// What follows the sweep: the writer of a file format, or a window that
// shows how far it has come.
class TafelBeobachter {
public:
    virtual ~TafelBeobachter() = default;
    virtual void block(int n) = 0;                    // before the 360 lines of n
    virtual void zeile(const Tafelzeile& zeile) = 0;  // after each measurement
};

// The sweep of the table: for n = 5..24 each observer's block(n), then for
// every whole degree j = 0..359 the measurement of the unit vector at j
// degrees (or the rotation by j degrees) to each observer's zeile, the
// observers told in the order given. An exception from one ends the sweep
// there.
void TafelDurchlauf(std::span<TafelBeobachter* const> beobachter, Tafelart art = Tafelart::Messung);

// The table file's lines, without their line end: the header of the block
// of n, and an angle line.
std::string TafelKopfText(int n);
std::string TafelZeilenText(const Tafelzeile& zeile);
// The same for rotation mode's table (ASCII only, so the same bytes in
// code page 1252).
std::string DrehtafelKopfText(int n);
std::string DrehtafelZeilenText(const Tafelzeile& zeile);

} // namespace cordic
