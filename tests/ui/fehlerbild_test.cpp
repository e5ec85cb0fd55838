// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Fehlerbild": computed on first show without blocking, hover
// and click on the map, the accuracy figures, saving pictures and data.

#include "../export/temp_folder.h"
#include "window_fixture.h"
#include "stated_accuracy.h"

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_winkel.h"
#include "cordic/drehatlas.h"
#include "csv_zeile.h"
#include "fehlerbild_csv.h"
#include "cordic/einheitsmessung.h"
#include "cordic/extended.h"
#include "cordic/error_message.h"
#include "cordic/einheitsvektor.h"
#include "fehlerbild.h"
#include "fehlerkarte.h"
#include "hauptfenster.h"
#include "schrittfenster.h"
#include "in_out_error.h"
#include "cordic/zahlentext.h"

#include <QChartView>
#include <QDoubleSpinBox>
#include <QLineSeries>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

using cordic::ui::Fehlerbild;
using cordic::ui::Fehlerkarte;
using cordic::ui::Hauptfenster;

// Drives the atlas window with mouse and key events and direct calls, and compares what it shows,
// signals and saves with values the test gets from the cordic core itself. Most tests start from
// openAtlas, or from openFromMainWindow where the effect on the main form matters; both return
// only when the computation has finished. The tests that need to catch the computation half done
// build a local window instead. File dialogs and message boxes are answered by the fixture's
// dialogs, whose recorded requests are then checked. QtTest uses one object for all slots, so
// fixture, folder and windows live on between tests.
class FehlerbildTest : public QObject {
    Q_OBJECT
private slots:
    void f3ShowsAndHidesTheAtlas();
    void computesOnFirstShowInSlices();
    void hoverShowsTheCellInNumberText();
    void clickSetsPointAndCount();
    void clickAtTheCurrentCountMeasuresAgain();
    void accuracyFiguresBesideThePlot();
    void savesPictureAndData_data();
    void savesPictureAndData();
    void cancelledSaveWritesNothing();
    void saveFailureIsReportedAsForTheTableFile();
    void anotherLengthRecomputesMapsAndCurves();
    void lengthChangedWhileComputingEndsWithTheNewLength();
    void tooltipsOnLegendMapsAndControls();
    void rotationModeShowsTheRotationsErrors();
    void rotationClickAsksForAngleAndCount();
    void rotationDataNamesTheMode();
    void modeSwitchKeepsEachAtlas();

private:
    // The main window with its menu bar, active, and the atlas it opens on
    // F3, computed.
    Fehlerbild& openFromMainWindow()
    {
        // The new window is built before the assignment destroys the one left by an earlier test,
        // so each caller starts with a fresh form.
        main = std::make_unique<Hauptfenster>(fixture.dialogs);
        main->show();
        // A window's shortcut fires only while that window is active, so F3 must not be sent
        // before activation is confirmed.
        QApplication::setActiveWindow(main.get());
        // QVERIFY leaves the function with a plain return, which a function returning a reference
        // cannot do; qFatal ends the whole run instead.
        if (!QTest::qWaitForWindowActive(main.get()))
            qFatal("main window not active");
        QTest::keyClick(main.get(), Qt::Key_F3);
        Fehlerbild* shown = main->Atlas();
        if (!shown || !QTest::qWaitForWindowExposed(shown) ||
            !QTest::qWaitFor([&] { return shown->fertig(); }, 20000))
            qFatal("atlas not shown");
        return *shown;
    }
    // The atlas window alone, shown and computed, in the mode given.
    Fehlerbild& openAtlas(cordic::ui::Modus modus = cordic::ui::Modus::Vektor)
    {
        atlas = std::make_unique<Fehlerbild>(fixture.dialogs);
        // The mode is set before show(), because the first show starts the computation. Set
        // afterwards, the measurement's atlas would already be under way.
        atlas->modusSetzen(modus);
        atlas->show();
        if (!QTest::qWaitForWindowExposed(atlas.get()))
            qFatal("atlas not exposed");
        if (!QTest::qWaitFor([&] { return atlas->fertig(); }, 20000))
            qFatal("atlas not computed");
        return *atlas;
    }
    // Hands the event straight to the widget with sendEvent, which returns only after it has been
    // handled, so callers can check the outcome on their next line.
    void send(QWidget* target, QEvent::Type type, QPointF p)
    {
        // A hover move carries no button. For press and release the left button is the cause, but
        // the set of buttons held down afterwards contains it only for the press.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, p, target->mapToGlobal(p), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void click(Fehlerkarte* map, int n, int t)
    {
        // The position stays fractional: with 3600 tenths of a degree on one axis, a cell is
        // smaller than a pixel unless the map is at least that tall.
        const QPointF p = map->mitteVon({n, t});
        send(map, QEvent::MouseButtonPress, p);
        send(map, QEvent::MouseButtonRelease, p);
    }

    // The windows are handed this fixture's dialogs. Members are destroyed in reverse order, so
    // declaring the fixture before the windows makes it outlive them.
    WindowFixture fixture;  // its dialogs answer the windows'
    TempFolder folder;
    std::unique_ptr<Fehlerbild> atlas;
    std::unique_ptr<Hauptfenster> main;
};

void FehlerbildTest::computesOnFirstShowInSlices()
{
    Fehlerbild window(fixture.dialogs);
    QCOMPARE(window.atlas().fertigeZeilen(), 0);  // nothing before the first show
    // The spy is connected before show(), so no signal of the first computation can escape the
    // count at the end.
    QSignalSpy finished(&window, &Fehlerbild::fertigGerechnet);
    window.show();
    // Other events get their turn between the rows: one posted now runs
    // long before the last row.
    int rowsWhenOthersRan = -1;
    // If show() or a single event computed the whole atlas, this timer would find all rows done.
    // It writes to a local by reference, so the test waits for it below before going on.
    QTimer::singleShot(0, [&] { rowsWhenOthersRan = window.atlas().fertigeZeilen(); });
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // -1 means the timer has not run yet; 0 finished rows is a valid result, hence the test for >=
    // 0.
    QTRY_VERIFY(rowsWhenOthersRan >= 0);
    QVERIFY(rowsWhenOthersRan < cordic::kIterationCounts / 2);
    // Progress shows meanwhile.
    QVERIFY(!window.fertig());
    QVERIFY(teil<QProgressBar>(window, "Fortschritt")->isVisible());
    QVERIFY(!teil<QPushButton>(window, "BildButton")->isEnabled());
    // wait() counts only signals that arrive during the wait. The check of fertig() above makes
    // sure the computation still has to end, otherwise this would time out.
    QVERIFY(finished.wait(20000));
    QVERIFY(window.fertig());
    QVERIFY(!teil<QProgressBar>(window, "Fortschritt")->isVisible());
    QVERIFY(teil<QPushButton>(window, "BildButton")->isEnabled());
    QVERIFY(teil<QPushButton>(window, "DatenButton")->isEnabled());
    QVERIFY(teil<Fehlerkarte>(window, "WinkelKarte")->hatWerte());
    QVERIFY(teil<Fehlerkarte>(window, "LaengenKarte")->hatWerte());
    // Shown again: kept, not computed anew.
    window.hide();
    window.show();
    QTest::qWait(50);
    // Showing finished data again sends no signal, unlike a switch to a mode whose atlas is
    // already computed, which does announce itself.
    QCOMPARE(finished.count(), 1);
}

void FehlerbildTest::hoverShowsTheCellInNumberText()
{
    Fehlerbild& window = openAtlas();
    cordic::Messwerte record;
    // The angle is given as a fraction of the half circle: 300 of 1800 parts is 300 · 180 / 1800 =
    // 30.0°. The call returns the angle error and leaves the measured length in record.er.
    const double diff = cordic::EinheitsvektorMessen(record, 300, 1800, 8);
    const auto text = [](double x) { return QString::fromStdString(cordic::FestkommaText(x, 14, -1)).trimmed(); };
    const QString expected = QStringLiteral("n = 8   Winkel 30.0°   Winkelfehler %1°   Länge − 1 = %2")
                                 .arg(text(diff), text(record.er - 1));
    QVERIFY(expected.contains(QStringLiteral("E-00")));  // the exponent form
    for (Fehlerkarte* map : {teil<Fehlerkarte>(window, "WinkelKarte"), teil<Fehlerkarte>(window, "LaengenKarte")}) {
        // Only the current page of the tab widget is visible, so each map is brought to the front
        // before the mouse moves over it.
        teil<QTabWidget>(window, "Reiter")->setCurrentWidget(map);
        send(map, QEvent::MouseMove, map->mitteVon({8, 300}));
        QCOMPARE(teil<QLabel>(window, "ZellenText")->text(), expected);
        // Leaving the cells must empty the text, otherwise the last cell's figures would stay on
        // display.
        send(map, QEvent::MouseMove, QPointF(2, 2));  // outside the cells
        QCOMPARE(teil<QLabel>(window, "ZellenText")->text(), QString());
    }
    // The corners of the map are the first and last cells.
    const QRect r = teil<Fehlerkarte>(window, "WinkelKarte")->kartenRechteck();
    // QRect's bottom() and right() name the last pixel inside, so adding 0.99 reaches almost to
    // its outer edge: for a bottom of 109 the point is 109.99, still inside. Counts run from 3 at
    // the left to 25 at the right, angles from 0 at the bottom to 3599 at the top.
    QCOMPARE(teil<Fehlerkarte>(window, "WinkelKarte")->zelleBei(QPointF(r.left(), r.bottom() + 0.99))->n, 3);
    QCOMPARE(teil<Fehlerkarte>(window, "WinkelKarte")->zelleBei(QPointF(r.left(), r.bottom() + 0.99))->t, 0);
    QCOMPARE(teil<Fehlerkarte>(window, "WinkelKarte")->zelleBei(QPointF(r.right() + 0.99, r.top()))->n, 25);
    QCOMPARE(teil<Fehlerkarte>(window, "WinkelKarte")->zelleBei(QPointF(r.right() + 0.99, r.top()))->t, 3599);
}

void FehlerbildTest::f3ShowsAndHidesTheAtlas()
{
    Fehlerbild& window = openFromMainWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Fehlerbild"));
    QVERIFY(window.isWindow());
    QVERIFY(main->FehlerbildAction->isChecked());
    // Showing the atlas may have taken the activation, and F3 is sent to the main window, so that
    // one is made active again first.
    QApplication::setActiveWindow(main.get());
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_F3);
    QVERIFY(!window.isVisible());
    QVERIFY(!main->FehlerbildAction->isChecked());
    QTest::keyClick(main.get(), Qt::Key_F3);
    QVERIFY(window.isVisible());
    QCOMPARE(main->Atlas(), &window);  // the same window, its data kept
    QVERIFY(window.fertig());
    // Closing it unchecks the entry; the main window is as it was.
    QVERIFY(window.close());
    QVERIFY(!main->FehlerbildAction->isChecked());
    QCOMPARE(main->Form1()->n(), 16);
    // QCOMPARE on doubles allows a relative difference only, so against 0.0 it demands exactly
    // zero: opening and closing the atlas has set no point.
    QCOMPARE(main->Form1()->record().mx, 0.0);
}

