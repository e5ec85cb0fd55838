// SPDX-License-Identifier: GPL-3.0-or-later
// The guide: F1 opens it in its help browser, its pages are compiled in,
// every picture and every link within it is found, in German and in English,
// and it explains what it says it explains.

#include "window_fixture.h"

#include "anleitung.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "hauptfenster.h"
#include "punkteingabe.h"
#include "schrittfenster.h"
#include "translations.h"

#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolButton>

using cordic::ui::Anleitung;
using cordic::ui::Hauptfenster;
using cordic::ui::Language;
using cordic::ui::LanguageSwitch;

// Checks the compiled-in guide from two sides: through real guide windows, whose browser, buttons
// and title are inspected, and through the raw HTML of the pages read straight from the resources.
// Tests that depend on the language hold a LanguageSwitch and choose the language before they
// build a guide, because a new window takes its start page from the language in force. Where the
// two pages are compared, the German one is the reference and the English one has to match its
// structure. The data functions feed rows of languages, page names, expected words or keys to the
// test of the same name, and Language has to be a metatype to travel in such a column. The last
// test produces screenshots instead of comparing anything with stored ones.
Q_DECLARE_METATYPE(Language)

class GuideTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheGuideOnce();
    void pageOfTheLanguage_data();
    void pageOfTheLanguage();
    void everyPictureIsThere_data();
    void everyPictureIsThere();
    void everyLinkLeadsToASection_data();
    void everyLinkLeadsToASection();
    void switchKeepsTheSection();
    void explainsTheTopics_data();
    void explainsTheTopics();
    void backAndContents();
    void closesWithEscAndCtrlW_data();
    void closesWithEscAndCtrlW();
    void pictures_data();
    void pictures();

private:
    // Returns the page as written, tags included, without going through a browser. It is decoded
    // as UTF-8, so expected texts can hold characters such as ≤ or ü directly.
    static QString html(const QString& name = QStringLiteral("index.html"))
    {
        QFile page(QStringLiteral(":/anleitung/") + name);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // string; qFatal ends the whole run instead, since no check on a missing page would mean
        // anything.
        if (!page.open(QIODevice::ReadOnly))
            qFatal("the guide's page %s is not compiled in", qPrintable(name));
        return QString::fromUtf8(page.readAll());
    }
    // Rows shared by the tests that run once in each language. The column name has to stay the
    // same as the name in their QFETCH(Language, language).
    static void languages()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("German") << Language::German;
        QTest::newRow("English") << Language::English;
    }
    // Qt Test calls all slots on one GuideTest object, so this fixture is not rebuilt between
    // tests or rows, and what one test leaves in it is still there for the next.
    WindowFixture fixture;
};

void GuideTest::f1OpensTheGuideOnce()
{
    // No LanguageSwitch is used here, so the German heading expected below holds only while German
    // is the language without one.
    Hauptfenster main(fixture.dialogs);
    main.show();
    // F1 is matched as a shortcut only in the active window, and activation may arrive late from
    // the window system, hence the wait before the key is sent.
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // The guide is made on demand: Hilfe() is null until F1 is first pressed.
    QVERIFY(!main.Hilfe());
    QTest::keyClick(&main, Qt::Key_F1);
    Anleitung* guide = main.Hilfe();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    // A window of its own, not a widget embedded in the main window.
    QVERIFY(guide->isWindow());
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source(), Anleitung::startseite());
    // The address alone says nothing about the content, so the loaded text is checked as well.
    QVERIFY(teil<QTextBrowser>(guide, "Browser")->toPlainText().startsWith(QStringLiteral("CORDIC – Winkel und Länge")));
    // Again: the same window, brought to the front.
    guide->hide();
    // The main window has to be active again, or the second F1 would not reach its shortcut.
    QApplication::setActiveWindow(&main);
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(main.Hilfe(), guide);
    QVERIFY(guide->isVisible());
    // Opening the guide must not raise a message through the dialogs.
    QVERIFY(fixture.dialogs.notices.empty());
}

