// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

#include <functional>
#include <string>

namespace cordic::ui {

// Whether windows reach the screen through X11 or Wayland here. Only there
// does a start without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM mean that
// there is no screen; on Windows and macOS Qt finds its own.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool kX11OrWaylandHost = true;
#else
constexpr bool kX11OrWaylandHost = false;
#endif

// The message for a start with no display to show the window on, empty when
// the program can go on. `variable` gives an environment variable's value,
// empty when it is not set.
std::string noDisplayMessage(bool x11OrWaylandHost, const std::function<std::string(const char* name)>& variable);

} // namespace cordic::ui
