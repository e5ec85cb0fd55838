// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the first screen shows and what has run, focus and keys of
// the button, the style and its missing-style box, the program title.

#include "display_check.h"
#include "error_box.h"
#include "style_manager.h"
#include "window_fixture.h"

#include <QPalette>
#include <QPushButton>
#include <map>

// Checks the main window as it first comes up, its keys and focus, and three free functions for
// the style, the missing display and the program title. Qt Test runs the slots in declaration
// order, and a test with a _data slot runs once per row. One fixture serves the whole run: tests
// get the form from fixture.open(), act on it, then read the form and the boxes, save requests,
// measurements and paints the fixture recorded. Tests that count such records after an action call
// clearSeen() before it, while firstScreen() reads them uncleared and so belongs at the front.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstScreen();
    void fontsUnderTheStyle_data();
    void fontsUnderTheStyle();
    void focusStartsOnTheButtonAndTabsToTheScrollBar();
    void arrowKeysAreNotTheButtons_data();
    void arrowKeysAreNotTheButtons();
    void focusedScrollBarShowsIt();
    void enterAndSpacePressTheButton_data();
    void enterAndSpacePressTheButton();
    void styleIsFoundWithoutRegardToCase_data();
    void styleIsFoundWithoutRegardToCase();
    void missingStyleSaysSoAndGoesOn();
    void noDisplayOnlyWhereWindowsNeedOne_data();
    void noDisplayOnlyWhereWindowsNeedOne();
    void programTitle_data();
    void programTitle();

private:
    // Shared by the tests and their rows, since Qt Test runs them on one StartupTest object. What
    // one test leaves in the dialogs can therefore reach the next unless it is cleared.
    WindowFixture fixture;
};

void StartupTest::firstScreen()
{
    TForm1& w = fixture.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
    QVERIFY(!w.windowIcon().isNull());  // carried among the resources
    QCOMPARE(w.NLbl->text(), QStringLiteral("16"));
    // The label, the form and the scroll bar each hold the count, so the three are checked against
    // the same 16.
    QCOMPARE(w.n(), 16);
    QCOMPARE(w.NSCroll->Position(), 16);
    QCOMPARE(w.NSCroll->minimum(), 3);
    QCOMPARE(w.NSCroll->maximum(), 25);
    QCOMPARE(w.TafelButton->text(), QStringLiteral("mache Tafel"));
    QCOMPARE(w.GroupBox1->title(), QStringLiteral("n x CORDIC"));
    // The record is the reset one: no measurement has run.
    QCOMPARE(w.record().mx, 0.0);
    QCOMPARE(w.record().winkelwert, 0.0);
    QCOMPARE(w.record().er, 0.0);
    QVERIFY(!w.dragging());
    // Nothing was asked or shown but the window.
    QVERIFY(fixture.dialogs.boxes.empty());
    QVERIFY(fixture.dialogs.saveRequests.empty());
}

void StartupTest::fontsUnderTheStyle_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    // The button and the group take the window's font; label and drawing
    // area have their own.
    QTest::newRow("TafelButton") << QStringLiteral("TafelButton") << QStringLiteral("MS Sans Serif") << 11;
    QTest::newRow("GroupBox1") << QStringLiteral("GroupBox1") << QStringLiteral("MS Sans Serif") << 11;
    QTest::newRow("NLbl") << QStringLiteral("NLbl") << QStringLiteral("Tahoma") << 16;
    QTest::newRow("PBox") << QStringLiteral("PBox") << QStringLiteral("Courier New") << 12;
}

void StartupTest::fontsUnderTheStyle()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    TForm1& w = fixture.open();
    // Without this guard the rows could pass with no style sheet in force, and would then say
    // nothing about fonts under the style.
    QVERIFY(!qApp->styleSheet().isEmpty());  // the program's style is active
    const std::map<QString, QWidget*> controls = {
        {QStringLiteral("TafelButton"), w.TafelButton},
        {QStringLiteral("GroupBox1"), w.GroupBox1},
        {QStringLiteral("NLbl"), w.NLbl},
        {QStringLiteral("PBox"), w.PBox},
    };
    // at() throws for an unknown name, so the names in the data rows must match the map's keys
    // exactly.
    const QFont font = controls.at(control)->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    // And what is drawn with it: the replacement's metrics at that size.
    QFont expected(family);
    expected.setPixelSize(pixels);
    // QFont::family() gives back the name asked for, even if no such font is installed. QFontInfo
    // names the font really chosen, so this comparison and the height below cover what reaches the
    // screen.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(expected).family());
    QCOMPARE(QFontMetrics(font).height(), QFontMetrics(expected).height());
}

