// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls stand at the design size and after the window is
// resized: the drawing area follows both sizes, the group and the button
// follow the right edge only.

#include "anchors.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <algorithm>

using namespace cordic::ui;

// Checks where anchored controls stand after a resize, first as a bare rule and then in the real
// window. One table feeds rectangles straight to cordic::ui::anchoredGeometry; the other opens the
// form at a client size and compares its widgets with distances taken from the 686x596 design. Qt
// Test runs a slot once per row of the _data slot named after it, so the column names there and
// the QFETCH names must agree.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void anchoredGeometry_data();
    void anchoredGeometry();
    void windowSizes_data();
    void windowSizes();
    void controlsInsideTheGroupKeepTheirPlace();

private:
    WindowFixture fixture;
};

void LayoutTest::anchoredGeometry_data()
{
    QTest::addColumn<QRect>("design");
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("expected");
    const int all = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;
    const int topRight = AnchorTop | AnchorRight;
    // The window grows by 786 - 686 = 100 and 700 - 596 = 104, so 578 becomes 678 and 596 becomes
    // 700.
    QTest::newRow("all four, wider and taller")
        << QRect(0, 0, 578, 596) << all << QSize(786, 700) << QRect(0, 0, 678, 700);
    // The window shrinks by 586 and 578 - 586 would be -8, so the width stops at 0.
    QTest::newRow("all four, too narrow gives no width")
        << QRect(0, 0, 578, 596) << all << QSize(100, 596) << QRect(0, 0, 0, 596);
    QTest::newRow("top right, wider moves right")
        << QRect(593, 8, 85, 545) << topRight << QSize(786, 596) << QRect(693, 8, 85, 545);
    QTest::newRow("top right, taller stays")
        << QRect(593, 558, 86, 33) << topRight << QSize(686, 900) << QRect(593, 558, 86, 33);
    QTest::newRow("left top only, nothing moves")
        << QRect(10, 10, 20, 20) << (AnchorLeft | AnchorTop) << QSize(900, 900) << QRect(10, 10, 20, 20);
    // Without the top anchor the height stays and the control moves: 606 - 596 = 10 takes y from
    // 10 to 20.
    QTest::newRow("bottom only, moves down")
        << QRect(10, 10, 20, 20) << int(AnchorBottom) << QSize(686, 606) << QRect(10, 20, 20, 20);
}

void LayoutTest::anchoredGeometry()
{
    QFETCH(QRect, design);
    QFETCH(int, anchors);
    QFETCH(QSize, client);
    QFETCH(QRect, expected);
    QCOMPARE(cordic::ui::anchoredGeometry(design, anchors, QSize(686, 596), client), expected);
}

void LayoutTest::windowSizes_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("design 686x596") << QSize(686, 596);
    QTest::newRow("100 wider 786x596") << QSize(786, 596);
    QTest::newRow("100 narrower 586x596") << QSize(586, 596);
    QTest::newRow("taller 686x800") << QSize(686, 800);
    // The button ends at 558 + 33 = 591, so 590 is the tallest window that cuts it; for the group
    // 8 + 545 = 553 gives 552 in the next row.
    QTest::newRow("button cut 686x590") << QSize(686, 590);
    QTest::newRow("group cut 686x552") << QSize(686, 552);
    QTest::newRow("maximised-like 1920x1050") << QSize(1920, 1050);
    QTest::newRow("no drawing width 108x596") << QSize(108, 596);
    QTest::newRow("three pixels high 686x3") << QSize(686, 3);
}

void LayoutTest::windowSizes()
{
    QFETCH(QSize, client);
    TForm1& w = fixture.open(client);
    QCOMPARE(w.size(), client);
    // The strip beside the drawing area keeps its design width, 686 - 578 = 108.
    QCOMPARE(w.PBox->geometry(), QRect(0, 0, std::max(client.width() - 108, 0), client.height()));
    QCOMPARE(w.TafelButton->geometry(), QRect(client.width() - 93, 558, 86, 33));
    QCOMPARE(w.GroupBox1->geometry(), QRect(client.width() - 93, 8, 85, 545));
    // The gap between drawing area and the controls is 15 pixels.
    if (client.width() > 108)
        QCOMPARE(w.GroupBox1->x() - (w.PBox->x() + w.PBox->width()), 15);
    // Cut off by the bottom edge below 591 (button) and 553 (group).
    QCOMPARE(w.TafelButton->geometry().bottom() >= client.height(), client.height() < 591);
    // QRect::bottom() is y + height - 1, here 552, hence >= and not >.
    QCOMPARE(w.GroupBox1->geometry().bottom() >= client.height(), client.height() < 553);
}

void LayoutTest::controlsInsideTheGroupKeepTheirPlace()
{
    // Wider and much lower than the design, so both directions change at once; geometry() counts
    // from the parent widget.
    TForm1& w = fixture.open(QSize(1000, 400));
    QCOMPARE(w.NSCroll->geometry(), QRect(24, 61, 33, 474));
    QCOMPARE(w.NLbl->pos(), QPoint(29, 28));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
