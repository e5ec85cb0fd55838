// SPDX-License-Identifier: GPL-3.0-or-later
// The step window and the error atlas in rotation mode: every number they
// show is the core's rotation of the form's angle, the keys walk through it
// as in vectoring mode, a press in the fan or a click in the atlas asks for
// an angle, and a switch of mode redraws the open windows.

#include "../export/temp_folder.h"
#include "step_probes.h"
#include "window_fixture.h"

#include "cordic/cordic_drehung.h"
#include "cordic/drehatlas.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "fehlerbild.h"
#include "fehlerkarte.h"
#include "hauptfenster.h"
#include "schritt_csv.h"
#include "schrittfenster.h"
#include "translations.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

using namespace step_probes;

using cordic::ui::Fehlerbild;
using cordic::ui::Fehlerkarte;
using cordic::ui::Hauptfenster;
using cordic::ui::Modus;
using cordic::ui::Schrittfenster;

class DrehschritteTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableIsTheCoresRotation_data();
    void tableIsTheCoresRotation();
    void formulasShowTheStepsNumbers_data();
    void formulasShowTheStepsNumbers();
    void copyAndCsvFromTheTrace_data();
    void copyAndCsvFromTheTrace();
    void fanAndPlotShowTheTrace();
    void keysAndPlayingAsInVectoringMode();
    void pressInTheFanSetsTheAngle();
    void modeSwitchRedrawsTheOpenWindows();
    void atlasClickLoadsAngleAndCount();
    void englishTexts();

private:
    TForm1& form() { return *main_->Form1(); }
    // The step window, open, in rotation mode at the angle and n.
    Schrittfenster& openRotation(double winkel, int n)
    {
        main_->DrehungAction->trigger();
        form().WinkelUndZahlSetzen(winkel, n);
        main_->SchritteAction->setChecked(true);
        Schrittfenster* steps = main_->Schritte();
        if (!steps || !QTest::qWaitForWindowExposed(steps))
            qFatal("step window not shown");
        return *steps;
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = tabelle(main_->Schritte())->item(row, column);
        return item ? item->text() : QString();
    }

    WindowFixture fixture;
    TempFolder folder;
    std::unique_ptr<Hauptfenster> main_;
};

