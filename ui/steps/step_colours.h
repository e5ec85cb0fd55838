// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the step window's pictures share, so that one thing looks the
// same in the fan and in the turning vector.
#include <QColor>

namespace cordic::ui::step_colours {

inline const QColor kAxis(150, 150, 150);
inline const QColor kArc(0, 140, 0);        // a step's angle
inline const QColor kChosen(230, 120, 0);   // the chosen step's vector

} // namespace cordic::ui::step_colours
