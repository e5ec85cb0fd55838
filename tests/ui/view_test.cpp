// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's pixels, grabbed to an image: background, ellipse, axes,
// the vector with its unpainted end pixel, and the opaque text cells.

#include "canvas.h"
#include "text_cell.h"
#include "window_fixture.h"

#include <QImage>
#include <algorithm>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

QImage grabView(TForm1& w) { return w.PBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The smallest rectangle holding every pixel of `colour` off the given row
// and column.
QRect boundsOf(const QImage& image, QRgb colour, int skipRow, int skipColumn)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (y != skipRow && x != skipColumn && image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int countOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsCircleAndAxesOnly();
    void vectorEndsBeforeItsEndPixel_data();
    void vectorEndsBeforeItsEndPixel();
    void originShowsNoVectorAndNoText();
    void textCellsAreOpaqueWhite();
    void textLinesInTheirFontAndPlace_data();
    void textLinesInTheirFontAndPlace();
    void ellipseLeavesTheCornersWhite();
    void linePixelsLeaveOutTheEnd_data();
    void linePixelsLeaveOutTheEnd();
    void tinyAreasDrawWithoutFailure_data();
    void tinyAreasDrawWithoutFailure();

private:
    WindowFixture fixture;
};

void ViewTest::startShowsCircleAndAxesOnly()
{
    TForm1& w = fixture.open();
    const QImage image = grabView(w);
    QCOMPARE(image.size(), QSize(578, 596));
    // Ellipse inscribed in (144, 149, 432, 447): right and bottom excluded.
    QCOMPARE(boundsOf(image, kRed, 298, 289), QRect(QPoint(144, 149), QPoint(431, 446)));
    // Axes: row 298 from x = 0 to 576, column 289 from y = 0 to 594.
    for (int x = 0; x <= 576; ++x)
        QCOMPARE(image.pixel(x, 298), kRed);
    QCOMPARE(image.pixel(577, 298), kWhite);
    for (int y = 0; y <= 594; ++y)
        QCOMPARE(image.pixel(289, y), kRed);
    QCOMPARE(image.pixel(289, 595), kWhite);
    // Nothing but white and red.
    QCOMPARE(countOf(image, kWhite) + countOf(image, kRed), 578 * 596);
}

void ViewTest::vectorEndsBeforeItsEndPixel_data()
{
    QTest::addColumn<int>("pressX");     // on row 298, so my = 0
    QTest::addColumn<int>("lastBlue");   // the last pixel drawn
    QTest::addColumn<int>("endPixel");   // the end point, not drawn
    // (433, 298) is the point (1, 0): the vector runs to x = 433.
    QTest::newRow("mx = 1") << 433 << 432 << 433;
    // W2 * mx = -301.04..., rounded -301, halved toward zero -150: x = 139, not 138.
    QTest::newRow("mx = -150/144") << 139 << 140 << 139;
    // 301.04... rounds to 301, halves to 150: x = 439, not 440.
    QTest::newRow("mx = 150/144") << 439 << 438 << 439;
}

void ViewTest::vectorEndsBeforeItsEndPixel()
{
    QFETCH(int, pressX);
    QFETCH(int, lastBlue);
    QFETCH(int, endPixel);
    TForm1& w = fixture.open();
    fixture.press(Qt::LeftButton, QPoint(pressX, 298));
    fixture.release(Qt::LeftButton, QPoint(pressX, 298));
    const QImage image = grabView(w);
    QCOMPARE(image.pixel(lastBlue, 298), kBlue);
    QCOMPARE(image.pixel(endPixel, 298), kRed);  // the axis shows through
    QCOMPARE(image.pixel(endPixel + (endPixel - lastBlue), 298), kRed);
    // The vector starts at the centre (289, 298) and stays on its row.
    QCOMPARE(image.pixel(std::min(lastBlue, 290), 298), kBlue);
    QCOMPARE(boundsOf(image, kBlue, -1, -1).height(), 1);
}

void ViewTest::originShowsNoVectorAndNoText()
{
    TForm1& w = fixture.open();
    fixture.press(Qt::LeftButton, QPoint(400, 200));
    QVERIFY(countOf(grabView(w), kBlue) > 0);
    fixture.press(Qt::LeftButton, QPoint(289, 298));  // the centre pixel
    const QImage image = grabView(w);
    QCOMPARE(countOf(image, kWhite) + countOf(image, kRed), 578 * 596);
    QVERIFY(w.record().winkelwert != 0);  // measured all the same
}

void ViewTest::textCellsAreOpaqueWhite()
{
    // 120 pixels of drawing area put the vertical axis (column 60) through
    // all four text lines, which start at x = 10.
    TForm1& w = fixture.open(QSize(228, 596));
    fixture.press(Qt::LeftButton, QPoint(100, 100));
    const QImage image = grabView(w);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(12);
    const int cellHeight = QFontMetrics(font).height();
    QCOMPARE(image.pixel(60, 5), kRed);  // above the first line
    for (int top : {10, 30, 50, 70})
        for (int y = top; y < top + cellHeight; ++y)
            QVERIFY2(image.pixel(60, y) != kRed, qPrintable(QStringLiteral("row %1").arg(y)));
    QCOMPARE(image.pixel(60, 70 + cellHeight + 1), kRed);  // below the last
}

void ViewTest::textLinesInTheirFontAndPlace_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    // The point of pixel (400, 200): mx = 111/144, my = 98/149, 16 steps.
    QTest::newRow("X") << 10 << QStringLiteral("X = 0.770833");
    QTest::newRow("Y") << 30 << QStringLiteral("Y = 0.657718");
    QTest::newRow("Länge") << 50 << QStringLiteral("Länge = 1.0133001300655335");
    QTest::newRow("Winkel, no space before =") << 70 << QStringLiteral("Winkel= 40.4726780038105787");
}

