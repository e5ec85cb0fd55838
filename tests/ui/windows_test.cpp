// SPDX-License-Identifier: GPL-3.0-or-later
// The tool windows around the main window: where they open, the keys that
// work from every window, what is remembered from run to run, the zoom.

#include "anleitung.h"
#include "faecherbild.h"
#include "fehlerbild.h"
#include "hauptfenster.h"
#include "placement.h"
#include "schrittfenster.h"
#include <QSignalSpy>
#include <QSpinBox>
#include <QScrollBar>
#include "werkzeugfenster.h"
#include "zoom.h"
#include "punkteingabe.h"
#include "festkommafenster.h"
#include "step_probes.h"
#include "window_fixture.h"

#include <QChartView>
#include <QHeaderView>
#include <QScatterSeries>
#include <QLineSeries>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace step_probes;

using cordic::ui::Hauptfenster;
using cordic::ui::Schrittfenster;
using cordic::ui::ToolPlacement;

// Opens the real main window and its tool windows, sends them key presses, and compares what is
// visible, checked, sized or titled afterwards. init() builds a fresh Hauptfenster for each run
// and cleanup() destroys it, so the cases share only the fixture, whose dialogs answer in place of
// a user. open() shows a tool window by checking its menu action, and activate() must come before
// typed keys, because a key goes to the widget that has the focus. The placement cases need no
// window: they feed plain rectangles to placeToolWindow() and compare the result. The case on
// remembered places replaces the main window several times to imitate successive runs of the
// program.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void toolWindowsBelongToTheMainWindow();
    void keysFromEveryWindow_data();
    void keysFromEveryWindow();
    void escapeAndCtrlWClose_data();
    void escapeAndCtrlWClose();
    void f10OpensTheMenu();
    void everyToolWindowThroughTheOneFrame_data();
    void everyToolWindowThroughTheOneFrame();
    void programKeysFromTheDesignersFields();
    void stepWindowStandsAloneAt1024();
    void stepWindowWorksSmall();
    void placesAndOpenWindowsRemembered();
    void zoomGrowsFontsLinesAndMarks();

private:
    // Dereferences main_, so it must not be called between a main_.reset() and the next
    // assignment.
    Hauptfenster& main() { return *main_; }
    QWidget* open(QAction* action);
    void activate(QWidget* window);

    // Used here for its dialogs, fonts and style. Its own window member stays empty in these
    // tests, so press(), move() and release(), which go through that window, are not available.
    WindowFixture fixture;
    // Declared after the fixture and so destroyed before it: the window refers to the fixture's
    // dialogs.
    std::unique_ptr<Hauptfenster> main_;
};

// Qt Test calls this before each test function and again before each data row, so no row sees
// windows that an earlier one left open.
void WindowsTest::init()
{
    // clearSeen() does not empty the notices, so they are cleared separately.
    fixture.dialogs.notices.clear();
    fixture.clearSeen();
    // Built without settings, so every case starts with no tool window reopened from an earlier
    // run.
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    main_->show();
    activate(main_.get());
}

// Runs after a failed case too. The tool windows are children of the main window and go with it; a
// main_ that is already empty does no harm.
void WindowsTest::cleanup() { main_.reset(); }

// Activation is only a request to the window system, so the event loop has to run until it is
// granted. A failure ends the whole program through qFatal: a QVERIFY would leave this helper
// only, and the caller would go on typing into the wrong window.
void WindowsTest::activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("window not active");
}

// Knows two actions: SchritteAction gives the step window, and whatever else is passed gives the
// atlas. Another tool window needs its own code, as in programKeysFromTheDesignersFields().
QWidget* WindowsTest::open(QAction* action)
{
    // Checked rather than triggered: a trigger would flip the entry and close a window that is
    // already open, while this leaves it open.
    action->setChecked(true);
    QWidget* window = action == main().SchritteAction ? static_cast<QWidget*>(main().Schritte())
                                                       : static_cast<QWidget*>(main().Atlas());
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("tool window not shown");
    return window;
}

