#pragma once
#include <QPushButton>

namespace cordic::ui {

// A push button that Enter (without modifier keys) presses as well as Space,
// as buttons do on the desktop this program comes from.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace cordic::ui
