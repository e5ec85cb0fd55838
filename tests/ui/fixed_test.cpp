// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point designer (F4): it follows the main window's point, angle,
// mode and n and its own parameters live, shows the model's registers in
// both modes, marks what it had to clamp, and saves what the generators
// write under the module's name.
// Its widgets are found by their objectName.

#include "../export/temp_folder.h"
#include "cordic/zahlentext.h"
#include "cordic/cordic_drehung.h"
#include "cordic/festkomma_cordic.h"
#include "festkommafenster.h"
#include "hauptfenster.h"
#include "hdl_entwurf.h"
#include "punkteingabe.h"
#include "translations.h"
#include "window_fixture.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

using cordic::ui::Festkommafenster;
using cordic::ui::Hauptfenster;

class FixedTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f4ShowsAndHidesTheWindow();
    void followsThePointAndN();
    void parametersChangeEverythingLive();
    void savesTheGeneratorsTexts_data();
    void savesTheGeneratorsTexts();
    void aSaveThatFailsIsReported();
    void moduleNameFollowsTheToolsRule_data();
    void moduleNameFollowsTheToolsRule();
    void ctrlEFromItsFields_data();
    void ctrlEFromItsFields();
    void marksAndReasonsInEnglish();
    void marksClampedInputs_data();
    void marksClampedInputs();
    void theOriginHasNoAngleError_data();
    void theOriginHasNoAngleError();
    void rotationTurnsTheMainWindowsAngle();
    void rotationTakesThePointsAngleInVectoringMode();
    void rotationFiguresAndErrorOverN();
    void aNameOfOnesOwnStaysAcrossModes();
    void screenshot();
    void screenshotRotation();

private:
    TForm1& form() { return *main_->Form1(); }
    Festkommafenster& open();
    QString cell(int row, int column) const;
    // The window's widget of that objectName.
    template <typename T>
    static T& part(const Festkommafenster& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("the designer has no %s", name);
        return *found;
    }
    // The window at the pictures' size, saved in the screenshot folder.
    static bool saveShot(Festkommafenster& window, const char* name)
    {
        window.resize(1180, 640);
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(CORDIC_SCREENSHOT_DIR));
        return window.grab().save(QStringLiteral(CORDIC_SCREENSHOT_DIR "/") + QLatin1String(name));
    }
    static QString hex(int64_t value, int bits)
    {
        return QStringLiteral("%1'h%2").arg(bits).arg(QString::fromStdString(cordic::HexMuster(value, bits)));
    }

    WindowFixture fixture;
    TempFolder folder;
    std::unique_ptr<Hauptfenster> main_;
};