// The expected rectangles keep a gap of 4 pixels to what they stand beside. The column names and
// types must match the QFETCH lines in placement().
void WindowsTest::placement_data()
{
    // A main window's frame 690 x 650 and its scroll bar, label and button
    // (the form's right 108 pixels); the step window wants 1150 x 700 and
    // is cramped below 800 x 500 and its layout holds down to 550 x 430, the
    // atlas 900 x 560, 700 x 420 and 590 x 210.
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("mainAt");
    // The tool windows already on the screen, which the new one has to take into account.
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("where");
    const QSize steps(1150, 700), stepsSmallest(800, 500), stepsLeast(550, 430);
    const QSize atlas(900, 560), atlasSmallest(700, 420), atlasLeast(590, 210);
    // The main window ends at 100 + 690 = 790, so the tool window starts at 794. 1920 - 794 leaves
    // 1126 of the 1150 pixels wanted.
    QTest::newRow("wide screen: beside, shrunk to the room on the right")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 100) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(794, 100, 1126, 700);
    // On the right 1920 - 1910 leaves 10 pixels. On the left the window ends 4 pixels before 1220,
    // at 1216, and 1216 - 1150 = 66.
    QTest::newRow("wide screen: room on the left only")
        << QRect(0, 0, 1920, 1080) << QPoint(1220, 100) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(66, 100, 1150, 700);
    // From a top of 600 a height of 700 would end at 1300, below the screen, so the top moves up
    // to 1080 - 700 = 380.
    QTest::newRow("low main window: top raised to fit")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 600) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(794, 380, 1126, 700);
    // The room starts at x = 1920, not 0, so the right edge to keep to is 3840: 3840 - 2694 =
    // 1146.
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QPoint(2000, 100) << QList<QRect>{} << steps
                                   << stepsSmallest << stepsLeast << QRect(2694, 100, 1146, 700);
    // The step window ends at 1844, too far right for the atlas beside it. Below the lower of the
    // two windows the top is 700 + 4 = 704, and 1080 - 704 = 376: less than the smallest height of
    // 420, but more than the 210 the layout holds.
    QTest::newRow("second window below the first and the main window, shrunk")
        << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << QList<QRect>{QRect(694, 0, 1150, 700)} << atlas
        << atlasSmallest << atlasLeast << QRect(0, 704, 900, 376);
    // The 4 pixels are counted here from the strip with the scroll bar, which ends at 688, and not
    // from the frame's end at 690: 692, which leaves 1366 - 692 = 674. That is below 800 but above
    // 550.
    QTest::newRow("1366 x 768: beside, narrower than the smallest")
        << QRect(0, 0, 1366, 768) << QPoint(0, 0) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(692, 0, 674, 700);
    // The strip to keep in sight starts at x = 580, and 580 - 4 = 576 still holds the step
    // window's 550.
    QTest::newRow("1024 x 768: over the drawing area, left of the scroll bar")
        << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(0, 0, 576, 700);
    // Left of the scroll bar there are 576 pixels, less than the atlas's
    // layout holds: it goes whole over the scroll bar too, not squeezed.
    QTest::newRow("1024 x 768, second window: over the first, a title bar lower, whole")
        << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QList<QRect>{QRect(0, 0, 576, 700)} << atlas << atlasSmallest << atlasLeast
        << QRect(0, 32, 900, 560);
    // The strip starts at 167 + 580 = 747, which gives a width of 743 from the left edge. The top
    // is 740 - 700 = 40, above the main window's 45.
    QTest::newRow("1024 x 768 with a task bar, main window centred")
        << QRect(0, 0, 1024, 740) << QPoint(167, 45) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(0, 40, 743, 700);
    // Beside the main window there are 354 pixels: half the atlas's smallest
    // width, but less than its layout holds, so it goes whole over the step
    // window, below its title bar.
    QTest::newRow("1366 x 768, main window centred: the atlas over the steps, not squeezed")
        << QRect(0, 0, 1366, 768) << QPoint(320, 45) << QList<QRect>{QRect(0, 0, 896, 768)} << atlas
        << atlasSmallest << atlasLeast << QRect(0, 45, 896, 560);
}

