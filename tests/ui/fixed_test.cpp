// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point designer (F4): it follows the main window's point and n
// and its own parameters live, shows the model's registers, and saves what
// the generators write.

#include "../export/temp_folder.h"
#include "cordic/festkomma_cordic.h"
#include "festkommafenster.h"
#include "hauptfenster.h"
#include "hdl_entwurf.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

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
    void screenshot();

private:
    TForm1& form() { return *main_->Form1(); }
    Festkommafenster& open();
    QString cell(int row, int column) const;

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
    const QTableWidgetItem* item = main_->Festkomma()->Tabelle->item(row, column);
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
    QCOMPARE(window.Schritte->value(), 12);
    const cordic::FestkommaEntwurf e = window.entwurf();
    const cordic::FestkommaVerlauf expected =
        cordic::FestkommaSchritte(e, cordic::Quantisieren(0.6, e.breite), cordic::Quantisieren(-0.8, e.breite));
    const cordic::FestkommaVerlauf& shown = window.messung().verlauf;
    QCOMPARE(shown.x, expected.x);
    QCOMPARE(shown.ergebnis.winkel, expected.ergebnis.winkel);
    QCOMPARE(window.Tabelle->rowCount(), 13);
    QCOMPARE(cell(0, 0), QStringLiteral("Q = 3"));
    // Step 5's registers in decimal and as bit patterns; its direction bit.
    const cordic::FestkommaSchritt& s = expected.schritte[4];
    QCOMPARE(cell(5, 0), QStringLiteral("5"));
    QCOMPARE(cell(5, 2), QString(s.d > 0 ? "1" : "0"));
    QCOMPARE(cell(5, 4), QString::number(s.x));
    QCOMPARE(cell(5, 5), QString::fromStdString(cordic::HexMuster(s.x, e.registerbreite())));
    QCOMPARE(cell(5, 8), QString::number(s.z));
    QCOMPARE(cell(5, 9), QString::fromStdString(cordic::HexMuster(s.z, e.winkelbits)));
    QVERIFY2(window.Vergleich->text().contains(QStringLiteral("x = %1, y = %2").arg(expected.x).arg(expected.y)),
             qPrintable(window.Vergleich->text()));

    // A design's own n stays while the main window's n does not change.
    window.Schritte->setValue(20);
    form().PunktUndZahlSetzen(0.3, 0.4, 12);
    QCOMPARE(window.messung().verlauf.schritte.size(), 20u);
    form().PunktUndZahlSetzen(0.3, 0.4, 9);
    QCOMPARE(window.Schritte->value(), 9);
    QCOMPARE(window.Tabelle->rowCount(), 10);
}

void FixedTest::parametersChangeEverythingLive()
{
    Festkommafenster& window = open();
    form().PunktUndZahlSetzen(0.6, 0.8, 16);
    window.Breite->setValue(8);
    window.Schutzbits->setValue(1);
    // n's range is 1..2(W + G) = 18: 16 stays, the plot covers 18 counts.
    QCOMPARE(window.Schritte->maximum(), 18);
    QCOMPARE(window.jeSchrittzahl().size(), 18u);
    QCOMPARE(window.FehlerJeN->count(), 18);
    QCOMPARE(window.messung().verlauf.x, cordic::Quantisieren(0.6, 8));
    window.Schutzbits->setValue(0);
    QCOMPARE(window.Schritte->value(), 16);
    window.Breite->setValue(4);  // 2(W + G) = 8: n is clamped
    QCOMPARE(window.Schritte->value(), 8);
    QCOMPARE(window.messung().verlauf.schritte.size(), 8u);
    window.Rundung->setCurrentIndex(1);
    QCOMPARE(window.entwurf().rundung, cordic::Rundung::Runden);
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(window.entwurf());
    QCOMPARE(window.jeSchrittzahl()[7].winkelLsbMax, g.winkelLsbMax);
    QVERIFY2(window.Kennzahlen->text().contains(QStringLiteral("Latenz            9 Takte")),
             qPrintable(window.Kennzahlen->text()));
}

void FixedTest::savesTheGeneratorsTexts_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("offered");  // the module's name, so that the linters agree
    QTest::newRow("Verilog") << 0 << QStringLiteral("cordic_vectoring.v");
    QTest::newRow("VHDL") << 1 << QStringLiteral("cordic_vectoring.vhd");
    QTest::newRow("Testvektoren") << 2 << QStringLiteral("cordic_vectoring.hex");
}

void FixedTest::savesTheGeneratorsTexts()
{
    QFETCH(int, button);
    QFETCH(QString, offered);
    Festkommafenster& window = open();
    window.Breite->setValue(10);
    window.Rundung->setCurrentIndex(1);
    const std::string name = folder.file("entwurf");
    fixture.dialogs.chosenName = QString::fromStdString(name);
    QPushButton* buttons[] = {window.VerilogButton, window.VhdlButton, window.VektorenButton};
    buttons[button]->click();
    const cordic::FestkommaEntwurf e = window.entwurf();
    const std::string expected = button == 0   ? cordic::VerilogText(e, "cordic_vectoring")
                                 : button == 1 ? cordic::VhdlText(e, "cordic_vectoring")
                                               : cordic::TestvektorText(e, Festkommafenster::kTestvektoren, 1);
    QCOMPARE(readFile(name), expected);
    QVERIFY(fixture.dialogs.boxes.empty());
    QCOMPARE(fixture.dialogs.saveRequests.back().offered, offered);
}

void FixedTest::aSaveThatFailsIsReported()
{
    Festkommafenster& window = open();
    fixture.dialogs.chosenName = QStringLiteral("/nonexistent/folder/x.v");
    window.VerilogButton->click();
    QCOMPARE(fixture.dialogs.boxes.size(), 1u);
    fixture.dialogs.chosenName.reset();  // cancelled: nothing happens
    window.VhdlButton->click();
    QCOMPARE(fixture.dialogs.boxes.size(), 1u);
}

// The window as a person sees it, for a look and for the README
// (screenshots/festkomma.png in the build folder).
void FixedTest::screenshot()
{
    Festkommafenster& window = open();
    form().PunktUndZahlSetzen(0.45, 0.85, 12);
    window.Breite->setValue(12);
    window.Schutzbits->setValue(3);
    window.Winkelbits->setValue(14);
    window.resize(1180, 640);
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(CORDIC_SCREENSHOT_DIR));
    QVERIFY(window.grab().save(QStringLiteral(CORDIC_SCREENSHOT_DIR "/festkomma.png")));
}

QTEST_MAIN(FixedTest)
#include "fixed_test.moc"