void FehlerbildTest::clickSetsPointAndCount()
{
    Fehlerbild& window = openFromMainWindow();
    TForm1& form = *main->Form1();
    main->SchritteAction->setChecked(true);  // the step window follows too
    // Connected after the windows are open, so the count of one further down belongs to the click
    // alone, although the click changes both the point and the count.
    QSignalSpy measured(&form, &TForm1::measured);
    click(teil<Fehlerkarte>(window, "WinkelKarte"), 8, 300);

    // 300 of 1800 parts is 30°, so the point is about (0.866, 0.5).
    const cordic::Punkt unit = cordic::Einheitsvektor(300, 1800);
    QCOMPARE(form.n(), 8);
    QCOMPARE(form.NSCroll->Position(), 8);
    QCOMPARE(form.NLbl->text(), QStringLiteral("8"));
    QCOMPARE(form.record().mx, unit.x);
    QCOMPARE(form.record().my, unit.y);
    cordic::Messwerte record;
    const double diff = cordic::EinheitsvektorMessen(record, 300, 1800, 8);
    QCOMPARE(form.record().winkelwert, record.winkelwert);
    QCOMPARE(form.record().er, record.er);
    // The same cell is reached in three ways here: measured by the form after the click, measured
    // directly by the core, and stored in the atlas. All must agree.
    QCOMPARE(window.atlas().zelle(8, 300).diff, diff);
    QCOMPARE(measured.count(), 1);
    // The step window was opened before the click and must have taken over the new count and point
    // by itself.
    QCOMPARE(main->Schritte()->verlauf().n, 8);
    QCOMPARE(main->Schritte()->verlauf().x, unit.x);
}

