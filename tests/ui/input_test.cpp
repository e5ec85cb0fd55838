// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer and scroll-bar input: the pixel-to-point mapping, dragging with
// any button, the scroll bar's change rule and keys, n and the point set
// from code, and the failures of a drawing area too low to divide by.

#include "window_fixture.h"

#include <QStyle>
#include <QStyleOptionSlider>

// Drives the drawing area and the scroll bar with simulated mouse and key events and checks what
// the window holds afterwards. Each test starts from a newly opened window with the point (0, 0)
// and n = 16. Input goes in through the fixture or QTest, and several tests then compare the
// record with a separate CordicWinkel() run for the same point and n. The numbers of paints and
// measurements show whether an input ran once or not at all. They add up until clearSeen(), so a
// test calls it after its preparation and before the input it counts.
class InputTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and also before each data row, so a point or
    // an n set by one row does not reach the next.
    void init() { fixture.open(); }

    void pixelToPoint_data();
    void pixelToPoint();
    void anyButtonPressesAndDrags_data();
    void anyButtonPressesAndDrags();
    void movesWithoutPressChangeNothing();
    void releasingOneOfTwoButtonsEndsTheDrag();
    void dragBeyondTheArea();

    void lowerArrowRaisesTheCount();
    void clicksOnArrowsAndTrack_data();
    void clicksOnArrowsAndTrack();
    void atTheMaximumNothingRuns();
    void countFromCode_data();
    void countFromCode();
    void pointAndCountFromCode_data();
    void pointAndCountFromCode();
    void keys_data();
    void keys();

    void lowAreaFailures_data();
    void lowAreaFailures();
    void failedPressEndsTheDrag();

private:
    // Reads the fixture's pointer at each call and so refers to the window that init() opened
    // last. It needs an open window.
    TForm1& w() { return *fixture.window; }
    WindowFixture fixture;
};

// The rows fix the scale: the origin is pixel (289, 298), and one unit is 144 pixels across and
// 149 pixels up. Pixel (145, 447) gives x = (145 - 289) / 144 = -1 and y = (298 - 447) / 149 = -1.
// Pixel rows count downwards and y upwards, hence the row is subtracted from 298.
void InputTest::pixelToPoint_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("mx");
    QTest::addColumn<double>("my");
    QTest::newRow("(433, 298) -> (1, 0)") << QPoint(433, 298) << 1.0 << 0.0;
    QTest::newRow("(145, 447) -> (-1, -1)") << QPoint(145, 447) << -1.0 << -1.0;
    QTest::newRow("(289, 149) -> (0, 1)") << QPoint(289, 149) << 0.0 << 1.0;
    QTest::newRow("(289, 298) -> (0, 0)") << QPoint(289, 298) << 0.0 << 0.0;
    QTest::newRow("(0, 0) -> (-289/144, 2)") << QPoint(0, 0) << -2.0069444444444446 << 2.0;
}

void InputTest::pixelToPoint()
{
    QFETCH(QPoint, pixel);
    QFETCH(double, mx);
    QFETCH(double, my);
    fixture.clearSeen();
    fixture.press(Qt::LeftButton, pixel);
    QCOMPARE(w().record().mx, mx);
    QCOMPARE(w().record().my, my);
    QVERIFY(w().dragging());
    // Measured with n = 16 steps, painted at once, announced once.
    cordic::Messwerte expected;
    expected.mx = mx;
    expected.my = my;
    // CordicWinkel() returns the angle and also writes into its first argument. This comparison
    // therefore has to come before the one of er, which reads what the call left in expected.
    QCOMPARE(w().record().winkelwert, cordic::CordicWinkel(expected, mx, my, 16));
    QCOMPARE(w().record().er, expected.er);
    QCOMPARE(fixture.paints(), 1);
    QCOMPARE(fixture.measured, 1);
}

void InputTest::anyButtonPressesAndDrags_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// The press gives (1, 0) and the drag (0, 1). The last move, with no button down, goes back to the
// first pixel: were the drag still on, y would return to 0, so y = 1 shows that the release ended
// it.
void InputTest::anyButtonPressesAndDrags()
{
    QFETCH(Qt::MouseButton, button);
    fixture.press(button, QPoint(433, 298));
    QCOMPARE(w().record().mx, 1.0);
    fixture.move(QPoint(289, 149), button);
    QCOMPARE(w().record().mx, 0.0);
    QCOMPARE(w().record().my, 1.0);
    fixture.release(button, QPoint(289, 149));
    QVERIFY(!w().dragging());
    fixture.move(QPoint(433, 298), {});
    QCOMPARE(w().record().my, 1.0);
}

