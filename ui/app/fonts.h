// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cordic::ui {

// Stand-ins for the window's fonts where they are not installed: Liberation
// Sans for "MS Sans Serif", Liberation Mono for "Courier New" and DejaVu Sans
// for "Tahoma" (Debian's fonts-liberation and fonts-dejavu-core).
void installReplacementFonts();

} // namespace cordic::ui