void FehlerbildTest::clickAtTheCurrentCountMeasuresAgain()
{
    Fehlerbild& window = openFromMainWindow();
    TForm1& form = *main->Form1();
    QSignalSpy measured(&form, &TForm1::measured);
    // The count stays at 16 while the point moves to 123.4°. A measurement that depended on the
    // count changing would not run here, yet exactly one is expected.
    click(teil<Fehlerkarte>(window, "LaengenKarte"), 16, 1234);  // 16 is the start position
    QCOMPARE(form.n(), 16);
    QCOMPARE(measured.count(), 1);
    cordic::Messwerte record;
    cordic::EinheitsvektorMessen(record, 1234, cordic::kZehntelGrad, 16);
    QCOMPARE(form.record().mx, record.mx);
    QCOMPARE(form.record().my, record.my);
    QCOMPARE(form.record().winkelwert, record.winkelwert);
    QCOMPARE(form.NLbl->text(), QStringLiteral("16"));
}

void FehlerbildTest::accuracyFiguresBesideThePlot()
{
    Fehlerbild& window = openAtlas();
    const QString figures = teil<QLabel>(window, "Genauigkeit")->text();
    // The label must contain each stated figure in its printed form, so a change in the results or
    // in their formatting shows up here.
    for (const cordic::test::StatedAccuracy& stated : cordic::test::kStatedAccuracy)
        QVERIFY2(figures.contains(QLatin1String(stated.shown)), stated.shown);
    QVERIFY(teil<QChartView>(window, "NDiagramm")->chart());
    QCOMPARE(teil<QChartView>(window, "NDiagramm")->chart()->series().size(), 3);
}

