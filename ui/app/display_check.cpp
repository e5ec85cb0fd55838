// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_check.h"

namespace cordic::ui {

// Judges from environment variables alone, without connecting to a display, so it needs no
// QApplication.
std::string noDisplayMessage(bool x11OrWaylandHost, const std::function<std::string(const char* name)>& variable)
{
    if (!x11OrWaylandHost)
        return {};
    // One non-empty value is enough: QT_QPA_PLATFORM=offscreen lets a start without DISPLAY go on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!variable(name).empty())
            return {};
    return "cordic: no display to show the window on (DISPLAY is not set).\n"
           "Start it in a desktop session, or with a virtual screen:\n"
           "    xvfb-run -a cordic\n";
}

} // namespace cordic::ui
