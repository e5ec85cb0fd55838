// SPDX-License-Identifier: GPL-3.0-or-later
#include "anchors.h"

#include <QWidget>
#include <algorithm>

namespace cordic::ui {

// Works out control rectangles from the change in client size; apply() starts each time from the
// design rectangle that add() stored, so repeated resizes don't accumulate.
QRect anchoredGeometry(const QRect& design, int anchors, const QSize& designClient, const QSize& client)
{
    const int dw = client.width() - designClient.width();
    const int dh = client.height() - designClient.height();
    int x = design.x(), y = design.y(), w = design.width(), h = design.height();
    if (anchors & AnchorRight) {
        // With the client widened from 686 to 700, both edges anchored add 14 to w, the right edge
        // alone adds 14 to x.
        if (anchors & AnchorLeft)
            w += dw;
        else
            x += dw;
    }
    if (anchors & AnchorBottom) {
        if (anchors & AnchorTop)
            h += dh;
        else
            y += dh;
    }
    // A client much smaller than the design would turn a stretched side negative.
    return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

void AnchorLayout::add(QWidget* control, const QRect& design, int anchors)
{
    entries_.push_back({control, design, anchors});
    control->setGeometry(design);
}

void AnchorLayout::apply(const QSize& client) const
{
    for (const Entry& e : entries_)
        e.control->setGeometry(anchoredGeometry(e.design, e.anchors, designClient_, client));
}

} // namespace cordic::ui