void WindowsTest::placement()
{
    QFETCH(QRect, room);
    QFETCH(QPoint, mainAt);
    QFETCH(QList<QRect>, others);
    QFETCH(QSize, wanted);
    QFETCH(QSize, smallest);
    QFETCH(QSize, least);
    QFETCH(QRect, where);
    // The third rectangle is the strip to keep visible: 580 to the right of the frame's corner and
    // 108 wide, it ends 2 pixels inside the frame.
    ToolPlacement p{room, QRect(mainAt, QSize(690, 650)), QRect(mainAt + QPoint(580, 50), QSize(108, 596)),
                    others, wanted, smallest, least};
    const QRect placed = cordic::ui::placeToolWindow(p);
    QCOMPARE(placed, where);
    // Whatever the case: on the screen, and the scroll bar and button in
    // sight where the room beside them holds the window's layout.
    QVERIFY(room.contains(placed));
    // With a strip from 580 to 688, the step window's 576 pixels stay clear of it. The atlas, 900
    // wide, covers it and passes by the second half, since 900 is at least 590.
    QVERIFY(!placed.intersects(p.keepVisible) || placed.width() >= least.width());
}

void WindowsTest::toolWindowsBelongToTheMainWindow()
{
    QWidget* steps = open(main().SchritteAction);
    QWidget* atlas = open(main().FehlerbildAction);
    for (QWidget* w : {steps, atlas}) {
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(main_.get()));
        QCOMPARE(w->windowType(), Qt::Tool);
        // Qt leaves windows without this attribute out when it decides whether the last window has
        // closed, so an open tool window cannot keep the program running.
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
    }
    // The two pointers are read after this, so closing has to hide the tool windows and not delete
    // them.
    main().close();
    QVERIFY(!steps->isVisible());
    QVERIFY(!atlas->isVisible());
}

void WindowsTest::keysFromEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("step window") << "steps";
    QTest::newRow("atlas") << "atlas";
}

void WindowsTest::keysFromEveryWindow()
{
    QFETCH(QString, window);
    QWidget* steps = open(main().SchritteAction);
    QWidget* atlas = open(main().FehlerbildAction);
    QWidget* active = window == "main" ? static_cast<QWidget*>(main_.get()) : window == "steps" ? steps : atlas;
    activate(active);
    // Types where a real key press would arrive: at the widget with the focus, or at the active
    // window itself if none has it.
    const auto type = [&](QKeySequence keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : active;
        QTest::keySequence(target, keys);
    };
    type(QKeySequence(Qt::Key_F1));
    QVERIFY(main().Hilfe() && main().Hilfe()->isVisible());
    main().Hilfe()->hide();
    // F2 and F3 close the open windows and open them again, whichever is active.
    activate(active->isVisible() ? active : main_.get());
    type(QKeySequence(Qt::Key_F2));
    QVERIFY(!steps->isVisible());
    // In the step window's row F2 has just hidden the active window, so F3 is typed in the main
    // window instead. In the atlas's row the atlas is still open and closes itself.
    activate(active->isVisible() ? active : main_.get());
    type(QKeySequence(Qt::Key_F3));
    QVERIFY(!atlas->isVisible());
    // Each window is reopened from another one, F3 from the main window and F2 from the atlas, so
    // both are visible again when the row's own window is activated for Ctrl+Q.
    activate(main_.get());
    type(QKeySequence(Qt::Key_F3));
    QVERIFY(atlas->isVisible());
    activate(atlas);
    type(QKeySequence(Qt::Key_F2));
    QVERIFY(steps->isVisible());
    activate(active);
    type(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!main().isVisible());
    QVERIFY(!steps->isVisible());
    QVERIFY(!atlas->isVisible());
}

