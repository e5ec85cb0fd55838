// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the form: its menu bar and keys, and the step
// window that follows every measurement.

#include "../export/temp_folder.h"
#include "anleitung.h"
#include "faecherbild.h"
#include "cordic/fehleratlas.h"
#include "hauptfenster.h"
#include "cordic/schrittbild.h"
#include "schrittfenster.h"
#include "cordic/zahlentext.h"
#include "step_probes.h"
#include "window_fixture.h"

#include "formeltafel.h"
#include "zeigerbild.h"
#include "cordic/kurztext.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QLineSeries>
#include <QMenuBar>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>

using namespace step_probes;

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
    void controlsAndKeys_data();
    void controlsAndKeys();
    void playTurnsSmoothlyAndStopsAtEnde();
    void startRowAsCordicSchritteWritesIt_data();
    void startRowAsCordicSchritteWritesIt();
    void formulasShowTheTracesNumbers_data();
    void formulasShowTheTracesNumbers();
    void copiedRowsAndCsvCarryCordicSchritteNumbers_data();
    void copiedRowsAndCsvCarryCordicSchritteNumbers();
    void dragInTheFanAndVectorSetsThePoint();
    void countFromTheStepWindow();
    void smallNumbersReadNonZero();
    void everyColumnAndControlExplainsItself();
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
    QWidget* part(Schrittfenster& steps, const QString& name);

    WindowFixture fixture;  // its dialogs answer the windows'
    TempFolder folder;
    std::unique_ptr<Hauptfenster> main_;
};

void StepsTest::init()
{
    fixture.dialogs.notices.clear();
    main_ = fixture.openMain();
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
    const QTableWidgetItem* item = tabelle(main_->Schritte())->item(row, column);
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
    QCOMPARE(tabelle(steps)->rowCount(), 0);
    QVERIFY(kopf(steps)->text().startsWith(QStringLiteral("Noch kein Punkt")));
    QVERIFY(!kopf(steps)->text().contains(QLatin1Char('\n')));  // one line
    QCOMPARE(kurve(steps, Kurve::JeSchritt).count(), 0);
    QCOMPARE(kurve(steps, Kurve::JeAnzahl).count(), 0);
    // A press on the very centre sets the origin: still no point to show.
    press(QPoint(433, 298));
    QCOMPARE(tabelle(steps)->rowCount(), 18);
    press(QPoint(289, 298));
    QCOMPARE(form().record().mx, 0.0);
    QCOMPARE(form().record().my, 0.0);
    QCOMPARE(tabelle(steps)->rowCount(), 0);
    // The user just set it: the window says why it shows no steps.
    QVERIFY(kopf(steps)->text().startsWith(QStringLiteral("Der Ursprung hat keinen Winkel")));
    QCOMPARE(kurve(steps, Kurve::AktuellesN).count(), 0);
}

