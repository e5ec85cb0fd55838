// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's colour scales: where an error lands on them, that the map
// reads in grey, and that the sign shows.

#include "farbskala.h"

#include <QtTest>

using cordic::ui::Dekaden;

// Checks the functions that turn the size and sign of an error into a place on a scale, a colour
// or an axis label. Two of the tests take their rows from the _data slot of the same name; the
// others loop or compare directly. No state passes from one slot to the next.
class FarbskalaTest : public QObject {
    Q_OBJECT
private slots:
    void decadeShare_data();
    void decadeShare();
    void viridisGetsLighterAllAlong();
    void divergingShowsTheSign_data();
    void divergingShowsTheSign();
    void powerOfTenLabels();
};

void FarbskalaTest::decadeShare_data()
{
    QTest::addColumn<double>("error");
    QTest::addColumn<double>("share");
    // Zero has no logarithm, yet it must still get a defined place on the scale.
    QTest::newRow("zero is the bottom") << 0.0 << 0.0;
    QTest::newRow("bottom decade") << 1e-17 << 0.0;
    QTest::newRow("below the bottom, clamped") << 1e-300 << 0.0;
    // The share counts decades from the bottom: with -17 to 0, 1e-10 lies 7 of 17 decades up.
    QTest::newRow("middle") << 1e-10 << 7.0 / 17;
    QTest::newRow("sign does not count") << -1e-10 << 7.0 / 17;
    QTest::newRow("top decade") << 1.0 << 1.0;
    QTest::newRow("above the top, clamped") << 45.0 << 1.0;
}

void FarbskalaTest::decadeShare()
{
    QFETCH(double, error);
    QFETCH(double, share);
    QVERIFY(std::fabs(cordic::ui::dekadenAnteil(error, Dekaden{-17, 0}) - share) < 1e-12);
}

void FarbskalaTest::viridisGetsLighterAllAlong()
{
    // Printed in grey the map keeps its order: lightness rises with the error.
    // (Steps of 1 % may round to the same grey; steps of 5 % may not.)
    int previous = -1;
    for (int i = 0; i <= 100; ++i) {
        const int grey = qGray(cordic::ui::viridis(i / 100.0).rgb());
        QVERIFY2(grey >= previous, qPrintable(QString::number(i)));
        if (i % 5 == 0 && i > 0)
            QVERIFY2(grey > qGray(cordic::ui::viridis((i - 5) / 100.0).rgb()), qPrintable(QString::number(i)));
        previous = grey;
    }
    QCOMPARE(cordic::ui::viridis(-1), cordic::ui::viridis(0));
    QCOMPARE(cordic::ui::viridis(2), cordic::ui::viridis(1));
}

void FarbskalaTest::divergingShowsTheSign_data()
{
    QTest::addColumn<double>("error");
    QTest::newRow("largest") << 0.1;
    QTest::newRow("middle") << 1e-6;
    QTest::newRow("smallest") << 1e-12;
    QTest::newRow("below the scale") << 1e-20;
}

void FarbskalaTest::divergingShowsTheSign()
{
    QFETCH(double, error);
    // 0.1 is the top of this scale, so ten times that error lies past its end; the depth check
    // below therefore accepts equal greys.
    const Dekaden d{-12, -1};
    const QColor below = cordic::ui::divergierend(-error, d);
    const QColor above = cordic::ui::divergierend(error, d);
    QVERIFY(below.blue() > below.red());
    QVERIFY(above.red() > above.blue());
    QVERIFY(below != QColor(Qt::white));
    QVERIFY(above != QColor(Qt::white));
    // Larger errors are deeper.
    QVERIFY(qGray(cordic::ui::divergierend(-error * 10, d).rgb()) <= qGray(below.rgb()));
    // White is kept for exactly zero; even 1e-20, below the lowest decade, must be tinted.
    QCOMPARE(cordic::ui::divergierend(0.0, d), QColor(Qt::white));
}

void FarbskalaTest::powerOfTenLabels()
{
    // Unicode keeps superscript 1, 2 and 3 apart from the other superscript digits, so these
    // labels draw on both ranges.
    QCOMPARE(cordic::ui::zehnHoch(0), QStringLiteral("10⁰"));
    QCOMPARE(cordic::ui::zehnHoch(-14), QStringLiteral("10⁻¹⁴"));
    QCOMPARE(cordic::ui::zehnHoch(2), QStringLiteral("10²"));
}

QTEST_MAIN(FarbskalaTest)
#include "farbskala_test.moc"