void WindowsTest::escapeAndCtrlWClose_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void WindowsTest::escapeAndCtrlWClose()
{
    QFETCH(QKeySequence, keys);
    QWidget* steps = open(main().SchritteAction);
    QWidget* atlas = open(main().FehlerbildAction);
    // The table has the focus: the key still closes its window, and only it.
    activate(steps);
    // With the focus in a child, the key meets the table first, which could use it up before the
    // window sees it.
    tabelle(static_cast<Schrittfenster*>(steps))->setFocus();
    QTest::keySequence(QApplication::focusWidget(), keys);
    QVERIFY(!steps->isVisible());
    QVERIFY(!main().SchritteAction->isChecked());
    QVERIFY(atlas->isVisible());
    activate(atlas);
    QTest::keySequence(atlas, keys);
    QVERIFY(!atlas->isVisible());
    QVERIFY(!main().FehlerbildAction->isChecked());
    // In the main window the key does nothing.
    activate(main_.get());
    QTest::keySequence(QApplication::focusWidget(), keys);
    QVERIFY(main().isVisible());
}

void WindowsTest::everyToolWindowThroughTheOneFrame_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("germanTitle");
    QTest::addColumn<QString>("englishTitle");
    QTest::newRow("F2 step window") << "F2" << "Schritte" << "Steps";
    QTest::newRow("F3 atlas") << "F3" << "Fehlerbild" << "Error atlas";
    QTest::newRow("F4 designer") << "F4" << "Festkomma-Entwurf" << "Fixed-point design";
    QTest::newRow("F1 guide") << "F1" << "Kurzanleitung" << "Quick guide";
}

// Each tool window opens at the size its layout holds, inside the screen,
// closes by Esc (its menu entry unchecked), and follows a language switch.
void WindowsTest::everyToolWindowThroughTheOneFrame()
{
    QFETCH(QString, key);
    QFETCH(QString, germanTitle);
    QFETCH(QString, englishTitle);
    activate(main_.get());
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
    // Read after the key press, because a tool window need not exist before it is first opened.
    QWidget* window = key == "F2"   ? static_cast<QWidget*>(main().Schritte())
                      : key == "F3" ? static_cast<QWidget*>(main().Atlas())
                      : key == "F4" ? static_cast<QWidget*>(main().Festkomma())
                                    : static_cast<QWidget*>(main().Hilfe());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* frame = qobject_cast<cordic::ui::Werkzeugfenster*>(window);
    QVERIFY(frame);
    // The layout's least size, where the screen holds it (the test screen
    // may be smaller than any the program is made for).
    const QSize least = window->minimumSizeHint().boundedTo(window->screen()->availableGeometry().size() -
                                                             QSize(10, 40));
    // On an 800 x 600 screen, for example, least is cut to at most 790 x 560, so a larger layout
    // does not fail the check there.
    QVERIFY2(window->width() >= least.width() && window->height() >= least.height(),
             qPrintable(QStringLiteral("%1x%2 below %3x%4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(least.width())
                            .arg(least.height())));
    QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
    QCOMPARE(window->windowTitle(), germanTitle);
    main().EnglishAction->trigger();
    // Retried while events run, as the title may change only after trigger() has returned.
    QTRY_COMPARE(window->windowTitle(), englishTitle);
    main().DeutschAction->trigger();
    QTRY_COMPARE(window->windowTitle(), germanTitle);
    QSignalSpy closed(frame, &cordic::ui::Werkzeugfenster::geschlossen);
    activate(window);
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                       QKeySequence(Qt::Key_Escape));
    QVERIFY(!window->isVisible());
    // Exactly one signal: a second one for the same closing would fail here.
    QCOMPARE(closed.size(), 1);
    // No other tool window was opened in this row, so the three entries must all be off, whichever
    // key was used.
    for (QAction* a : {main().SchritteAction, main().FehlerbildAction, main().FestkommaAction})
        QVERIFY(!a->isChecked());
}

