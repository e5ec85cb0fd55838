// SPDX-License-Identifier: GPL-3.0-or-later
// The table export from the window: the dialog, the sweep through the scroll
// bar, the file, and its failures as the user meets them.

#include "../export/temp_folder.h"
#include "window_fixture.h"
#include "cordic/einheitsmessung.h"
#include "cordic/einheitsvektor.h"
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
    fixture.dialogs.chosenName = name;
    // The scroll bar and its label at each of the sweep's paints.
    std::vector<std::pair<int, QString>> shown;
    struct AtPaint : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen();
            return false;
        }
    } atPaint;
    atPaint.seen = [&] { shown.emplace_back(w.NSCroll->Position(), w.NLbl->text()); };
    w.PBox->installEventFilter(&atPaint);
    fixture.clearSeen();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    w.PBox->removeEventFilter(&atPaint);
    QVERIFY(fixture.dialogs.boxes.empty());
    QCOMPARE(w.n(), 24);
    QCOMPARE(w.NSCroll->Position(), 24);
    QCOMPARE(w.NLbl->text(), QStringLiteral("24"));
    // One paint per count, 5 to 24, during the sweep; one announcement at its end.
    QCOMPARE(int(shown.size()), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(shown[size_t(i)], std::make_pair(5 + i, QString::number(5 + i)));
    QCOMPARE(fixture.measured, 1);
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
    fixture.dialogs.chosenName.reset();
    fixture.clearSeen();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.saveRequests.size(), size_t(1));
    QCOMPARE(fixture.measured, 0);
    QCOMPARE(fixture.paints(), 0);
    QCOMPARE(w.NSCroll->Position(), 16);
    QCOMPARE(w.record().mx, before.mx);
    QCOMPARE(w.record().winkelwert, before.winkelwert);
}

void WindowExportTest::dialogOffersTheLastName()
{
    TForm1& w = fixture.open();
    fixture.dialogs.chosenName = QString::fromStdString(folder.file("erste"));
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    fixture.dialogs.chosenName.reset();
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);  // cancelled: keeps the name
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    const std::vector<cordic::ui::SaveFileRequest>& asked = fixture.dialogs.saveRequests;
    QCOMPARE(int(asked.size()), 3);
    QCOMPARE(asked[0].offered, QString());
    QCOMPARE(asked[1].offered, QString::fromStdString(folder.file("erste")));
    QCOMPARE(asked[2].offered, asked[1].offered);
    // The dialog of the table: no filter, no caption of its own, no question
    // before a file is replaced.
    for (const cordic::ui::SaveFileRequest& request : asked) {
        QCOMPARE(request.filters, QString());
        QCOMPARE(request.caption, QString());
        QVERIFY(!request.askBeforeReplacing);
    }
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
    fixture.dialogs.chosenName = name;
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    QCOMPARE(fixture.dialogs.boxes[0].text, message);
    QCOMPARE(fixture.measured, 1);  // announced at the end all the same
    QCOMPARE(w.n(), position);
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
    fixture.dialogs.chosenName = QString::fromStdString(folder.file("begrenzt"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = 30000;  // in the block of n = 6
    setrlimit(RLIMIT_FSIZE, &limited);
    QTest::mouseClick(w.TafelButton, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &before);
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    QCOMPARE(fixture.dialogs.boxes[0].text, QStringLiteral("E/A-Fehler 223."));
    QCOMPARE(w.n(), 6);
    QCOMPARE(w.NSCroll->Position(), 6);
    // The record holds the sweep's last measurement: a whole degree's unit
    // vector measured with the n shown, announced once.
    int degree = 0;
    while (degree < 360 && cordic::Einheitsvektor(degree, 180).x != w.record().mx)
        ++degree;
    QVERIFY(degree < 90);  // the file was full a quarter into the block
    cordic::Messwerte expected;
    cordic::EinheitsvektorMessen(expected, degree, 180, 6);
    QCOMPARE(w.record().my, expected.my);
    QCOMPARE(w.record().winkelwert, expected.winkelwert);
    QCOMPARE(w.record().er, expected.er);
    QCOMPARE(w.record().ew, expected.ew);
    QCOMPARE(fixture.measured, 1);
}

QTEST_MAIN(WindowExportTest)
#include "window_export_test.moc"
