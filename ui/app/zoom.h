// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace cordic::ui {

// The zoom of a tool window for a projector: its fonts, the table rows and
// columns, the plots' texts, lines and marks and the pictures' lines all grow
// by one factor (1: as designed). Each is scaled from its designed size, so
// zooming in and out again returns to it exactly. A painted view that takes
// part declares a property "zoom" (a double), which is set.
void setZoom(QWidget* window, double zoom);
double zoomOf(const QWidget* window);

// The steps of Ctrl+plus and Ctrl+minus, and their limits.
double zoomedIn(double zoom);
double zoomedOut(double zoom);

} // namespace cordic::ui