void GuideTest::pageOfTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title");
    // The page is given without its scheme because the test compares only QUrl::path(). The
    // heading is the start of the page's plain text; the title is the HTML title, which the window
    // title has to repeat.
    QTest::newRow("German") << Language::German << "/anleitung/index.html"
                            << "CORDIC – Winkel und Länge, Schritt für Schritt" << "Kurzanleitung";
    QTest::newRow("English") << Language::English << "/anleitung/index_en.html"
                             << "CORDIC – angle and length, step by step" << "Quick guide";
}

void GuideTest::pageOfTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QString, title);
    LanguageSwitch switcher;
    // The language is set before the guide is built, so this covers the page a new window picks;
    // switchKeepsTheSection covers a change in an open one.
    switcher.use(language);
    Anleitung guide;
    QCOMPARE(Anleitung::startseite().path(), page);
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source().path(), page);
    QVERIFY(teil<QTextBrowser>(guide, "Browser")->toPlainText().startsWith(heading));
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->documentTitle(), title);
    QCOMPARE(guide.windowTitle(), title);
}

void GuideTest::everyPictureIsThere_data() { languages(); }

// Walks the laid-out document block by block and fragment by fragment: in a QTextDocument a
// picture is a fragment whose character format is an image format, and its name is the picture's
// source.
void GuideTest::everyPictureIsThere()
{
    QFETCH(Language, language);
    LanguageSwitch switcher;
    switcher.use(language);
    Anleitung guide;
    const QTextDocument* document = teil<QTextBrowser>(guide, "Browser")->document();
    QStringList pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << it.fragment().charFormat().toImageFormat().name();
    // A lower bound, so that a page from which no picture was collected cannot pass by skipping
    // the loop.
    QVERIFY(pictures.size() >= 6);
    for (const QString& name : pictures) {
        const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(image.isValid(), qPrintable(name));
        // The document may hand out a QImage or a QPixmap, so either one counts. A valid variant
        // is not enough, as it can still hold an empty image.
        QVERIFY2(!qvariant_cast<QImage>(image).isNull() || !qvariant_cast<QPixmap>(image).isNull(),
                 qPrintable(name));
    }
    // Both languages show the same pictures in the same places, each of the
    // windows in the page's language: the English ones from bilder/en/.
    const QRegularExpression img(QStringLiteral("<img [^>]*>"));
    QStringList german, english;
    // Each German tag is rewritten to what the English page should contain: src="bilder/x.png"
    // becomes src="bilder/en/x.png". Whole tags are compared in order, so any other attribute, the
    // number of pictures and their sequence have to agree too.
    for (const auto& m : img.globalMatch(html()))
        german << m.captured().replace(QStringLiteral("src=\"bilder/"), QStringLiteral("src=\"bilder/en/"));
    for (const auto& m : img.globalMatch(html(QStringLiteral("index_en.html"))))
        english << m.captured();
    QCOMPARE(english, german);
}

void GuideTest::everyLinkLeadsToASection_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << "index.html";
    QTest::newRow("English") << "index_en.html";
}

void GuideTest::everyLinkLeadsToASection()
{
    QFETCH(QString, name);
    const QString page = html(name);
    // Takes only links within the page and captures the part after the #: href="#korrektur"
    // requires name="korrektur" somewhere in the same page.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const auto& m : link.globalMatch(page)) {
        ++links;
        QVERIFY2(page.contains(QStringLiteral("name=\"%1\"").arg(m.captured(1))), qPrintable(m.captured(1)));
    }
    // Guards against a pattern that matches nothing, which would leave the loop above without a
    // single check.
    QVERIFY(links >= 11);
    QVERIFY(!page.contains(QStringLiteral("href=\"http")));  // nothing leads out of the program
    // The sections keep their names in every language, so that a change of
    // language finds the same place.
    const QRegularExpression anchor(QStringLiteral("name=\"[^\"]+\""));
    QStringList anchors, german;
    for (const auto& m : anchor.globalMatch(page))
        anchors << m.captured();
    for (const auto& m : anchor.globalMatch(html()))
        german << m.captured();
    // Compares the lists in page order, so a section that is moved, missing or doubled in one
    // language fails as well. In the German row the page is compared with itself; the English row
    // carries the check.
    QCOMPARE(anchors, german);
}

