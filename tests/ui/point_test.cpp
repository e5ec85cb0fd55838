// SPDX-License-Identifier: GPL-3.0-or-later
// The point typed in: the dialog from Ansicht ▸ Punkt eingeben… (Ctrl+E in
// every window of the program) sets the form's point exactly as typed.

#include "window_fixture.h"

#include "cordic/einheitsvektor.h"
#include "cordic/schrittbild.h"
#include "cordic/zeichenflaeche.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "hauptfenster.h"
#include "punkteingabe.h"
#include "schrittfenster.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using cordic::ui::Hauptfenster;
using cordic::ui::Punkteingabe;

// Drives the point dialog by keyboard, as a user would, and checks what reaches the form. Before
// each test function or data row init() opens a new main window, which cleanup() destroys again.
// openDialog() presses Ctrl+E and waits for the dialog, type() and enter() fill it in, and the
// checks then read the form's record, the dialog's message and the fixture's count of
// measurements. That count runs on from opening and setting up, so a test calls
// fixture.clearSeen() before the step it wants to count.
class PointTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntryAndKey();
    void ctrlEWorksInEveryWindow();
    void opensWithXFocusedAndTabGoesToY();
    void typedPointIsMeasuredAsTyped_data();
    void typedPointIsMeasuredAsTyped();
    void polarPoint_data();
    void polarPoint();
    void invalidInputIsNamedAndChangesNothing_data();
    void invalidInputIsNamedAndChangesNothing();
    void escapeChangesNothing();
    void laterPressWorksAsBefore();

private:
    // Valid only between init() and cleanup(), while main_ holds a window.
    TForm1& form() { return *main_->Form1(); }
    // Ctrl+E in the active main window: the dialog, shown.
    Punkteingabe& openDialog();
    // Types text into a field as the user does, replacing what is there.
    void type(QLineEdit* field, const QString& text);
    void enter(QWidget* target) { QTest::keyClick(target, Qt::Key_Return); }
    // The form's four lines for the point (x, y) measured with n steps.
    static std::array<std::string, 4> linesOf(double x, double y, int n);

    WindowFixture fixture;
    // Declared after fixture and therefore destroyed before it.
    std::unique_ptr<Hauptfenster> main_;
};

void PointTest::init()
{
    main_ = fixture.openMain();
}

void PointTest::cleanup() { main_.reset(); }

// Sends the key to the focused widget, or to the main window if nothing has the focus, and returns
// once the dialog is both exposed and active. The wait for activation matters because
// QApplication::focusWidget(), which the tests check, follows the active window. Failures end in
// qFatal since QVERIFY contains a plain return and cannot stand in a function that returns a
// reference.
Punkteingabe& PointTest::openDialog()
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main_.get(), Qt::Key_E,
                    Qt::ControlModifier);
    Punkteingabe* dialog = main_->PunktDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        qFatal("point dialog not shown");
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        qFatal("point dialog not active");
    return *dialog;
}

void PointTest::type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    // Deletes the selection explicitly: keyClicks sends no key for an empty text, so the row
    // "empty Y" would otherwise leave the old number in place.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Computes the expected lines from the core alone, without the form. The coordinates must be in
// the record before CordicWinkel is called, as they are passed on from there.
std::array<std::string, 4> PointTest::linesOf(double x, double y, int n)
{
    cordic::Messwerte record;
    record.mx = x;
    record.my = y;
    record.winkelwert = cordic::CordicWinkel(record, record.mx, record.my, n);
    return cordic::Messzeilen(record);
}

