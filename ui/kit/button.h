// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>

namespace cordic::ui {

// A push button that Enter (without modifier keys) presses as well as Space,
// as buttons do on the desktop this program comes from. Tab and Shift+Tab
// move the focus; the arrow keys are not its own (Qt's buttons would pass the
// focus on with them).
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace cordic::ui