namespace {

// Angles in every quadrant, on the quadrants' edges, negative, tiny and
// huge, with counts from 3 to 25.
void anglesData()
{
    QTest::addColumn<double>("winkel");
    QTest::addColumn<int>("n");
    QTest::newRow("30 degrees") << 30.0 << 16;
    QTest::newRow("quadrant 1") << 120.0 << 12;
    QTest::newRow("quadrant 2") << 200.5 << 20;
    QTest::newRow("quadrant 3, negative") << -45.0 << 25;
    QTest::newRow("zero, three steps") << 0.0 << 3;
    QTest::newRow("a quadrant's edge") << 270.0 << 8;
    QTest::newRow("-1e-20 is 360, so 0") << -1e-20 << 10;
    QTest::newRow("1e15") << 1e15 << 24;
}

QString text(const std::string& s) { return QString::fromStdString(s); }
QString t(double value, int decimals = 16) { return text(cordic::LesbarText(value, decimals)); }

// The row's cells as the core writes them.
QStringList cellsOf(const cordic::DrehZeile& z)
{
    return {text(z.k), text(z.richtung), text(z.schrittwinkel), text(z.x), text(z.y), text(z.z),
            text(z.cosFehler), text(z.sinFehler)};
}

// What cordic-schritte --drehen prints for the angle and n, with the
// options first.
QString schritteSagt(QStringList options, double winkel, int n)
{
    QProcess tool;
    options.prepend(QStringLiteral("--drehen"));
    options << QStringLiteral("--") << text(cordic::KurzText(winkel)) << QString::number(n);
    tool.start(QStringLiteral(CORDIC_SCHRITTE_PROGRAM), options);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

void DrehschritteTest::init()
{
    fixture.dialogs.notices.clear();
    main_ = fixture.openMain();
}

void DrehschritteTest::cleanup() { main_.reset(); }

void DrehschritteTest::tableIsTheCoresRotation_data() { anglesData(); }

// The table's headings, its start, its steps and its closing row are the
// core's texts of the rotation by the form's angle; the head line is the
// main window's four lines.
void DrehschritteTest::tableIsTheCoresRotation()
{
    QFETCH(double, winkel);
    QFETCH(int, n);
    Schrittfenster& steps = openRotation(winkel, n);
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(winkel, n);
    QCOMPARE(steps.modus(), Modus::Drehung);
    QCOMPARE(steps.drehVerlauf().drehung.cos, v.drehung.cos);
    QCOMPARE(steps.drehVerlauf().drehung.sin, v.drehung.sin);
    QCOMPARE(steps.verlauf().n, 0);
    QTableWidget* table = tabelle(steps);
    QCOMPARE(table->rowCount(), n + 2);
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, cellsOf({"k", "Richtung", "Schrittwinkel/°", "X", "Y", "Rest Z/rad", "Fehler cos", "Fehler sin"}));
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << cell(r, c);
        return cells;
    };
    QCOMPARE(row(0), cellsOf(cordic::DrehStartzeile(v)));
    QCOMPARE(cell(0, 1), QStringLiteral("Q %1").arg(v.drehung.quadrant));
    QCOMPARE(cell(0, 3), t(cordic::InverseVerstaerkung(n)));  // X0 = K_n
    for (int k = 1; k <= n; ++k)
        QCOMPARE(row(k), cellsOf(cordic::DrehSchrittText(v.schritte[static_cast<size_t>(k - 1)])));
    QCOMPARE(row(n + 1), cellsOf(cordic::DrehSchlusszeile(v)));
    // The closing row holds the corrected pair, bold as in vectoring mode.
    QCOMPARE(cell(n + 1, 3), t(v.drehung.cosKorrigiert));
    QVERIFY(table->item(n + 1, 3)->font().bold());
    const std::array<std::string, 4> lines = cordic::Drehzeilen(v.drehung);
    const QString head = kopf(steps)->text();
    for (const std::string& line : lines)
        QVERIFY2(head.contains(text(line).section(QLatin1Char('='), 1).trimmed()), qPrintable(head));
    QVERIFY2(head.contains(QStringLiteral("n = %1").arg(n)), qPrintable(head));
}

void DrehschritteTest::formulasShowTheStepsNumbers_data() { anglesData(); }

// Each step's rules with the trace's numbers, the direction from the sign of
// the angle still to turn; the start from K_n; the end turns by the rest;
// beside them K_n, the measurement's K and the gain so far.
void DrehschritteTest::formulasShowTheStepsNumbers()
{
    QFETCH(double, winkel);
    QFETCH(int, n);
    Schrittfenster& steps = openRotation(winkel, n);
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(winkel, n);
    const cordic::Drehung& d = v.drehung;
    const auto factor = [](double value) {
        const QString s = t(value);
        return s.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(s) : s;
    };
    steps.SchrittWaehlen(0);
    const QString start = formeln(steps)->text();
    for (const QString& shown : {QStringLiteral("Quadrant Q = %1").arg(d.quadrant), t(d.t, 12), t(d.z0), t(d.x0)})
        QVERIFY2(start.contains(shown), qPrintable(shown + QStringLiteral(" not in ") + start));
    for (int k = 1; k <= n; ++k) {
        steps.SchrittWaehlen(k);
        const QStringList l = formeln(steps)->text().split(QLatin1Char('\n'));
        QCOMPARE(l.size(), 12);
        const cordic::DrehSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        const cordic::DrehSchritt* before = k > 1 ? &v.schritte[static_cast<size_t>(k - 2)] : nullptr;
        const double px = before ? before->x : d.x0, py = before ? before->y : 0.0;
        const double pz = before ? before->z : d.z0;
        // The direction is the sign of the Z before the step.
        QCOMPARE(s.d > 0, pz >= 0);
        QVERIFY2(l[0].contains(s.d > 0 ? QStringLiteral("≥ 0, also") : QStringLiteral("< 0, also")), qPrintable(l[0]));
        QVERIFY2(l[0].contains(s.d > 0 ? QStringLiteral("= +1") : QStringLiteral("= −1")), qPrintable(l[0]));
        const QString dir = s.d > 0 ? QStringLiteral("(+1)") : QStringLiteral("(−1)");
        QCOMPARE(l[3], QStringLiteral("   = %1 − %2·%3·%4").arg(t(px), dir, t(s.p), factor(py)));
        QCOMPARE(l[4], QStringLiteral("   = %1").arg(t(s.x)));
        QCOMPARE(l[6], QStringLiteral("   = %1 + %2·%3·%4").arg(t(py), dir, t(s.p), factor(px)));
        QCOMPARE(l[7], QStringLiteral("   = %1").arg(t(s.y)));
        QCOMPARE(l[9], QStringLiteral("   = %1 − %2·%3").arg(t(pz), dir, t(s.a)));
        QCOMPARE(l[10], QStringLiteral("   = %1").arg(t(s.z)));
        QVERIFY2(l[11].contains(t(s.cosFehler, 12)) && l[11].contains(t(s.sinFehler, 12)), qPrintable(l[11]));
        const QString gain = verstaerkung(steps)->text();
        for (const double shown : {d.x0, cordic::Messkonstante(), cordic::InverseVerstaerkung(k)})
            QVERIFY2(gain.contains(t(shown)), qPrintable(t(shown) + QStringLiteral(" not in ") + gain));
    }
    steps.SchrittWaehlen(n + 1);
    const QString end = formeln(steps)->text();
    for (const QString& shown : {t(d.rest), t(d.cos), t(d.sin), factor(d.rest), t(d.cosKorrigiert),
                                 t(d.sinKorrigiert), t(v.fehler.cos, 12), t(v.fehler.cosKorrigiert, 12),
                                 t(v.fehler.sinKorrigiert, 12)})
        QVERIFY2(end.contains(shown), qPrintable(shown + QStringLiteral(" not in ") + end));
    QVERIFY(end.startsWith(QStringLiteral("Ende: die Korrektur durch den Rest")));
}

