// SPDX-License-Identifier: GPL-3.0-or-later
// Rotation mode in the main window: Ansicht ▸ Modus switches between
// measuring a point (the start-up mode) and turning the vector (1, 0) by an
// angle; a press or drag sets the angle, the scroll bar n, Ctrl+E types it;
// the four lines are the core's; the point's record waits meanwhile.

#include "window_fixture.h"

#include "cordic/cordic_drehung.h"
#include "cordic/zeichenflaeche.h"
#include "hauptfenster.h"
#include "palette.h"
#include "punkteingabe.h"
#include "schrittfenster.h"
#include "scroll_bar.h"
#include "text_cell.h"
#include "translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

using cordic::ui::Hauptfenster;
using cordic::ui::Modus;
using cordic::ui::Punkteingabe;

namespace {

// Tests rotation mode at two levels: the form alone, opened by the fixture, and the main window
// with its menu, settings and dialog. The tests set an angle and n by mouse, key, call or dialog,
// and verifyRotation() then compares the form's result with a new run of the core, bit for bit.
// Drawing is checked on a picture grabbed from the drawing area, in a format whose pixels compare
// directly with qRgb values. Tests of the main window keep it in main_, which cleanup() empties
// after each of them.
QImage grabView(TForm1& w) { return w.PBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Stricter than QCOMPARE, which allows doubles a small relative difference: here the last bit
// counts, and 0.0 and -0.0 are different.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The form's rotation equals the core's for the angle and n, bit for bit.
void verifyRotation(const TForm1& form, double winkel, int n)
{
    // The checks below leave only this helper when they fail; Qt Test records the failure, but the
    // calling test goes on.
    const cordic::Drehung expected = cordic::CordicDrehung(winkel, n);
    const cordic::Drehung& shown = form.drehung();
    // The angle asked for is checked against the argument, the result's own angle against the
    // core's.
    QVERIFY(sameBits(form.drehwinkel(), winkel));
    QCOMPARE(shown.n, n);
    QVERIFY(sameBits(shown.winkel, expected.winkel));
    QVERIFY(sameBits(shown.cos, expected.cos));
    QVERIFY(sameBits(shown.sin, expected.sin));
    QVERIFY(sameBits(shown.rest, expected.rest));
}

// Matches the full text with its ampersand. Returns null when nothing fits, which then fails the
// comparison with the expected action.
QAction* menuEntry(QMenu* menu, const QString& text)
{
    for (QAction* entry : menu->actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

} // namespace

class RotationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void formStartsMeasuringAndSwitchesOnce();
    void pressAndDragSetTheAngle_data();
    void pressAndDragSetTheAngle();
    void pointWaitsWhileRotating();
    void scrollBarSetsNInRotationMode();
    void anglesBeyondTheRangeChangeNothing_data();
    void anglesBeyondTheRangeChangeNothing();
    void fourLinesDrawnAsTheCoreWritesThem();
    void targetLineAndVectorDrawn();
    void menuEntriesAndKeys();
    void modeRemembered();
    void pointDialogTakesAnAngle();
    void englishTexts();

private:
    WindowFixture fixture;
    std::unique_ptr<Hauptfenster> main_;
};

// Also runs after tests that used only the form; main_ is empty then and the reset does nothing.
void RotationTest::cleanup() { main_.reset(); }

void RotationTest::formStartsMeasuringAndSwitchesOnce()
{
    TForm1& w = fixture.open();
    QCOMPARE(w.modus(), Modus::Vektor);
    QSignalSpy changed(&w, &TForm1::modusGewechselt);
    fixture.clearSeen();
    w.ModusSetzen(Modus::Drehung);
    QCOMPARE(changed.count(), 1);
    // The switch itself computes once, so the new mode has a result to show without further input.
    QCOMPARE(fixture.measured, 1);
    QCOMPARE(w.modus(), Modus::Drehung);
    // It starts at 30 degrees with the window's n.
    verifyRotation(w, 30.0, 16);
    // Slightly below the true cosine of 30 degrees, 0.8660254, because 16 steps stop a little past
    // the angle.
    QCOMPARE(w.drehung().cos, 0.8660181182154754);
    // The mode it has: nothing runs.
    w.ModusSetzen(Modus::Drehung);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(fixture.measured, 1);
    w.ModusSetzen(Modus::Vektor);
    QCOMPARE(changed.count(), 2);
    // Switching back computes again, which pointWaitsWhileRotating() relies on to see the point
    // measured with the new n.
    QCOMPARE(fixture.measured, 2);
}

void RotationTest::pressAndDragSetTheAngle_data()
{
    QTest::addColumn<QPoint>("pixel");
    // The 686 x 596 window: the centre is pixel (289, 298).
    QTest::newRow("first quadrant") << QPoint(400, 200);
    QTest::newRow("second quadrant") << QPoint(100, 120);
    QTest::newRow("third quadrant") << QPoint(150, 500);
    QTest::newRow("fourth quadrant") << QPoint(500, 420);
    // Same row as the centre, to its right: the angle must be 0, the closed end of the range from
    // 0 to below 360.
    QTest::newRow("positive x axis: 0, not 360") << QPoint(450, 298);
    // Pixel rows grow downwards, so row 500 lies below the centre and y is negative.
    QTest::newRow("negative y axis") << QPoint(289, 500);
    // Here both coordinates are zero and no direction exists; the form must show whatever angle
    // the core gives for it.
    QTest::newRow("the centre") << QPoint(289, 298);
}

void RotationTest::pressAndDragSetTheAngle()
{
    QFETCH(QPoint, pixel);
    TForm1& w = fixture.open();
    w.ModusSetzen(Modus::Drehung);
    const cordic::Zeichenflaeche f = cordic::ZeichenflaecheVon(w.PBox->ClientWidth(), w.PBox->ClientHeight());
    // The expected angle takes the same route from pixel to point to angle through the core's
    // functions, for the drawing area's present size.
    const auto angleOf = [&](QPoint p) {
        return cordic::PunktDrehwinkel(cordic::XAusSpalte(f, p.x()), cordic::YAusZeile(f, p.y()));
    };
    fixture.clearSeen();
    // Pressed away from every row's pixel, so the angle checked below can only come from the move.
    fixture.press(Qt::LeftButton, QPoint(300, 100));
    fixture.move(pixel, Qt::LeftButton);
    // One computation for the press, one for the move.
    QCOMPARE(fixture.measured, 2);
    verifyRotation(w, angleOf(pixel), 16);
    QVERIFY(w.drehwinkel() >= 0 && w.drehwinkel() < 360);
    // After the release a move turns nothing.
    fixture.release(Qt::LeftButton, pixel);
    fixture.move(QPoint(10, 10), Qt::NoButton);
    QCOMPARE(fixture.measured, 2);
    verifyRotation(w, angleOf(pixel), 16);
}

void RotationTest::pointWaitsWhileRotating()
{
    TForm1& w = fixture.open();
    // n is 12 here and 20 later, so the result at the end tells which of the two was used.
    w.PunktUndZahlSetzen(0.6, 0.8, 12);
    const cordic::Messwerte before = w.record();
    w.ModusSetzen(Modus::Drehung);
    // In vectoring mode this press would set a new point; in rotation mode it must leave the
    // record alone.
    fixture.press(Qt::LeftButton, QPoint(100, 500));
    fixture.release(Qt::LeftButton, QPoint(100, 500));
    // Changing n recomputes the rotation only. The point's angle still has the bits measured with
    // 12 steps.
    w.ZahlSetzen(20);
    QCOMPARE(w.record().mx, before.mx);
    QCOMPARE(w.record().my, before.my);
    QVERIFY(sameBits(w.record().winkelwert, before.winkelwert));
    // Back in vectoring mode the point is measured with the n set meanwhile.
    w.ModusSetzen(Modus::Vektor);
    cordic::Messwerte expected;
    expected.mx = 0.6;
    expected.my = 0.8;
    // Measured afresh with 20 steps, as the form has to do on the way back.
    expected.winkelwert = cordic::CordicWinkel(expected, expected.mx, expected.my, 20);
    QCOMPARE(cordic::Messzeilen(w.record()), cordic::Messzeilen(expected));
}

void RotationTest::scrollBarSetsNInRotationMode()
{
    TForm1& w = fixture.open();
    // An angle that no mouse press gives, as those lie from 0 to below 360: it must be kept as it
    // is, negative sign included.
    w.WinkelUndZahlSetzen(-123.25, 7);  // in vectoring mode too: it is kept for rotation mode
    w.ModusSetzen(Modus::Drehung);
    verifyRotation(w, -123.25, 7);
    fixture.clearSeen();
    // One step down on the bar raises n by one, from 7 to 8, and causes a single computation.
    QTest::keyClick(w.NSCroll, Qt::Key_Down);
    QCOMPARE(fixture.measured, 1);
    verifyRotation(w, -123.25, 8);
    QCOMPARE(w.NLbl->text(), QStringLiteral("8"));
    w.WinkelUndZahlSetzen(30, 99);  // n clamped as everywhere
    verifyRotation(w, 30, 25);
}

void RotationTest::anglesBeyondTheRangeChangeNothing_data()
{
    QTest::addColumn<double>("winkel");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    // The next double above 1e15, only 0.125 away, so the limit is tested as closely as doubles
    // allow.
    QTest::newRow("just beyond 1e15") << std::nextafter(1e15, 2e15);
    QTest::newRow("-2e15") << -2e15;
}

void RotationTest::anglesBeyondTheRangeChangeNothing()
{
    QFETCH(double, winkel);
    TForm1& w = fixture.open();
    w.ModusSetzen(Modus::Drehung);
    // A known state to return to: after the refused call both the angle 45 and n = 10 must still
    // be there.
    w.WinkelUndZahlSetzen(45, 10);
    fixture.clearSeen();
    try {
        w.WinkelUndZahlSetzen(winkel, 20);
        // Reached only if the call did not throw; QFAIL records the failure and returns.
        QFAIL("no error");
    } catch (const std::invalid_argument& e) {
        QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("±1e15 Grad")));
    }
    QCOMPARE(fixture.measured, 0);
    // The refused call also carried n = 20. That 10 is still in force shows that nothing was taken
    // over in part.
    verifyRotation(w, 45, 10);
    // The edges themselves are taken.
    w.WinkelUndZahlSetzen(1e15, 20);
    verifyRotation(w, 1e15, 20);
    w.WinkelUndZahlSetzen(-1e15, 20);
    verifyRotation(w, -1e15, 20);
}

