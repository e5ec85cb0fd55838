// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "error_box.h"

#include <QScrollBar>
#include <functional>

namespace cordic::ui {

// A vertical scroll bar, minimum at the top, whose OnChange runs
// synchronously exactly when the position takes a new value, by the user or
// by SetPosition; values are clamped to the range first. Keys: Up/Left and
// Page Up one less, Down/Right and Page Down one more, Home the minimum, End
// the maximum. A failure of OnChange after the user's change goes to the
// error box it was given. While it has the keyboard focus it shows the
// style's focus frame around itself.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int minimum, int maximum, int position, ErrorBox errorBox, QWidget* parent = nullptr);

    std::function<void()> OnChange;

    int Position() const { return value(); }
    // From code: a failure of OnChange reaches the caller.
    void SetPosition(int position);

protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ErrorBox errorBox_;
    bool settingFromCode_ = false;
};

} // namespace cordic::ui
