// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace cordic::ui {

enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

// Where a control anchored to some edges of its parent stands when the
// parent's client size changes from the design size: an edge anchored on
// both sides stretches, one anchored only right or bottom moves along.
QRect anchoredGeometry(const QRect& design, int anchors, const QSize& designClient, const QSize& client);

// The anchored controls of one window.
class AnchorLayout {
public:
    explicit AnchorLayout(QSize designClient) : designClient_(designClient) {}
    void add(QWidget* control, const QRect& design, int anchors);
    void apply(const QSize& client) const;

private:
    struct Entry {
        QWidget* control;
        QRect design;
        int anchors;
    };
    QSize designClient_;
    std::vector<Entry> entries_;
};

} // namespace cordic::ui