void StepsTest::pressAndDragUpdateTableAndPlot()
{
    Schrittfenster& steps = openSteps();
    // (433, 298) is the point (1, 0): the first step turns clockwise by 45 degrees.
    press(QPoint(433, 298));
    // The start, 16 steps, "Ende".
    QCOMPARE(tabelle(steps)->rowCount(), 18);
    QCOMPARE(cell(0, 0), QStringLiteral("Start"));
    QCOMPARE(cell(1, 0), QStringLiteral("1"));
    QCOMPARE(cell(1, 1), QStringLiteral("↻ -1"));
    QCOMPARE(cell(1, 2), QStringLiteral("45.0000000000"));
    QCOMPARE(cell(1, 3), QStringLiteral("1.00000000"));
    QCOMPARE(cell(1, 4), QStringLiteral("-1.00000000"));
    QCOMPARE(cell(2, 1), QStringLiteral("↺ +1"));
    QCOMPARE(cell(17, 0), QStringLiteral("Ende"));
    const cordic::CordicVerlauf v = cordic::CordicSchritte(1, 0, 16);
    QCOMPARE(cell(17, 5), QString::fromStdString(cordic::Schlusszeile(v).winkel));
    QCOMPARE(cell(17, 7), QString::fromStdString(cordic::FestkommaText(form().record().er, 0, 10)));
    QVERIFY(kopf(steps)->text().contains(
        QStringLiteral("Winkel = ") +
        QString::fromStdString(cordic::FestkommaText(form().record().winkelwert, 3, 16)).trimmed()));
    QVERIFY(kopf(steps)->text().contains(QStringLiteral("n = 16")));
    QCOMPARE(tabelle(steps)->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(QFontInfo(tabelle(steps)->font()).fixedPitch());
    // The plot: 16 steps, 23 counts, the current n marked at the measurement's error.
    QCOMPARE(kurve(steps, Kurve::JeSchritt).count(), 16);
    QCOMPARE(kurve(steps, Kurve::JeSchritt).at(0), QPointF(1, 45));
    QCOMPARE(kurve(steps, Kurve::JeAnzahl).count(), 23);
    QCOMPARE(kurve(steps, Kurve::JeAnzahl).at(0).x(), 3.0);
    QCOMPARE(kurve(steps, Kurve::AktuellesN).count(), 1);
    QCOMPARE(kurve(steps, Kurve::AktuellesN).at(0).x(), 16.0);
    QCOMPARE(kurve(steps, Kurve::Schranke).at(2), QPointF(3, cordic::FehlerSchranke(3)));
    QCOMPARE(bild(steps)->chosen(), 0);

    // A drag moves the point: the table follows every move.
    moveTo(QPoint(289, 149));  // (0, 1)
    QCOMPARE(steps.verlauf().x, 0.0);
    QCOMPARE(steps.verlauf().y, 1.0);
    QCOMPARE(steps.verlauf().quadrant, 1);
    QCOMPARE(cell(17, 5), QString::fromStdString(cordic::Schlusszeile(cordic::CordicSchritte(0, 1, 16)).winkel));

    // The curves: fast lines while the point moves, antialiased once it rests.
    const auto antialiased = [&] { return diagrammAnsicht(steps)->renderHints().testFlag(QPainter::Antialiasing); };
    QTRY_VERIFY(antialiased());
    moveTo(QPoint(300, 160));
    QVERIFY(!antialiased());
    QTRY_VERIFY(antialiased());
}

void StepsTest::countChangeUpdates()
{
    Schrittfenster& steps = openSteps();
    press(QPoint(400, 200));
    form().ZahlSetzen(4);
    QCOMPARE(tabelle(steps)->rowCount(), 6);
    QCOMPARE(kurve(steps, Kurve::AktuellesN).at(0).x(), 4.0);
    QCOMPARE(kurve(steps, Kurve::JeSchritt).count(), 4);
    // Hidden, the window does not follow; shown again, it catches up.
    main().SchritteAction->setChecked(false);
    form().ZahlSetzen(9);
    QCOMPARE(steps.verlauf().n, 4);
    main().SchritteAction->setChecked(true);
    QCOMPARE(steps.verlauf().n, 9);
    QCOMPARE(tabelle(steps)->rowCount(), 11);
}

void StepsTest::hoverAndSelectionAgree()
{
    Schrittfenster& steps = openSteps();
    steps.resize(1200, 800);
    press(QPoint(400, 150));
    // The pointer on the tip of vector 1 only highlights it; a click there
    // chooses row 1.
    const QPoint onVector = bild(steps)->tip(1).toPoint();
    QSignalSpy hovered(bild(steps), &cordic::ui::Faecherbild::hovered);
    const int before = steps.schritt();
    QVERIFY(before != 1);
    QMouseEvent hover(QEvent::MouseMove, QPointF(onVector), bild(steps)->mapToGlobal(QPointF(onVector)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bild(steps), &hover);
    QCOMPARE(hovered.size(), 1);
    QCOMPARE(hovered.front().front().toInt(), 1);
    QCOMPARE(steps.schritt(), before);  // the chosen row stays
    QCOMPARE(tabelle(steps)->selectedItems().front()->row(), before);
    QTest::mouseClick(bild(steps), Qt::LeftButton, Qt::NoModifier, onVector);
    QCOMPARE(tabelle(steps)->selectedItems().size(), 8);
    QCOMPARE(tabelle(steps)->selectedItems().front()->row(), 1);
    QCOMPARE(bild(steps)->chosen(), 1);
    QCOMPARE(steps.schritt(), 1);
    // Choosing a row in the table draws its vector thick.
    tabelle(steps)->selectRow(5);
    QCOMPARE(bild(steps)->chosen(), 5);
    QCOMPARE(zeiger(steps)->schritt(), 5);
    // The start row draws the start vector thick, "Ende" the last vector.
    tabelle(steps)->selectRow(0);
    QCOMPARE(bild(steps)->chosen(), 0);
    tabelle(steps)->selectRow(17);
    QCOMPARE(bild(steps)->chosen(), 16);
    QCOMPARE(steps.schritt(), 17);
}

QWidget* StepsTest::part(Schrittfenster& steps, const QString& name)
{
    const std::pair<const char*, QWidget*> parts[] = {
        {"Tabelle", tabelle(steps)},   {"Tempo", tempo(steps)}, {"Abspielen", knopf(steps, "Abspielen")},
        {"Diagramm", diagrammAnsicht(steps)}, {"Formeln", formeln(steps)}, {"ZumStart", knopf(steps, "ZumStart")},
        {"Zurueck", knopf(steps, "Zurueck")},   {"Vor", knopf(steps, "Vor")},     {"ZumEnde", knopf(steps, "ZumEnde")},
    };
    for (const auto& [n, w] : parts)
        if (name == QLatin1String(n))
            return w;
    qFatal("no part %s", qPrintable(name));
}

// Each control, and each key with the focus on another part of the window;
// 0 is the start, 1..16 the steps, 17 "Ende".
void StepsTest::controlsAndKeys_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");  // 0: a click on the control
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Start button") << "ZumStart" << 0 << 9 << 0;
    QTest::newRow("back button") << "Zurueck" << 0 << 9 << 8;
    QTest::newRow("forward button") << "Vor" << 0 << 9 << 10;
    QTest::newRow("Ende button") << "ZumEnde" << 0 << 9 << 17;
    QTest::newRow("Right in the table") << "Tabelle" << int(Qt::Key_Right) << 3 << 4;
    QTest::newRow("Left in the speed choice") << "Tempo" << int(Qt::Key_Left) << 3 << 2;
    QTest::newRow("Home on the play button") << "Abspielen" << int(Qt::Key_Home) << 5 << 0;
    QTest::newRow("End in the plot") << "Diagramm" << int(Qt::Key_End) << 0 << 17;
    QTest::newRow("End in the table") << "Tabelle" << int(Qt::Key_End) << 1 << 17;
    QTest::newRow("Home in the table") << "Tabelle" << int(Qt::Key_Home) << 12 << 0;
    QTest::newRow("Left at the start stays") << "Tabelle" << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("Right at Ende stays") << "Formeln" << int(Qt::Key_Right) << 17 << 17;
    QTest::newRow("Right from the start to step 1") << "Formeln" << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("Left from Ende to step 16") << "Tempo" << int(Qt::Key_Left) << 17 << 16;
}

void StepsTest::controlsAndKeys()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    Schrittfenster& steps = openSteps();
    press(QPoint(200, 400));  // quadrant 2
    steps.SchrittWaehlen(from);
    QCOMPARE(steps.schritt(), from);
    QWidget* target = part(steps, where);
    if (key == 0) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else {
        QApplication::setActiveWindow(&steps);
        QVERIFY(QTest::qWaitForWindowActive(&steps));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
    }
    QCOMPARE(steps.schritt(), to);
    // The chosen step drives the table's row, the fan, the turning vector,
    // the plot's mark and the formulas.
    QCOMPARE(tabelle(steps)->selectedItems().size(), 8);
    QCOMPARE(tabelle(steps)->selectedItems().front()->row(), to);
    QCOMPARE(bild(steps)->chosen(), std::min(to, 16));
    QCOMPARE(zeiger(steps)->schritt(), to);
    QCOMPARE(kurve(steps, Kurve::Gewaehlt).count(), 1);
    QCOMPARE(kurve(steps, Kurve::Gewaehlt).at(0).x(), double(std::min(to, 16)));
    const QString first = formeln(steps)->text().section(QLatin1Char('\n'), 0, 0);
    if (to == 0)
        QVERIFY2(first.startsWith(QStringLiteral("Start:")), qPrintable(first));
    else if (to == 17)
        QVERIFY2(first.startsWith(QStringLiteral("Ende:")), qPrintable(first));
    else
        QVERIFY2(first.startsWith(QStringLiteral("Schritt %1 von 16:").arg(to)), qPrintable(first));
    QCOMPARE(knopf(steps, "Zurueck")->isEnabled(), to > 0);
    QCOMPARE(knopf(steps, "Vor")->isEnabled(), to < 17);
    QVERIFY(!takt(steps)->isActive());
}