void FehlerbildTest::savesPictureAndData_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::newRow("angle map as PNG") << 0 << QStringLiteral("winkel.png");
    QTest::newRow("length map as SVG") << 1 << QStringLiteral("laenge.svg");
    QTest::newRow("plot as PNG") << 2 << QStringLiteral("plot.png");
    // The upper-case suffix checks that the format is chosen without regard to case.
    QTest::newRow("plot as SVG") << 2 << QStringLiteral("plot.SVG");
    QTest::newRow("map data as CSV") << 0 << QStringLiteral("fehlerbild.csv");
}

void FehlerbildTest::savesPictureAndData()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    Fehlerbild& window = openAtlas();
    teil<QTabWidget>(window, "Reiter")->setCurrentIndex(tab);
    const QString file = QString::fromStdString(folder.file(name.toStdString()));
    fixture.dialogs.chosenName = file;
    // Requests and boxes from earlier rows or tests are still recorded in the shared fixture;
    // without clearing them the counts below would be wrong.
    fixture.clearSeen();
    const bool csv = name.endsWith(QStringLiteral(".csv"));
    QTest::mouseClick(csv ? teil<QPushButton>(window, "DatenButton") : teil<QPushButton>(window, "BildButton"), Qt::LeftButton);
    QVERIFY(fixture.dialogs.boxes.empty());
    // Asked with the button's caption and its formats; a file there is
    // replaced only after the dialog's question.
    QCOMPARE(fixture.dialogs.saveRequests.size(), size_t(1));
    const cordic::ui::SaveFileRequest& asked = fixture.dialogs.saveRequests[0];
    QCOMPARE(asked.caption, csv ? QStringLiteral("Daten speichern") : QStringLiteral("Bild speichern"));
    // Both CSV forms share one suffix, so the filter is what tells them apart. This test sets no
    // chosenFilter, and the bytes checked below are those of the comma form.
    QCOMPARE(asked.filters, csv ? QStringLiteral("CSV-Datei (*.csv);;CSV-Datei, deutsch: Semikolon, Dezimalkomma (*.csv)")
                                : cordic::ui::figureFilters());
    QVERIFY(asked.askBeforeReplacing);
    const std::string bytes = readFile(file.toStdString());
    if (csv) {
        // 23 counts from 3 to 25 times 3600 tenths of a degree make 82,800 rows, plus the header.
        // The L suffix matches the type std::count returns, since QCOMPARE wants both sides alike.
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 82801L);  // header and 82,800 rows
        QVERIFY(bytes.starts_with("n,grad,diff,laenge\n3,0.0,"));
    } else if (name.endsWith(QStringLiteral("svg"), Qt::CaseInsensitive)) {
        QVERIFY(bytes.find("<svg") != std::string::npos);
        QVERIFY(bytes.find("</svg>") != std::string::npos);
    } else {
        // Naming the format makes QImage read the content as PNG; anything else gives a null
        // image.
        const QImage image(file, "PNG");
        QVERIFY(!image.isNull());
        const QWidget* page = teil<QTabWidget>(window, "Reiter")->currentWidget();
        // The picture has the size of the page on display, so the tab selected above decides both
        // what is saved and how large it is.
        QCOMPARE(image.size(), page->size());
    }
}

void FehlerbildTest::cancelledSaveWritesNothing()
{
    Fehlerbild& window = openAtlas();
    // An empty chosenName stands for a dialog the user cancelled. Both buttons must still ask, and
    // neither may report the cancellation as an error.
    fixture.dialogs.chosenName.reset();
    fixture.clearSeen();
    QTest::mouseClick(teil<QPushButton>(window, "BildButton"), Qt::LeftButton);
    QTest::mouseClick(teil<QPushButton>(window, "DatenButton"), Qt::LeftButton);
    QCOMPARE(fixture.dialogs.saveRequests.size(), size_t(2));
    QVERIFY(fixture.dialogs.boxes.empty());
}

// A failure names the file and what failed, under the action's title.
void FehlerbildTest::saveFailureIsReportedAsForTheTableFile()
{
    Fehlerbild& window = openAtlas();
    for (QPushButton* button : {teil<QPushButton>(window, "BildButton"), teil<QPushButton>(window, "DatenButton")}) {
        const QString title = button == teil<QPushButton>(window, "BildButton") ? QStringLiteral("Bild speichern")
                                                          : QStringLiteral("Daten speichern");
        // The two targets fail at different stages. In a folder that does not exist the file
        // cannot be opened; /dev/full opens normally and refuses the data, which buffered output
        // may notice only on flushing or closing. The number is the code whose EInOutError text
        // the box must contain.
        for (const auto& [name, failure] : {std::pair{QStringLiteral("/nonexistent-folder/fehlerbild.png"), 3},
                                            std::pair{QStringLiteral("/dev/full"), 112}}) {
            fixture.dialogs.chosenName = name;
            fixture.clearSeen();
            QTest::mouseClick(button, Qt::LeftButton);
            // One failed save gives one box, not one for each step that went wrong.
            QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
            const cordic::ui::MessageBoxRequest& box = fixture.dialogs.boxes[0];
            QCOMPARE(box.title, title);
            QVERIFY2(box.text.contains(QStringLiteral("nicht gespeichert werden: „%1“").arg(name)), qPrintable(box.text));
            QVERIFY2(box.text.contains(QString::fromStdString(cordic::EInOutError(failure).what())),
                     qPrintable(box.text));
        }
    }
}