void PointTest::menuEntryAndKey()
{
    QAction* found = nullptr;
    // Goes by the visible texts, ampersand included, so a renamed entry leaves found null and the
    // test stops before using it.
    for (QAction* menu : main_->menuBar()->actions())
        if (menu->text() == QStringLiteral("&Ansicht"))
            for (QAction* entry : menu->menu()->actions())
                if (entry->text() == QStringLiteral("&Punkt eingeben…"))
                    found = entry;
    QVERIFY(found);
    QCOMPARE(found, main_->PunktAction);
    QCOMPARE(found->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    // With this context the shortcut fires whichever window of the program is active;
    // ctrlEWorksInEveryWindow() tries that out with real key presses.
    QCOMPARE(found->shortcutContext(), Qt::ApplicationShortcut);
    found->trigger();
    QVERIFY(main_->PunktDialog());
    QVERIFY(main_->PunktDialog()->isVisible());
    QCOMPARE(main_->PunktDialog()->windowTitle(), QStringLiteral("Punkt eingeben"));
}

void PointTest::ctrlEWorksInEveryWindow()
{
    main_->SchritteAction->setChecked(true);
    main_->FehlerbildAction->setChecked(true);
    main_->FestkommaAction->setChecked(true);
    // Built only after the three actions are checked, since that is what brings up the other
    // windows. The main window comes last.
    const QList<QWidget*> windows{main_->Schritte(), main_->Atlas(), main_->Festkomma(), main_.get()};
    for (QWidget* window : windows) {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Hidden before each further round, so that a visible dialog proves this window's key
        // press worked and not the one before.
        if (main_->PunktDialog())
            main_->PunktDialog()->hide();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        // The focused widget gets the key only if it belongs to the window under test; otherwise
        // the window itself does.
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY2(main_->PunktDialog() && main_->PunktDialog()->isVisible(), qPrintable(window->windowTitle()));
    }
}

void PointTest::opensWithXFocusedAndTabGoesToY()
{
    // Values that print exactly, 0.5 and -0.25, so the field texts can be compared literally.
    form().PunktUndZahlSetzen(0.5, -0.25, 12);
    Punkteingabe& dialog = openDialog();
    QCOMPARE(teil<QTabWidget>(dialog, "Art")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), teil<QLineEdit>(dialog, "XFeld"));
    // The current point, so that Enter alone keeps it.
    QCOMPARE(teil<QLineEdit>(dialog, "XFeld")->text(), QStringLiteral("0.5"));
    QCOMPARE(teil<QLineEdit>(dialog, "YFeld")->text(), QStringLiteral("-0.25"));
    // The whole text is selected, so the first key typed replaces the old number.
    QCOMPARE(teil<QLineEdit>(dialog, "XFeld")->selectedText(), QStringLiteral("0.5"));
    QTest::keyClick(teil<QLineEdit>(dialog, "XFeld"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), teil<QLineEdit>(dialog, "YFeld"));
}

void PointTest::typedPointIsMeasuredAsTyped_data()
{
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("0.6, 0.8") << "0.6" << "0.8" << 0.6 << 0.8;
    QTest::newRow("decimal comma") << "0,6" << "-0,8" << 0.6 << -0.8;
    // More digits than a pixel position would give: the typed number must arrive without being
    // moved to a pixel.
    QTest::newRow("between two pixels") << "0.123456789012345" << "1e-3" << 0.123456789012345 << 1e-3;
    // Spaces around the number are accepted, and so is an exponent of zero.
    QTest::newRow("third quadrant, spaces") << " -2.5 " << "-1.25e0" << -2.5 << -1.25;
    QTest::newRow("on an axis") << "0" << "-3" << 0.0 << -3.0;
    QTest::newRow("tiny") << "1e-300" << "-2e-300" << 1e-300 << -2e-300;
    // Exactly on the edge, which still counts as inside; -2e306 is refused in the table of invalid
    // input.
    QTest::newRow("far out") << "1e306" << "-1e306" << 1e306 << -1e306;
}

