// SPDX-License-Identifier: GPL-3.0-or-later
// The tool windows around the main window: where they open, the keys that
// work from every window, what is remembered from run to run, the zoom.

#include "anleitung.h"
#include "faecherbild.h"
#include "fehlerbild.h"
#include "hauptfenster.h"
#include "placement.h"
#include "schrittfenster.h"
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

using cordic::ui::Hauptfenster;
using cordic::ui::Schrittfenster;
using cordic::ui::ToolPlacement;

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
    void stepWindowWorksSmall();
    void placesAndOpenWindowsRemembered();
    void zoomGrowsFontsLinesAndMarks();

private:
    Hauptfenster& main() { return *main_; }
    QWidget* open(QAction* action);
    void activate(QWidget* window);

    WindowFixture fixture;
    std::unique_ptr<Hauptfenster> main_;
};

void WindowsTest::init()
{
    fixture.dialogs.notices.clear();
    fixture.clearSeen();
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    main_->show();
    activate(main_.get());
}

void WindowsTest::cleanup() { main_.reset(); }

void WindowsTest::activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("window not active");
}

QWidget* WindowsTest::open(QAction* action)
{
    action->setChecked(true);
    QWidget* window = action == main().SchritteAction ? static_cast<QWidget*>(main().Schritte())
                                                       : static_cast<QWidget*>(main().Atlas());
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("tool window not shown");
    return window;
}

void WindowsTest::placement_data()
{
    // A main window's frame 690 x 650 and its scroll bar, label and button
    // (the form's right 108 pixels); the step window wants 1150 x 700 and
    // is cramped below 800 x 500 and its layout holds down to 550 x 430, the
    // atlas 900 x 560, 700 x 420 and 590 x 210.
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("smallest");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("where");
    const QSize steps(1150, 700), stepsSmallest(800, 500), stepsLeast(550, 430);
    const QSize atlas(900, 560), atlasSmallest(700, 420), atlasLeast(590, 210);
    QTest::newRow("wide screen: beside, shrunk to the room on the right")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 100) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(794, 100, 1126, 700);
    QTest::newRow("wide screen: room on the left only")
        << QRect(0, 0, 1920, 1080) << QPoint(1220, 100) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(66, 100, 1150, 700);
    QTest::newRow("low main window: top raised to fit")
        << QRect(0, 0, 1920, 1080) << QPoint(100, 600) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(794, 380, 1126, 700);
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QPoint(2000, 100) << QList<QRect>{} << steps
                                   << stepsSmallest << stepsLeast << QRect(2694, 100, 1146, 700);
    QTest::newRow("second window below the first and the main window, shrunk")
        << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << QList<QRect>{QRect(694, 0, 1150, 700)} << atlas
        << atlasSmallest << atlasLeast << QRect(0, 704, 900, 376);
    QTest::newRow("1366 x 768: beside, narrower than the smallest")
        << QRect(0, 0, 1366, 768) << QPoint(0, 0) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(692, 0, 674, 700);
    QTest::newRow("1024 x 768: over the drawing area, left of the scroll bar")
        << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QList<QRect>{} << steps << stepsSmallest << stepsLeast
        << QRect(0, 0, 576, 700);
    QTest::newRow("1024 x 768, second window: over the first, a title bar lower")
        << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QList<QRect>{QRect(0, 0, 576, 700)} << atlas << atlasSmallest << atlasLeast
        << QRect(0, 32, 576, 560);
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
    ToolPlacement p{room, QRect(mainAt, QSize(690, 650)), QRect(mainAt + QPoint(580, 50), QSize(108, 596)),
                    others, wanted, smallest, least};
    const QRect placed = cordic::ui::placeToolWindow(p);
    QCOMPARE(placed, where);
    // Whatever the case: on the screen, and the scroll bar and button in sight.
    QVERIFY(room.contains(placed));
    QVERIFY(!placed.intersects(p.keepVisible));
}

void WindowsTest::toolWindowsBelongToTheMainWindow()
{
    QWidget* steps = open(main().SchritteAction);
    QWidget* atlas = open(main().FehlerbildAction);
    for (QWidget* w : {steps, atlas}) {
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(main_.get()));
        QCOMPARE(w->windowType(), Qt::Tool);
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
    }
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
    activate(active->isVisible() ? active : main_.get());
    type(QKeySequence(Qt::Key_F3));
    QVERIFY(!atlas->isVisible());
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
    static_cast<Schrittfenster*>(steps)->Tabelle->setFocus();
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

