// SPDX-License-Identifier: GPL-3.0-or-later
// Every view as a picture (SVG and PDF as vector drawings, PNG at a chosen
// resolution on white) and the step table on the clipboard and as CSV.

#include "../export/temp_folder.h"
#include "schritt_csv.h"
#include "step_probes.h"
#include "cordic/kurztext.h"
#include "window_fixture.h"

#include "faecherbild.h"
#include "fehlerbild.h"
#include "figure.h"
#include "hauptfenster.h"
#include "schrittfenster.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

using namespace step_probes;

using cordic::ui::FigureFormat;
using cordic::ui::FigureKind;
using cordic::ui::Hauptfenster;
using cordic::ui::Schrittfenster;

// A drawn shape of SVG (Qt writes lines as polylines, fills as rectangles).
const QRegularExpression kShape(QStringLiteral("<(path|polyline|polygon|rect|line|ellipse|circle)\\b"));

// Drives a real main window through saving its views as pictures and its step table as text, then
// reads the files and the clipboard back. One window, with its step window and error atlas, is set
// up before the first test and shared by the rest, so its point, n, sizes and chosen tab carry
// over from test to test. Where saving goes through a menu, the fixture's dialogs supply the file
// name and filter, and record the save requests and message boxes that the test then checks. The
// other tests call the windows' save methods directly.
class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyViewSaved_data();
    void everyViewSaved();
    void formatFromTheChosenFilter();
    void mainDrawingThroughTheMenu();
    void plotWithItsLegendFromEitherPart();
    void unwritableFileNamedInTheMessage();
    void ctrlCCopiesTheChosenRows();
    void tableAsCsvInBothForms();

private:
    // The view's size and how it saves itself.
    struct View {
        QSize size;
        std::function<void(const QString&, FigureFormat)> save;
    };
    // Not a mere lookup: for the atlas views it also switches the atlas to the wanted tab.
    View view(const QString& name);

    // Declared before main_, so it is destroyed after the window that was given its dialogs.
    WindowFixture fixture;
    TempFolder folder;
    std::unique_ptr<Hauptfenster> main_;
};

void FiguresTest::initTestCase()
{
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // n = 12 matters later: the clipboard test picks rows 1 and 12, so a smaller n would leave it
    // without its last row.
    main_->Form1()->PunktUndZahlSetzen(0.6, 0.8, 12);
    main_->SchritteAction->setChecked(true);
    main_->FehlerbildAction->setChecked(true);
    QVERIFY(QTest::qWaitForWindowExposed(main_->Schritte()));
    // The atlas reports through fertig() when it is done. Waiting here, for up to a minute, keeps
    // the later tests from saving maps that are still being worked out.
    QVERIFY(QTest::qWaitFor([&] { return main_->Atlas()->fertig(); }, 60000));
    // Fixed sizes make the pictures repeatable; the plot test's check of whole axis labels counts
    // on this one.
    main_->Schritte()->resize(1000, 700);
    main_->Atlas()->resize(900, 560);
    // Lets the pending resize and layout events run before a test asks for a view's size.
    QApplication::processEvents();
}

void FiguresTest::cleanupTestCase() { main_.reset(); }

FiguresTest::View FiguresTest::view(const QString& name)
{
    Schrittfenster* steps = main_->Schritte();
    cordic::ui::Fehlerbild* atlas = main_->Atlas();
    using A = Schrittfenster::Ansicht;
    // The lambda takes a copy of the binding (a = a) because C++17 does not let a lambda capture a
    // structured binding itself. The copy also stays valid after the loop has ended.
    for (const auto& [n, a] : {std::pair{"table", A::Tabelle}, std::pair{"fan", A::Faecher},
                               std::pair{"plot", A::Diagramm}})
        if (name == QLatin1String(n))
            return {steps->bildGroesse(a), [steps, a = a](const QString& f, FigureFormat format) {
                        steps->bildSpeichern(a, f, format);
                    }};
    // Names that are neither a step view nor one of the two maps end up at tab 2, the atlas plot.
    const int tab = name == "angle map" ? 0 : name == "length map" ? 1 : 2;
    // The atlas's size and save calls take no view argument, so the tab has to be chosen before
    // either is used. A View of the atlas must be saved before view() is asked for another of its
    // tabs.
    teil<QTabWidget>(atlas, "Reiter")->setCurrentIndex(tab);
    return {atlas->bildGroesse(), [atlas](const QString& f, FigureFormat format) { atlas->bildSpeichern(f, format); }};
}