void StartupTest::focusStartsOnTheButtonAndTabsToTheScrollBar()
{
    TForm1& w = fixture.open();
    QApplication::setActiveWindow(&w);
    // focusWidget() is null while none of the program's windows is active, and the keys below are
    // sent to whatever it returns.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.TafelButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.NSCroll));
    // The tab chain is a ring of two: Tab on the scroll bar comes round to the button, and Backtab
    // on the button goes round to the scroll bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.TafelButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.NSCroll));
}

void StartupTest::arrowKeysAreNotTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
}

// QAbstractButton by default passes the focus on when an arrow key is pressed. This test demands
// that the form's button does not, and that the scroll bar does not take the key either.
void StartupTest::arrowKeysAreNotTheButtons()
{
    QFETCH(int, key);
    TForm1& w = fixture.open();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Cleared once the window is active, because opening it may itself paint and measure; the
    // zeros below count from here.
    fixture.clearSeen();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The focus stays, nothing moves and nothing runs.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.TafelButton));
    QCOMPARE(w.NSCroll->Position(), 16);
    QCOMPARE(fixture.measured, 0);
    QCOMPARE(fixture.paints(), 0);
    QVERIFY(fixture.dialogs.saveRequests.empty());
}

void StartupTest::focusedScrollBarShowsIt()
{
    TForm1& w = fixture.open();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The picture to compare with has to be taken first, while the focus is still on the button.
    const QImage unfocused = w.NSCroll->grab().toImage();
    w.NSCroll->setFocus(Qt::TabFocusReason);
    QVERIFY(w.NSCroll->hasFocus());
    const QImage focused = w.NSCroll->grab().toImage();
    // The loop reads both pictures at the same coordinates, so they must be equal in size.
    QCOMPARE(focused.size(), unfocused.size());
    // A frame in the highlight colour, all along the scroll bar's length.
    const QColor highlight = w.NSCroll->palette().color(QPalette::Highlight);
    int framedRows = 0;
    // A row counts as framed as soon as one of its pixels has changed with the focus and lies
    // within 20 degrees of the highlight's hue. Asking for both keeps out pixels that had that hue
    // before.
    for (int y = 0; y < focused.height(); ++y) {
        bool framed = false;
        for (int x = 0; x < focused.width(); ++x)
            framed |= focused.pixelColor(x, y) != unfocused.pixelColor(x, y) &&
                      std::abs(focused.pixelColor(x, y).hue() - highlight.hue()) < 20;
        framedRows += framed;
    }
    // Integer arithmetic, strictly greater: at a height of 200 the limit is 200 * 9 / 10 = 180, so
    // 181 framed rows are needed.
    QVERIFY2(framedRows > focused.height() * 9 / 10, qPrintable(QString::number(framedRows)));
}

void StartupTest::enterAndSpacePressTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    // The keypad's Enter arrives with KeypadModifier set, so a handler accepting nothing but
    // NoModifier would fail this row.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Ctrl+Return does nothing") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

void StartupTest::enterAndSpacePressTheButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    TForm1& w = fixture.open();
    fixture.dialogs.chosenName.reset();  // cancel the dialog
    fixture.clearSeen();
    // Sent straight to the button, so the test does not depend on the window being active. The
    // cancelled dialog still leaves its request behind, which is what gets counted.
    QTest::keyClick(w.TafelButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A click opens the save dialog.
    QCOMPARE(int(fixture.dialogs.saveRequests.size()), clicks);
}

void StartupTest::styleIsFoundWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Iceberg Classico") << QStringLiteral("Iceberg Classico");
    QTest::newRow("ICEBERG CLASSICO") << QStringLiteral("ICEBERG CLASSICO");
    QTest::newRow("iceberg classico") << QStringLiteral("iceberg classico");
}

// The style acts on the whole application, so its effect is read from QApplication's palette and
// from a button that has nothing to do with the form.
void StartupTest::styleIsFoundWithoutRegardToCase()
{
    QFETCH(QString, name);
    fixture.clearSeen();
    QVERIFY(cordic::ui::trySetStyle(name, fixture.dialogs, QStringLiteral(":/styles")));
    QVERIFY(fixture.dialogs.boxes.empty());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(QStringLiteral("#dfe7ef")));
    // A disabled control looks disabled: its text paler, a button drawn otherwise.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        QVERIFY(QApplication::palette().color(QPalette::Disabled, role) !=
                QApplication::palette().color(QPalette::Active, role));
    // This button has no parent and is not shown; grab() renders it all the same. Its size is
    // fixed, so the two pictures can differ through the enabled state but not through their
    // dimensions.
    QPushButton button(QStringLiteral("mache Tafel"));
    button.resize(80, 24);
    const QImage enabled = button.grab().toImage();
    button.setEnabled(false);
    QVERIFY(button.grab().toImage() != enabled);
}