void WindowsTest::f10OpensTheMenu()
{
    QWidget* steps = open(main().SchritteAction);
    activate(steps);
    QTest::keyClick(steps, Qt::Key_F10);
    QTRY_COMPARE(main().menuBar()->activeAction(), main().DateiMenu->menuAction());
}

void WindowsTest::stepWindowWorksSmall()
{
    auto* steps = static_cast<Schrittfenster*>(open(main().SchritteAction));
    QVERIFY(steps->minimumSizeHint().width() <= 800);
    QVERIFY(steps->minimumSizeHint().height() <= 500);
    steps->resize(800, 500);
    QTRY_COMPARE(steps->size(), QSize(800, 500));
    // Table, fan and plot all in sight, side by side and one over the other.
    for (QWidget* part : {static_cast<QWidget*>(steps->Tabelle), static_cast<QWidget*>(steps->Bild),
                          static_cast<QWidget*>(steps->Diagramm)}) {
        QVERIFY(part->isVisible());
        QVERIFY(part->width() >= 150);
        QVERIFY(part->height() >= 150);
        QVERIFY(steps->rect().contains(QRect(part->mapTo(steps, QPoint(0, 0)), part->size())));
    }
    // The user drags the split: the pictures get the room.
    const QList<int> before = steps->Teilung->sizes();
    steps->Teilung->setSizes({before[0] - 100, before[1] + 100});
    QCOMPARE(steps->Teilung->sizes()[1], before[1] + 100);
    auto* atlas = open(main().FehlerbildAction);
    QVERIFY(atlas->minimumSizeHint().width() <= 800);
    QVERIFY(atlas->minimumSizeHint().height() <= 500);
}

void WindowsTest::placesAndOpenWindowsRemembered()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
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
        stepsAt = steps->geometry();
        QWidget* atlas = open(main().FehlerbildAction);
        atlas->close();
        main().close();
        main_.reset();
    }
    {
        // The next run: the step window where it was, the atlas closed.
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        main_->show();
        QTRY_VERIFY(main().Schritte() && main().Schritte()->isVisible());
        QCOMPARE(main().Schritte()->geometry(), stepsAt);
        QVERIFY(main().SchritteAction->isChecked());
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
    QApplication::processEvents();
    QVERIFY(!main().Schritte());
}

void WindowsTest::zoomGrowsFontsLinesAndMarks()
{
    auto* steps = static_cast<Schrittfenster*>(open(main().SchritteAction));
    const int font = steps->Tabelle->font().pixelSize();
    const int row = steps->Tabelle->verticalHeader()->defaultSectionSize();
    const qreal pen = steps->FehlerJeSchritt->pen().widthF();
    const qreal marker = steps->AktuellesN->markerSize();
    const int label = steps->Kopf->height();
    const QFont mainFont = main().Form1()->font();
    activate(steps);
    QTest::keySequence(steps, QKeySequence::ZoomIn);
    QTest::keySequence(steps, QKeySequence::ZoomIn);
    const double z = 1.25 * 1.25;
    QCOMPARE(steps->Tabelle->font().pixelSize(), qRound(font * z));
    QCOMPARE(steps->Tabelle->verticalHeader()->defaultSectionSize(), qRound(row * z));
    QCOMPARE(steps->FehlerJeSchritt->pen().widthF(), pen * z);
    QCOMPARE(steps->AktuellesN->markerSize(), marker * z);
    QCOMPARE(steps->Bild->zoom(), z);
    QCOMPARE(steps->Kopf->height(), qRound(label * z));
    QCOMPARE(main().Form1()->font(), mainFont);  // the main window keeps its size
    QTest::keySequence(steps, QKeySequence::ZoomOut);
    QCOMPARE(steps->Tabelle->font().pixelSize(), qRound(font * 1.25));
    QTest::keySequence(steps, QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(steps->Tabelle->font().pixelSize(), font);
    QCOMPARE(steps->FehlerJeSchritt->pen().widthF(), pen);
    QCOMPARE(steps->Bild->zoom(), 1.0);
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
