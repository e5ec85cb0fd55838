// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error atlas of rotation mode: how the cosine and the sine err over
// every angle and every n, in the shape of the measurement's atlas
// (fehleratlas.h): the map at every tenth of a degree (3,600 per n) for
// n = 3..25, and per n the figures over the 360 whole degrees. No Qt; rows
// are computed one at a time so that a window can show progress.

#include "cordic/cordic_drehung.h"
#include "cordic/fehleratlas.h"

#include <cstddef>
#include <vector>

namespace cordic {

// The angle of the map's cell t in degrees: t/10 as the nearest double
// (one rounding); 0 <= t < kAtlasTenths.
double DrehatlasWinkel(int t);

// One n over the rotations by j = 0..359 whole degrees: the cosine's and
// the sine's errors together (720 values), plain and corrected.
struct Drehgradfehler {
    double groesster;              // largest |error|
    double rms;                    // root mean square of the errors
    double groessterKorrigiert;    // the same for the corrected pair
    double rmsKorrigiert;
    double schranke;               // DrehSchranke(n): arctan(2^(1-n)) in radians
};

struct Drehatlaszeile {
    std::vector<Drehfehler> zellen;  // index t
    Drehgradfehler gradfehler;
};

Drehgradfehler DrehgradfehlerRechnen(int n);

// The row of n: 3,600 map cells and the whole-degree figures. Pure.
Drehatlaszeile DrehatlaszeileRechnen(int n);

class Drehatlas {
public:
    int fertigeZeilen() const { return static_cast<int>(zeilen_.size()); }
    bool fertig() const { return fertigeZeilen() == kIterationCounts; }
    // Computes the row of the next n (3 first); nothing once complete.
    void naechsteZeileRechnen();
    void allesRechnen();

    // Only for rows already computed.
    const Drehfehler& zelle(int n, int t) const { return zeilen_[index(n)].zellen[static_cast<std::size_t>(t)]; }
    const Drehgradfehler& gradfehler(int n) const { return zeilen_[index(n)].gradfehler; }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - kMinIterations); }
    std::vector<Drehatlaszeile> zeilen_;
};

} // namespace cordic
