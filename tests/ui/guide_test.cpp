// SPDX-License-Identifier: GPL-3.0-or-later
// The guide: F1 opens it in its help browser, its pages are compiled in,
// every picture and every link within it is found, and it explains what it
// says it explains.

#include "window_fixture.h"

#include "anleitung.h"
#include "hauptfenster.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolButton>

using cordic::ui::Anleitung;
using cordic::ui::Hauptfenster;

class GuideTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheGuideOnce();
    void everyPictureIsThere();
    void everyLinkLeadsToASection();
    void explainsTheTopics_data();
    void explainsTheTopics();
    void backAndContents();

private:
    static QString html()
    {
        QFile page(QStringLiteral(":/anleitung/index.html"));
        if (!page.open(QIODevice::ReadOnly))
            qFatal("the guide's page is not compiled in");
        return QString::fromUtf8(page.readAll());
    }
    WindowFixture fixture;
};

void GuideTest::f1OpensTheGuideOnce()
{
    Hauptfenster main(fixture.dialogs);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(!main.Hilfe());
    QTest::keyClick(&main, Qt::Key_F1);
    Anleitung* guide = main.Hilfe();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QVERIFY(guide->isWindow());
    QCOMPARE(guide->Browser->source(), Anleitung::startseite());
    QVERIFY(guide->Browser->toPlainText().startsWith(QStringLiteral("CORDIC – Winkel und Länge")));
    // Again: the same window, brought to the front.
    guide->hide();
    QApplication::setActiveWindow(&main);
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(main.Hilfe(), guide);
    QVERIFY(guide->isVisible());
    QVERIFY(fixture.dialogs.notices.empty());
}

void GuideTest::everyPictureIsThere()
{
    Anleitung guide;
    const QTextDocument* document = guide.Browser->document();
    QStringList pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat().name();
    QVERIFY(pictures.size() >= 5);
    for (const QString& name : pictures) {
        const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(image.isValid(), qPrintable(name));
        QVERIFY2(!qvariant_cast<QImage>(image).isNull() || !qvariant_cast<QPixmap>(image).isNull(),
                 qPrintable(name));
    }
}

void GuideTest::everyLinkLeadsToASection()
{
    const QString page = html();
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const auto& m : link.globalMatch(page)) {
        ++links;
        QVERIFY2(page.contains(QStringLiteral("name=\"%1\"").arg(m.captured(1))), qPrintable(m.captured(1)));
    }
    QVERIFY(links >= 11);
    QVERIFY(!page.contains(QStringLiteral("href=\"http")));  // nothing leads out of the program
}

void GuideTest::explainsTheTopics_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("vectoring mode") << "vektormodus" << QStringList{"Vektormodus", "Winkel", "Länge"};
    QTest::newRow("pre-rotation") << "vordrehung" << QStringList{"Vierteldrehungen", "Quadrant", "220°"};
    QTest::newRow("step rule") << "schrittregel" << QStringList{"X' = X − D·P·Y", "Zweierpotenz", "verschoben"};
    QTest::newRow("gain and constant") << "verstaerkung" << QStringList{"0,607252935", "K<sub>n</sub>", "1,46"};
    QTest::newRow("correction and length 1")
        << "korrektur" << QStringList{"K·Y", "Einheitskreis", "2,65·10<sup>−6</sup>", "3,54·10<sup>−6</sup>"};
    QTest::newRow("bound and single steps")
        << "schranke" << QStringList{"arctan(2<sup>1−n</sup>)", "(1, 1)", "26,57°"};
    QTest::newRow("atlas") << "fehlerbild" << QStringList{"Länge r", "0,25 bis 4", "# r = 0.25"};
    QTest::newRow("point dialog") << "punkt" << QStringList{"Strg+E", "Komma", "cordic-schritte 0.6 0.8"};
}

void GuideTest::explainsTheTopics()
{
    QFETCH(QString, anchor);
    QFETCH(QStringList, words);
    const QString page = html();
    const qsizetype start = page.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
    QVERIFY(start > 0);
    const qsizetype end = page.indexOf(QStringLiteral("<h2>"), start);
    const QString section = page.mid(start, end < 0 ? -1 : end - start);
    for (const QString& word : words)
        QVERIFY2(section.contains(word), qPrintable(word));
}

void GuideTest::backAndContents()
{
    Anleitung guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QVERIFY(!guide.ZurueckButton->isEnabled());
    guide.Browser->setSource(QUrl(QStringLiteral("qrc:/anleitung/index.html#korrektur")));
    QVERIFY(guide.ZurueckButton->isEnabled());
    QVERIFY(!guide.ZurueckButton->toolTip().isEmpty());
    QVERIFY(!guide.InhaltButton->toolTip().isEmpty());
    QTest::mouseClick(guide.InhaltButton, Qt::LeftButton);
    QCOMPARE(guide.Browser->source().path(), Anleitung::startseite().path());
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