// The designer's fields take Ctrl+E and the zoom keys for editing; the
// program's keys come first.
void WindowsTest::programKeysFromTheDesignersFields()
{
    // Not through open(), which would return the atlas for this action.
    main().FestkommaAction->setChecked(true);
    QWidget* designer = main().Festkomma();
    QVERIFY(designer && QTest::qWaitForWindowExposed(designer));
    activate(designer);
    auto* field = designer->findChild<QSpinBox*>();
    QVERIFY(field);
    field->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QVERIFY(main().PunktDialog() && main().PunktDialog()->isVisible());
    main().PunktDialog()->hide();
    activate(designer);
    // The dialog had taken the activation, so the focus is put back into the field before the next
    // key.
    field->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::ZoomIn);
    // One zoom step is a factor of 1.25.
    QCOMPARE(cordic::ui::zoomOf(designer), 1.25);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::Key_F2));
    QVERIFY(main().Schritte() && main().Schritte()->isVisible());
}

// At 1024 x 768 the step window has its own n and point, so it may take
// the whole screen: every column of its table whole.
void WindowsTest::stepWindowStandsAloneAt1024()
{
    // The empty third rectangle means that nothing has to stay in sight. With the strip given, the
    // same main window position yields a width of 743 in placement_data(); here the 1196 x 860
    // wanted are cut to the whole room.
    ToolPlacement p{QRect(0, 0, 1024, 740), QRect(QPoint(167, 45), QSize(690, 650)), QRect(), {},
                    QSize(1196, 860), QSize(800, 500), QSize(550, 430)};
    QCOMPARE(cordic::ui::placeToolWindow(p), QRect(0, 0, 1024, 740));
    auto* steps = static_cast<Schrittfenster*>(open(main().SchritteAction));
    steps->resize(1024, 700);
    // Lets the layout settle at the new width before the scroll bar is looked at.
    QApplication::processEvents();
    QTableWidget* table = tabelle(steps);
    QVERIFY2(!table->horizontalScrollBar()->isVisible(), "the table scrolls sideways at 1024 pixels");
}

void WindowsTest::f10OpensTheMenu()
{
    QWidget* steps = open(main().SchritteAction);
    activate(steps);
    QTest::keyClick(steps, Qt::Key_F10);
    // The key was pressed in the step window, but the menu that opens belongs to the main window.
    QTRY_COMPARE(main().menuBar()->activeAction(), main().DateiMenu->menuAction());
}

void WindowsTest::stepWindowWorksSmall()
{
    auto* steps = static_cast<Schrittfenster*>(open(main().SchritteAction));
    QVERIFY(steps->minimumSizeHint().width() <= 800);
    QVERIFY(steps->minimumSizeHint().height() <= 500);
    steps->resize(800, 500);
    // The window system may apply a new size late, hence the retry; the parts are measured only
    // once it holds.
    QTRY_COMPARE(steps->size(), QSize(800, 500));
    // Table, fan and plot all in sight, side by side and one over the other.
    for (QWidget* part : {static_cast<QWidget*>(tabelle(steps)), static_cast<QWidget*>(bild(steps)),
                          static_cast<QWidget*>(diagrammAnsicht(steps))}) {
        QVERIFY(part->isVisible());
        QVERIFY(part->width() >= 150);
        QVERIFY(part->height() >= 150);
        QVERIFY(steps->rect().contains(QRect(part->mapTo(steps, QPoint(0, 0)), part->size())));
    }
    // The user drags the split: the pictures get the room.
    const QList<int> before = teilung(steps)->sizes();
    // What one side loses the other gains, so the sum stays the same and the splitter need not
    // rescale: 400 and 400 become 300 and 500. The check also fails if the first side's minimum
    // size forbids giving up 100 pixels.
    teilung(steps)->setSizes({before[0] - 100, before[1] + 100});
    QCOMPARE(teilung(steps)->sizes()[1], before[1] + 100);
    auto* atlas = open(main().FehlerbildAction);
    QVERIFY(atlas->minimumSizeHint().width() <= 800);
    QVERIFY(atlas->minimumSizeHint().height() <= 500);
}