void DrehschritteTest::copyAndCsvFromTheTrace_data() { anglesData(); }

// The copy and the CSV are data under a header naming the columns: the
// steps' k, d, p, x, y and z are the texts cordic-schritte --drehen --csv
// writes.
void DrehschritteTest::copyAndCsvFromTheTrace()
{
    QFETCH(double, winkel);
    QFETCH(int, n);
    Schrittfenster& steps = openRotation(winkel, n);
    const QStringList toolLines =
        schritteSagt({QStringLiteral("--csv")}, winkel, n).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(toolLines.size(), n + 1);
    QCOMPARE(toolLines[0], QStringLiteral("k,d,p,x,y,z"));
    tabelle(steps)->selectAll();
    const QStringList copied = steps.gewaehlteZeilen().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), n + 3);
    QCOMPARE(copied[0], QStringLiteral("k\td\tp\tx\ty\tz\tschrittwinkel\tcos\tsin\tcos_fehler\tsin_fehler\tquadrant"));
    const std::string name = folder.file("drehung.csv");
    steps.tabelleSpeichern(QString::fromStdString(name), cordic::CsvForm::Standard);
    const QStringList csv = QString::fromStdString(readFile(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), n + 3);
    QCOMPARE(csv[0], QString(copied[0]).replace(QLatin1Char('\t'), QLatin1Char(',')));
    for (int k = 1; k <= n; ++k) {
        QCOMPARE(copied[k + 1].split(QLatin1Char('\t')).mid(0, 6).join(QLatin1Char(',')), toolLines[k]);
        QCOMPARE(csv[k + 1].split(QLatin1Char(',')).mid(0, 6).join(QLatin1Char(',')), toolLines[k]);
    }
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(winkel, n);
    QVERIFY(csv[1].startsWith(QStringLiteral("Start,,,") + text(cordic::KurzText(v.drehung.x0)) + QLatin1Char(',')));
    QCOMPARE(csv.last().split(QLatin1Char(',')).mid(5, 4),
             (QStringList{text(cordic::KurzText(v.drehung.rest)), text(cordic::KurzText(v.korrekturGrad)),
                          text(cordic::KurzText(v.drehung.cosKorrigiert)),
                          text(cordic::KurzText(v.drehung.sinKorrigiert))}));
    QVERIFY(csv.last().endsWith(QStringLiteral(",%1").arg(v.drehung.quadrant)));
}