void FixedTest::init()
{
    fixture.clearSeen();
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void FixedTest::cleanup() { main_.reset(); }

Festkommafenster& FixedTest::open()
{
    main_->FestkommaAction->setChecked(true);
    Festkommafenster* window = main_->Festkomma();
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("fixed-point window not shown");
    return *window;
}

QString FixedTest::cell(int row, int column) const
{
    const QTableWidgetItem* item = part<QTableWidget>(*main_->Festkomma(), "Tabelle").item(row, column);
    return item ? item->text() : QString();
}

void FixedTest::f4ShowsAndHidesTheWindow()
{
    QVERIFY(!main_->Festkomma());
    QCOMPARE(main_->FestkommaAction->text(), QStringLiteral("Festkomma-&Entwurf"));
    QCOMPARE(main_->FestkommaAction->shortcut(), QKeySequence(QStringLiteral("F4")));
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QTest::keyClick(main_.get(), Qt::Key_F4);
    Festkommafenster* window = main_->Festkomma();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Festkomma-Entwurf"));
    window->close();
    QVERIFY(!main_->FestkommaAction->isChecked());
}

void FixedTest::followsThePointAndN()
{
    Festkommafenster& window = open();
    form().PunktUndZahlSetzen(0.6, -0.8, 12);
    // The design's n follows the main window's; the point is quantised to W.
    QCOMPARE(part<QSpinBox>(window, "Schritte").value(), 12);
    const cordic::FestkommaEntwurf e = window.entwurf();
    const cordic::FestkommaVerlauf expected =
        cordic::FestkommaSchritte(e, cordic::Quantisieren(0.6, e.breite), cordic::Quantisieren(-0.8, e.breite));
    const cordic::FestkommaVerlauf& shown = window.messung().verlauf;
    QCOMPARE(shown.x, expected.x);
    QCOMPARE(shown.ergebnis.winkel, expected.ergebnis.winkel);
    QCOMPARE(part<QTableWidget>(window, "Tabelle").rowCount(), 13);
    QCOMPARE(cell(0, 0), QStringLiteral("Q = 3"));
    // Step 5's registers in decimal and as bit patterns; its direction bit.
    const cordic::FestkommaSchritt& s = expected.schritte[4];
    QCOMPARE(cell(5, 0), QStringLiteral("5"));
    QCOMPARE(cell(5, 2), QString(s.d > 0 ? "1" : "0"));
    QCOMPARE(cell(5, 4), QString::number(s.x));
    QCOMPARE(cell(5, 5), hex(s.x, e.registerbreite()));
    QCOMPARE(cell(5, 8), QString::number(s.z));
    QCOMPARE(cell(5, 9), hex(s.z, e.winkelbits));
    QCOMPARE(e.registerbreite(), 20);  // the bit width as Verilog writes it: 20'h0b2f6
    QVERIFY2(cell(5, 5).startsWith(QStringLiteral("20'h")) && cell(5, 5).size() == 9, qPrintable(cell(5, 5)));
    QVERIFY2(part<QLabel>(window, "Vergleich").text().contains(QStringLiteral("x = %1, y = %2").arg(expected.x).arg(expected.y)),
             qPrintable(part<QLabel>(window, "Vergleich").text()));

    // A design's own n stays while the main window's n does not change.
    part<QSpinBox>(window, "Schritte").setValue(20);
    form().PunktUndZahlSetzen(0.3, 0.4, 12);
    QCOMPARE(window.messung().verlauf.schritte.size(), 20u);
    form().PunktUndZahlSetzen(0.3, 0.4, 9);
    QCOMPARE(part<QSpinBox>(window, "Schritte").value(), 9);
    QCOMPARE(part<QTableWidget>(window, "Tabelle").rowCount(), 10);
}

void FixedTest::parametersChangeEverythingLive()
{
    Festkommafenster& window = open();
    form().PunktUndZahlSetzen(0.6, 0.8, 16);
    part<QSpinBox>(window, "Breite").setValue(8);
    part<QSpinBox>(window, "Schutzbits").setValue(1);
    // n's range is 1..2(W + G) = 18: 16 stays, the plot covers 18 counts.
    QCOMPARE(part<QSpinBox>(window, "Schritte").maximum(), 18);
    QCOMPARE(window.jeSchrittzahl().size(), 18u);
    const QChart& chart = *part<QChartView>(window, "Diagramm").chart();
    QCOMPARE(qobject_cast<QLineSeries*>(chart.series().front())->count(), 18);
    QCOMPARE(window.messung().verlauf.x, cordic::Quantisieren(0.6, 8));
    part<QSpinBox>(window, "Schutzbits").setValue(0);
    QCOMPARE(part<QSpinBox>(window, "Schritte").value(), 16);
    part<QSpinBox>(window, "Breite").setValue(4);  // 2(W + G) = 8: n is clamped
    QCOMPARE(part<QSpinBox>(window, "Schritte").value(), 8);
    QCOMPARE(window.messung().verlauf.schritte.size(), 8u);
    part<QComboBox>(window, "Rundung").setCurrentIndex(1);
    QCOMPARE(window.entwurf().rundung, cordic::Rundung::Runden);
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(window.entwurf());
    QCOMPARE(window.jeSchrittzahl()[7].winkelLsbMax, g.winkelLsbMax);
    QVERIFY2(part<QLabel>(window, "Kennzahlen").text().contains(QStringLiteral("Latenz            9 Takte")),
             qPrintable(part<QLabel>(window, "Kennzahlen").text()));
}

void FixedTest::savesTheGeneratorsTexts_data()
{
    QTest::addColumn<int>("mode");  // the designer's: 0 vectoring, 1 rotation
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("offered");  // the module's name, so that the linters agree
    QTest::newRow("Verilog") << 0 << 0 << QStringLiteral("cordic_vectoring.v");
    QTest::newRow("VHDL") << 0 << 1 << QStringLiteral("cordic_vectoring.vhd");
    QTest::newRow("Testvektoren") << 0 << 2 << QStringLiteral("cordic_vectoring.hex");
    QTest::newRow("Verilog, rotation") << 1 << 0 << QStringLiteral("cordic_rotation.v");
    QTest::newRow("VHDL, rotation") << 1 << 1 << QStringLiteral("cordic_rotation.vhd");
    QTest::newRow("Testvektoren, rotation") << 1 << 2 << QStringLiteral("cordic_rotation.hex");
}

void FixedTest::savesTheGeneratorsTexts()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QString, offered);
    Festkommafenster& window = open();
    part<QComboBox>(window, "Modus").setCurrentIndex(mode);
    part<QSpinBox>(window, "Breite").setValue(10);
    part<QComboBox>(window, "Rundung").setCurrentIndex(1);
    const std::string name = folder.file("entwurf");
    fixture.dialogs.chosenName = QString::fromStdString(name);
    const char* buttons[] = {"VerilogButton", "VhdlButton", "VektorenButton"};
    part<QPushButton>(window, buttons[button]).click();
    const cordic::FestkommaEntwurf e = window.entwurf();
    QCOMPARE(e.modus, mode == 1 ? cordic::FestkommaModus::Rotation : cordic::FestkommaModus::Vektor);
    const std::string module = mode == 1 ? "cordic_rotation" : "cordic_vectoring";
    const std::string expected = button == 0   ? cordic::VerilogText(e, module)
                                 : button == 1 ? cordic::VhdlText(e, module)
                                               : cordic::TestvektorText(e, Festkommafenster::kTestvektoren, 1);
    QCOMPARE(readFile(name), expected);
    QVERIFY(fixture.dialogs.boxes.empty());
    QCOMPARE(fixture.dialogs.saveRequests.back().offered, offered);
}

