// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace cordic::ui {

class Dialogs;

// Applies a visual style carried among the program's resources, found by its
// name without regard to case: Qt's Fusion style with the palette
// "<folder>/<name>.palette" and the style sheet "<folder>/<name>.qss", the
// name in lower case with "-" for spaces. When there is none of that name, a
// modal box of `dialogs` says "Stil '<name>' nicht gefunden" (title "Fehler",
// one button "Schließen") and the standard look stays. Returns whether it was
// applied.
bool trySetStyle(const QString& name, Dialogs& dialogs, const QString& folder = QStringLiteral(":/styles"));

} // namespace cordic::ui
