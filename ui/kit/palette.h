// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of every view, named by what they show: one thing has one
// colour in the fan, the turning vector, the plots and the guide.
#include <QColor>

namespace cordic::ui::farben {

inline const QColor kKreis(200, 0, 0);             // the unit circle
inline const QColor kStartkreis(235, 150, 150);    // the start vector's length
inline const QColor kVektor(0, 0, 255);            // a vector after a step; the error after step k
inline const QColor kSpur(150, 170, 230);          // the way the vector went so far
inline const QColor kStartvektor(120, 120, 120);   // the start vector; the vector before a step
inline const QColor kAchse(150, 150, 150);         // the axes
inline const QColor kGitter(215, 215, 215);        // the plots' grid
inline const QColor kSchrittwinkel(0, 140, 0);     // a step's angle
inline const QColor kGewaehlt(230, 120, 0);        // the chosen step
inline const QColor kVierteldrehung(150, 0, 170);  // the point and its quarter turns
inline const QColor kAnzahl(0, 128, 128);          // the error with n steps, and the current n
inline const QColor kSchranke(220, 60, 60);        // the bound arctan(2^(1-n))
inline const QColor kZiel(90, 90, 90);             // a target direction
inline const QColor kText(0, 0, 0);
inline const QColor kHintergrund(255, 255, 255);

} // namespace cordic::ui::farben
