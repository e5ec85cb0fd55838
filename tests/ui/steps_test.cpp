// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the form: its menu bar and keys, and the step
// window that follows every measurement.

#include "../export/temp_folder.h"
#include "faecherbild.h"
#include "cordic/fehleratlas.h"
#include "hauptfenster.h"
#include "cordic/schrittbild.h"
#include "schrittfenster.h"
#include "cordic/zahlentext.h"
#include "window_fixture.h"

#include <QChartView>
#include <QLineSeries>
#include <QMenuBar>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>

using cordic::ui::Hauptfenster;
using cordic::ui::Schrittfenster;

class StepsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntriesAndKeys_data();
    void menuEntriesAndKeys();
    void formKeepsSizeTitleAndFocus();
    void f2ShowsAndHidesTheStepWindow();
    void originShowsNoPoint();
    void pressAndDragUpdateTableAndPlot();
    void countChangeUpdates();
    void hoverAndSelectionAgree();
    void exportAnnouncesOnce_data();
    void exportAnnouncesOnce();
    void guideAndAboutBoxes();
    void ctrlQCloses();

private:
    Hauptfenster& main() { return *main_; }
    TForm1& form() { return *main_->Form1(); }
    void press(QPoint p, Qt::MouseButtons held = Qt::LeftButton);
    void moveTo(QPoint p);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    Schrittfenster& openSteps();
    QString cell(int row, int column) const;

    WindowFixture fixture;  // its dialogs answer the windows'
    TempFolder folder;
    std::unique_ptr<Hauptfenster> main_;
};