void FixedTest::aSaveThatFailsIsReported()
{
    Festkommafenster& window = open();
    fixture.dialogs.chosenName = QStringLiteral("/nonexistent/folder/x.v");
    part<QPushButton>(window, "VerilogButton").click();
    QCOMPARE(fixture.dialogs.boxes.size(), 1u);
    fixture.dialogs.chosenName.reset();  // cancelled: nothing happens
    part<QPushButton>(window, "VhdlButton").click();
    QCOMPARE(fixture.dialogs.boxes.size(), 1u);
}

// The name is checked by the generators' own rule (the tool's --name); a
// name that is one goes into the texts and the offered file names, one that
// is not says why and leaves only the test vectors to save.
void FixedTest::moduleNameFollowsTheToolsRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");  // part of the shown reason; empty: a name
    QTest::newRow("own name") << "mein_cordic2" << "";
    QTest::newRow("empty") << "" << "der Name ist leer";
    QTest::newRow("digit first") << "2cordic" << "\"2cordic\" beginnt nicht mit einem Buchstaben";
    QTest::newRow("double underscore") << "a__b" << "doppelt";
    QTest::newRow("reserved in Verilog") << "module" << "schon vergeben";
    QTest::newRow("reserved in VHDL, any case") << "Entity" << "schon vergeben";
    QTest::newRow("umlaut") << "würfel" << "enthält anderes";
}