void StartupTest::missingStyleSaysSoAndGoesOn()
{
    fixture.clearSeen();
    // The name is a good one; it is the folder that holds no styles. The failure has to come back
    // as false and as exactly one box.
    QVERIFY(!cordic::ui::trySetStyle(QStringLiteral("Iceberg Classico"), fixture.dialogs,
                                      QStringLiteral(":/no-styles")));
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    QCOMPARE(fixture.dialogs.boxes[0].title, QStringLiteral("Fehler"));
    QCOMPARE(fixture.dialogs.boxes[0].text, QStringLiteral("Stil 'Iceberg Classico' nicht gefunden"));
    QCOMPARE(fixture.dialogs.boxes[0].buttonText, QStringLiteral("S&chließen"));
    // The window comes up and works in the look there is.
    TForm1& w = fixture.open();
    // The origin lies at pixel (289, 298) and one unit is 144 pixels, so 433 - 289 = 144 gives mx
    // = 1.0 exactly.
    fixture.press(Qt::LeftButton, QPoint(433, 298));
    QCOMPARE(w.record().mx, 1.0);
}

void StartupTest::noDisplayOnlyWhereWindowsNeedOne_data()
{
    QTest::addColumn<bool>("x11OrWayland");
    QTest::addColumn<QString>("setVariable");  // the one variable set, if any
    QTest::addColumn<bool>("refused");
    QTest::newRow("X11/Wayland host, nothing set") << true << QString() << true;
    QTest::newRow("X11/Wayland host, DISPLAY") << true << QStringLiteral("DISPLAY") << false;
    QTest::newRow("X11/Wayland host, WAYLAND_DISPLAY") << true << QStringLiteral("WAYLAND_DISPLAY") << false;
    QTest::newRow("X11/Wayland host, QT_QPA_PLATFORM") << true << QStringLiteral("QT_QPA_PLATFORM") << false;
    QTest::newRow("Windows or macOS, nothing set: Qt decides") << false << QString() << false;
}

void StartupTest::noDisplayOnlyWhereWindowsNeedOne()
{
    QFETCH(bool, x11OrWayland);
    QFETCH(QString, setVariable);
    QFETCH(bool, refused);
    // Stands in for the environment, so the real one is neither read nor changed. In the DISPLAY
    // row a query for "DISPLAY" yields ":0" and other names yield an empty string, which counts as
    // not set.
    const std::string message = cordic::ui::noDisplayMessage(x11OrWayland, [&](const char* name) {
        return setVariable == QLatin1String(name) ? std::string(":0") : std::string();
    });
    // An empty message means the program may start, so the row's refusal must match a message that
    // is not empty.
    QCOMPARE(!message.empty(), refused);
    if (refused)
        QVERIFY(message.find("xvfb-run") != std::string::npos);
#if defined(Q_OS_LINUX)
    QVERIFY(cordic::ui::kX11OrWaylandHost);
#endif
}

// The rows fix the rule: drop the folder, cut at the first dot, keep the first character's case
// and lower the rest. "/x/ABC.def.EXE" becomes "ABC", then "Abc"; "cordic" keeps its small c;
// ".hidden" has nothing before its dot and gives an empty title.
void StartupTest::programTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("/usr/bin/cordic") << QStringLiteral("/usr/bin/cordic") << QStringLiteral("cordic");
    QTest::newRow("/usr/bin/CORDIC.bin") << QStringLiteral("/usr/bin/CORDIC.bin") << QStringLiteral("Cordic");
    QTest::newRow("ABC.def.EXE") << QStringLiteral("/x/ABC.def.EXE") << QStringLiteral("Abc");
    QTest::newRow("Cordic-Tafel") << QStringLiteral("Cordic-Tafel") << QStringLiteral("Cordic-tafel");
    QTest::newRow("/opt/.hidden") << QStringLiteral("/opt/.hidden") << QString();
}

void StartupTest::programTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(cordic::ui::programTitle(path), title);
}

// Creates the QApplication before the test object, so the fixture member is built with the
// application already there. The moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