void WindowsTest::placesAndOpenWindowsRemembered()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A settings file of the test's own, in a folder that is removed at the end, so the user's
    // settings are neither read nor changed.
    const QString file = folder.filePath(QStringLiteral("cordic.conf"));
    QRect stepsAt;
    const QRect mainAt = main().geometry();
    {
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        QWidget* steps = open(main().SchritteAction);
        steps->setGeometry(40, 60, 820, 520);
        // Read back instead of repeated, so that the next run is compared with the geometry the
        // window really had.
        stepsAt = steps->geometry();
        QWidget* atlas = open(main().FehlerbildAction);
        // The atlas is closed by itself, while the step window is still open when the main window
        // closes. Both end up hidden, but only the step window may come back.
        atlas->close();
        main().close();
        // The window was given a pointer to settings, so it has to go before the block ends and
        // destroys them. Their destruction also writes pending changes to the file that the next
        // block reads.
        main_.reset();
    }
    {
        // The next run: the step window where it was, the atlas closed.
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        main_->show();
        // The reopening may follow show() by a turn of the event loop, so it is waited for.
        QTRY_VERIFY(main().Schritte() && main().Schritte()->isVisible());
        QCOMPARE(main().Schritte()->geometry(), stepsAt);
        QVERIFY(main().SchritteAction->isChecked());
        // Not merely hidden: a window that was closed in the last run is not even created.
        QVERIFY(!main().Atlas());
        QVERIFY(!main().FehlerbildAction->isChecked());
        // The main window starts as it always does.
        QCOMPARE(main().geometry().size(), mainAt.size());
        main().close();
        main_.reset();
    }
    // Without settings nothing is remembered.
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // Gives a delayed reopening the chance to happen; without it the next check could pass too
    // early.
    QApplication::processEvents();
    QVERIFY(!main().Schritte());
}

void WindowsTest::zoomGrowsFontsLinesAndMarks()
{
    auto* steps = static_cast<Schrittfenster*>(open(main().SchritteAction));
    const int font = tabelle(steps)->font().pixelSize();
    const int row = tabelle(steps)->verticalHeader()->defaultSectionSize();
    // The plot's pens and marks, through its chart.
    QList<QLineSeries*> lines;
    QList<QScatterSeries*> marks;
    for (QAbstractSeries* s : diagrammAnsicht(steps)->chart()->series()) {
        if (auto* l = qobject_cast<QLineSeries*>(s))
            lines << l;
        if (auto* m = qobject_cast<QScatterSeries*>(s))
            marks << m;
    }
    // Needs at least one line and one scatter series in the plot. The pointers are used again
    // after zooming, so the zoom must change the existing series and not rebuild them.
    const qreal pen = lines.front()->pen().widthF();
    const qreal marker = marks.front()->markerSize();
    const int label = kopf(steps)->height();
    const QFont mainFont = main().Form1()->font();
    activate(steps);
    QTest::keySequence(steps, QKeySequence::ZoomIn);
    QTest::keySequence(steps, QKeySequence::ZoomIn);
    const double z = 1.25 * 1.25;
    // Rounded once from the size at zoom 1, not at each step: 14 pixels give 14 * 1.5625 = 21.875
    // and so 22, where rounding twice would give 18 and then 23.
    QCOMPARE(tabelle(steps)->font().pixelSize(), qRound(font * z));
    QCOMPARE(tabelle(steps)->verticalHeader()->defaultSectionSize(), qRound(row * z));
    // Pen widths and marker sizes are fractional, so they are compared without rounding.
    QCOMPARE(lines.front()->pen().widthF(), pen * z);
    QCOMPARE(marks.front()->markerSize(), marker * z);
    QCOMPARE(bild(steps)->zoom(), z);
    QCOMPARE(kopf(steps)->height(), qRound(label * z));
    QCOMPARE(main().Form1()->font(), mainFont);  // the main window keeps its size
    QTest::keySequence(steps, QKeySequence::ZoomOut);
    QCOMPARE(tabelle(steps)->font().pixelSize(), qRound(font * 1.25));
    // Back to exactly the first sizes, with no rounding left over from the steps in between.
    QTest::keySequence(steps, QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(tabelle(steps)->font().pixelSize(), font);
    QCOMPARE(lines.front()->pen().widthF(), pen);
    QCOMPARE(bild(steps)->zoom(), 1.0);
}

// Creates the QApplication before the test object, which the fixture needs: its constructor
// already installs fonts and sets the style.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"

