// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "error_box.h"

#include <QScrollBar>
#include <functional>

namespace cordic::ui {

// A vertical scroll bar, minimum at the top, that shows a value its owner
// holds. OnChange runs synchronously exactly when the user gives the
// position a new value; the owner then takes the value and shows it back
// by ShowPosition, which runs nothing. Keys: Up/Left and Page Up one less,
// Down/Right and Page Down one more, Home the minimum, End the maximum. A
// failure of OnChange goes to the error box it was given. While it has the
// keyboard focus it shows the style's focus frame around itself.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int minimum, int maximum, int position, ErrorBox errorBox, QWidget* parent = nullptr);

    std::function<void()> OnChange;

    int Position() const { return value(); }
    // Shows the owner's value, clamped to the range.
    void ShowPosition(int position);

protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ErrorBox errorBox_;
    bool settingFromCode_ = false;
};

} // namespace cordic::ui
