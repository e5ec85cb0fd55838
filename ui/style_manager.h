#pragma once
#include <QString>

namespace cordic::ui {

// Applies a visual style carried among the program's resources, found by its
// name without regard to case. When there is none of that name, a modal box
// says "Stil '<name>' nicht gefunden" (title "Fehler", one button
// "Schließen") and the standard look stays. Returns whether it was applied.
// `folder` is where the style descriptions lie (":/styles" in the program).
bool trySetStyle(const QString& name, const QString& folder = QStringLiteral(":/styles"));

} // namespace cordic::ui
