// SPDX-License-Identifier: GPL-3.0-or-later
#include "scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <utility>

namespace cordic::ui {

ScrollBar::ScrollBar(int minimum, int maximum, int position, ErrorBox errorBox, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), errorBox_(std::move(errorBox))
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(position);  // before any OnChange exists: nothing runs at start
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::ShowPosition(int position)
{
    settingFromCode_ = true;
    setValue(std::clamp(position, minimum(), maximum()));
    settingFromCode_ = false;
}

void ScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (change == SliderValueChange && !settingFromCode_ && OnChange)
        errorBox_.runEvent(this, OnChange);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Down:
    case Qt::Key_Right: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // Scroll bars draw no focus of their own; the frame of the style is drawn
    // for any way the focus came here, not only for the keyboard's.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = palette().color(QPalette::Window);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace cordic::ui
