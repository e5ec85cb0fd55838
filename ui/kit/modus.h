// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic::ui {

// What the program computes: Vektor measures a point's angle and length
// (the start-up mode), Drehung turns (K_n, 0) by an angle to its cosine and
// sine.
enum class Modus { Vektor, Drehung };

} // namespace cordic::ui