void InputTest::movesWithoutPressChangeNothing()
{
    fixture.clearSeen();
    fixture.move(QPoint(400, 100), {});
    // The move reports a held button, but the area saw no press. A drag starts with the press, not
    // with the buttons a move carries; otherwise x would become (100 - 289) / 144 = -1.3125.
    fixture.move(QPoint(100, 400), Qt::LeftButton);  // a button held since outside
    QCOMPARE(w().record().mx, 0.0);
    QCOMPARE(w().record().my, 0.0);
    QCOMPARE(fixture.paints(), 0);
    QCOMPARE(fixture.measured, 0);
}

// Presses are not counted: the first release ends the drag although the right button is still
// down. The third argument of press() and release() names the other button held meanwhile. The
// closing move would give x = 1 if it were still followed, so x = 0 shows that it is ignored.
void InputTest::releasingOneOfTwoButtonsEndsTheDrag()
{
    fixture.press(Qt::LeftButton, QPoint(433, 298));
    fixture.press(Qt::RightButton, QPoint(289, 149), Qt::LeftButton);
    QCOMPARE(w().record().my, 1.0);  // the second press sets the point too
    fixture.release(Qt::LeftButton, QPoint(289, 149), Qt::RightButton);
    QVERIFY(!w().dragging());
    fixture.move(QPoint(433, 298), Qt::RightButton);
    QCOMPARE(w().record().mx, 0.0);
}

// While a button is down, positions outside the area still arrive, with negative coordinates, and
// are mapped like others instead of being clamped to the edge: pixel -1 gives (-1 - 289) / 144 =
// -290/144, about -2.0139.
void InputTest::dragBeyondTheArea()
{
    fixture.press(Qt::LeftButton, QPoint(0, 0));
    fixture.move(QPoint(-1, 0), Qt::LeftButton);
    QCOMPARE(w().record().mx, -2.013888888888889);
    fixture.move(QPoint(-300, -500), Qt::LeftButton);
    QCOMPARE(w().record().my, (298.0 + 500.0) / 149.0);
    fixture.release(Qt::LeftButton, QPoint(-300, -500));
}

namespace {

// Asks the bar's style where a part lies, so that the clicks do not depend on one style's
// measurements. The result is in the bar's own coordinates, as mouseClick() expects.
QPoint centreOf(cordic::ui::ScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    // initFrom() copies only what is common to all widgets, such as the rectangle and the state.
    // Range, value and steps have to be filled in by hand, since the style works out the thumb
    // from them, and with it the track above and below. The option describes the bar as it is now,
    // so ask again after the value has changed.
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, part, bar)
        .center();
}

QPoint lowerArrow(cordic::ui::ScrollBar* bar) { return centreOf(bar, QStyle::SC_ScrollBarAddLine); }

} // namespace

// The point is set to (1, 0) first, so that the new n is measured on a point other than the
// origin. One click takes n from 16 to 17 and has to reach the bar, the form and the label with a
// single measurement and a single paint.
void InputTest::lowerArrowRaisesTheCount()
{
    fixture.press(Qt::LeftButton, QPoint(433, 298));
    fixture.release(Qt::LeftButton, QPoint(433, 298));
    fixture.clearSeen();
    QTest::mouseClick(w().NSCroll, Qt::LeftButton, {}, lowerArrow(w().NSCroll));
    QCOMPARE(w().NSCroll->Position(), 17);
    QCOMPARE(w().n(), 17);
    QCOMPARE(w().NLbl->text(), QStringLiteral("17"));
    cordic::Messwerte expected;
    expected.mx = 1;
    QCOMPARE(w().record().winkelwert, cordic::CordicWinkel(expected, 1, 0, 17));
    QCOMPARE(fixture.paints(), 1);
    QCOMPARE(fixture.measured, 1);
}

// A click on the track moves by one, exactly like an arrow, and does not jump by a larger page.
// The style's enum travels as int and is cast back in the test, which spares it a metatype of its
// own.
void InputTest::clicksOnArrowsAndTrack_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("position");  // from 16
    QTest::newRow("upper arrow") << int(QStyle::SC_ScrollBarSubLine) << 15;
    QTest::newRow("lower arrow") << int(QStyle::SC_ScrollBarAddLine) << 17;
    QTest::newRow("track above the thumb") << int(QStyle::SC_ScrollBarSubPage) << 15;
    QTest::newRow("track below the thumb") << int(QStyle::SC_ScrollBarAddPage) << 17;
}