// The plot: |error| of cos and of sin after each step and with every n, the
// bound in radians, the current n and the chosen step on both curves.
void DrehschritteTest::fanAndPlotShowTheTrace()
{
    Schrittfenster& steps = openRotation(150, 12);
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(150, 12);
    const auto shown = [](double e) { return std::max(std::fabs(e), cordic::ui::Schrittdiagramm::kBoden); };
    const QList<QPointF> cosSteps = kurve(steps, Kurve::JeSchritt), sinSteps = kurve(steps, Kurve::JeSchrittSin);
    QCOMPARE(cosSteps.size(), 12);
    for (int k = 1; k <= 12; ++k) {
        const cordic::DrehSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        QCOMPARE(cosSteps[k - 1], QPointF(k, shown(s.cosFehler)));
        QCOMPARE(sinSteps[k - 1], QPointF(k, shown(s.sinFehler)));
    }
    const auto jeN = cordic::DrehfehlerJeAnzahl(150);
    const QList<QPointF> cosCounts = kurve(steps, Kurve::JeAnzahl), sinCounts = kurve(steps, Kurve::JeAnzahlSin);
    QCOMPARE(cosCounts.size(), cordic::kIterationCounts);
    for (int n = cordic::kMinIterations; n <= cordic::kMaxIterations; ++n) {
        QCOMPARE(cosCounts[n - cordic::kMinIterations], QPointF(n, shown(jeN[size_t(n - cordic::kMinIterations)].cos)));
        QCOMPARE(sinCounts[n - cordic::kMinIterations], QPointF(n, shown(jeN[size_t(n - cordic::kMinIterations)].sin)));
    }
    QCOMPARE(kurve(steps, Kurve::Schranke).at(15), QPointF(16, cordic::DrehSchranke(16)));
    QCOMPARE(kurve(steps, Kurve::AktuellesN),
             (QList<QPointF>{QPointF(12, shown(v.fehler.cos)), QPointF(12, shown(v.fehler.sin))}));
    steps.SchrittWaehlen(5);
    QCOMPARE(kurve(steps, Kurve::Gewaehlt), (QList<QPointF>{QPointF(5, shown(v.schritte[4].cosFehler)),
                                                             QPointF(5, shown(v.schritte[4].sinFehler))}));
    steps.SchrittWaehlen(13);  // "Ende": the corrected pair
    QCOMPARE(kurve(steps, Kurve::Gewaehlt), (QList<QPointF>{QPointF(12, shown(v.fehler.cosKorrigiert)),
                                                             QPointF(12, shown(v.fehler.sinKorrigiert))}));
    QVERIFY(legende(steps)->text().contains(QStringLiteral("sin nach Schritt k")));
    QCOMPARE(diagramm(steps)->name(Kurve::JeSchrittSin), QStringLiteral("sin, Schritt k"));
    // The fan: the start vector (1, 0) turned by one quarter turn, and each
    // step's vector where the core's fan puts it.
    const std::vector<cordic::Einheitspunkt> fan = cordic::Drehfaecher(v);
    cordic::ui::Faecherbild* picture = bild(steps);
    for (int k : {0, 1, 12}) {
        const QPointF tip = picture->imPunkt(picture->tip(k));
        QVERIFY(std::fabs(tip.x() - fan[size_t(k)].x) < 1e-9 && std::fabs(tip.y() - fan[size_t(k)].y) < 1e-9);
    }
    QVERIFY(std::fabs(fan[0].x) < 1e-15 && fan[0].y == 1.0);
}