void StepsTest::init()
{
    fixture.dialogs.notices.clear();
    fixture.clearSeen();
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    fixture.watch(form());
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

void StepsTest::cleanup() { main_.reset(); }

void StepsTest::press(QPoint p, Qt::MouseButtons held)
{
    QWidget* box = form().PBox;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(p), box->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

void StepsTest::moveTo(QPoint p)
{
    QWidget* box = form().PBox;
    QMouseEvent event(QEvent::MouseMove, QPointF(p), box->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

// A key as the user types it into the active main window, where its
// shortcuts live.
void StepsTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : main_.get();
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

Schrittfenster& StepsTest::openSteps()
{
    main().SchritteAction->setChecked(true);
    Schrittfenster* steps = main().Schritte();
    if (!steps || !QTest::qWaitForWindowExposed(steps))
        qFatal("step window not shown");
    QApplication::setActiveWindow(main_.get());
    return *steps;
}

QString StepsTest::cell(int row, int column) const
{
    const QTableWidgetItem* item = main_->Schritte()->Tabelle->item(row, column);
    return item ? item->text() : QString();
}

void StepsTest::menuEntriesAndKeys_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Tafel speichern") << "&Datei" << "&Tafel speichern…" << QKeySequence();
    QTest::newRow("Beenden") << "&Datei" << "&Beenden" << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("Schritte") << "&Ansicht" << "&Schritte" << QKeySequence(QStringLiteral("F2"));
    QTest::newRow("Fehlerbild") << "&Ansicht" << "&Fehlerbild" << QKeySequence(QStringLiteral("F3"));
    QTest::newRow("Festkomma-Entwurf") << "&Ansicht" << "Festkomma-&Entwurf" << QKeySequence(QStringLiteral("F4"));
    QTest::newRow("Kurzanleitung") << "&Hilfe" << "&Kurzanleitung" << QKeySequence(QStringLiteral("F1"));
    QTest::newRow("Über") << "&Hilfe" << "Ü&ber" << QKeySequence();
}

void StepsTest::menuEntriesAndKeys()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QKeySequence, keys);
    QStringList menus;
    for (QAction* m : main().menuBar()->actions())
        menus << m->text();
    QCOMPARE(menus, (QStringList{"&Datei", "&Ansicht", "&Hilfe"}));
    QAction* found = nullptr;
    for (QAction* m : main().menuBar()->actions())
        if (m->text() == menu)
            for (QAction* a : m->menu()->actions())
                if (a->text() == entry)
                    found = a;
    QVERIFY2(found, qPrintable(entry));
    QCOMPARE(found->shortcut(), keys);
    QCOMPARE(found->isCheckable(), entry == "&Schritte" || entry == "&Fehlerbild" || entry == "Festkomma-&Entwurf");
}

void StepsTest::formKeepsSizeTitleAndFocus()
{
    QCOMPARE(form().size(), QSize(686, 596));
    QCOMPARE(main().windowTitle(), QStringLiteral("Form1"));
    QVERIFY(!main().windowIcon().isNull());
    QCOMPARE(form().geometry().top(), main().menuBar()->geometry().bottom() + 1);
    // The form's keys: the focus starts on the button and Tab goes on to the
    // scroll bar, whose keys still turn n.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TafelButton));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().NSCroll));
    key(Qt::Key_End);
    QCOMPARE(form().NSCroll->Position(), 25);
    QCOMPARE(form().n(), 25);
    QCOMPARE(form().NLbl->text(), QStringLiteral("25"));
}

void StepsTest::f2ShowsAndHidesTheStepWindow()
{
    QVERIFY(!main().Schritte());
    key(Qt::Key_F2);
    Schrittfenster* steps = main().Schritte();
    QVERIFY(steps);
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QCOMPARE(steps->windowTitle(), QStringLiteral("Schritte"));
    QVERIFY(steps->isWindow());
    QVERIFY(main().SchritteAction->isChecked());
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    key(Qt::Key_F2);
    QVERIFY(!steps->isVisible());
    QVERIFY(!main().SchritteAction->isChecked());
    key(Qt::Key_F2);
    QVERIFY(steps->isVisible());
    QCOMPARE(main().Schritte(), steps);  // the same window again
    // Closing it unchecks the entry.
    QVERIFY(steps->close());
    QVERIFY(!steps->isVisible());
    QVERIFY(!main().SchritteAction->isChecked());
}

void StepsTest::originShowsNoPoint()
{
    Schrittfenster& steps = openSteps();
    QCOMPARE(steps.Tabelle->rowCount(), 0);
    QVERIFY(steps.Kopf->text().startsWith(QStringLiteral("Noch kein Punkt")));
    QVERIFY(!steps.Kopf->text().contains(QLatin1Char('\n')));  // one line
    QCOMPARE(steps.FehlerJeSchritt->count(), 0);
    QCOMPARE(steps.FehlerJeN->count(), 0);
    // A press on the very centre sets the origin: still no point to show.
    press(QPoint(433, 298));
    QCOMPARE(steps.Tabelle->rowCount(), 17);
    press(QPoint(289, 298));
    QCOMPARE(form().record().mx, 0.0);
    QCOMPARE(form().record().my, 0.0);
    QCOMPARE(steps.Tabelle->rowCount(), 0);
    // The user just set it: the window says why it shows no steps.
    QVERIFY(steps.Kopf->text().startsWith(QStringLiteral("Der Ursprung hat keinen Winkel")));
    QCOMPARE(steps.AktuellesN->count(), 0);
}

void StepsTest::pressAndDragUpdateTableAndPlot()
{
    Schrittfenster& steps = openSteps();
    // (433, 298) is the point (1, 0): the first step turns clockwise by 45 degrees.
    press(QPoint(433, 298));
    QCOMPARE(steps.Tabelle->rowCount(), 17);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), QStringLiteral("↻ -1"));
    QCOMPARE(cell(0, 2), QStringLiteral("45.0000000000"));
    QCOMPARE(cell(0, 3), QStringLiteral("1.00000000"));
    QCOMPARE(cell(0, 4), QStringLiteral("-1.00000000"));
    QCOMPARE(cell(1, 1), QStringLiteral("↺ +1"));
    QCOMPARE(cell(16, 0), QStringLiteral("Ende"));
    const cordic::CordicVerlauf v = cordic::CordicSchritte(1, 0, 16);
    QCOMPARE(cell(16, 5), QString::fromStdString(cordic::Schlusszeile(v).winkel));
    QCOMPARE(cell(16, 7), QString::fromStdString(cordic::FestkommaText(form().record().er, 0, 10)));
    QVERIFY(steps.Kopf->text().contains(QStringLiteral("Winkel=")));
    QVERIFY(steps.Kopf->text().contains(QStringLiteral("n = 16")));
    QCOMPARE(steps.Tabelle->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(QFontInfo(steps.Tabelle->font()).fixedPitch());
    // The plot: 16 steps, 23 counts, the current n marked at the measurement's error.
    QCOMPARE(steps.FehlerJeSchritt->count(), 16);
    QCOMPARE(steps.FehlerJeSchritt->at(0), QPointF(1, 45));
    QCOMPARE(steps.FehlerJeN->count(), 23);
    QCOMPARE(steps.FehlerJeN->at(0).x(), 3.0);
    QCOMPARE(steps.AktuellesN->count(), 1);
    QCOMPARE(steps.AktuellesN->at(0).x(), 16.0);
    QCOMPARE(steps.Schranke->at(2), QPointF(3, cordic::FehlerSchranke(3)));
    QCOMPARE(steps.Bild->chosen(), 0);

    // A drag moves the point: the table follows every move.
    moveTo(QPoint(289, 149));  // (0, 1)
    QCOMPARE(steps.verlauf().x, 0.0);
    QCOMPARE(steps.verlauf().y, 1.0);
    QCOMPARE(steps.verlauf().quadrant, 1);
    QCOMPARE(cell(16, 5), QString::fromStdString(cordic::Schlusszeile(cordic::CordicSchritte(0, 1, 16)).winkel));
}