void InputTest::clicksOnArrowsAndTrack()
{
    QFETCH(int, part);
    QFETCH(int, position);
    fixture.clearSeen();
    QTest::mouseClick(w().NSCroll, Qt::LeftButton, {}, centreOf(w().NSCroll, QStyle::SubControl(part)));
    QCOMPARE(w().NSCroll->Position(), position);
    QCOMPARE(w().n(), position);
    QCOMPARE(fixture.measured, 1);
}

// Setting 25 is itself a change from 16 and is measured, so clearSeen() follows it. Arrow, End and
// Down then all lead to 25 again, and an unchanged value must start neither a measurement nor a
// paint.
void InputTest::atTheMaximumNothingRuns()
{
    w().ZahlSetzen(25);
    fixture.clearSeen();
    QTest::mouseClick(w().NSCroll, Qt::LeftButton, {}, lowerArrow(w().NSCroll));
    QTest::keyClick(w().NSCroll, Qt::Key_End);
    QTest::keyClick(w().NSCroll, Qt::Key_Down);
    QCOMPARE(w().NSCroll->Position(), 25);
    QCOMPARE(fixture.measured, 0);
    QCOMPARE(fixture.paints(), 0);
}

// The value is clamped to 3..25 first and compared with the present n afterwards. So 30 on top of
// 25 becomes 25 and runs nothing, while 30 on top of 16 becomes 25 and runs once.
void InputTest::countFromCode_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("5 := 5 runs nothing") << 5 << 5 << 5 << 0;
    QTest::newRow("16 := 30 clamps to 25") << 16 << 30 << 25 << 1;
    QTest::newRow("25 := 30 runs nothing") << 25 << 30 << 25 << 0;
    QTest::newRow("16 := -4 clamps to 3") << 16 << -4 << 3 << 1;
    QTest::newRow("16 := 9") << 16 << 9 << 9 << 1;
}

// The pixel (400, 200) gives the point (111/144, 98/149). Setting the starting n may already
// measure, for example from 16 to 5, so the counts are cleared only after it.
void InputTest::countFromCode()
{
    QFETCH(int, before);
    QFETCH(int, assigned);
    QFETCH(int, after);
    QFETCH(int, changes);
    fixture.press(Qt::LeftButton, QPoint(400, 200));
    fixture.release(Qt::LeftButton, QPoint(400, 200));
    w().ZahlSetzen(before);
    fixture.clearSeen();
    w().ZahlSetzen(assigned);
    // The form holds n; the scroll bar and its label show it.
    QCOMPARE(w().n(), after);
    QCOMPARE(w().NSCroll->Position(), after);
    QCOMPARE(w().NLbl->text(), QString::number(after));
    QCOMPARE(fixture.measured, changes);
    QCOMPARE(fixture.paints(), changes);
    // A copy, because CordicWinkel() writes into its argument and the window's own record has to
    // stay as it is for the comparison.
    cordic::Messwerte expected = w().record();
    QCOMPARE(w().record().winkelwert, cordic::CordicWinkel(expected, expected.mx, expected.my, after));
}

void InputTest::pointAndCountFromCode_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("shown");  // n as clamped to 3..25
    // Points no pixel gives, kept to the last bit.
    QTest::newRow("a new n") << 0.1 << -0.3 << 9 << 9;
    // n is 16 already. Unlike ZahlSetzen(), which does nothing for an equal n, setting the point
    // along with it has to measure even here.
    QTest::newRow("the n there is") << -0x1.6a09e667f3bcdp-1 << 0x1.6a09e667f3bcdp-1 << 16 << 16;
    QTest::newRow("n above the range") << 1e-3 << 2.5 << 30 << 25;
    QTest::newRow("n below the range") << -7.0 << 0.0 << 0 << 3;
}

