// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace cordic::ui {

// The zoom of a tool window for a projector: its fonts, the table rows and
// columns, the plots' texts, lines and marks and the painted views (each an
// Ansicht, drawn under the zoom's transform) all grow by one factor (1: as
// designed). Each is scaled from its designed size, so zooming in and out
// again returns to it exactly.
void setZoom(QWidget* window, double zoom);
double zoomOf(const QWidget* window);

// The steps of Ctrl+plus and Ctrl+minus, and their limits.
double zoomedIn(double zoom);
double zoomedOut(double zoom);

} // namespace cordic::ui