void StepsTest::playTurnsSmoothlyAndStopsAtEnde()
{
    Schrittfenster& steps = openSteps();
    press(QPoint(400, 200));
    form().ZahlSetzen(5);
    QCOMPARE(steps.schritt(), 0);
    // The speeds from a quarter second to two seconds a step.
    QCOMPARE(tempo(steps)->count(), 4);
    QCOMPARE(tempo(steps)->itemData(0).toInt(), 250);
    QCOMPARE(tempo(steps)->itemData(3).toInt(), 2000);
    tempo(steps)->setCurrentIndex(0);
    QCOMPARE(takt(steps)->interval(), 250);

    // Space plays, wherever the focus is.
    QApplication::setActiveWindow(&steps);
    QVERIFY(QTest::qWaitForWindowActive(&steps));
    tabelle(steps)->setFocus();
    QTest::keyClick(tabelle(steps), Qt::Key_Space);
    QVERIFY(takt(steps)->isActive());
    QVERIFY(knopf(steps, "Abspielen")->isChecked());
    // Between the steps the vector turns in: the view is seen part-way.
    bool between = false;
    QMetaObject::Connection watch = connect(drehung(steps), &QVariantAnimation::valueChanged, this, [&] {
        between = between || (zeiger(steps)->phase() > 0.05 && zeiger(steps)->phase() < 0.95);
    });
    QVERIFY(QTest::qWaitFor([&] { return steps.schritt() == 1; }, 2000));
    QVERIFY(QTest::qWaitFor([&] { return between; }, 2000));
    disconnect(watch);
    // Space again pauses: the step stays.
    QApplication::setActiveWindow(&steps);
    QVERIFY(QTest::qWaitForWindowActive(&steps));
    QTest::keyClick(tabelle(steps), Qt::Key_Space);
    QVERIFY(!takt(steps)->isActive());
    QVERIFY(!knopf(steps, "Abspielen")->isChecked());
    const int paused = steps.schritt();
    QTest::qWait(400);
    QCOMPARE(steps.schritt(), paused);
    QCOMPARE(zeiger(steps)->phase(), 1.0);

    // Played on at a short interval it reaches "Ende" and stops there.
    knopf(steps, "Abspielen")->click();
    QVERIFY(takt(steps)->isActive());
    takt(steps)->setInterval(5);
    QVERIFY(QTest::qWaitFor([&] { return !takt(steps)->isActive(); }, 3000));
    QCOMPARE(steps.schritt(), 6);
    QCOMPARE(tabelle(steps)->item(tabelle(steps)->selectedItems().front()->row(), 0)->text(), QStringLiteral("Ende"));
    QVERIFY(!knopf(steps, "Abspielen")->isChecked());
    QTest::qWait(50);
    QCOMPARE(steps.schritt(), 6);
    // Played from "Ende" it starts again at the start.
    knopf(steps, "Abspielen")->click();
    QCOMPARE(steps.schritt(), 0);
    QVERIFY(takt(steps)->isActive());
    knopf(steps, "Abspielen")->click();
    QVERIFY(!takt(steps)->isActive());
}

