// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_winkel.h"

#include <cstddef>
#include <vector>

namespace cordic {

// The error atlas: how the measurement errs over every angle and every n.
// The map measures the unit vectors at every tenth of a degree (3,600 per n)
// for n = 3..25; beside it, per n, the figures over the table file's 360
// whole-degree unit vectors. No Qt; rows are computed one at a time so that a
// window can show progress between them.

// Rows: n = kMinIterations..kMaxIterations (kIterationCounts of them).
constexpr int kAtlasTenths = 10 * 360;  // t = 0..3599: 0 to 359.9 degrees

// One measurement of the map.
struct Fehlerzelle {
    double diff;  // measured angle minus t/10, degrees
    double er;    // measured length of the unit vector
};

// One n over the table file's unit vectors at j = 0..359 whole degrees.
struct Gradfehler {
    double groesster;  // largest |diff|, degrees
    double rms;        // root mean square of diff, degrees
    double schranke;   // arctan(2^(1-n)) in degrees: the last step's angle
};

struct Atlaszeile {
    std::vector<Fehlerzelle> zellen;  // index t
    Gradfehler gradfehler;
};

// The bound arctan(2^(1-n)) in degrees, in 80 bits, stored as a double;
// 1 <= n <= kMaxIterations (the step plot bounds single steps), else
// std::out_of_range.
double FehlerSchranke(int n);

// The figures over the 360 whole-degree unit vectors of the table file.
Gradfehler GradfehlerRechnen(int n);

// The row of n: 3,600 map cells and the whole-degree figures. Pure.
Atlaszeile AtlaszeileRechnen(int n);

class Fehleratlas {
public:
    int fertigeZeilen() const { return static_cast<int>(zeilen_.size()); }
    bool fertig() const { return fertigeZeilen() == kIterationCounts; }
    // Computes the row of the next n (3 first); nothing once complete.
    void naechsteZeileRechnen();
    void allesRechnen();

    // Only for rows already computed.
    const Fehlerzelle& zelle(int n, int t) const { return zeilen_[index(n)].zellen[t]; }
    const Gradfehler& gradfehler(int n) const { return zeilen_[index(n)].gradfehler; }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - kMinIterations); }
    std::vector<Atlaszeile> zeilen_;
};

} // namespace cordic
