// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_font.h"

namespace cordic::ui {

QFont pixelFont(const char* family, int pixels)
{
    QFont font{QLatin1String(family)};
    // A pixel size replaces the point size: pointSizeF() of such a font is -1, so scaling must go
    // by pixelSize().
    font.setPixelSize(pixels);
    return font;
}

QFont fixedPitchFont()
{
    QFont font = pixelFont("Courier New", 12);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace cordic::ui