namespace {

struct Punkt {
    double x, y;
};

// Points in every quadrant, on the axes and very near the origin.
void pointsData()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("n");
    QTest::newRow("quadrant 0") << 0.6 << 0.8 << 16;
    QTest::newRow("quadrant 1") << -0.5 << 0.25 << 12;
    QTest::newRow("quadrant 2") << -1.25 << -0.4 << 20;
    QTest::newRow("quadrant 3") << 0.3 << -0.9 << 25;
    QTest::newRow("positive y axis") << 0.0 << 1.0 << 16;
    QTest::newRow("negative x axis") << -1.0 << 0.0 << 3;
    QTest::newRow("tiny point") << 3e-12 << -7e-13 << 24;
}

// What cordic-schritte prints for the point and n, with the options first;
// empty where it fails.
QString schritteSagt(QStringList options, double x, double y, int n)
{
    QProcess tool;
    options << QStringLiteral("--") << QString::fromStdString(cordic::KurzText(x))
            << QString::fromStdString(cordic::KurzText(y)) << QString::number(n);
    tool.start(QStringLiteral(CORDIC_SCHRITTE_PROGRAM), options);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

void StepsTest::startRowAsCordicSchritteWritesIt_data() { pointsData(); }

// Row 0 holds what cordic-schritte writes before its table: the quadrant
// and the start vector, to the digit.
void StepsTest::startRowAsCordicSchritteWritesIt()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, n);
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(x, y, n);
    const QStringList lines = schritteSagt({}, x, y, n).split(QLatin1Char('\n'));
    QVERIFY(!lines.isEmpty());
    // "Quadrant 2, Startvektor X0 = 1.2500000000, Y0 = 0.4000000000"
    const QString start = lines.value(1);
    QVERIFY2(start.startsWith(QStringLiteral("Quadrant ")), qPrintable(start));
    const QString quadrant = start.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 1);
    const QString x0 = start.section(QStringLiteral("X0 = "), 1).section(QLatin1Char(','), 0, 0);
    const QString y0 = start.section(QStringLiteral("Y0 = "), 1);
    QCOMPARE(cell(0, 0), QStringLiteral("Start"));
    QCOMPARE(cell(0, 1), QStringLiteral("Q ") + quadrant);
    QCOMPARE(cell(0, 3), x0);
    QCOMPARE(cell(0, 4), y0);
    // The quarter turns taken off, as the angle before the first step.
    QCOMPARE(cell(0, 2), QString::fromStdString(cordic::LesbarText(quadrant.toInt() * 90.0, 10)));
    QCOMPARE(cell(0, 5), cell(0, 2));
    // The same numbers in the formulas of the start, with every digit.
    steps.SchrittWaehlen(0);
    const cordic::CordicVerlauf& v = steps.verlauf();
    const QString formulas = formeln(steps)->text();
    QVERIFY2(formulas.contains(QStringLiteral("Quadrant ") + quadrant), qPrintable(formulas));
    // The quadrant's rule for the start vector, with its minus signs.
    const QString rules[4][2] = {{"X", "Y"}, {"Y", "−X"}, {"−X", "−Y"}, {"−Y", "X"}};
    const QString* rule = rules[quadrant.toInt()];
    QVERIFY2(formulas.contains(QStringLiteral("X0 = %1 = ").arg(rule[0])), qPrintable(formulas));
    QVERIFY2(formulas.contains(QStringLiteral("Y0 = %1 = ").arg(rule[1])), qPrintable(formulas));
    QVERIFY2(formulas.contains(QString::fromStdString(" = " + cordic::LesbarText(v.x0, 16))), qPrintable(formulas));
    QVERIFY2(formulas.contains(QString::fromStdString(" = " + cordic::LesbarText(v.y0, 16))), qPrintable(formulas));
    QCOMPARE(QString::fromStdString(cordic::LesbarText(v.x0, 10)), x0);
}