void ViewTest::textLinesInTheirFontAndPlace()
{
    // Each line, pixel for pixel, as "Courier New" at 12 points draws it with
    // the top-left corner of its cell at (10, y).
    QFETCH(int, y);
    QFETCH(QString, text);
    TForm1& w = fixture.open();
    fixture.press(Qt::LeftButton, QPoint(400, 200));
    QCOMPARE(textCellDifference(grabView(w), *w.PBox, 10, y, text), 0);
}

void ViewTest::ellipseLeavesTheCornersWhite()
{
    // An ellipse, not a rectangle: red at the middle of each side of its
    // bounding rectangle (144, 149, 432, 447), white in its corners.
    TForm1& w = fixture.open();
    const QImage image = grabView(w);
    for (const QPoint corner : {QPoint(144, 149), QPoint(431, 149), QPoint(144, 446), QPoint(431, 446)})
        for (int d = 0; d < 20; ++d) {
            const QPoint inward(corner.x() + (corner.x() < 289 ? d : -d), corner.y() + (corner.y() < 298 ? d : -d));
            QVERIFY2(image.pixel(inward) == kWhite, qPrintable(QStringLiteral("(%1, %2)").arg(inward.x()).arg(inward.y())));
        }
    QCOMPARE(image.pixel(144, 297), kRed);
    QCOMPARE(image.pixel(431, 297), kRed);
    QCOMPARE(image.pixel(287, 149), kRed);
    QCOMPARE(image.pixel(287, 446), kRed);
}

void ViewTest::linePixelsLeaveOutTheEnd_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(0, 0) << QPoint(5, 0);
    QTest::newRow("left") << QPoint(5, 0) << QPoint(0, 0);
    QTest::newRow("down") << QPoint(0, 0) << QPoint(0, 5);
    QTest::newRow("up") << QPoint(0, 5) << QPoint(0, 0);
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(-4, 4);
    QTest::newRow("steep") << QPoint(3, 1) << QPoint(5, 9);
    QTest::newRow("shallow") << QPoint(-7, 2) << QPoint(9, -1);
}

void ViewTest::linePixelsLeaveOutTheEnd()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QPolygon pixels = cordic::ui::linePixels(from, to);
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(int(pixels.size()), length);
    QCOMPARE(pixels.first(), from);
    QVERIFY(!pixels.contains(to));
    for (int i = 1; i < pixels.size(); ++i) {  // connected, one step at a time
        const QPoint step = pixels[i] - pixels[i - 1];
        QVERIFY(std::abs(step.x()) <= 1 && std::abs(step.y()) <= 1);
    }
    const QPoint last = to - pixels.last();
    QVERIFY(std::abs(last.x()) <= 1 && std::abs(last.y()) <= 1);
    QVERIFY(cordic::ui::linePixels(from, from).isEmpty());
}

void ViewTest::tinyAreasDrawWithoutFailure_data()
{
    QTest::addColumn<int>("height");
    for (int h = 0; h <= 3; ++h)
        QTest::addRow("CH = %d", h) << h;
}

void ViewTest::tinyAreasDrawWithoutFailure()
{
    QFETCH(int, height);
    TForm1& w = fixture.open(QSize(686, std::max(height, 1)));
    w.resize(686, height);
    const QImage image = grabView(w);
    QCOMPARE(image.height(), height);
    QVERIFY(fixture.dialogs.boxes.empty());
}

QTEST_MAIN(ViewTest)
#include "view_test.moc"