void RotationTest::fourLinesDrawnAsTheCoreWritesThem()
{
    TForm1& w = fixture.open();
    w.ModusSetzen(Modus::Drehung);
    w.WinkelUndZahlSetzen(30, 16);
    const std::array<std::string, 4> zeilen = cordic::Drehzeilen(w.drehung());
    // The literal texts pin down digits and spacing, so a change in the core's format shows here
    // even though the window would follow it.
    QCOMPARE(zeilen[0], std::string("Winkel= 30.0000000000000000"));
    QCOMPARE(zeilen[1], std::string("cos= 0.8660181182154754"));
    QCOMPARE(zeilen[2], std::string("sin= 0.5000126187632938"));
    // The remainder is in radians and negative: the vector has passed 30 degrees by about
    // 0.0000146, which is why the cosine is too small and the sine too large.
    QCOMPARE(zeilen[3], std::string("Rest= -0.0000145709540589"));
    const QImage image = grabView(w);
    // The lines start at x = 10 and y = 10, 30, 50 and 70; a difference of 0 means that each cell
    // matches pixel for pixel.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(textCellDifference(image, *w.PBox, 10, 10 + 20 * i, QString::fromStdString(zeilen[size_t(i)])), 0);
}

void RotationTest::targetLineAndVectorDrawn()
{
    // At n = 3 the vector ends well away from the direction asked for: both
    // show, the vector blue, the direction in its own grey past the circle.
    TForm1& w = fixture.open();
    w.ModusSetzen(Modus::Drehung);
    w.WinkelUndZahlSetzen(10, 3);
    const QImage image = grabView(w);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb target = cordic::ui::farben::kZiel.rgb();
    int blues = 0, targets = 0, targetsBeyondCircle = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The comparison yields 0 or 1, so the sum counts the pixels of exactly this colour;
            // blended edge pixels are not counted.
            blues += image.pixel(x, y) == blue;
            if (image.pixel(x, y) == target) {
                ++targets;
                // The centre is at column 289, so this counts what lies more than 150 pixels to
                // its right.
                targetsBeyondCircle += x > 289 + 150;
            }
        }
    // Lower bounds and not exact counts, so the test does not depend on how a line is rastered.
    QVERIFY(blues > 100);
    QVERIFY(targets > 100);
    QVERIFY(targetsBeyondCircle > 10);
    // The vector (cos, sin) at n = 3 is off by the rest: its tip is not on the line.
    QVERIFY(std::abs(w.drehung().rest) > 0.01);
}

