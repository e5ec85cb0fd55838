// SPDX-License-Identifier: GPL-3.0-or-later
#include "button.h"

#include <QKeyEvent>

namespace cordic::ui {

// Turns Enter into a click and passes arrow keys on to the parent widget, leaving the remaining
// keys to QPushButton.
void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which must not count as a modifier here.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: event->ignore(); return;
    default: QPushButton::keyPressEvent(event);
    }
}

} // namespace cordic::ui