// The correction assumes length 1: at r = 0.25 or 2 the atlas shows the
// angle error of those vectors, as the core measures them.
void FehlerbildTest::anotherLengthRecomputesMapsAndCurves()
{
    Fehlerbild& window = openFromMainWindow();
    QCOMPARE(teil<QDoubleSpinBox>(window, "LaengeWahl")->value(), 1.0);
    // Kept from the first computation at length 1, to be compared with the same cell after the
    // detour through other lengths.
    const double onCircle = window.atlas().zelle(24, 373).diff;
    // The box starts at 1, so each value in turn is a real change, and the last one leads back to
    // the start.
    for (const double r : {0.25, 2.0, 1.0}) {
        QSignalSpy finished(&window, &Fehlerbild::fertigGerechnet);
        // Typed as a user types it, taken on Enter.
        teil<QDoubleSpinBox>(window, "LaengeWahl")->setFocus();
        teil<QDoubleSpinBox>(window, "LaengeWahl")->selectAll();
        // QString::number writes a decimal point whatever the locale, so the box has to accept
        // 0.25 typed that way.
        QTest::keyClicks(teil<QDoubleSpinBox>(window, "LaengeWahl"), QString::number(r));
        QTest::keyClick(teil<QDoubleSpinBox>(window, "LaengeWahl"), Qt::Key_Return);
        // Enter must invalidate the old data at once: the saving button is locked before the event
        // loop has run again, so data of the previous length cannot be saved under the new one.
        QVERIFY(!window.fertig());
        QVERIFY(!teil<QPushButton>(window, "DatenButton")->isEnabled());
        QVERIFY(finished.wait(20000));
        QCOMPARE(window.atlas().r(), r);
        // Cells and curves are the core's measurements of vectors of length
        // r; for a power of two, r times the unit vector exactly.
        for (const int n : {3, 16, 24}) {
            for (const int t : {0, 373, 2222}) {
                const cordic::Punkt unit = cordic::Einheitsvektor(t, 1800);
                cordic::Messwerte record;
                record.mx = r * unit.x;
                record.my = r * unit.y;
                // The call returns the angle and also fills record.er, so the length comparison
                // has to come after it.
                const double winkel = cordic::CordicWinkel(record, record.mx, record.my, n);
                QCOMPARE(window.atlas().zelle(n, t).er, record.er);
                // The nominal angle, for example 373 · 180 / 1800 = 37.3°, is mostly not exact in
                // a double. Subtracting in Extended and rounding once at the end keeps that
                // rounding out of an error that is itself tiny.
                const double diff = cordic::dbl(cordic::Extended(winkel) - cordic::Extended(t) * 180 / 1800);
                QCOMPARE(window.atlas().zelle(n, t).diff, diff);
            }
            QCOMPARE(window.atlas().gradfehler(n).groesster, cordic::GradfehlerRechnen(n, r).groesster);
        }
        const QString rText = r == 1.0 ? QStringLiteral("1") : QString::number(r);
        QVERIFY(window.zellenText(24, 373).contains(QStringLiteral("Länge − ") + rText + QStringLiteral(" = ")));
        // Its CSV says which r it holds; for r = 1 nothing is added.
        const QString file = QString::fromStdString(folder.file("r.csv"));
        // Saves directly, without the dialog, and writes over the previous pass's file; the check
        // of the first bytes therefore also shows that the old content is gone.
        window.datenSpeichern(file);
        const std::string bytes = readFile(file.toStdString());
        QVERIFY(bytes.starts_with(r == 1.0 ? std::string("n,grad,diff,laenge\n")
                                           : "# r = " + rText.toStdString() + "\nn,grad,diff,laenge\n"));
        // A click sets that vector of length r.
        click(teil<Fehlerkarte>(window, "WinkelKarte"), 24, 373);
        // The form receives the vector with its length, not the unit vector: the click must pass
        // on r as well as the angle.
        const cordic::Punkt vector = cordic::VektorDerLaenge(r, 373, 1800);
        QCOMPARE(main->Form1()->record().mx, vector.x);
        QCOMPARE(main->Form1()->record().my, vector.y);
    }
    // Back at 1: today's atlas, cell for cell.
    QCOMPARE(window.atlas().zelle(24, 373).diff, onCircle);
    QVERIFY(std::fabs(onCircle) < 2e-14);
    // Out of range is clamped to 0.25..4.
    teil<QDoubleSpinBox>(window, "LaengeWahl")->setValue(10);
    // The clamped length is in force as soon as the setter returns, although the cells for it are
    // still being computed.
    QCOMPARE(window.atlas().r(), 4.0);
    // This goes past the box to the window's own method, which has to clamp too and bring the box
    // into line.
    window.laengeSetzen(0.1);
    QCOMPARE(window.atlas().r(), 0.25);
    QCOMPARE(teil<QDoubleSpinBox>(window, "LaengeWahl")->value(), 0.25);
    // Lets the last recomputation run to its end before the test returns.
    QTRY_VERIFY_WITH_TIMEOUT(window.fertig(), 20000);
}

