// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansicht.h"

#include <QPainter>

namespace cordic::ui {

Ansicht::Ansicht(QWidget* parent) : QWidget(parent)
{
    // Its own font, every property of it set, so that a zoomed window's
    // larger font does not reach it a second time through the transform.
    QFont own = font();
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
}

void Ansicht::setZoom(double zoom)
{
    if (zoom == zoom_ || !(zoom > 0))
        return;
    zoom_ = zoom;
    zoomGeaendert();
    updateGeometry();
    update();
}

void Ansicht::vorbereiten(QPainter& painter) const
{
    painter.scale(zoom_, zoom_);
    painter.setFont(font());
}

} // namespace cordic::ui
