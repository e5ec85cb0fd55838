// SPDX-License-Identifier: GPL-3.0-or-later
// The table export from the window: the dialog, the sweep through the scroll
// bar, the file, and its failures as the user meets them.

#include "../export/temp_folder.h"
#include "window_fixture.h"
#include "cordic/extended.h"

#include <cmath>
#include <cstdlib>
#include <sys/resource.h>

class WindowExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportSweepsAndEndsAt24();
    void cancelledDialogChangesNothing();
    void dialogOffersTheLastName();
    void failures_data();
    void failures();
    void fileSizeLimitIsAFailureNotTheEnd();

private:
    WindowFixture fixture;
    TempFolder folder;
};

void WindowExportTest::exportSweepsAndEndsAt24()
{
    TForm1& w = fixture.open();
    const QString name = QString::fromStdString(folder.file("tafel aus dem Fenster"));
    fixture.chosenName = name;
    fixture.clearSeen();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QVERIFY(fixture.boxes.empty());
    QCOMPARE(w.NSCroll->Position(), 24);
    QCOMPARE(w.NLbl->text(), QStringLiteral("24"));
    QCOMPARE(fixture.seen("NSCrollChange"), 20);
    QCOMPARE(fixture.seen("PBoxPaint"), 20);  // once per count, during the sweep
    const double w359 = cordic::dbl(cordic::kPi * 359 / 180);
    QCOMPARE(w.record().mx, cordic::dbl(cos(cordic::Extended(w359))));
    QCOMPARE(w.record().my, cordic::dbl(sin(cordic::Extended(w359))));
    QVERIFY(std::fabs(w.record().winkelwert - 359) < 1e-12);

    // The same bytes as the command-line tool writes.
    const std::string fromTool = folder.file("tafel vom Werkzeug");
    QCOMPARE(std::system((std::string("'") + CORDIC_TAFEL_PROGRAM + "' '" + fromTool + "'").c_str()), 0);
    const std::string bytes = readFile(name.toStdString());
    QCOMPARE(bytes.size(), size_t(490215));
    QVERIFY(bytes == readFile(fromTool));
}

void WindowExportTest::cancelledDialogChangesNothing()
{
    TForm1& w = fixture.open();
    fixture.press(Qt::LeftButton, QPoint(400, 200));
    fixture.release(Qt::LeftButton, QPoint(400, 200));
    const cordic::Messwerte before = w.record();
    fixture.chosenName.reset();
    fixture.clearSeen();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QCOMPARE(fixture.handlers, std::vector<std::string>{"TafelButtonClick"});
    QCOMPARE(w.NSCroll->Position(), 16);
    QCOMPARE(w.record().mx, before.mx);
    QCOMPARE(w.record().winkelwert, before.winkelwert);
}

void WindowExportTest::dialogOffersTheLastName()
{
    TForm1& w = fixture.open();
    fixture.offeredNames.clear();
    fixture.chosenName = QString::fromStdString(folder.file("erste"));
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    fixture.chosenName.reset();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);  // cancelled: keeps the name
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QCOMPARE(fixture.offeredNames,
             (std::vector<QString>{QString(), fixture.offeredNames[1], fixture.offeredNames[1]}));
    QCOMPARE(fixture.offeredNames[1], QString::fromStdString(folder.file("erste")));
}

void WindowExportTest::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("position");  // of the scroll bar afterwards
    QTest::newRow("a folder")
        << QString::fromStdString(folder.path().string()) << QStringLiteral("Dateizugriff verweigert.") << 16;
    QTest::newRow("a missing folder")
        << QString::fromStdString(folder.file("nicht da/tafel"))
        << QStringLiteral("Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang.")
        << 16;
    QTest::newRow("a name over 259 characters")
        << QString::fromStdString(folder.file(std::string(250, 'n')))
        << QStringLiteral("Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang.")
        << 16;
    QTest::newRow("a full disk") << QStringLiteral("/dev/full") << QStringLiteral("E/A-Fehler 112.") << 5;
}

void WindowExportTest::failures()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, position);
    TForm1& w = fixture.open();
    fixture.chosenName = name;
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QCOMPARE(fixture.boxes.size(), size_t(1));
    QCOMPARE(fixture.boxes[0].text, message);
    QCOMPARE(w.NSCroll->Position(), position);
    QCOMPARE(w.NLbl->text(), QString::number(position));
    // The program goes on.
    fixture.press(Qt::LeftButton, QPoint(433, 298));
    QCOMPARE(w.record().mx, 1.0);
}

void WindowExportTest::fileSizeLimitIsAFailureNotTheEnd()
{
    // With ulimit -f the system would end the program by SIGXFSZ; the window
    // reports the full file instead and goes on.
    TForm1& w = fixture.open();
    fixture.chosenName = QString::fromStdString(folder.file("begrenzt"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = 30000;  // in the block of n = 6
    setrlimit(RLIMIT_FSIZE, &limited);
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &before);
    QCOMPARE(fixture.boxes.size(), size_t(1));
    QCOMPARE(fixture.boxes[0].text, QStringLiteral("E/A-Fehler 223."));
    QCOMPARE(w.NSCroll->Position(), 6);
}

QTEST_MAIN(WindowExportTest)
#include "window_export_test.moc"
