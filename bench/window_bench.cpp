// SPDX-License-Identifier: GPL-3.0-or-later
// The window on Qt's offscreen platform: the export with its 20 repaints,
// one press from pointer event to finished repaint (alone and with the step
// window open), and start-up to the first paint; each beside a baseline
// measured in the same run.

#include "../tests/ui/step_probes.h"
#include "../tests/ui/window_probes.h"
#include "button.h"
#include "faecherbild.h"
#include "hauptfenster.h"
#include "paint_box.h"
#include "schrittfenster.h"
#include "scroll_bar.h"
#include "tafel.h"
#include "tform1.h"

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>

#include <filesystem>

using namespace step_probes;


using cordic::ui::TForm1;

namespace {

std::string target()
{
    return (std::filesystem::temp_directory_path() / "cordic-bench-window-tafel").string();
}

// The save dialog picks the bench's file (set in main); a message box is
// recorded, and fails the export's benchmark.
TestDialogs dialogs;

// The paints of the drawing areas watched.
PaintCounter drawing;

std::unique_ptr<TForm1> shownWindow()
{
    auto window = std::make_unique<TForm1>(dialogs);
    window->PBox->installEventFilter(&drawing);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not shown");
    return window;
}

void BM_WindowExport(benchmark::State& state)
{
    auto window = shownWindow();
    for (auto _ : state) {
        window->ZahlSetzen(16);
        drawing.paints = 0;
        window->TafelButton->click();
    }
    if (drawing.paints != 20 || std::filesystem::file_size(target()) != 490215 || !dialogs.boxes.empty())
        state.SkipWithError("export did not repaint 20 times, wrote the wrong size or failed");
}
BENCHMARK(BM_WindowExport)->Unit(benchmark::kMillisecond);

// Baseline: the same export without a window.
void BM_HeadlessExport(benchmark::State& state)
{
    for (auto _ : state)
        cordic::TafelSchreiben(target());
}
BENCHMARK(BM_HeadlessExport)->Unit(benchmark::kMillisecond);

void sendPress(QWidget* box, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), box->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), box->mapToGlobal(QPointF(p)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

void BM_PressToRepaint(benchmark::State& state)
{
    auto window = shownWindow();
    int i = 0;
    drawing.paints = 0;
    for (auto _ : state)
        sendPress(window->PBox, QPoint(300 + (i++ % 200), 100));
    if (drawing.paints != static_cast<int>(state.iterations()))
        state.SkipWithError("a press did not repaint exactly once");
}
BENCHMARK(BM_PressToRepaint)->Unit(benchmark::kMicrosecond);

// A press with the step window open: the main window's repaint, then the
// step window's table, fan and plot updated and repainted, until each of the
// three has painted; each must paint exactly once (a second update would
// show as a second paint here or in the next press).
void BM_PressToRepaintWithSteps(benchmark::State& state)
{
    cordic::ui::Hauptfenster main(dialogs);
    main.Form1()->PBox->installEventFilter(&drawing);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        qFatal("main window not shown");
    main.SchritteAction->setChecked(true);
    cordic::ui::Schrittfenster* steps = main.Schritte();
    if (!QTest::qWaitForWindowExposed(steps))
        qFatal("step window not shown");
    PaintCounter table, fan, plot;
    tabelle(steps)->viewport()->installEventFilter(&table);
    bild(steps)->installEventFilter(&fan);
    diagrammAnsicht(steps)->viewport()->installEventFilter(&plot);
    int i = 0;
    bool allPainted = true;
    drawing.paints = 0;
    for (auto _ : state) {
        table.paints = fan.paints = plot.paints = 0;
        sendPress(main.Form1()->PBox, QPoint(300 + (i++ % 200), 100));
        for (int round = 0; round < 100 && (table.paints == 0 || fan.paints == 0 || plot.paints == 0); ++round)
            QApplication::processEvents();
        allPainted = allPainted && table.paints == 1 && fan.paints == 1 && plot.paints == 1;
    }
    if (drawing.paints != static_cast<int>(state.iterations()) || !allPainted)
        state.SkipWithError("a press did not repaint both windows exactly once");
}
BENCHMARK(BM_PressToRepaintWithSteps)->Unit(benchmark::kMicrosecond);

// Baseline: repainting the same view without a measurement.
void BM_BareRepaint(benchmark::State& state)
{
    auto window = shownWindow();
    sendPress(window->PBox, QPoint(400, 100));
    for (auto _ : state)
        window->PBox->Repaint();
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        drawing.paints = 0;
        auto window = std::make_unique<TForm1>(dialogs);
        window->PBox->installEventFilter(&drawing);
        window->show();
        while (drawing.paints == 0)
            QApplication::processEvents();
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

// Baseline: an empty widget of the same size, shown and painted once.
class Empty : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override { painted = true; }
};

void BM_EmptyWidgetToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        Empty widget;
        widget.resize(686, 596);
        widget.show();
        while (!widget.painted)
            QApplication::processEvents();
    }
}
BENCHMARK(BM_EmptyWidgetToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dialogs.chosenName = QString::fromStdString(target());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
