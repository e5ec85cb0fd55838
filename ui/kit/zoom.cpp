// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "ansicht.h"

#include <QAbstractSeries>
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableView>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace cordic::ui {
namespace {

// The designed value of something zoomed, kept on the object the first time.
template <typename T>
T designed(QObject* object, const char* name, const T& now)
{
    // The first call stores the value as a dynamic property; later calls return the stored one and
    // ignore "now". Scaling the current value instead would compound: 12 pixels at 1.25 give 15,
    // and a second call at 1.25 would give 19.
    const QVariant kept = object->property(name);
    if (kept.isValid())
        return kept.value<T>();
    object->setProperty(name, QVariant::fromValue(now));
    return now;
}

QFont scaled(QFont font, double zoom)
{
    // pixelSize() is -1 for a font sized in points, which then scales by its point size. Pixel
    // sizes are whole and must be above zero, hence the rounding and the floor of 1.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

void zoomChart(QChart* chart, double zoom)
{
    chart->setTitleFont(scaled(designed(chart, "cordicTitleFont", chart->titleFont()), zoom));
    chart->legend()->setFont(scaled(designed(chart->legend(), "cordicFont", chart->legend()->font()), zoom));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(scaled(designed(axis, "cordicLabelsFont", axis->labelsFont()), zoom));
        axis->setTitleFont(scaled(designed(axis, "cordicTitleFont", axis->titleFont()), zoom));
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            scatter->setMarkerSize(designed(scatter, "cordicMarker", scatter->markerSize()) * zoom);
        else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            // pen() returns a copy, so the changed pen has to be set back; its colour and dashes
            // stay as they were.
            QPen pen = line->pen();
            pen.setWidthF(designed(line, "cordicPenWidth", pen.widthF()) * zoom);
            line->setPen(pen);
        }
    }
}

void zoomTable(QTableView* table, double zoom)
{
    QHeaderView* rows = table->verticalHeader();
    rows->setDefaultSectionSize(
        static_cast<int>(std::lround(designed(table, "cordicRowHeight", rows->defaultSectionSize()) * zoom)));
    QList<int> widths;
    for (int c = 0; c < table->horizontalHeader()->count(); ++c)
        widths << table->columnWidth(c);
    // The widths just read count only on the first zoom. Later the recorded list wins, so a column
    // dragged wider returns to its designed width times the zoom.
    widths = designed(table, "cordicColumnWidths", widths);
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, static_cast<int>(std::lround(widths[c] * zoom)));
}

} // namespace

void setZoom(QWidget* window, double zoom)
{
    window->setProperty("cordicZoom", zoom);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself. Put in front, its font is set before those of its
    // children, which inherit it unless they have their own.
    widgets.prepend(window);
    // The fonts set on purpose (the window's, the table's fixed pitch, the
    // maps' small one); the others follow their parents'. A painted view
    // keeps its design font and draws under the zoom's transform instead.
    const auto painted = [](const QWidget* w) {
        for (; w; w = w->parentWidget())
            if (qobject_cast<const Ansicht*>(w))
                return true;
        return false;
    };
    for (QWidget* w : widgets)
        if ((w == window || w->testAttribute(Qt::WA_SetFont) || w->property("cordicFont").isValid()) && !painted(w))
            w->setFont(scaled(designed(w, "cordicFont", w->font()), zoom));
    for (QWidget* w : widgets) {
        if (auto* view = qobject_cast<Ansicht*>(w)) {
            // An Ansicht takes the factor itself; skipping the rest keeps its height from being
            // scaled here as well.
            view->setZoom(zoom);
            continue;
        }
        // Fixed heights (a header of two lines) grow with their text.
        if (w->minimumHeight() == w->maximumHeight() || w->property("cordicFixedHeight").isValid())
            w->setFixedHeight(static_cast<int>(std::lround(designed(w, "cordicFixedHeight", w->minimumHeight()) * zoom)));
        if (auto* table = qobject_cast<QTableView*>(w))
            zoomTable(table, zoom);
        if (auto* view = qobject_cast<QChartView*>(w); view && view->chart())
            zoomChart(view->chart(), zoom);
    }
}

double zoomOf(const QWidget* window)
{
    // A window that was never zoomed has no such property and counts as 1.
    const QVariant z = window->property("cordicZoom");
    return z.isValid() ? z.toDouble() : 1.0;
}

// From 1 the steps are 1.25, 1.5625, about 1.95 and 2.44, then 3 instead of 3.05. Once a limit has
// cut a step, stepping back no longer meets 1 exactly; Ctrl+0 does.
double zoomedIn(double zoom) { return std::min(3.0, zoom * 1.25); }
double zoomedOut(double zoom) { return std::max(0.5, zoom / 1.25); }

} // namespace cordic::ui