void FehlerbildTest::lengthChangedWhileComputingEndsWithTheNewLength()
{
    Fehlerbild window(fixture.dialogs);
    QSignalSpy finished(&window, &Fehlerbild::fertigGerechnet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At least one row for length 1 is finished now, so the change below falls into a running
    // computation.
    QTRY_VERIFY(window.atlas().fertigeZeilen() > 0);
    window.laengeSetzen(0.5);
    QVERIFY(finished.wait(20000));
    // Gives a second computation, had one been left running beside the first, some time to send
    // its own signal.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);  // one computation, not two side by side
    QCOMPARE(window.atlas().r(), 0.5);
    QVERIFY(window.fertig());
    // Rows finished before the change were computed for length 1. If they were kept, a cell among
    // them would still hold the old er.
    QCOMPARE(window.atlas().zelle(3, 0).er, cordic::AtlaszeileRechnen(3, 0.5).zellen[0].er);
}

void FehlerbildTest::tooltipsOnLegendMapsAndControls()
{
    Fehlerbild& window = openAtlas();
    for (Fehlerkarte* map : {teil<Fehlerkarte>(window, "WinkelKarte"), teil<Fehlerkarte>(window, "LaengenKarte")}) {
        // A map gives its tooltip by position, so the centres of the legend and of the cells are
        // asked for separately.
        const QString legend = map->tipBei(map->legendenRechteck().center());
        const QString cells = map->tipBei(map->kartenRechteck().center());
        QVERIFY(legend.contains(QStringLiteral("Farbskala")));
        QVERIFY(cells.contains(QStringLiteral("Zehntelgrad")));
        QVERIFY(legend != cells);
    }
    // The controls are of different classes, so the list's element type is spelled out as their
    // common base.
    for (QWidget* control : std::initializer_list<QWidget*>{teil<QDoubleSpinBox>(window, "LaengeWahl"), teil<QPushButton>(window, "BildButton"), teil<QPushButton>(window, "DatenButton"),
                                                            teil<QChartView>(window, "NDiagramm"), teil<QLabel>(window, "ZellenText"), teil<QProgressBar>(window, "Fortschritt")})
        QVERIFY2(!control->toolTip().isEmpty(), control->metaObject()->className());
    QVERIFY(teil<QDoubleSpinBox>(window, "LaengeWahl")->toolTip().contains(QStringLiteral("Länge 1")));
    for (int tab = 0; tab < teil<QTabWidget>(window, "Reiter")->count(); ++tab)
        QVERIFY(!teil<QTabWidget>(window, "Reiter")->tabToolTip(tab).isEmpty());
}

namespace {

QStringList tabTexts(const Fehlerbild& window)
{
    QStringList tabs;
    for (int i = 0; i < teil<QTabWidget>(window, "Reiter")->count(); ++i)
        tabs << teil<QTabWidget>(window, "Reiter")->tabText(i);
    return tabs;
}

// Formats a number as the hover text does, so that expected strings can be put together from the
// core's values.
QString numberText(double x) { return QString::fromStdString(cordic::FestkommaText(x, 14, -1)).trimmed(); }

} // namespace

// Rotation mode: its own maps, each cell the core's errors of the rotation
// by that tenth of a degree; the plot its figures over the whole degrees.
void FehlerbildTest::rotationModeShowsTheRotationsErrors()
{
    Fehlerbild& window = openAtlas(cordic::ui::Modus::Drehung);
    QCOMPARE(window.atlas().fertigeZeilen(), 0);  // the measurement's is not computed for nothing
    QCOMPARE(window.windowTitle(), QStringLiteral("Fehlerbild – Drehung"));
    QCOMPARE(tabTexts(window), (QStringList{QStringLiteral("Fehler von cos"), QStringLiteral("Fehler von sin"),
                                            QStringLiteral("korrigiert"), QStringLiteral("Fehler über n")}));
    QVERIFY(!teil<QDoubleSpinBox>(window, "LaengeWahl")->isVisible());
    for (const char* name : {"CosKarte", "SinKarte", "KorrigiertKarte"})
        QVERIFY2(teil<Fehlerkarte>(window, name)->hatWerte(), name);
    // The measurement's maps still exist as widgets in this mode; they just have no values.
    QVERIFY(!teil<Fehlerkarte>(window, "WinkelKarte")->hatWerte());
    // Cells at the map's edges and inside, against the core's rotation.
    for (const int n : {3, 16, 25})
        for (const int t : {0, 1, 300, 900, 2701, 3599}) {
            // The expected errors come from a fresh rotation by the cell's angle, independent of
            // what the atlas has stored.
            const cordic::Drehfehler expected =
                cordic::DrehfehlerRechnen(cordic::CordicDrehung(cordic::DrehatlasWinkel(t), n));
            const cordic::Drehfehler& shown = window.drehatlas().zelle(n, t);
            QCOMPARE(shown.cos, expected.cos);
            QCOMPARE(shown.sin, expected.sin);
            QCOMPARE(shown.cosKorrigiert, expected.cosKorrigiert);
            QCOMPARE(shown.sinKorrigiert, expected.sinKorrigiert);
        }
    // The hover text, in the program's number text.
    const cordic::Drehfehler f = cordic::DrehfehlerRechnen(cordic::CordicDrehung(30.0, 8));
    Fehlerkarte* sinMap = teil<Fehlerkarte>(window, "SinKarte");
    teil<QTabWidget>(window, "Reiter")->setCurrentWidget(sinMap);
    send(sinMap, QEvent::MouseMove, sinMap->mitteVon({8, 300}));
    QCOMPARE(teil<QLabel>(window, "ZellenText")->text(),
             QStringLiteral("n = 8   θ = 30.0°   cos − cos θ = %1   sin − sin θ = %2")
                 .arg(numberText(f.cos), numberText(f.sin)));
    Fehlerkarte* corrected = teil<Fehlerkarte>(window, "KorrigiertKarte");
    teil<QTabWidget>(window, "Reiter")->setCurrentWidget(corrected);
    // The cell is the same as on the sine map, but this map's text must quote the corrected
    // errors.
    send(corrected, QEvent::MouseMove, corrected->mitteVon({8, 300}));
    QCOMPARE(teil<QLabel>(window, "ZellenText")->text(),
             QStringLiteral("n = 8   θ = 30.0°   korrigiert: cos − cos θ = %1   sin − sin θ = %2")
                 .arg(numberText(f.cosKorrigiert), numberText(f.sinKorrigiert)));
    // The plot: largest and RMS error, both corrected, the bound in radians.
    const QList<QAbstractSeries*> series = teil<QChartView>(window, "NDiagramm")->chart()->series();
    // This check comes first because the indexing and the unchecked casts below rely on five
    // series in a fixed order.
    QCOMPARE(series.size(), 5);
    for (const int n : {3, 16, 25}) {
        const cordic::Drehgradfehler g = cordic::DrehgradfehlerRechnen(n);
        // Points are stored from the smallest count on: with 3 as the first, n = 16 is point 13.
        const int i = n - cordic::kMinIterations;
        QCOMPARE(static_cast<QLineSeries*>(series[0])->at(i), QPointF(n, g.groesster));
        QCOMPARE(static_cast<QLineSeries*>(series[1])->at(i), QPointF(n, g.rms));
        QCOMPARE(static_cast<QLineSeries*>(series[2])->at(i), QPointF(n, g.groessterKorrigiert));
        QCOMPARE(static_cast<QLineSeries*>(series[3])->at(i), QPointF(n, g.rmsKorrigiert));
        QCOMPARE(static_cast<QLineSeries*>(series[4])->at(i), QPointF(n, cordic::DrehSchranke(n)));
    }
    // Beside it the largest errors for some n, plain and corrected.
    const QString figures = teil<QLabel>(window, "Genauigkeit")->text();
    for (const int n : {3, 16, 21}) {
        const cordic::Drehgradfehler g = cordic::DrehgradfehlerRechnen(n);
        // FestkommaText is given 12 here and 14 for the hover text, so the label has its own form
        // of the same number and must be searched for that one.
        QVERIFY2(figures.contains(QString::fromStdString(cordic::FestkommaText(g.groesster, 12, -1)).trimmed()),
                 qPrintable(figures));
        QVERIFY(figures.contains(QString::fromStdString(cordic::FestkommaText(g.groessterKorrigiert, 12, -1)).trimmed()));
    }
}

void FehlerbildTest::rotationClickAsksForAngleAndCount()
{
    Fehlerbild& window = openAtlas(cordic::ui::Modus::Drehung);
    QSignalSpy angle(&window, &Fehlerbild::winkelGewaehlt);
    QSignalSpy point(&window, &Fehlerbild::punktGewaehlt);
    // One cell for each of the three maps, two of them in the outermost columns, where a click
    // could most easily land in a wrong cell.
    for (const auto& [name, n, t] : {std::tuple{"CosKarte", 8, 300}, std::tuple{"SinKarte", 25, 1},
                                     std::tuple{"KorrigiertKarte", 3, 3599}}) {
        Fehlerkarte* map = teil<Fehlerkarte>(window, name);
        teil<QTabWidget>(window, "Reiter")->setCurrentWidget(map);
        click(map, n, t);
        QCOMPARE(angle.count(), 1);
        // takeFirst() removes the signal it returns, so the count starts from zero again for the
        // next map.
        QCOMPARE(angle.takeFirst(), (QVariantList{cordic::DrehatlasWinkel(t), n}));
    }
    // The measurement's signal stays silent: in this mode a click asks for an angle, not for a
    // point.
    QCOMPARE(point.count(), 0);
}

void FehlerbildTest::rotationDataNamesTheMode()
{
    Fehlerbild& window = openAtlas(cordic::ui::Modus::Drehung);
    for (const auto form : {cordic::CsvForm::Standard, cordic::CsvForm::Deutsch}) {
        const QString file = QString::fromStdString(folder.file("drehung.csv"));
        fixture.dialogs.chosenName = file;
        // Both forms are saved under the same name, so only the chosen filter decides between
        // them.
        fixture.dialogs.chosenFilter = form == cordic::CsvForm::Deutsch
                                           ? QStringLiteral("CSV-Datei, deutsch: Semikolon, Dezimalkomma (*.csv)")
                                           : QStringLiteral("CSV-Datei (*.csv)");
        fixture.clearSeen();
        QTest::mouseClick(teil<QPushButton>(window, "DatenButton"), Qt::LeftButton);
        QVERIFY(fixture.dialogs.boxes.empty());
        const std::string bytes = readFile(file.toStdString());
        // The mode's line, the header and 82,800 rows.
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 82802L);
        const std::string head = std::string(cordic::kDrehbildKennung) + "\n" + cordic::DrehCsvKopf(form) + "\n";
        QVERIFY(bytes.starts_with(head));
        const std::string first = cordic::DrehCsvZeile(3, "0.0", window.drehatlas().zelle(3, 0), form);
        // The first row must follow the header directly. Including the line break in the
        // comparison makes sure the row ends there and has no further fields.
        QVERIFY(bytes.compare(head.size(), first.size() + 1, first + "\n") == 0);
    }
}

