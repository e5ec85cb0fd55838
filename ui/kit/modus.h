// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic::ui {

// What the window computes from the same micro-rotations: a point's angle
// and length (vectoring, the start-up mode) or the cosine and sine of an
// angle (rotation).
enum class Modus { Vektor, Drehung };

} // namespace cordic::ui
