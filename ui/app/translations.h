// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace cordic::ui {

// Loads Qt's own German texts (the scroll bar's context menu, the file
// dialog, the buttons of message boxes) from Qt's translations folder, where
// Debian's qt6-translations-l10n puts them. Returns whether they were found;
// without them those texts stay English.
bool installGermanQtTexts(QCoreApplication& application);

} // namespace cordic::ui