void StepsTest::countChangeUpdates()
{
    Schrittfenster& steps = openSteps();
    press(QPoint(400, 200));
    form().ZahlSetzen(4);
    QCOMPARE(steps.Tabelle->rowCount(), 5);
    QCOMPARE(steps.AktuellesN->at(0).x(), 4.0);
    QCOMPARE(steps.FehlerJeSchritt->count(), 4);
    // Hidden, the window does not follow; shown again, it catches up.
    main().SchritteAction->setChecked(false);
    form().ZahlSetzen(9);
    QCOMPARE(steps.verlauf().n, 4);
    main().SchritteAction->setChecked(true);
    QCOMPARE(steps.verlauf().n, 9);
    QCOMPARE(steps.Tabelle->rowCount(), 10);
}

void StepsTest::hoverAndSelectionAgree()
{
    Schrittfenster& steps = openSteps();
    steps.resize(1200, 800);
    press(QPoint(400, 150));
    // The pointer on the tip of vector 1 only highlights it; a click there
    // chooses row 1.
    const QPoint onVector = steps.Bild->tip(1).toPoint();
    QSignalSpy hovered(steps.Bild, &cordic::ui::Faecherbild::hovered);
    QMouseEvent hover(QEvent::MouseMove, QPointF(onVector), steps.Bild->mapToGlobal(QPointF(onVector)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(steps.Bild, &hover);
    QCOMPARE(hovered.size(), 1);
    QCOMPARE(hovered.front().front().toInt(), 1);
    QCOMPARE(steps.Tabelle->selectedItems().size(), 0);
    QTest::mouseClick(steps.Bild, Qt::LeftButton, Qt::NoModifier, onVector);
    QCOMPARE(steps.Tabelle->selectedItems().size(), 8);
    QCOMPARE(steps.Tabelle->selectedItems().front()->row(), 0);
    QCOMPARE(steps.Bild->chosen(), 1);
    // Choosing a row in the table draws its vector thick.
    steps.Tabelle->selectRow(5);
    QCOMPARE(steps.Bild->chosen(), 6);
    // The closing row is no step.
    steps.Tabelle->selectRow(16);
    QCOMPARE(steps.Bild->chosen(), 0);
}

void StepsTest::exportAnnouncesOnce_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("written") << false;
    QTest::newRow("unwritable folder") << true;
}

void StepsTest::exportAnnouncesOnce()
{
    QFETCH(bool, fails);
    Schrittfenster& steps = openSteps();
    press(QPoint(400, 200));
    fixture.dialogs.chosenName = fails ? QStringLiteral("/nonexistent-folder/tafel.txt")
                                       : QString::fromStdString(folder.file("tafel"));
    fixture.clearSeen();
    // The menu entry runs the button's handler, error box and all.
    main().TafelSpeichernAction->trigger();
    QCOMPARE(fixture.dialogs.saveRequests.size(), size_t(1));
    QCOMPARE(fixture.measured, 1);
    QCOMPARE(int(fixture.dialogs.boxes.size()), fails ? 1 : 0);
    QCOMPARE(steps.verlauf().n, form().n());
    QCOMPARE(steps.verlauf().x, form().record().mx);
    if (!fails)
        QCOMPARE(steps.verlauf().n, 24);
}

void StepsTest::guideAndAboutBoxes()
{
    const auto& hints = fixture.dialogs.notices;
    key(Qt::Key_F1);
    QCOMPARE(int(hints.size()), 1);
    QCOMPARE(hints[0].first, QStringLiteral("Kurzanleitung"));
    for (const char* word : {"Bildlaufleiste", "Tafel", "Schritte", "F2", "Fehlerbild", "F3"})
        QVERIFY2(hints[0].second.contains(QString::fromUtf8(word)), word);
    main().UeberAction->trigger();
    QCOMPARE(int(hints.size()), 2);
    QVERIFY(hints[1].second.contains(QStringLiteral("cordic 1.")));
    QVERIFY(hints[1].second.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(hints[1].second.contains(QStringLiteral("CORDIC")));
}

void StepsTest::ctrlQCloses()
{
    openSteps();
    key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!main().isVisible());
    QVERIFY(!main().Schritte()->isVisible());
}

QTEST_MAIN(StepsTest)
#include "steps_test.moc"