void PointTest::typedPointIsMeasuredAsTyped()
{
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(double, x);
    QFETCH(double, y);
    // Sets n before the dialog opens, to show that entering a point leaves it alone.
    form().ZahlSetzen(19);
    Punkteingabe& dialog = openDialog();
    fixture.clearSeen();
    type(teil<QLineEdit>(dialog, "XFeld"), xText);
    // Tab to Y selects its text: typing replaces it.
    QTest::keyClick(teil<QLineEdit>(dialog, "XFeld"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), teil<QLineEdit>(dialog, "YFeld"));
    QTest::keyClicks(teil<QLineEdit>(dialog, "YFeld"), yText);
    QCOMPARE(teil<QLineEdit>(dialog, "YFeld")->text(), yText);
    enter(teil<QLineEdit>(dialog, "YFeld"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(teil<QLabel>(dialog, "Meldung")->text().isEmpty());
    // One measurement for the pair, not one for each coordinate.
    QCOMPARE(fixture.measured, 1);
    QCOMPARE(form().record().mx, x);
    QCOMPARE(form().record().my, y);
    QCOMPARE(form().n(), 19);
    QCOMPARE(cordic::Messzeilen(form().record()), linesOf(x, y, 19));
    // Success is silent: neither the dialog's own message line nor a message box says anything.
    QVERIFY(fixture.dialogs.boxes.empty());
}

void PointTest::polarPoint_data()
{
    QTest::addColumn<QString>("laenge");
    QTest::addColumn<QString>("winkel");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("grad");
    QTest::newRow("unit circle") << "1" << "37,3" << 1.0 << 37.3;
    QTest::newRow("off the circle") << "0.25" << "37.3" << 0.25 << 37.3;
    QTest::newRow("negative angle") << "2" << "-120" << 2.0 << -120.0;
    // Length 0 is allowed and the angle is still required to be a number.
    QTest::newRow("origin") << "0" << "45" << 0.0 << 45.0;
}

void PointTest::polarPoint()
{
    QFETCH(QString, laenge);
    QFETCH(QString, winkel);
    QFETCH(double, r);
    QFETCH(double, grad);
    Punkteingabe& dialog = openDialog();
    // Switching to the polar page must also move the focus to its first field, as the next check
    // shows.
    teil<QTabWidget>(dialog, "Art")->setCurrentIndex(1);
    QCOMPARE(QApplication::focusWidget(), teil<QLineEdit>(dialog, "LaengeFeld"));
    type(teil<QLineEdit>(dialog, "LaengeFeld"), laenge);
    type(teil<QLineEdit>(dialog, "WinkelFeld"), winkel);
    fixture.clearSeen();
    enter(teil<QLineEdit>(dialog, "WinkelFeld"));
    QVERIFY2(teil<QLabel>(dialog, "Meldung")->text().isEmpty(), qPrintable(teil<QLabel>(dialog, "Meldung")->text()));
    QCOMPARE(fixture.measured, 1);
    // The expected point comes from the core's own conversion, so the form has to hold the same
    // coordinates.
    const cordic::Punkt p = cordic::PolarPunkt(r, grad);
    QCOMPARE(form().record().mx, p.x);
    QCOMPARE(form().record().my, p.y);
    QCOMPARE(cordic::Messzeilen(form().record()), linesOf(p.x, p.y, form().n()));
    // The tolerance is relative, for r = 0.25 it is 2.5e-16. At the origin it would be 0, and the
    // strict comparison 0 < 0 would fail, so that row is left out.
    if (r > 0)
        QVERIFY(std::fabs(std::hypot(p.x, p.y) - r) < 1e-15 * r);
}

void PointTest::invalidInputIsNamedAndChangesNothing_data()
{
    // Page 0 holds X and Y, page 1 length and angle; first and second are typed into that page's
    // two fields.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("blamed");  // 0: the first field, 1: the second
    QTest::newRow("letters") << 0 << "abc" << "0.8" << "X: „abc“ ist keine Zahl." << 0;
    // An empty field gets a request for a number, where other bad text is quoted back.
    QTest::newRow("empty Y") << 0 << "0.6" << "" << "Y: bitte eine Zahl eingeben." << 1;
    QTest::newRow("comma and point") << 0 << "1,5.0" << "0" << "X: „1,5.0“ ist keine Zahl." << 0;
    QTest::newRow("two commas") << 0 << "0" << "1,,5" << "Y: „1,,5“ ist keine Zahl." << 1;
    QTest::newRow("trailing garbage") << 0 << "0.6x" << "0.8" << "X: „0.6x“ ist keine Zahl." << 0;
    QTest::newRow("infinite") << 0 << "inf" << "0" << "X: „inf“ ist nicht endlich." << 0;
    QTest::newRow("nan") << 0 << "0" << "nan" << "Y: „nan“ ist nicht endlich." << 1;
    // Well formed but larger than a double can hold, so it is reported as not finite. The next
    // row, -2e306, fits a double and is refused by the range instead.
    QTest::newRow("beyond the doubles") << 0 << "1e999" << "0" << "X: „1e999“ ist nicht endlich." << 0;
    QTest::newRow("too far out") << 0 << "0" << "-2e306"
                                 << "Y: „-2e306“ liegt nicht zwischen -1e+306 und 1e+306." << 1;
    QTest::newRow("negative length") << 1 << "-1" << "30" << "Länge: „-1“ liegt nicht zwischen 0 und 1e+306." << 0;
    QTest::newRow("angle beyond a turn") << 1 << "1" << "361"
                                         << "Winkel: „361“ liegt nicht zwischen -360 und 360." << 1;
    QTest::newRow("angle no number") << 1 << "1" << "30°" << "Winkel: „30°“ ist keine Zahl." << 1;
}

void PointTest::invalidInputIsNamedAndChangesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(int, blamed);
    form().PunktUndZahlSetzen(0.3, 0.4, 10);
    // A copy, so that the form's record can be compared with it after the refused entry.
    const cordic::Messwerte before = form().record();
    Punkteingabe& dialog = openDialog();
    teil<QTabWidget>(dialog, "Art")->setCurrentIndex(page);
    QLineEdit* fields[2] = {page == 0 ? teil<QLineEdit>(dialog, "XFeld") : teil<QLineEdit>(dialog, "LaengeFeld"), page == 0 ? teil<QLineEdit>(dialog, "YFeld") : teil<QLineEdit>(dialog, "WinkelFeld")};
    type(fields[0], first);
    // Both fields are filled before Return, so the message has to pick out the bad one by itself.
    type(fields[1], second);
    fixture.clearSeen();
    QSignalSpy announced(&dialog, &Punkteingabe::punktEingegeben);
    enter(fields[1]);
    QCOMPARE(teil<QLabel>(dialog, "Meldung")->text(), message);
    QVERIFY(dialog.isVisible());
    // Return was pressed in the second field, so for blamed = 0 the focus must have jumped back to
    // the first.
    QCOMPARE(QApplication::focusWidget(), fields[blamed]);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(fixture.measured, 0);
    QCOMPARE(form().record().mx, before.mx);
    QCOMPARE(form().record().my, before.my);
    QCOMPARE(form().record().winkelwert, before.winkelwert);
    QVERIFY(fixture.dialogs.boxes.empty());
    // Corrected, it is taken; the message goes.
    type(fields[0], QStringLiteral("0,5"));
    // 0,5 is valid on both pages, as a coordinate, a length and an angle, so one correction serves
    // every row.
    type(fields[1], QStringLiteral("0,5"));
    enter(fields[1]);
    QVERIFY(teil<QLabel>(dialog, "Meldung")->text().isEmpty());
    // The spy has listened since before the refused entry, so 1 means that only the corrected one
    // was announced.
    QCOMPARE(announced.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void PointTest::escapeChangesNothing()
{
    form().PunktUndZahlSetzen(0.3, 0.4, 10);
    Punkteingabe& dialog = openDialog();
    // Differs from the 0.3 set above, so a value taken over by mistake would show in mx.
    type(teil<QLineEdit>(dialog, "XFeld"), QStringLiteral("0.9"));
    fixture.clearSeen();
    QTest::keyClick(teil<QLineEdit>(dialog, "XFeld"), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fixture.measured, 0);
    QCOMPARE(form().record().mx, 0.3);
}

void PointTest::laterPressWorksAsBefore()
{
    Punkteingabe& dialog = openDialog();
    type(teil<QLineEdit>(dialog, "XFeld"), QStringLiteral("0.6"));
    type(teil<QLineEdit>(dialog, "YFeld"), QStringLiteral("0.8"));
    enter(teil<QLineEdit>(dialog, "YFeld"));
    QCOMPARE(form().record().mx, 0.6);
    // A press and a drag on the drawing area set pixel points as ever.
    fixture.clearSeen();
    QWidget* box = form().PBox;
    // sendEvent delivers synchronously, so the event may live on the stack. A move carries
    // NoButton and names the held button separately; on release the button is no longer among
    // those held.
    const auto send = [box](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(p), box->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(433, 298), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(289, 150), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(289, 150), Qt::LeftButton, Qt::NoButton);
    // The press and the move measure once each, the release adds nothing.
    QCOMPARE(fixture.measured, 2);
    // Expected values come from the drawing area's actual size, because the main window decides
    // how large it is.
    const cordic::Zeichenflaeche f = cordic::ZeichenflaecheVon(box->width(), box->height());
    QCOMPARE(form().record().mx, cordic::XAusSpalte(f, 289));
    QCOMPARE(form().record().my, cordic::YAusZeile(f, 150));
    QVERIFY(!form().dragging());
}

QTEST_MAIN(PointTest)
#include "point_test.moc"