void FixedTest::moduleNameFollowsTheToolsRule()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Festkommafenster& window = open();
    auto& field = part<QLineEdit>(window, "Name");
    QCOMPARE(field.text(), QStringLiteral("cordic_vectoring"));
    field.setText(name);
    const QLabel& why = part<QLabel>(window, "NameFehler");
    QCOMPARE(QString::fromStdString(window.modulname()), name);
    QCOMPARE(part<QPushButton>(window, "VerilogButton").isEnabled(), reason.isEmpty());
    QCOMPARE(part<QPushButton>(window, "VhdlButton").isEnabled(), reason.isEmpty());
    QVERIFY(part<QPushButton>(window, "VektorenButton").isEnabled());
    QCOMPARE(why.isVisible(), !reason.isEmpty());
    QVERIFY2(why.text().contains(reason), qPrintable(why.text()));
    if (!reason.isEmpty())
        return;
    const std::string file = folder.file("eigen");
    fixture.dialogs.chosenName = QString::fromStdString(file);
    part<QPushButton>(window, "VhdlButton").click();
    QCOMPARE(fixture.dialogs.saveRequests.back().offered, name + QStringLiteral(".vhd"));
    QCOMPARE(readFile(file), cordic::VhdlText(window.entwurf(), name.toStdString()));
}

// Ctrl+E opens the point dialog from every window, the designer's fields
// included, though a line edit knows Ctrl+E as "to the end of the line".
// That binding is X11's: the fault shows under xcb (xvfb-run with
// QT_QPA_PLATFORM=xcb), not with the offscreen platform's keys.
void FixedTest::ctrlEFromItsFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("spin box") << "Breite";
    QTest::newRow("name") << "Name";
    QTest::newRow("rounding") << "Rundung";
}

void FixedTest::ctrlEFromItsFields()
{
    QFETCH(QString, field);
    Festkommafenster& window = open();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* widget = window.findChild<QWidget*>(field);
    QVERIFY(widget);
    widget->setFocus();
    QVERIFY(!main_->PunktDialog() || !main_->PunktDialog()->isVisible());
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QVERIFY(main_->PunktDialog());
    QTRY_VERIFY(main_->PunktDialog()->isVisible());
    main_->PunktDialog()->reject();
}

// The generators' reasons are German; the window gives them in its language.
void FixedTest::marksAndReasonsInEnglish()
{
    cordic::ui::LanguageSwitch switcher;
    switcher.use(cordic::ui::Language::English);
    Festkommafenster& window = open();
    // Each of the generators' reasons.
    const std::pair<const char*, const char*> names[] = {
        {"", "the name is empty"},
        {"2x", "\"2x\" does not begin with a letter"},
        {"a-b", "\"a-b\" holds other characters than letters, digits and _"},
        {"a_", "\"a_\": _ may be neither doubled nor last"},
        {"signal", "\"signal\" is already taken in Verilog, SystemVerilog or VHDL"}};
    for (const auto& [name, reason] : names) {
        part<QLineEdit>(window, "Name").setText(QString::fromUtf8(name));
        QCOMPARE(part<QLabel>(window, "NameFehler").text(), QStringLiteral("Not a module name: ") + reason);
    }
    part<QSpinBox>(window, "Breite").setValue(12);
    form().PunktUndZahlSetzen(0.0, -1.5, 10);
    QCOMPARE(part<QLabel>(window, "Beschnitten").text(),
             QStringLiteral("⚠ Y = -1.500000 lies outside the 12 bits (-2048 … 2047): y is clipped to -2048."));
    // Rotation mode's texts too.
    part<QComboBox>(window, "Modus").setCurrentIndex(1);
    QCOMPARE(part<QComboBox>(window, "Modus").currentText(), QStringLiteral("Sine and cosine (rotation)"));
    QVERIFY(part<QLabel>(window, "Kennzahlen").text().startsWith(QStringLiteral("Accuracy over 65536 angles\n")));
    QVERIFY(part<QLabel>(window, "Vergleich").text().startsWith(QStringLiteral("Angle of the main window's point: ")));
    switcher.use(cordic::ui::Language::German);
}