void GuideTest::explainsTheTopics_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("anchor");
    // The words are searched in the raw HTML, so they carry tags such as <sub> and have to match
    // the page's spelling exactly, including the minus sign − and the ellipsis.
    QTest::addColumn<QStringList>("words");
    const QString de = QStringLiteral("index.html"), en = QStringLiteral("index_en.html");
    QTest::newRow("why it converges")
        << de << "schranke"
        << QStringList{"a<sub>k</sub> ≤ a<sub>k+1</sub> + a<sub>k+2</sub> + … + a<sub>n</sub> + a<sub>n</sub>",
                       "|Fehler| ≤ a<sub>n</sub> = arctan(2<sup>1−n</sup>)", "45° + 45°"};
    QTest::newRow("why it converges, English")
        << en << "schranke"
        << QStringList{"a<sub>k</sub> ≤ a<sub>k+1</sub> + a<sub>k+2</sub> + … + a<sub>n</sub> + a<sub>n</sub>",
                       "|error| ≤ a<sub>n</sub> = arctan(2<sup>1−n</sup>)", "45° + 45°"};
    // Decimal commas belong to the German page and points to the English one. The two constants
    // are one value at different lengths: 2 · 0.607252935 / π = 0.386589225 when rounded to nine
    // places.
    QTest::newRow("playing and the formulas")
        << de << "abspielen"
        << QStringList{"Leertaste", "Pos1", "Abspielen", "Pause", "0,386589225", "2K/π = 0,38658922525…"};
    QTest::newRow("playing and the formulas, English")
        << en << "abspielen" << QStringList{"Space", "Home", "Play", "Pause", "0.386589225", "2K/π = 0.38658922525…"};
    QTest::newRow("designer")
        << de << "festkomma"
        << QStringList{"<b>W</b>", "<b>G</b>", "<b>A</b>", "<b>n</b>", "<b>Rundung</b>", "abschneiden", "runden",
                       "⚠", "14'h0b0a", "cordic-hdl --name", "Modulname", "keinen Fehler"};
    QTest::newRow("designer, English")
        << en << "festkomma"
        << QStringList{"<b>W</b>", "<b>G</b>", "<b>A</b>", "<b>n</b>", "<b>Rounding</b>", "truncate", "round",
                       "⚠", "14'h0b0a", "cordic-hdl --name", "Module name", "no error"};
    QTest::newRow("keys and formats")
        << de << "weiteres"
        << QStringList{"Esc, Strg+W", "Strg+Plus, Strg+Minus, Strg+0", "Pos1, ←, →, Ende", "Leertaste",
                       "<td>+, −</td>", "Strg+E", "Strg+Q", "F2, F3, F4", "PDF"};
    QTest::newRow("keys and formats, English")
        << en << "weiteres"
        << QStringList{"Esc, Ctrl+W", "Ctrl+plus, Ctrl+minus, Ctrl+0", "Home, ←, →, End", "Space",
                       "<td>+, −</td>", "Ctrl+E", "Ctrl+Q", "F2, F3, F4", "PDF"};
    QTest::newRow("atlas saves PDF") << de << "fehlerbild" << QStringList{"PNG, SVG oder PDF"};
    QTest::newRow("atlas saves PDF, English") << en << "fehlerbild" << QStringList{"PNG, SVG or PDF"};
    QTest::newRow("vectoring mode") << de << "vektormodus" << QStringList{"Vektormodus", "Winkel", "Länge"};
    QTest::newRow("pre-rotation") << de << "vordrehung" << QStringList{"Vierteldrehungen", "Quadrant", "220°"};
    QTest::newRow("step rule") << de << "schrittregel" << QStringList{"X' = X − D·P·Y", "Zweierpotenz", "verschoben"};
    QTest::newRow("gain and constant") << de << "verstaerkung" << QStringList{"0,607252935", "K<sub>n</sub>", "1,46"};
    QTest::newRow("correction and length 1")
        << de << "korrektur" << QStringList{"K·Y", "Einheitskreis", "2,65·10<sup>−6</sup>", "3,54·10<sup>−6</sup>"};
    // The numbers fit the formula: for n = 2, arctan(2^(1−2)) = arctan(0.5) = 26.57°.
    QTest::newRow("bound and single steps")
        << de << "schranke" << QStringList{"arctan(2<sup>1−n</sup>)", "(1, 1)", "26,57°"};
    // "# r = 0.25" keeps its decimal point although the rest of the German row uses commas.
    QTest::newRow("atlas") << de << "fehlerbild" << QStringList{"Länge r", "0,25 bis 4", "# r = 0.25"};
    QTest::newRow("point dialog") << de << "punkt" << QStringList{"Strg+E", "Komma", "cordic-schritte 0.6 0.8"};
    QTest::newRow("rotation mode")
        << de << "drehmodus"
        << QStringList{"Strg+2", "D = +1, wenn Z ≥ 0", "(K<sub>n</sub>, 0)", "K = 0,607252935", "99,88°",
                       "θ = Q·90° + t", "(−Y, X)", "cos<sub>k</sub> = cos − sin·Z", "0,8660181182154754",
                       "9,2·10<sup>−11</sup>", "# Drehung"};
    // "# Drehung" is expected in German on the English page too, so it must not be translated
    // there.
    QTest::newRow("rotation mode, English")
        << en << "drehmodus"
        << QStringList{"Ctrl+2", "D = +1 if Z ≥ 0", "(K<sub>n</sub>, 0)", "K = 0.607252935", "99.88°",
                       "θ = Q·90° + t", "(−Y, X)", "cos<sub>k</sub> = cos − sin·Z", "0.8660181182154754",
                       "9.2·10<sup>−11</sup>", "# Drehung"};
    QTest::newRow("mode keys") << de << "weiteres" << QStringList{"Strg+1, Strg+2"};
    QTest::newRow("mode keys, English") << en << "weiteres" << QStringList{"Ctrl+1, Ctrl+2"};
}

