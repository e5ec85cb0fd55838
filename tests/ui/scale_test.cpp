// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area at the screen scale factor the test runs with
// (QT_SCALE_FACTOR 1, 1.25, 1.5, 2): lines and outlines one device pixel
// wide everywhere, no blotches, the text in its font scaled to the screen.
// Screenshots of the area and the window are kept under build/screenshots.

#include "text_cell.h"
#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <cmath>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

QImage grabView(TForm1& w) { return w.PBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How many pixels of `colour` run through (x, y) along one direction.
int runThrough(const QImage& image, QRgb colour, int x, int y, int dx, int dy)
{
    if (image.pixel(x, y) != colour)
        return 0;
    int length = 1;
    for (int sign : {-1, 1})
        for (int i = 1;; ++i) {
            const QPoint p(x + sign * i * dx, y + sign * i * dy);
            if (!image.rect().contains(p) || image.pixel(p) != colour)
                break;
            ++length;
        }
    return length;
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void axesAreOneDevicePixelThroughout();
    void vectorIsOneDevicePixelPerStep();
    void noBlotchesAnywhere();
    void textInItsFontScaled_data();
    void textInItsFontScaled();
    void screenshots();

private:
    // Device pixels of the area's pixel p, as a screen of this scale shows it.
    int device(int p) const { return static_cast<int>(std::floor(p * scale)); }

    WindowFixture fixture;
    double scale = 1;
    QImage view;  // at the design size, after a press at pixel (400, 200)
};

void ScaleTest::initTestCase()
{
    TForm1& w = fixture.open();
    scale = w.devicePixelRatioF();
    QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    fixture.press(Qt::LeftButton, QPoint(400, 200));
    fixture.release(Qt::LeftButton, QPoint(400, 200));
    view = grabView(w);
    QCOMPARE(view.size(), QSize(int(std::ceil(578 * scale)), int(std::ceil(596 * scale))));
}

void ScaleTest::axesAreOneDevicePixelThroughout()
{
    // Away from the ellipse's sides and the other axis every device pixel of
    // an axis is one of a run exactly one device pixel across.
    const int row = device(298), column = device(289);
    for (int x = 0; x < device(577); ++x) {
        if (std::abs(x - column) <= 1 || std::abs(x - device(144)) <= 3 || std::abs(x - device(431)) <= 3)
            continue;
        QVERIFY2(runThrough(view, kRed, x, row, 0, 1) == 1, qPrintable(QStringLiteral("x = %1").arg(x)));
    }
    for (int y = 0; y < device(595); ++y) {
        if (std::abs(y - row) <= 1 || std::abs(y - device(149)) <= 3 || std::abs(y - device(446)) <= 3 ||
            (y > device(200) && y < row))  // the vector leaves the axis there
            continue;
        QVERIFY2(runThrough(view, kRed, column, y, 1, 0) == 1, qPrintable(QStringLiteral("y = %1").arg(y)));
    }
}

void ScaleTest::vectorIsOneDevicePixelPerStep()
{
    // From (289, 298) towards (400, 200): wider than high, so exactly one blue
    // device pixel in each column it crosses, and none missing.
    QRect bounds;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) == kBlue)
                bounds |= QRect(x, y, 1, 1);
    QVERIFY(bounds.width() > bounds.height());
    QCOMPARE(bounds.left(), device(289));
    QCOMPARE(bounds.right(), device(400) - 1);  // the end pixel is left out
    QCOMPARE(bounds.bottom(), device(298));
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
        int blue = 0;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            blue += view.pixel(x, y) == kBlue;
        QVERIFY2(blue == 1, qPrintable(QStringLiteral("column %1: %2 blue").arg(x).arg(blue)));
    }
}

void ScaleTest::noBlotchesAnywhere()
{
    // No 2 x 2 square of red or blue off the axes: a pen widened to the scale
    // makes them along the ellipse and the vector.
    const int row = device(298), column = device(289);
    for (int y = 0; y + 1 < view.height(); ++y)
        for (int x = 0; x + 1 < view.width(); ++x) {
            if (std::abs(y - row) <= 1 || std::abs(x - column) <= 1)
                continue;
            const QRgb c = view.pixel(x, y);
            if ((c == kRed || c == kBlue) && view.pixel(x + 1, y) == c && view.pixel(x, y + 1) == c &&
                view.pixel(x + 1, y + 1) == c)
                QFAIL(qPrintable(QStringLiteral("square at (%1, %2)").arg(x).arg(y)));
        }
}

void ScaleTest::textInItsFontScaled_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    QTest::newRow("X") << 10 << QStringLiteral("X = 0.770833");
    QTest::newRow("Winkel") << 70 << QStringLiteral("Winkel= 40.4726780038105787");
}

void ScaleTest::textInItsFontScaled()
{
    QFETCH(int, y);
    QFETCH(QString, text);
    QCOMPARE(textCellDifference(view, *fixture.window->PBox, 10, y, text), 0);
}

void ScaleTest::screenshots()
{
    const QString folder = QStringLiteral(CORDIC_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    const QString suffix = QString::number(scale);
    QVERIFY(view.save(folder + QStringLiteral("/drawing-area-scale-%1.png").arg(suffix)));
    QVERIFY(fixture.window->grab().toImage().save(folder + QStringLiteral("/window-scale-%1.png").arg(suffix)));
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
