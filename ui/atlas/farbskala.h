// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>

namespace cordic::ui {

// The colour scales of the error atlas. Both work on decades: an error e is
// placed by log10|e| between two powers of ten (clamped), so that 10^-16 and
// 10^-1 are equally readable.
struct Dekaden {
    int unten;  // 10^unten and less, 0 included, get the lowest colour
    int oben;   // 10^oben and more the highest
};

// Where |e| lies on the scale, 0 to 1.
double dekadenAnteil(double e, Dekaden d);

// Viridis-like: dark violet through blue and green to yellow, its lightness
// rising evenly, so it reads in grey too. s in [0, 1].
QColor viridis(double s);

// Diverging around 0: blue for negative, red for positive, the deeper the
// larger the magnitude on the decade scale; white for 0.
QColor divergierend(double e, Dekaden d);

// "10⁻¹⁴": a power of ten with its exponent in superscript digits.
QString zehnHoch(int exponent);

} // namespace cordic::ui