// A point beyond the W-bit range is clamped to its end, and the window says
// so beside the value and in a line of its own; within the range it does not.
void FixedTest::marksClampedInputs_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("inputs");  // as the comparison shows them
    QTest::addColumn<QStringList>("clamped");
    QTest::newRow("both") << 1.5 << -1.5 << "x = 2047 ⚠, y = -2048 ⚠"
                          << QStringList{"X = 1.500000", "x ist auf 2047", "Y = -1.500000", "y ist auf -2048",
                                         "-2048 … 2047"};
    QTest::newRow("y only") << 0.5 << 1.2 << "x = 1024, y = 2047 ⚠" << QStringList{"y ist auf 2047"};
    // -1.0002 * 2047 = -2047.4: the nearest integer fits.
    QTest::newRow("at the edge, not beyond") << -1.0002 << 0.0 << "x = -2047, y = 0" << QStringList{};
    QTest::newRow("inside") << 0.6 << -0.8 << "x = 1228, y = -1638" << QStringList{};
}

void FixedTest::marksClampedInputs()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, inputs);
    QFETCH(QStringList, clamped);
    Festkommafenster& window = open();
    part<QSpinBox>(window, "Breite").setValue(12);
    form().PunktUndZahlSetzen(x, y, 10);
    const QString comparison = part<QLabel>(window, "Vergleich").text();
    QVERIFY2(comparison.contains(inputs), qPrintable(comparison));
    const QLabel& mark = part<QLabel>(window, "Beschnitten");
    QCOMPARE(mark.isVisible(), !clamped.isEmpty());
    for (const QString& words : clamped)
        QVERIFY2(mark.text().contains(words), qPrintable(mark.text()));
    QCOMPARE(mark.text().count(QStringLiteral("⚠")), comparison.count(QStringLiteral("⚠")));
}

// The origin, typed or reached by quantising a tiny point, has no angle:
// no error is shown for it, while the design's register still is.
void FixedTest::theOriginHasNoAngleError_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("origin") << 0.0 << 0.0;
    QTest::newRow("quantised to it") << 1e-4 << -1e-4;  // 0.2 LSB at W = 12
}

void FixedTest::theOriginHasNoAngleError()
{
    QFETCH(double, x);
    QFETCH(double, y);
    Festkommafenster& window = open();
    part<QSpinBox>(window, "Breite").setValue(12);
    form().PunktUndZahlSetzen(x, y, 10);
    const QStringList lines = part<QLabel>(window, "Vergleich").text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].contains(QStringLiteral("x = 0, y = 0")), qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(QStringLiteral("LSB")), qPrintable(lines[1]));
    QCOMPARE(lines[3], QStringLiteral("Fehler gegen den exakten Winkel von (x, y): keiner, (0, 0) hat keinen Winkel"));
    // A point beside it has its error again.
    form().PunktUndZahlSetzen(0.001, 0.0, 10);
    QVERIFY(part<QLabel>(window, "Vergleich").text().contains(QStringLiteral("LSB = ")));
}

