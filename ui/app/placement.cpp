// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace cordic::ui {
namespace {

constexpr int kGap = 4;

// The largest rectangles of `room` that meet none of the obstacles (each
// obstacle grown by the gap): every free rectangle an obstacle cuts is
// replaced by its parts left, right, above and below the obstacle.
QList<QRect> freeRectangles(const QRect& room, const QList<QRect>& obstacles)
{
    QList<QRect> free{room};
    for (const QRect& o : obstacles) {
        const QRect grown = o.adjusted(-kGap, -kGap, kGap, kGap);
        QList<QRect> next;
        for (const QRect& f : free) {
            if (!f.intersects(grown)) {
                next.append(f);
                continue;
            }
            if (grown.left() > f.left())
                next.append(QRect(QPoint(f.left(), f.top()), QPoint(grown.left() - 1, f.bottom())));
            if (grown.right() < f.right())
                next.append(QRect(QPoint(grown.right() + 1, f.top()), QPoint(f.right(), f.bottom())));
            if (grown.top() > f.top())
                next.append(QRect(QPoint(f.left(), f.top()), QPoint(f.right(), grown.top() - 1)));
            if (grown.bottom() < f.bottom())
                next.append(QRect(QPoint(f.left(), grown.bottom() + 1), QPoint(f.right(), f.bottom())));
        }
        // Parts inside other parts add nothing.
        free.clear();
        for (int i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (int j = 0; j < next.size() && !inside; ++j)
                inside = j != i && next[j].contains(next[i]) && (next[j] != next[i] || j < i);
            if (!inside && next[i].isValid())
                free.append(next[i]);
        }
    }
    return free;
}

// The window of at most `wanted` size in the free rectangle, against the
// main window's side nearest to it and level with its top where it can be.
QRect fitInto(const QRect& f, const QSize& wanted, const QRect& mainFrame)
{
    const int w = std::min(wanted.width(), f.width());
    const int h = std::min(wanted.height(), f.height());
    const int x = f.center().x() >= mainFrame.center().x() ? f.left() : f.right() + 1 - w;
    const int y = std::clamp(mainFrame.top(), f.top(), f.bottom() + 1 - h);
    return {x, y, w, h};
}

// The best window over the free rectangles that hold at least `smallest`:
// the largest, then the nearest to the main window's top right corner.
std::optional<QRect> best(const QList<QRect>& free, const ToolPlacement& p, QSize smallest)
{
    std::optional<QRect> chosen;
    long long bestArea = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QRect& f : free) {
        if (f.width() < smallest.width() || f.height() < smallest.height())
            continue;
        const QRect r = fitInto(f, p.wanted, p.mainFrame);
        const long long area = static_cast<long long>(r.width()) * r.height();
        const int distance = std::abs(r.left() - p.mainFrame.right()) + std::abs(r.top() - p.mainFrame.top());
        if (area > bestArea || (area == bestArea && distance < bestDistance)) {
            chosen = r;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return chosen;
}

} // namespace

QRect placeToolWindow(const ToolPlacement& p)
{
    const QSize smallest = p.smallest.boundedTo(p.wanted);
    QList<QRect> obstacles = p.others;
    // Beside or below the main window and the others, at least the smallest size.
    obstacles.prepend(p.mainFrame);
    if (auto r = best(freeRectangles(p.room, obstacles), p, smallest))
        return *r;
    // Over the drawing area, clear of the scroll bar, the button and the
    // others: at the smallest size, else at the most room there is, when
    // that is at least half the smallest size each way and holds the layout.
    // A window with the controls of point and n of its own keeps nothing
    // of the main window in sight.
    if (p.keepVisible.isNull())
        obstacles.removeFirst();
    else
        obstacles.front() = p.keepVisible;
    const QList<QRect> free = freeRectangles(p.room, obstacles);
    if (auto r = best(free, p, smallest))
        return *r;
    if (auto r = best(free, p, (smallest / 2).expandedTo(p.least).boundedTo(smallest)))
        return *r;
    // Over the others too, each a title bar's height lower than the last.
    // Where even that is narrower than the layout, the window goes whole over
    // the scroll bar too, rather than squeezed below its layout.
    const QList<QRect> keep = p.keepVisible.isNull() ? QList<QRect>{} : QList<QRect>{p.keepVisible};
    QRect r = best(freeRectangles(p.room, keep), p, p.least.boundedTo(p.room.size()).expandedTo(QSize(1, 1)))
                  .value_or(fitInto(p.room, p.wanted.expandedTo(p.least), p.mainFrame));
    constexpr int kOffset = 32;
    for (const QRect& o : p.others)
        if (std::abs(o.top() - r.top()) < kOffset && o.intersects(r))
            r.moveTop(o.top() + kOffset);
    return r.intersected(p.room);
}

} // namespace cordic::ui