// Each mode's atlas is computed once and kept: switching back shows it at
// once; a switch while one computes goes on with the other.
void FehlerbildTest::modeSwitchKeepsEachAtlas()
{
    using cordic::ui::Modus;
    Fehlerbild window(fixture.dialogs);
    QSignalSpy finished(&window, &Fehlerbild::fertigGerechnet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.atlas().fertigeZeilen() > 0);
    // The rotation's computation takes over, and the rows already done for the measurement stay
    // where they are.
    window.modusSetzen(Modus::Drehung);  // while the measurement's is computed
    QVERIFY(!window.fertig());
    QVERIFY(teil<QProgressBar>(window, "Fortschritt")->isVisible());
    QVERIFY(!teil<QPushButton>(window, "DatenButton")->isEnabled());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(window.drehatlas().fertig());
    // The single signal was the rotation's: the measurement's atlas is still incomplete and has
    // not been finished in the background.
    QVERIFY(!window.atlas().fertig());
    QCOMPARE(teil<QChartView>(window, "NDiagramm")->chart()->series().size(), 5);
    // The page is selected as a widget because its index depends on the mode: 3 among the
    // rotation's four tabs, 2 among the measurement's three. It must still be current after the
    // switch.
    teil<QTabWidget>(window, "Reiter")->setCurrentWidget(teil<QWidget>(window, "PlotSeite"));

    window.modusSetzen(Modus::Vektor);  // the rest of the measurement's
    // Only the missing rows are left to compute, but the signal still comes from the event loop,
    // so it has to be waited for.
    QVERIFY(finished.wait(20000));
    QVERIFY(window.atlas().fertig());
    QCOMPARE(tabTexts(window), (QStringList{QStringLiteral("Winkelfehler"), QStringLiteral("Längenfehler"),
                                            QStringLiteral("Fehler über n")}));
    QCOMPARE(teil<QTabWidget>(window, "Reiter")->currentWidget(), teil<QWidget>(window, "PlotSeite"));
    QCOMPARE(teil<QChartView>(window, "NDiagramm")->chart()->series().size(), 3);
    QVERIFY(teil<QDoubleSpinBox>(window, "LaengeWahl")->isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Fehlerbild"));

    // Both computed: a switch shows the other at once, nothing computed again.
    finished.clear();
    window.modusSetzen(Modus::Drehung);
    // No event loop runs between the switch and this check, so the signal must have been sent
    // within modusSetzen itself.
    QCOMPARE(finished.count(), 1);
    QVERIFY(window.fertig());
    QVERIFY(teil<QPushButton>(window, "DatenButton")->isEnabled());
    QVERIFY(!teil<QProgressBar>(window, "Fortschritt")->isVisible());
    window.modusSetzen(Modus::Drehung);  // the same mode: nothing
    // Setting the mode already in force sends no second signal.
    QCOMPARE(finished.count(), 1);
}

// The macro creates the application before the test object, so the windows held in its members are
// destroyed while the application still exists.
QTEST_MAIN(FehlerbildTest)
#include "fehlerbild_test.moc"