void StepsTest::formulasShowTheTracesNumbers_data() { pointsData(); }

// For every step the three rules with the numbers of the trace: the ones
// before the step, the direction, the step size and the ones after it; for
// "Ende" the correction and the length; beside them the gain so far.
void StepsTest::formulasShowTheTracesNumbers()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, n);
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(x, y, n);
    const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, n);
    QCOMPARE(steps.verlauf().n, n);
    const auto t = [](double value, int decimals = 16) {
        return QString::fromStdString(cordic::LesbarText(value, decimals));
    };
    const auto inParentheses = [&](double value) {
        const QString s = t(value);
        return s.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(s) : s;
    };
    for (int k = 1; k <= n; ++k) {
        steps.SchrittWaehlen(k);
        const QStringList l = formeln(steps)->text().split(QLatin1Char('\n'));
        QCOMPARE(l.size(), 12);
        const cordic::CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        const double px = k > 1 ? v.schritte[static_cast<size_t>(k - 2)].x : v.x0;
        const double py = k > 1 ? v.schritte[static_cast<size_t>(k - 2)].y : v.y0;
        const double pz = k > 1 ? v.schritte[static_cast<size_t>(k - 2)].z : 0;
        const double pgrad = k > 1 ? v.schritte[static_cast<size_t>(k - 2)].grad : v.grad0;
        const QString d = s.d > 0 ? QStringLiteral("(+1)") : QStringLiteral("(−1)");
        QVERIFY2(l[0].contains(s.d > 0 ? QStringLiteral("= +1") : QStringLiteral("= −1")), qPrintable(l[0]));
        QCOMPARE(l[1], QStringLiteral("2^(1−k) = 2^(%1) = %2").arg(k == 1 ? QStringLiteral("0") : QStringLiteral("−%1").arg(k - 1), t(s.p)));
        // Each rule, then its numbers, then its result.
        QCOMPARE(l[3], QStringLiteral("   = %1 − %2·%3·%4").arg(t(px), d, t(s.p), inParentheses(py)));
        QCOMPARE(l[4], QStringLiteral("   = %1").arg(t(s.x)));
        QCOMPARE(l[6], QStringLiteral("   = %1 + %2·%3·%4").arg(t(py), d, t(s.p), inParentheses(px)));
        QCOMPARE(l[7], QStringLiteral("   = %1").arg(t(s.y)));
        QCOMPARE(l[9], QStringLiteral("   = %1 − %2·%3").arg(t(pz), d, t(s.a)));
        QCOMPARE(l[10], QStringLiteral("   = %1").arg(t(s.z)));
        QVERIFY2(l[11].contains(t(s.grad, 12) + QStringLiteral("°, vorher ") + t(pgrad, 12)), qPrintable(l[11]));
        const QString gain = verstaerkung(steps)->text();
        QVERIFY2(gain.contains(t(s.kn)), qPrintable(gain));
        QVERIFY2(gain.contains(t(v.konstante)), qPrintable(gain));
        QVERIFY2(gain.contains(t(s.laengenfehler)), qPrintable(gain));
    }
    steps.SchrittWaehlen(n + 1);
    const QString end = formeln(steps)->text();
    // R is the program's nine-digit constant, 2K/π beside it from K itself.
    QVERIFY2(end.contains(QStringLiteral("R = 0.386589225, die Konstante des Programms (2K/π = %1)").arg(t(v.zweiKDurchPi))),
             qPrintable(end));
    QVERIFY(t(v.zweiKDurchPi).startsWith(QStringLiteral("0.3865892252492")));
    for (const QString& number : {t(v.restfaktor), t(v.viertel), inParentheses(v.ew), t(v.winkel, 12),
                                  t(v.korrektur, 12), t(v.schritte.back().fehler, 12), t(v.fehler, 12),
                                  t(v.konstante), t(v.er)})
        QVERIFY2(end.contains(number), qPrintable(number + QStringLiteral(" not in ") + end));
    QVERIFY(verstaerkung(steps)->text().contains(t(v.schritte.back().kn)));
}

