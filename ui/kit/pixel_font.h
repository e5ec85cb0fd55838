// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace cordic::ui {

// A font by its Windows family name at a size in pixels, as the form's
// layout is measured (the app substitutes the families it lacks).
QFont pixelFont(const char* family, int pixels);

// The fixed-pitch font of the number tables: "Courier New" at 12 pixels, or
// any monospace font where it is missing.
QFont fixedPitchFont();

} // namespace cordic::ui