// In rotation mode the designer turns by the main window's θ, quantised to
// A bits, and shows the design's cos and sin beside the 80-bit rotation's.
void FixedTest::rotationTurnsTheMainWindowsAngle()
{
    Festkommafenster& window = open();
    form().ModusSetzen(cordic::ui::Modus::Drehung);
    // The main window's mode chooses the designer's, and with it W's meaning
    // and the default name.
    QCOMPARE(part<QComboBox>(window, "Modus").currentIndex(), 1);
    QCOMPARE(part<QLineEdit>(window, "Name").text(), QStringLiteral("cordic_rotation"));
    form().WinkelUndZahlSetzen(100.5, 12);
    QCOMPARE(part<QSpinBox>(window, "Schritte").value(), 12);
    const cordic::FestkommaEntwurf e = window.entwurf();
    QCOMPARE(e.modus, cordic::FestkommaModus::Rotation);
    QCOMPARE(window.drehwinkel(), 100.5);
    // 100.5 / 360 * 2^16 = 18295.47: the angle in the second quadrant.
    const uint64_t w = cordic::WinkelQuantisieren(100.5, 16);
    QCOMPARE(w, uint64_t{18295});
    const cordic::RotationsVerlauf expected = cordic::RotationsSchritte(e, w);
    const cordic::RotationsVerlauf& shown = window.drehmessung().verlauf;
    QCOMPARE(shown.winkel, w);
    QCOMPARE(shown.ergebnis.cos, expected.ergebnis.cos);
    QCOMPARE(shown.ergebnis.sin, expected.ergebnis.sin);
    QCOMPARE(part<QTableWidget>(window, "Tabelle").rowCount(), 13);
    QCOMPARE(cell(0, 0), QStringLiteral("Q = 1"));
    QCOMPARE(cell(0, 4), QString::number(cordic::RotationsStartwert(e)));
    QCOMPARE(cell(0, 8), QString::number(expected.z0));
    const cordic::FestkommaSchritt& s = expected.schritte[4];
    QCOMPARE(cell(5, 1), QString(s.d > 0 ? "+1" : "-1"));
    QCOMPARE(cell(5, 6), QString::number(s.y));
    QCOMPARE(cell(5, 9), hex(s.z, e.winkelbits));
    const QString comparison = part<QLabel>(window, "Vergleich").text();
    for (const QString& words :
         {QStringLiteral("Drehwinkel des Hauptfensters: 100.500000°"), QStringLiteral("16'h4777 = 18295 LSB"),
          QStringLiteral("cos %1 = %2").arg(hex(expected.ergebnis.cos, 16)).arg(expected.ergebnis.cos),
          QStringLiteral("sin %1 = %2").arg(hex(expected.ergebnis.sin, 16)).arg(expected.ergebnis.sin),
          QStringLiteral("80 Bit (n = 12):     cos %1")
              .arg(QString::fromStdString(cordic::FestkommaText(form().drehung().cos, 0, 10)))})
        QVERIFY2(comparison.contains(words), qPrintable(words + QStringLiteral(" in\n") + comparison));
    QVERIFY(!part<QLabel>(window, "Beschnitten").isVisible());
    // A drag to another angle turns the design too.
    form().WinkelUndZahlSetzen(-30, 12);
    QCOMPARE(window.drehmessung().verlauf.winkel, cordic::WinkelQuantisieren(330, 16));
    QCOMPARE(cell(0, 0), QStringLiteral("Q = 3"));
    // Back in vectoring mode the designer measures the point again.
    form().ModusSetzen(cordic::ui::Modus::Vektor);
    QCOMPARE(window.entwurf().modus, cordic::FestkommaModus::Vektor);
    QCOMPARE(part<QLineEdit>(window, "Name").text(), QStringLiteral("cordic_vectoring"));
    QVERIFY(part<QLabel>(window, "Vergleich").text().startsWith(QStringLiteral("Punkt X = ")));
}

// The main window in vectoring mode, the designer in rotation mode: it turns
// by the angle of the main window's point.
void FixedTest::rotationTakesThePointsAngleInVectoringMode()
{
    Festkommafenster& window = open();
    part<QComboBox>(window, "Modus").setCurrentIndex(1);
    part<QSpinBox>(window, "Winkelbits").setValue(10);
    form().PunktUndZahlSetzen(-0.5, 0.5, 10);
    const double angle = form().record().winkelwert;
    QVERIFY(std::fabs(angle - 135) < 0.5);
    QCOMPARE(window.drehwinkel(), angle);
    QCOMPARE(window.drehmessung().verlauf.winkel, cordic::WinkelQuantisieren(angle, 10));
    const QString comparison = part<QLabel>(window, "Vergleich").text();
    QVERIFY2(comparison.startsWith(QStringLiteral("Winkel des Punktes im Hauptfenster: ")), qPrintable(comparison));
    // The 80-bit values are the rotation by the point's angle with n = 10.
    const cordic::Drehung exact = cordic::CordicDrehung(angle, 10);
    QVERIFY2(comparison.contains(QString::fromStdString(cordic::FestkommaText(exact.sin, 0, 10))), qPrintable(comparison));
    // The design's errors against the quantised angle's cosine, in LSB.
    const cordic::RotationsMessung m = cordic::RotationsMessen(window.entwurf(), angle);
    QVERIFY2(comparison.contains(QStringLiteral("cos %1 LSB, sin %2 LSB")
                                     .arg(QString::fromStdString(cordic::FestkommaText(m.cosFehlerLsb, 0, 3)),
                                          QString::fromStdString(cordic::FestkommaText(m.sinFehlerLsb, 0, 3)))),
             qPrintable(comparison));
}