// Cuts one section out of the page and looks for the words only there, so a word that appears
// elsewhere in the guide does not count.
void GuideTest::explainsTheTopics()
{
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    QFETCH(QStringList, words);
    const QString text = html(page);
    const qsizetype start = text.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
    // indexOf gives -1 for a missing anchor, and 0 is impossible for an attribute, which stands
    // inside a tag.
    QVERIFY(start > 0);
    // The anchor has to stand inside or after its own <h2>; placed before it, the section would
    // end at once. Only a plain <h2> without attributes is recognised as the end.
    const qsizetype end = text.indexOf(QStringLiteral("<h2>"), start);
    // With no further heading the length is -1, which makes mid() run to the end of the page; this
    // is the case for the last section.
    const QString section = text.mid(start, end < 0 ? -1 : end - start);
    for (const QString& word : words)
        QVERIFY2(section.contains(word), qPrintable(word));
}

void GuideTest::backAndContents()
{
    Anleitung guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    // A new guide has no history, so there is nothing to go back to.
    QVERIFY(!teil<QToolButton>(guide, "ZurueckButton")->isEnabled());
    // A jump to a section of the page already shown counts as a step in the history and enables
    // the back button.
    teil<QTextBrowser>(guide, "Browser")->setSource(QUrl(QStringLiteral("qrc:/anleitung/index.html#korrektur")));
    QVERIFY(teil<QToolButton>(guide, "ZurueckButton")->isEnabled());
    QVERIFY(!teil<QToolButton>(guide, "ZurueckButton")->toolTip().isEmpty());
    QVERIFY(!teil<QToolButton>(guide, "InhaltButton")->toolTip().isEmpty());
    QTest::mouseClick(teil<QToolButton>(guide, "InhaltButton"), Qt::LeftButton);
    // path() leaves out the fragment, so this checks the page and not the position on it.
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source().path(), Anleitung::startseite().path());
}

// The guide closes as the tool windows do, from its browser as from its
// buttons; F1 brings it back.
void GuideTest::closesWithEscAndCtrlW_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("inBrowser");  // where the focus is
    QTest::newRow("Esc in the text") << QKeySequence(Qt::Key_Escape) << true;
    QTest::newRow("Esc on a button") << QKeySequence(Qt::Key_Escape) << false;
    QTest::newRow("Ctrl+W in the text") << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
}