void DrehschritteTest::keysAndPlayingAsInVectoringMode()
{
    Schrittfenster& steps = openRotation(200, 6);
    QApplication::setActiveWindow(&steps);
    QVERIFY(QTest::qWaitForWindowActive(&steps));
    tabelle(steps)->setFocus();
    steps.SchrittWaehlen(0);
    QTest::keyClick(tabelle(steps), Qt::Key_Right);
    QCOMPARE(steps.schritt(), 1);
    QTest::keyClick(tabelle(steps), Qt::Key_End);
    QCOMPARE(steps.schritt(), 7);
    QCOMPARE(cell(tabelle(steps)->selectedItems().front()->row(), 0), QStringLiteral("Ende"));
    QVERIFY(!knopf(steps, "Vor")->isEnabled());
    QTest::keyClick(tabelle(steps), Qt::Key_Home);
    QCOMPARE(steps.schritt(), 0);
    QVERIFY(formeln(steps)->text().startsWith(QStringLiteral("Start: Drehung um")));
    // + and − set n in the main window; "Ende" stays "Ende".
    steps.SchrittWaehlen(7);
    QTest::keyClick(tabelle(steps), Qt::Key_Plus);
    QCOMPARE(form().n(), 7);
    QCOMPARE(steps.drehVerlauf().drehung.n, 7);
    QCOMPARE(steps.schritt(), 8);
    // Space plays to "Ende" and stops there.
    steps.SchrittWaehlen(0);
    QTest::keyClick(tabelle(steps), Qt::Key_Space);
    QVERIFY(takt(steps)->isActive());
    takt(steps)->setInterval(5);
    QVERIFY(QTest::qWaitFor([&] { return !takt(steps)->isActive(); }, 3000));
    QCOMPARE(steps.schritt(), 8);
    QCOMPARE(zeiger(steps)->schritt(), 8);
}