void StepsTest::copiedRowsAndCsvCarryCordicSchritteNumbers_data() { pointsData(); }

// The copy and the CSV are data: the step rows' k, d, p, x, y and z are
// the very texts cordic-schritte --csv writes, whatever the table shows.
void StepsTest::copiedRowsAndCsvCarryCordicSchritteNumbers()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, n);
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(x, y, n);
    const QStringList toolLines = schritteSagt({QStringLiteral("--csv")}, x, y, n).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(toolLines.size(), n + 1);
    QCOMPARE(toolLines[0], QStringLiteral("k,d,p,x,y,z"));

    tabelle(steps)->selectAll();
    const QStringList copied = steps.gewaehlteZeilen().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), n + 3);  // the header, the start, n steps, "Ende"
    QVERIFY(copied[0].startsWith(QStringLiteral("k\td\tp\tx\ty\tz\t")));
    const std::string name = folder.file("schritte.csv");
    steps.tabelleSpeichern(QString::fromStdString(name), cordic::CsvForm::Standard);
    const QStringList csv = QString::fromStdString(readFile(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    steps.tabelleSpeichern(QString::fromStdString(name), cordic::CsvForm::Deutsch);
    const QStringList deutsch = QString::fromStdString(readFile(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), n + 3);
    for (int k = 1; k <= n; ++k) {
        const QString expected = toolLines[k];
        QCOMPARE(copied[k + 1].split(QLatin1Char('\t')).mid(0, 6).join(QLatin1Char(',')), expected);
        QCOMPARE(csv[k + 1].split(QLatin1Char(',')).mid(0, 6).join(QLatin1Char(',')), expected);
        // The German form: semicolons, decimal commas, the same digits.
        QString german = expected;
        german.replace(QLatin1Char(','), QLatin1Char(';')).replace(QLatin1Char('.'), QLatin1Char(','));
        QCOMPARE(deutsch[k + 1].split(QLatin1Char(';')).mid(0, 6).join(QLatin1Char(';')), german);
    }
    QVERIFY(csv.last().startsWith(QStringLiteral("Ende,")));
    QVERIFY(csv.last().endsWith(QString::fromStdString(cordic::KurzText(steps.verlauf().er))));
}

// A press beside the fan's vectors, and a drag on, sets the point as a drag
// in the main window does: the form's record and its four lines follow.
void StepsTest::dragInTheFanAndVectorSetsThePoint()
{
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(0.6, 0.8, 16);
    steps.resize(1000, 720);
    QApplication::processEvents();
    cordic::ui::Faecherbild* fan = bild(steps);
    QSignalSpy measured(&form(), &TForm1::measured);
    // Upper left of the fan's plane: no vector there.
    const QPoint at(fan->width() / 4, fan->height() / 3);
    const QPointF wanted = fan->imPunkt(QPointF(at));
    QTest::mousePress(fan, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(measured.size(), 1);
    QCOMPARE(form().record().mx, wanted.x());
    QCOMPARE(form().record().my, wanted.y());
    QCOMPARE(form().n(), 16);
    QVERIFY(wanted.x() < 0 && wanted.y() > 0);
    QCOMPARE(steps.verlauf().x, wanted.x());
    // The drag goes on: the plane stands still under the pointer.
    const QPoint further = at + QPoint(20, 30);
    const QPointF wantedFurther = fan->imPunkt(QPointF(further));
    QMouseEvent move(QEvent::MouseMove, QPointF(further), fan->mapToGlobal(QPointF(further)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fan, &move);
    QCOMPARE(measured.size(), 2);
    QCOMPARE(form().record().mx, wantedFurther.x());
    QCOMPARE(form().record().my, wantedFurther.y());
    QTest::mouseRelease(fan, Qt::LeftButton, Qt::NoModifier, further);

    // The same in the turning vector.
    cordic::ui::Zeigerbild* vector = zeiger(steps);
    const QPoint there(vector->width() * 3 / 4, vector->height() / 2);
    const QPointF wantedThere = vector->imPunkt(QPointF(there));
    QTest::mousePress(vector, Qt::LeftButton, Qt::NoModifier, there);
    QCOMPARE(form().record().mx, wantedThere.x());
    QCOMPARE(form().record().my, wantedThere.y());
    QTest::mouseRelease(vector, Qt::LeftButton, Qt::NoModifier, there);
    QCOMPARE(measured.size(), 3);
}

// The main window's n from the step window: its spin box and + and −.
void StepsTest::countFromTheStepWindow()
{
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(0.6, 0.8, 16);
    QCOMPARE(anzahl(steps)->value(), 16);
    anzahl(steps)->setValue(9);
    QCOMPARE(form().n(), 9);
    QCOMPARE(steps.verlauf().n, 9);
    QApplication::setActiveWindow(&steps);
    QVERIFY(QTest::qWaitForWindowActive(&steps));
    tabelle(steps)->setFocus();
    QTest::keyClick(tabelle(steps), Qt::Key_Plus);
    QCOMPARE(form().n(), 10);
    QTest::keyClick(tabelle(steps), Qt::Key_Minus);
    QTest::keyClick(tabelle(steps), Qt::Key_Minus);
    QCOMPARE(form().n(), 8);
    QCOMPARE(anzahl(steps)->value(), 8);
    // The main window's scroll bar moves the spin box too.
    form().ZahlSetzen(25);
    QCOMPARE(anzahl(steps)->value(), 25);
    QTest::keyClick(tabelle(steps), Qt::Key_Plus);
    QCOMPARE(form().n(), 25);
}

// Where fixed decimals would read 0, the table shows significant digits.
void StepsTest::smallNumbersReadNonZero()
{
    Schrittfenster& steps = openSteps();
    form().PunktUndZahlSetzen(0.6, 0.8, 25);
    const QRegularExpression zero(QStringLiteral("^-?0\\.0+$"));
    for (int row = 0; row < tabelle(steps)->rowCount(); ++row)
        for (int column = 2; column < 8; ++column) {
            const QString text = cell(row, column);
            if (text.isEmpty())
                continue;
            QVERIFY2(!zero.match(text).hasMatch() || text.toDouble() == 0, qPrintable(text));
        }
    // The error at the end is far below the twelve decimals.
    const QString error = cell(26, 6);
    QVERIFY2(error.contains(QLatin1Char('E')), qPrintable(error));
    QCOMPARE(error.toDouble(), std::stod(cordic::LesbarText(steps.verlauf().fehler, 12)));
}

void StepsTest::everyColumnAndControlExplainsItself()
{
    Schrittfenster& steps = openSteps();
    for (int c = 0; c < tabelle(steps)->columnCount(); ++c)
        QVERIFY2(!tabelle(steps)->horizontalHeaderItem(c)->toolTip().isEmpty(), qPrintable(QString::number(c)));
    // The controls name their keys.
    const std::pair<QWidget*, int> controls[] = {
        {knopf(steps, "ZumStart"), Qt::Key_Home}, {knopf(steps, "Zurueck"), Qt::Key_Left}, {knopf(steps, "Vor"), Qt::Key_Right},
        {knopf(steps, "ZumEnde"), Qt::Key_End},   {knopf(steps, "Abspielen"), Qt::Key_Space}, {tempo(steps), 0},
        {bild(steps), 0},                {zeiger(steps), 0},                {diagrammAnsicht(steps), 0},
        {formeln(steps), 0},             {verstaerkung(steps), 0}};
    for (const auto& [control, key] : controls) {
        QVERIFY2(!control->toolTip().isEmpty(), control->metaObject()->className());
        if (key)
            QVERIFY2(control->toolTip().contains(QKeySequence(key).toString(QKeySequence::NativeText)),
                     qPrintable(control->toolTip()));
    }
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
    // F1: the guide in its help browser (guide_test checks its pages).
    key(Qt::Key_F1);
    QVERIFY(main().Hilfe());
    QVERIFY(main().Hilfe()->isVisible());
    QCOMPARE(main().Hilfe()->windowTitle(), QStringLiteral("Kurzanleitung"));
    const auto& hints = fixture.dialogs.notices;
    QVERIFY(hints.empty());
    main().UeberAction->trigger();
    QCOMPARE(int(hints.size()), 1);
    QVERIFY(hints[0].second.contains(QStringLiteral("cordic 1.")));
    QVERIFY(hints[0].second.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(hints[0].second.contains(QStringLiteral("CORDIC")));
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

