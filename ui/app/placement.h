// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>
#include <QSize>

namespace cordic::ui {

// Where a tool window opens, in screen pixels (frame rectangles, title bar
// included). Pure: rectangles in, a rectangle out.
struct ToolPlacement {
    QRect room;           // the screen's available area
    QRect mainFrame;      // the main window
    QRect keepVisible;    // the part of the main window never covered (scroll bar and button); null: none
    QList<QRect> others;  // the tool windows already open
    QSize wanted;         // the size it would like
    QSize smallest;       // the size below which it is cramped
    QSize least{};        // the size below which its layout no longer holds
};

// Beside or below the main window (and beside or below the tool windows
// already open), shrunk to the room that is free there. Where no free room
// holds the smallest size, it goes over the main window's drawing area, on
// the side away from the scroll bar and button, which stay visible; other
// tool windows are then avoided where possible and else overlapped with an
// offset, so that each title bar shows: a window whole above another rather
// than one squeezed below its layout. The result lies inside the room.
QRect placeToolWindow(const ToolPlacement& p);

} // namespace cordic::ui