// A press beside the fan's vectors, and a drag on, turns to the angle of
// that point through the main window; the turning vector, whose plane is
// before the quarter turns, takes no angle.
void DrehschritteTest::pressInTheFanSetsTheAngle()
{
    Schrittfenster& steps = openRotation(30, 16);
    steps.resize(1000, 720);
    QApplication::processEvents();
    cordic::ui::Faecherbild* fan = bild(steps);
    QSignalSpy measured(&form(), &TForm1::measured);
    const QPoint at(fan->width() / 2, fan->height() * 4 / 5);  // below the axis
    const QPointF plane = fan->imPunkt(QPointF(at));
    QTest::mousePress(fan, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(measured.size(), 1);
    QCOMPARE(form().drehwinkel(), cordic::PunktDrehwinkel(plane.x(), plane.y()));
    QVERIFY(form().drehwinkel() > 270);
    QCOMPARE(form().n(), 16);
    QCOMPARE(steps.drehVerlauf().drehung.winkel, form().drehwinkel());
    const QPoint further = at + QPoint(-30, -10);
    QMouseEvent move(QEvent::MouseMove, QPointF(further), fan->mapToGlobal(QPointF(further)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fan, &move);
    QCOMPARE(measured.size(), 2);
    const QPointF planeFurther = fan->imPunkt(QPointF(further));
    QCOMPARE(form().drehwinkel(), cordic::PunktDrehwinkel(planeFurther.x(), planeFurther.y()));
    QTest::mouseRelease(fan, Qt::LeftButton, Qt::NoModifier, further);
    // The point of vectoring mode waits untouched.
    QCOMPARE(form().record().mx, 0.0);
    cordic::ui::Zeigerbild* vector = zeiger(steps);
    QTest::mousePress(vector, Qt::LeftButton, Qt::NoModifier, QPoint(vector->width() / 2, vector->height() / 3));
    QTest::mouseRelease(vector, Qt::LeftButton, Qt::NoModifier, QPoint(vector->width() / 2, vector->height() / 3));
    QCOMPARE(measured.size(), 2);
}

// A switch of mode with the step window and the atlas open shows each in
// the new mode at once; back again, the point is as it was.
void DrehschritteTest::modeSwitchRedrawsTheOpenWindows()
{
    // Without a point yet: a rotation sets none.
    Schrittfenster& first = openRotation(60, 5);
    main_->VektorAction->trigger();
    QVERIFY2(kopf(first)->text().startsWith(QStringLiteral("Noch kein Punkt")), qPrintable(kopf(first)->text()));
    QCOMPARE(tabelle(first)->rowCount(), 0);

    form().PunktUndZahlSetzen(0.6, 0.8, 9);
    main_->SchritteAction->setChecked(true);
    main_->FehlerbildAction->setChecked(true);
    Schrittfenster& steps = *main_->Schritte();
    Fehlerbild& atlas = *main_->Atlas();
    QVERIFY(QTest::qWaitFor([&] { return atlas.fertig(); }, 20000));
    QCOMPARE(tabelle(steps)->horizontalHeaderItem(5)->text(), QStringLiteral("Winkel/°"));
    steps.SchrittWaehlen(10);  // "Ende"
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QTest::keyClick(main_.get(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form().modus(), Modus::Drehung);
    QCOMPARE(steps.modus(), Modus::Drehung);
    QCOMPARE(steps.drehVerlauf().drehung.winkel, 60.0);  // the angle waited too
    QCOMPARE(steps.drehVerlauf().drehung.n, 9);
    QCOMPARE(steps.schritt(), 10);  // still "Ende"
    QCOMPARE(tabelle(steps)->horizontalHeaderItem(5)->text(), QStringLiteral("Rest Z/rad"));
    QCOMPARE(tabelle(steps)->rowCount(), 11);
    QVERIFY(kopf(steps)->text().startsWith(QStringLiteral("θ = 60.")));
    QCOMPARE(atlas.modus(), Modus::Drehung);
    QVERIFY(QTest::qWaitFor([&] { return atlas.fertig(); }, 20000));
    QCOMPARE(teil<QTabWidget>(atlas, "Reiter")->tabText(0), QStringLiteral("Fehler von cos"));

    QTest::keyClick(main_.get(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(steps.modus(), Modus::Vektor);
    QCOMPARE(steps.verlauf().x, 0.6);
    QCOMPARE(steps.verlauf().n, 9);
    QCOMPARE(tabelle(steps)->horizontalHeaderItem(5)->text(), QStringLiteral("Winkel/°"));
    QVERIFY(kopf(steps)->text().startsWith(QStringLiteral("X = ")));
    QVERIFY(kurve(steps, Kurve::JeSchrittSin).isEmpty());
    QCOMPARE(atlas.modus(), Modus::Vektor);
    QVERIFY(atlas.fertig());  // kept from before
}

// A click on a rotation map loads that angle and n into the main window,
// and the step window follows.
void DrehschritteTest::atlasClickLoadsAngleAndCount()
{
    Schrittfenster& steps = openRotation(30, 16);
    main_->FehlerbildAction->setChecked(true);
    Fehlerbild& atlas = *main_->Atlas();
    QCOMPARE(atlas.modus(), Modus::Drehung);  // made in rotation mode
    QVERIFY(QTest::qWaitFor([&] { return atlas.fertig(); }, 20000));
    Fehlerkarte* map = teil<Fehlerkarte>(atlas, "SinKarte");
    teil<QTabWidget>(atlas, "Reiter")->setCurrentWidget(map);
    // At the cell's centre: a cell is narrower than a pixel.
    const QPointF p = map->mitteVon({7, 1234});
    QMouseEvent press(QEvent::MouseButtonPress, p, map->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
    QCOMPARE(form().drehwinkel(), cordic::DrehatlasWinkel(1234));
    QCOMPARE(form().n(), 7);
    QCOMPARE(steps.drehVerlauf().drehung.winkel, 123.4);
    QCOMPARE(steps.drehVerlauf().fehler.sin, atlas.drehatlas().zelle(7, 1234).sin);
}

void DrehschritteTest::englishTexts()
{
    Schrittfenster& steps = openRotation(30, 16);
    main_->EnglishAction->trigger();
    QTRY_COMPARE(tabelle(steps)->horizontalHeaderItem(6)->text(), QStringLiteral("cos error"));
    QCOMPARE(tabelle(steps)->horizontalHeaderItem(5)->text(), QStringLiteral("Rest Z/rad"));
    QCOMPARE(cell(17, 0), QStringLiteral("End"));
    steps.SchrittWaehlen(3);
    QVERIFY2(formeln(steps)->text().startsWith(QStringLiteral("Step 3 of 16: Z₂ ≥ 0, so d₃ = +1, counter-clockwise")),
             qPrintable(formeln(steps)->text()));
    QVERIFY(verstaerkung(steps)->text().contains(QStringLiteral("Fixed in the measurement:\nK  = ")));
    main_->FehlerbildAction->setChecked(true);
    QTRY_COMPARE(teil<QTabWidget>(*main_->Atlas(), "Reiter")->tabText(0), QStringLiteral("Error of cos"));
    QCOMPARE(main_->Atlas()->windowTitle(), QStringLiteral("Error atlas – rotation"));
    main_->DeutschAction->trigger();
    QTRY_COMPARE(tabelle(steps)->horizontalHeaderItem(6)->text(), QStringLiteral("Fehler cos"));
}

QTEST_MAIN(DrehschritteTest)
#include "drehschritte_test.moc"