void FiguresTest::everyViewSaved_data()
{
    QTest::addColumn<QString>("name");
    for (const char* v : {"table", "fan", "plot", "angle map", "length map", "atlas plot"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

void FiguresTest::everyViewSaved()
{
    QFETCH(QString, name);
    const View v = view(name);
    QVERIFY(v.size.width() > 100 && v.size.height() > 100);
    const QString base = QString::fromStdString(folder.file(name.toStdString()));

    // SVG: shapes and text, and no picture of the whole view; only the heat
    // map's cells are an image, one pixel a cell.
    v.save(base + ".svg", {FigureKind::Svg, 1});
    const QString svg = QString::fromUtf8(QByteArray::fromStdString(readFile((base + ".svg").toStdString())));
    QVERIFY(svg.contains(kShape));
    QVERIFY(svg.contains(QStringLiteral("<text")));
    // Expects width before height within the tag. A drawing without images gives no match, and the
    // loop below then checks nothing.
    const QRegularExpression image(QStringLiteral("<image[^>]*width=\"(\\d+)\"[^>]*height=\"(\\d+)\""));
    for (auto m = image.globalMatch(svg); m.hasNext();) {
        const auto found = m.next();
        QVERIFY2(name.endsWith(QLatin1String("map")), "an image in a view that is no heat map");
        // A heat map may hold an image, but one as large as the view would mean that the whole
        // view was painted as pixels.
        QVERIFY2(QSize(found.captured(1).toInt(), found.captured(2).toInt()) != v.size, "a picture of the view");
    }

    // PDF: a page poppler renders to the view's size.
    v.save(base + ".pdf", {FigureKind::Pdf, 1});
    QProcess pdftoppm;
    // At 96 dpi one pixel of the view should become one pixel of the page: 1000 pixels are 750
    // points, and 750 / 72 * 96 is 1000 again. With -singlefile the output name gets no page
    // number, so it is known beforehand.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                               QStringLiteral("-singlefile"), base + ".pdf", base + "-pdf"});
    // Also false when pdftoppm cannot be started, so the test needs that program installed.
    QVERIFY(pdftoppm.waitForFinished(60000));
    QCOMPARE(pdftoppm.exitCode(), 0);
    const QImage page(base + "-pdf.png");
    QVERIFY(!page.isNull());
    // Two pixels of play for rounding between pixels and points.
    QVERIFY(qAbs(page.width() - v.size.width()) <= 2);
    QVERIFY(qAbs(page.height() - v.size.height()) <= 2);

    // PNG at 1x, 2x and 300 dpi, on white.
    for (double scale : {1.0, 2.0, 300.0 / 96.0}) {
        v.save(base + ".png", {FigureKind::Png, scale});
        const QImage png(base + ".png");
        // toSize() rounds to the nearest integer: at 300 / 96 = 3.125 a side of 101 gives 315.625,
        // so 316 pixels.
        QCOMPARE(png.size(), (QSizeF(v.size) * scale).toSize());
        // The last corner shows the background; a transparent or unpainted one would not equal
        // opaque white.
        QCOMPARE(png.pixelColor(png.width() - 1, png.height() - 1), QColor(Qt::white));
    }
}

void FiguresTest::formatFromTheChosenFilter()
{
    // The order is part of the check: SVG, PDF, then the PNG sizes, with 2x at index 3 and 300 dpi
    // at index 4. The name "x" has no ending, so the filter alone decides.
    const QStringList filters = cordic::ui::figureFilters().split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 5);
    QCOMPARE(cordic::ui::figureFormatOf(filters[0], "x").kind, FigureKind::Svg);
    QCOMPARE(cordic::ui::figureFormatOf(filters[1], "x").kind, FigureKind::Pdf);
    QCOMPARE(cordic::ui::figureFormatOf(filters[3], "x").scale, 2.0);
    QCOMPARE(cordic::ui::figureFormatOf(filters[4], "x").scale, 300.0 / 96.0);
    // No filter told: by the name's ending.
    QCOMPARE(cordic::ui::figureFormatOf(QString(), "a.PDF").kind, FigureKind::Pdf);
    QCOMPARE(cordic::ui::figureFormatOf(QString(), "a.png").kind, FigureKind::Png);
    // A typed ending wins over the filter shown: "fan.pdf" typed while the
    // SVG filter stands is a PDF; a PNG filter keeps its size for a .png.
    QCOMPARE(cordic::ui::figureFormatOf(filters[0], "fan.pdf").kind, FigureKind::Pdf);
    QCOMPARE(cordic::ui::figureFormatOf(filters[1], "fan.SVG").kind, FigureKind::Svg);
    // The SVG filter has no PNG size to give, so the scale falls back to 1.
    const FigureFormat png = cordic::ui::figureFormatOf(filters[0], "fan.png");
    QCOMPARE(png.kind, FigureKind::Png);
    QCOMPARE(png.scale, 1.0);
    QCOMPARE(cordic::ui::figureFormatOf(filters[4], "fan.png").scale, 300.0 / 96.0);
}

void FiguresTest::mainDrawingThroughTheMenu()
{
    const QString file = QString::fromStdString(folder.file("zeichnung.svg"));
    fixture.dialogs.chosenName = file;
    fixture.dialogs.chosenFilter = cordic::ui::figureFilters().split(QStringLiteral(";;"))[0];
    // Forgets what earlier tests left, so that at(0) below is this save's own request.
    fixture.clearSeen();
    main_->ZeichnungSpeichernAction->trigger();
    QVERIFY(fixture.dialogs.boxes.empty());
    QCOMPARE(fixture.dialogs.saveRequests.at(0).caption, QStringLiteral("Bild speichern"));
    const QString svg = QString::fromStdString(readFile(file.toStdString()));
    QVERIFY(svg.contains(kShape));
    QVERIFY(svg.contains(QStringLiteral("<text")));
    QVERIFY(!svg.contains(QStringLiteral("<image")));
    // Leaves no filter behind, so the later tests that go through the dialogs get their format
    // from the file name's ending.
    fixture.dialogs.chosenFilter.clear();
}

// The step plot's legend stands under the chart; the context menu of either
// saves the plot, and the picture holds the legend's entries.
void FiguresTest::plotWithItsLegendFromEitherPart()
{
    Schrittfenster* steps = main_->Schritte();
    for (QWidget* part : {static_cast<QWidget*>(diagrammAnsicht(steps)), static_cast<QWidget*>(legende(steps))}) {
        const QString file = QString::fromStdString(folder.file("plot.svg"));
        fixture.dialogs.chosenName = file;
        fixture.clearSeen();
        // Under this policy Qt builds the context menu from the widget's own actions(), so the
        // search below looks at what the user would be offered.
        QCOMPARE(part->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* save = nullptr;
        for (QAction* a : part->actions())
            if (a->text() == QStringLiteral("Bild speichern…"))
                save = a;
        QVERIFY(save);
        save->trigger();
        QVERIFY(fixture.dialogs.boxes.empty());
        // The legend's names keep together: their spaces are written as
        // non-breaking ones.
        const QString svg = QString::fromStdString(readFile(file.toStdString())).replace(QChar(0xA0), QLatin1Char(' '));
        for (const char* entry : {"Fehler nach Schritt k", "Fehler mit n Schritten", "gewählter Schritt"})
            QVERIFY2(svg.contains(QString::fromUtf8(entry)), entry);
        // The error axis keeps its labels whole at this size.
        QVERIFY(svg.contains(QStringLiteral(">1e-18</text>")));
    }
}

void FiguresTest::unwritableFileNamedInTheMessage()
{
    // The folder does not exist, so the file cannot be opened for writing.
    fixture.dialogs.chosenName = QStringLiteral("/nonexistent-folder/zeichnung.png");
    fixture.clearSeen();
    main_->ZeichnungSpeichernAction->trigger();
    QCOMPARE(fixture.dialogs.boxes.size(), size_t(1));
    QCOMPARE(fixture.dialogs.boxes[0].title, QStringLiteral("Bild speichern"));
    // Only the beginning is compared, which leaves room for further text after the file name.
    QVERIFY(fixture.dialogs.boxes[0].text.startsWith(
        QStringLiteral("Bild konnte nicht gespeichert werden: „/nonexistent-folder/zeichnung.png“")));
}

void FiguresTest::ctrlCCopiesTheChosenRows()
{
    Schrittfenster* steps = main_->Schritte();
    QTableWidget* table = tabelle(steps);
    table->clearSelection();
    // Select adds to the selection instead of replacing it, and Rows widens the one index to its
    // whole row, so two rows that are not neighbours end up chosen.
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(12, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The key press needs an active window and the focus on the table to arrive as a copy command.
    QApplication::setActiveWindow(steps);
    QVERIFY(QTest::qWaitForWindowActive(steps));
    table->setFocus();
    // Emptied first, so that text from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keySequence(table, QKeySequence::Copy);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and the two chosen rows, without the rows between them.
    QCOMPARE(lines.size(), 3);
    // The data's header and rows, not the texts shown.
    const auto tabbed = [](const std::vector<std::string>& cells) {
        QStringList texts;
        for (const std::string& c : cells)
            texts << QString::fromStdString(c);
        return texts.join(QLatin1Char('\t'));
    };
    QCOMPARE(lines[0], tabbed(cordic::SchrittCsvKopf()));
    const auto rows = cordic::SchrittCsvZeilen(steps->verlauf());
    QCOMPARE(lines[1], tabbed(rows[1]));
    QCOMPARE(lines[2], tabbed(rows[12]));
    QVERIFY(lines[1].startsWith(QStringLiteral("1\t")));  // row 0 is the start, row 1 the first step
}

void FiguresTest::tableAsCsvInBothForms()
{
    Schrittfenster* steps = main_->Schritte();
    const std::string name = folder.file("schritte.csv");
    steps->tabelleSpeichern(QString::fromStdString(name), cordic::CsvForm::Standard);
    const std::string standard = readFile(name);
    steps->tabelleSpeichern(QString::fromStdString(name), cordic::CsvForm::Deutsch);
    const std::string deutsch = readFile(name);
    // A header and one line a row; the German form the same with semicolons
    // and decimal commas.
    QCOMPARE(std::count(standard.begin(), standard.end(), '\n'), long(tabelle(steps)->rowCount() + 1));
    std::string expected = standard;
    // The order matters: "1,0.5" becomes "1;0.5" and then "1;0,5". With the points replaced first,
    // the new decimal commas would turn into semicolons too, giving "1;0;5".
    std::replace(expected.begin(), expected.end(), ',', ';');
    std::replace(expected.begin(), expected.end(), '.', ',');
    QCOMPARE(deutsch, expected);
    // The start row leaves the two cells after its name empty; x0 follows in its short text form.
    QVERIFY(standard.find("\nStart,,," + cordic::KurzText(steps->verlauf().x0) + ",") != std::string::npos);
}

// Makes a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(FiguresTest)
#include "figures_test.moc"