// Point and n change in one call and must lead to one measurement, not to one for each. The
// expected angle is computed with the clamped n: 30 is measured as 25 and 0 as 3.
void InputTest::pointAndCountFromCode()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, n);
    QFETCH(int, shown);
    fixture.clearSeen();
    w().PunktUndZahlSetzen(x, y, n);
    QCOMPARE(w().record().mx, x);
    QCOMPARE(w().record().my, y);
    QCOMPARE(w().n(), shown);
    QCOMPARE(w().NSCroll->Position(), shown);
    QCOMPARE(w().NLbl->text(), QString::number(shown));
    // Measured, painted and announced once, also where n stays.
    cordic::Messwerte expected;
    expected.mx = x;
    expected.my = y;
    QCOMPARE(w().record().winkelwert, cordic::CordicWinkel(expected, x, y, shown));
    QCOMPARE(w().record().er, expected.er);
    QCOMPARE(fixture.measured, 1);
    QCOMPARE(fixture.paints(), 1);
}

// Up and Left lower n, Down and Right raise it, and the page keys also move by one only. No row
// ends at 16, so each key is a real change and the test can expect exactly one measurement.
void InputTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");  // from 16
    QTest::newRow("Up") << int(Qt::Key_Up) << 15;
    QTest::newRow("Left") << int(Qt::Key_Left) << 15;
    QTest::newRow("Down") << int(Qt::Key_Down) << 17;
    QTest::newRow("Right") << int(Qt::Key_Right) << 17;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 15;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 17;
    QTest::newRow("Home") << int(Qt::Key_Home) << 3;
    QTest::newRow("End") << int(Qt::Key_End) << 25;
}

void InputTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, position);
    fixture.clearSeen();
    QTest::keyClick(w().NSCroll, Qt::Key(key));
    QCOMPARE(w().NSCroll->Position(), position);
    QCOMPARE(w().n(), position);
    QCOMPARE(w().NLbl->text(), QString::number(position));
    QCOMPARE(fixture.measured, 1);
}

// y is (H2 - row) / Uy, so row 1 gives 0/0, an invalid operation, and rows 0 and 2 give 1/0 and
// -1/0, a division by zero. Floating-point arithmetic tells the two apart, and so do the messages.
void InputTest::lowAreaFailures_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    // Three pixels high: H2 = 1, Uy = 0.
    QTest::newRow("middle row: 0/0") << 1 << QStringLiteral("Ungültige Gleitkommaoperation.");
    QTest::newRow("top row: 1/0") << 0 << QStringLiteral("Gleitkommadivision durch Null.");
    QTest::newRow("bottom row: -1/0") << 2 << QStringLiteral("Gleitkommadivision durch Null.");
}

// The valid press first leaves x = 1, so that x = -1 after the failing one shows that the new x
// was stored before y was computed.
void InputTest::lowAreaFailures()
{
    QFETCH(int, row);
    QFETCH(QString, message);
    fixture.press(Qt::LeftButton, QPoint(433, 298));
    fixture.release(Qt::LeftButton, QPoint(433, 298));
    const cordic::Messwerte before = w().record();
    // Only the height shrinks; pixel 145 still maps to x = -1. The counts are cleared after
    // resizing, so that a repaint caused by it does not count.
    w().resize(686, 3);
    fixture.clearSeen();
    fixture.press(Qt::LeftButton, QPoint(145, row));
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    QCOMPARE(fixture.dialogs.boxes[0].text, message);
    QCOMPARE(fixture.dialogs.boxes[0].buttonText, QStringLiteral("OK"));
    QVERIFY(!fixture.dialogs.boxes[0].title.isEmpty());
    // x was divided and stored; y failed: nothing else changed, no repaint.
    QCOMPARE(w().record().mx, -1.0);
    QCOMPARE(w().record().my, before.my);
    QCOMPARE(w().record().er, before.er);
    QCOMPARE(w().record().ew, before.ew);
    QCOMPARE(w().record().winkelwert, before.winkelwert);
    QCOMPARE(fixture.paints(), 0);
    QCOMPARE(fixture.measured, 0);
}

// Row 1 fails with 0/0 after x = -1 has been stored. The later move to (300, 0) would set x to
// 11/144 and open another box if the drag went on. The unchanged x and the empty list of boxes
// show that it does not.
void InputTest::failedPressEndsTheDrag()
{
    w().resize(686, 3);
    fixture.press(Qt::LeftButton, QPoint(145, 1));
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    // The release went to the error box; the drag is over all the same.
    QVERIFY(!w().dragging());
    fixture.clearSeen();
    fixture.move(QPoint(300, 0), {});
    QCOMPARE(w().record().mx, -1.0);
    QVERIFY(fixture.dialogs.boxes.empty());
}

// Supplies main() with the application object that widgets need and runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(InputTest)
#include "input_test.moc"