void GuideTest::closesWithEscAndCtrlW()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, inBrowser);
    const auto main = fixture.openMain();
    main->KurzanleitungAction->trigger();
    Anleitung* guide = main->Hilfe();
    QVERIFY(guide);
    QApplication::setActiveWindow(guide);
    QVERIFY(QTest::qWaitForWindowActive(guide));
    // The two branches have unrelated pointer types; casting one to QWidget* gives the conditional
    // a common type.
    QWidget* focus = inBrowser ? static_cast<QWidget*>(teil<QTextBrowser>(guide, "Browser")) : teil<QToolButton>(guide, "InhaltButton");
    focus->setFocus();
    // The key goes to the focused widget, as it would from a keyboard, so a browser or button that
    // swallowed it would make the row fail.
    QTest::keySequence(focus, key);
    // Polls, because the closing may only take effect once the event loop runs.
    QTRY_VERIFY(!guide->isVisible());
    QVERIFY(main->isVisible());
    QApplication::setActiveWindow(main.get());
    QTest::keyClick(main.get(), Qt::Key_F1);
    // The same pointer is expected, so closing must only hide the guide and not delete it.
    QCOMPARE(main->Hilfe(), guide);
    QVERIFY(guide->isVisible());
}

// A change of language while the guide is open shows the other language's
// page at the same section; the way back does not lead into the old language.
void GuideTest::switchKeepsTheSection()
{
    LanguageSwitch switcher;
    switcher.use(Language::German);
    Anleitung guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    // Moves to a section first. This gives the switch a place to keep and puts an entry in the
    // history, without which the disabled back button below would prove nothing.
    teil<QTextBrowser>(guide, "Browser")->setSource(QUrl(QStringLiteral("qrc:/anleitung/index.html#korrektur")));
    QVERIFY(teil<QToolButton>(guide, "ZurueckButton")->isEnabled());
    switcher.use(Language::English);
    // The change can reach the window by posted events, which have to be delivered before the
    // browser is read.
    QCoreApplication::processEvents();
    // Compares the whole address including #korrektur, since the section is the point here; the
    // checks further down look at the path only.
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source(), QUrl(QStringLiteral("qrc:/anleitung/index_en.html#korrektur")));
    QVERIFY(teil<QTextBrowser>(guide, "Browser")->toPlainText().startsWith(QStringLiteral("CORDIC – angle and length")));
    QVERIFY(!teil<QToolButton>(guide, "ZurueckButton")->isEnabled());
    QCOMPARE(guide.windowTitle(), QStringLiteral("Quick guide"));
    // The contents button stays within the language shown.
    QTest::mouseClick(teil<QToolButton>(guide, "InhaltButton"), Qt::LeftButton);
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source().path(), QStringLiteral("/anleitung/index_en.html"));
    switcher.use(Language::German);
    QCoreApplication::processEvents();
    QCOMPARE(teil<QTextBrowser>(guide, "Browser")->source().path(), QStringLiteral("/anleitung/index.html"));
    QVERIFY(teil<QTextBrowser>(guide, "Browser")->toPlainText().startsWith(QStringLiteral("CORDIC – Winkel und Länge")));
}

// The guide's pictures, taken in each language as the windows show them:
// CORDIC_SCREENSHOT_DIR/anleitung/ holds the German ones, .../anleitung/en/
// the English ones; scripts/update-guide-pictures copies them into the
// guide's resources.
void GuideTest::pictures_data() { languages(); }

