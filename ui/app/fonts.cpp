// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace cordic::ui {

// Adds application-wide substitutions to QFont, so code can go on asking for the original family
// names; QFontDatabase needs the application object to exist first.
void installReplacementFonts()
{
    const QStringList installed = QFontDatabase::families();
    const std::pair<const char*, const char*> replacements[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& [family, replacement] : replacements) {
        // Case is ignored, so an installed "tahoma" keeps Tahoma from being substituted.
        if (!installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            QFont::insertSubstitution(QLatin1String(family), QLatin1String(replacement));
    }
}

} // namespace cordic::ui