// The rotation design's figures and its largest error over n follow the
// parameters, every angle weighed where A is small.
void FixedTest::rotationFiguresAndErrorOverN()
{
    Festkommafenster& window = open();
    form().ModusSetzen(cordic::ui::Modus::Drehung);
    form().WinkelUndZahlSetzen(30, 9);
    part<QSpinBox>(window, "Breite").setValue(8);
    part<QSpinBox>(window, "Schutzbits").setValue(1);
    part<QSpinBox>(window, "Winkelbits").setValue(10);
    part<QComboBox>(window, "Rundung").setCurrentIndex(1);
    QCOMPARE(window.drehfehlerJeN().size(), 18u);
    const QChart& chart = *part<QChartView>(window, "Diagramm").chart();
    QCOMPARE(qobject_cast<QLineSeries*>(chart.series().front())->count(), 18);
    cordic::FestkommaEntwurf e = window.entwurf();
    for (int n : {1, 9, 18}) {
        e.schritte = n;
        QCOMPARE(window.drehfehlerJeN()[static_cast<size_t>(n - 1)], cordic::RotationsGenauigkeitMessen(e).lsbMax);
    }
    e.schritte = 9;
    const cordic::RotationsGenauigkeit g = cordic::RotationsGenauigkeitMessen(e);
    const QString figures = part<QLabel>(window, "Kennzahlen").text();
    for (const QString& words :
         {QStringLiteral("Genauigkeit über 1024 Winkel"),
          QStringLiteral("cos-Fehler max    %1 LSB").arg(QString::fromStdString(cordic::FestkommaText(g.cosLsbMax, 0, 3))),
          QStringLiteral("Startwert von X   %1").arg(cordic::RotationsStartwert(e)),
          QStringLiteral("Latenz            11 Takte")})  // input, 9 steps, output
        QVERIFY2(figures.contains(words), qPrintable(words + QStringLiteral(" in\n") + figures));
}

void FixedTest::aNameOfOnesOwnStaysAcrossModes()
{
    Festkommafenster& window = open();
    part<QLineEdit>(window, "Name").setText(QStringLiteral("nco_phase"));
    part<QComboBox>(window, "Modus").setCurrentIndex(1);
    QCOMPARE(part<QLineEdit>(window, "Name").text(), QStringLiteral("nco_phase"));
    part<QComboBox>(window, "Modus").setCurrentIndex(0);
    QCOMPARE(part<QLineEdit>(window, "Name").text(), QStringLiteral("nco_phase"));
}

// The window as a person sees it, for a look and for the README
// (screenshots/festkomma.png in the build folder).
void FixedTest::screenshot()
{
    Festkommafenster& window = open();
    form().PunktUndZahlSetzen(0.45, 0.85, 12);
    part<QSpinBox>(window, "Breite").setValue(12);
    part<QSpinBox>(window, "Schutzbits").setValue(3);
    part<QSpinBox>(window, "Winkelbits").setValue(14);
    QVERIFY(saveShot(window, "festkomma.png"));
}

// The same in rotation mode (screenshots/festkomma-drehung.png).
void FixedTest::screenshotRotation()
{
    Festkommafenster& window = open();
    form().ModusSetzen(cordic::ui::Modus::Drehung);
    form().WinkelUndZahlSetzen(100.5, 13);
    part<QSpinBox>(window, "Breite").setValue(12);
    part<QSpinBox>(window, "Winkelbits").setValue(14);
    part<QComboBox>(window, "Rundung").setCurrentIndex(1);
    QVERIFY(saveShot(window, "festkomma-drehung.png"));
}

QTEST_MAIN(FixedTest)
#include "fixed_test.moc"