// Works through the windows in a fixed order on one main window, so each part puts back what it
// changed: the dialog is rejected, the mode reset and the tool windows unchecked before the next
// picture.
void GuideTest::pictures()
{
    QFETCH(Language, language);
    LanguageSwitch switcher;
    switcher.use(language);
    // The macro is joined to the literal by the preprocessor, so it has to be defined as a quoted
    // string. File names are the same in both languages; only the folder tells them apart.
    const QString folder = QStringLiteral(CORDIC_SCREENSHOT_DIR "/anleitung") +
                           (language == Language::English ? QStringLiteral("/en") : QString());
    QVERIFY(QDir().mkpath(folder));
    const auto keep = [&folder](QWidget* window, const char* name) {
        // No blinking text cursor: the same picture every time.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QTest::qWait(50);  // the last layout and paint
        // A failed save marks the test as failed but returns only from the lambda, so the
        // remaining pictures are still taken.
        QVERIFY2(window->grab().save(folder + QLatin1Char('/') + QLatin1String(name)), name);
    };
    const auto main = fixture.openMain();
    TForm1& form = *main->Form1();

    // The main window at its designed size: a point at 34 degrees with 8 steps.
    form.PunktUndZahlSetzen(0.743056, 0.503356, 8);
    keep(main.get(), "hauptfenster.png");

    // The point dialog with a point typed in, with a point and with a comma.
    main->PunktAction->trigger();
    cordic::ui::Punkteingabe* dialog = main->PunktDialog();
    // The pointer is tested first, so the wait is not called on a dialog that did not open.
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
    teil<QLineEdit>(dialog, "XFeld")->setText(QStringLiteral("0.6"));
    teil<QLineEdit>(dialog, "YFeld")->setText(QStringLiteral("0,8"));
    keep(dialog, "punkt-eingeben.png");
    // Rejected, not accepted: the point was typed for the picture only.
    dialog->reject();

    // The step window at step 3 of 12, chosen by its keys.
    main->SchritteAction->setChecked(true);
    QWidget* steps = main->Schritte();
    QVERIFY(steps && QTest::qWaitForWindowExposed(steps));
    steps->resize(1180, 700);
    form.PunktUndZahlSetzen(0.45, 0.85, 12);
    QApplication::setActiveWindow(steps);
    QVERIFY(QTest::qWaitForWindowActive(steps));
    // Home gives a known start, so three presses of Right end at step 3 whatever step was shown
    // before.
    QTest::keyClick(steps, Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(steps, Qt::Key_Right);
    keep(steps, "schritte.png");
    // The same window in rotation mode: 140 degrees with 12 steps, step 3.
    main->DrehungAction->trigger();
    form.WinkelUndZahlSetzen(140, 12);
    // Activated again because the keys below are meant for the step window, while the mode and the
    // angle were set through the main window.
    QApplication::setActiveWindow(steps);
    QVERIFY(QTest::qWaitForWindowActive(steps));
    QTest::keyClick(steps, Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(steps, Qt::Key_Right);
    keep(steps, "drehung-schritte.png");
    // Back to vectoring mode, as the pictures that follow set a point and not an angle.
    main->VektorAction->trigger();
    main->SchritteAction->setChecked(false);

    // The atlas once computed, on the circle and for length 0.25.
    main->FehlerbildAction->setChecked(true);
    cordic::ui::Fehlerbild* atlas = main->Atlas();
    QVERIFY(atlas);
    atlas->resize(648, 403);
    // The macro keeps the event loop running while it polls, so the computation can report back;
    // it gives up after 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(atlas->fertig(), 60000);
    keep(atlas, "fehlerbild.png");
    // The wait below tests fertig() at once, so it relies on that being false again when
    // laengeSetzen returns; otherwise the picture would show the previous length.
    atlas->laengeSetzen(0.25);
    QTRY_VERIFY_WITH_TIMEOUT(atlas->fertig(), 60000);
    keep(atlas, "fehlerbild-r025.png");
    main->FehlerbildAction->setChecked(false);

    // The designer with a small design.
    main->FestkommaAction->setChecked(true);
    cordic::ui::Festkommafenster* fixed = main->Festkomma();
    QVERIFY(fixed && QTest::qWaitForWindowExposed(fixed));
    form.PunktUndZahlSetzen(0.45, 0.85, 12);
    // Only the first element names std::pair; the others take their type from it. The spin boxes
    // are found by object name, so renaming one in the window means changing it here too.
    for (const auto& [name, value] : {std::pair{"Breite", 12}, {"Schutzbits", 3}, {"Winkelbits", 14}})
        fixed->findChild<QSpinBox*>(QLatin1String(name))->setValue(value);
    fixed->resize(1180, 640);
    keep(fixed, "festkomma.png");
}

// Creates the QApplication before the GuideTest object, so the fixture is built with the
// application already there. The moc file is included below because the Q_OBJECT class is declared
// in this source and not in a header.
QTEST_MAIN(GuideTest)
#include "guide_test.moc"