void RotationTest::menuEntriesAndKeys()
{
    main_ = fixture.openMain();
    // Found by its object name, which stays the same in every language; englishTexts() looks it up
    // in the same way.
    QMenu* modes = main_->findChild<QMenu*>(QStringLiteral("ModusMenu"));
    QVERIFY(modes);
    QCOMPARE(modes->title(), QStringLiteral("&Modus"));
    QCOMPARE(menuEntry(modes, QStringLiteral("&Winkel messen (Vektor)")), main_->VektorAction);
    QCOMPARE(menuEntry(modes, QStringLiteral("&Sinus und Kosinus (Drehung)")), main_->DrehungAction);
    QCOMPARE(main_->VektorAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(main_->DrehungAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    QVERIFY(main_->VektorAction->isChecked());
    QCOMPARE(main_->Form1()->modus(), Modus::Vektor);

    // Sent as a key press and not by trigger(), so the shortcut itself is tested.
    QTest::keyClick(main_.get(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(main_->Form1()->modus(), Modus::Drehung);
    QVERIFY(main_->DrehungAction->isChecked());
    // From the step window too: the keys are the program's.
    main_->SchritteAction->trigger();
    // Fetched after the action has run, as it is the action that opens the step window.
    QWidget* steps = main_->Schritte();
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QApplication::setActiveWindow(steps);
    // Shortcuts are matched against the active window, so the key must wait until the step window
    // really is the active one.
    QVERIFY(QTest::qWaitForWindowActive(steps));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : steps, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(main_->Form1()->modus(), Modus::Vektor);
    QVERIFY(main_->VektorAction->isChecked());
}

void RotationTest::modeRemembered()
{
    QTemporaryDir folder;
    // Without a folder the settings could not be written and the later blocks would test nothing.
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("cordic.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        QCOMPARE(main_->Form1()->modus(), Modus::Vektor);
        main_->DrehungAction->trigger();
        // The window was given a pointer to settings, so it has to go before the block ends. The
        // QSettings destructor then writes what is pending, and the next block reads it from the
        // file.
        main_.reset();
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        // A new window on the same file opens in the mode chosen last.
        QCOMPARE(main_->Form1()->modus(), Modus::Drehung);
        QVERIFY(main_->DrehungAction->isChecked());
        // The restored mode has its result at once, computed from the start angle and the start n.
        verifyRotation(*main_->Form1(), TForm1::kStartWinkel, TForm1::kStartZahl);
        // Back to measuring, so the third block shows that this choice is stored as well and not
        // just the first change.
        main_->VektorAction->trigger();
        main_.reset();
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        main_ = std::make_unique<Hauptfenster>(fixture.dialogs, nullptr, &settings);
        QCOMPARE(main_->Form1()->modus(), Modus::Vektor);
        // Reset inside the block again, before settings is destroyed.
        main_.reset();
    }
    // Without settings the program starts measuring, whatever was chosen before.
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    QCOMPARE(main_->Form1()->modus(), Modus::Vektor);
}

void RotationTest::pointDialogTakesAnAngle()
{
    main_ = fixture.openMain();
    TForm1& form = *main_->Form1();
    main_->DrehungAction->trigger();
    // Set after the switch so that the dialog has something other than the start angle to show.
    form.WinkelUndZahlSetzen(12.5, 11);
    main_->PunktAction->trigger();
    Punkteingabe* dialog = main_->PunktDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Drehwinkel eingeben"));
    auto* pages = teil<QTabWidget>(*dialog, "Art");
    QCOMPARE(pages->currentIndex(), 2);
    // The other pages are hidden, not removed, so the rotation page keeps its index 2.
    QVERIFY(!pages->isTabVisible(0) && !pages->isTabVisible(1) && pages->isTabVisible(2));
    auto* field = teil<QLineEdit>(*dialog, "DrehwinkelFeld");
    QCOMPARE(field->text(), QStringLiteral("12.5"));

    // Out of range: named in the dialog, nothing turned.
    fixture.clearSeen();
    // Ten times the limit of 1e15. The dialog refuses it itself and stays open, so the form is
    // never asked to turn.
    field->setText(QStringLiteral("1e16"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QVERIFY(teil<QLabel>(*dialog, "Meldung")->text().contains(QStringLiteral("Drehwinkel")));
    QCOMPARE(fixture.measured, 0);
    verifyRotation(form, 12.5, 11);

    // A comma, a negative angle: taken as typed, with the window's n.
    field->setText(QStringLiteral("-45,5"));
    // Return commits -45,5, read as -45.5, with n = 11 unchanged.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fixture.measured, 1);
    verifyRotation(form, -45.5, 11);
    QVERIFY(fixture.dialogs.boxes.empty());

    // In vectoring mode the dialog asks for a point again.
    main_->VektorAction->trigger();
    main_->PunktAction->trigger();
    // The same dialog object serves both modes: title and visible pages are set anew when it is
    // opened.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Punkt eingeben"));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(pages->isTabVisible(0) && pages->isTabVisible(1) && !pages->isTabVisible(2));
    // Closed without entering anything.
    dialog->reject();
}

void RotationTest::englishTexts()
{
    cordic::ui::LanguageSwitch switcher;
    // Switched before the main window is built, so its menus are created with the English texts.
    switcher.use(cordic::ui::Language::English);
    main_ = fixture.openMain();
    QCOMPARE(main_->findChild<QMenu*>(QStringLiteral("ModusMenu"))->title(), QStringLiteral("&Mode"));
    QCOMPARE(main_->VektorAction->text(), QStringLiteral("&Measure angle (vectoring)"));
    QCOMPARE(main_->DrehungAction->text(), QStringLiteral("&Sine and cosine (rotation)"));
    main_->DrehungAction->trigger();
    main_->PunktAction->trigger();
    QCOMPARE(main_->PunktDialog()->windowTitle(), QStringLiteral("Enter rotation angle"));
    main_->PunktDialog()->reject();
    try {
        // The exception's text is translated too, not only the labels of the widgets.
        main_->Form1()->WinkelUndZahlSetzen(std::numeric_limits<double>::infinity(), 16);
        QFAIL("no error");
    } catch (const std::invalid_argument& e) {
        QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("The angle inf")));
    }
    // Back to German, the language whose texts the other tests compare.
    switcher.use(cordic::ui::Language::German);
}

QTEST_MAIN(RotationTest)
#include "rotation_test.moc"
