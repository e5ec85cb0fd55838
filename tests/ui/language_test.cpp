// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in the user's language: German by default and in the C locale,
// English where the user's languages put English first; the choice from the
// environment and from the saved setting; every window's texts in both
// languages, German exactly as before; the switch at run time.
//
// ctest runs this under LANG=C, LANG=de_DE.UTF-8 and LANG=en_US.UTF-8 with
// CORDIC_EXPECTED_LANGUAGE set to the language that environment must give.

#include "../export/temp_folder.h"
#include "anleitung.h"
#include "button.h"
#include "fehlerbild.h"
#include "festkommafenster.h"
#include "hauptfenster.h"
#include "schrittfenster.h"
#include "translations.h"
#include "step_probes.h"
#include "window_fixture.h"

#include <QToolButton>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>
#include "dialogs.h"
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <map>

using namespace step_probes;

using cordic::ui::Hauptfenster;
using cordic::ui::Language;
using cordic::ui::LanguageSwitch;

// Checks which language the program chooses and whether the windows' texts follow it. The choice
// is tested in stages: preferredLanguages() makes a list from the environment, languageFor() picks
// a language from a list, and LanguageSwitch puts a saved setting before both. For the windows,
// openAll() opens them and sets a point, then compareAll() holds their texts against the table of
// one language, so it needs openAll() first. Translations apply to the whole application, so each
// test gets a new LanguageSwitch in init(), and cleanup() takes it away again after the main
// window that uses it.
Q_DECLARE_METATYPE(Language)

namespace {

// What the windows show in one language.
struct Texts {
    // Both tables below fill these fields by position. A new field needs its text at the same
    // place in kGerman and in kEnglish; since most fields are plain strings, the compiler would
    // not notice two that are swapped.
    QStringList menus;        // the menu bar's titles
    QStringList viewEntries;  // Ansicht's entries, the language menu last
    QString button;
    QString groupBox;
    QString stepsTitle;
    QStringList headings;  // the step window's columns
    QString closingRow;    // its last row's first cell
    QString atlasTitle;
    QStringList tabs;  // the atlas's
    QString atlasSave;
    QString fixedTitle;
    QString rounding;  // the fixed-point designer's first rounding
    QString widthLabel;  // and its first parameter
    QString guideTitle;
    QString guideBack;  // the guide's button
    QString guidePage;  // the page it shows
    QString guideHeading;  // and that page's first heading
    // The program's source texts are German, Qt's are English. "Speichern" therefore appears only
    // with a German translation of Qt's own texts installed, which the program's translation alone
    // does not give.
    QString qtSave;  // Qt's own text for its file dialog's button
};

// The texts are compared as the widgets hold them, so the & of each access key belongs to the
// expected value and a moved access key fails the test.
const Texts kGerman{{"&Datei", "&Ansicht", "&Hilfe"},
                    {"&Schritte", "&Fehlerbild", "Festkomma-&Entwurf", "&Modus", "&Punkt eingeben…", "Sp&rache"},
                    "mache Tafel",
                    "n x CORDIC",
                    "Schritte",
                    {"k", "Richtung", "Schrittwinkel/°", "X", "Y", "Winkel/°", "Fehler/°", "Länge"},
                    "Ende",
                    "Fehlerbild",
                    {"Winkelfehler", "Längenfehler", "Fehler über n"},
                    "Bild speichern…",
                    "Festkomma-Entwurf",
                    "abschneiden",
                    "Eingangsbreite &W (Bit)",
                    "Kurzanleitung",
                    "← Zurück",
                    "/anleitung/index.html",
                    "CORDIC – Winkel und Länge, Schritt für Schritt",
                    "Speichern"};

// The lists keep the order of the German table, since they are compared entry by entry. Texts
// equal in both, such as the group box's title, have to survive the switch unchanged.
const Texts kEnglish{{"&File", "&View", "&Help"},
                     {"&Steps", "&Error atlas", "&Fixed-point design", "&Mode", "Enter &point…", "&Language"},
                     "make table",
                     "n x CORDIC",
                     "Steps",
                     {"k", "Direction", "Step angle/°", "X", "Y", "Angle/°", "Error/°", "Length"},
                     "End",
                     "Error atlas",
                     {"Angle error", "Length error", "Error over n"},
                     "Save picture…",
                     "Fixed-point design",
                     "truncate",
                     "Input &width W (bits)",
                     "Quick guide",
                     "← Back",
                     "/anleitung/index_en.html",
                     "CORDIC – angle and length, step by step",
                     "Save"};

// Returns a reference to one of the two constant tables; whatever is not English gets the German
// one.
const Texts& textsOf(Language language) { return language == Language::English ? kEnglish : kGerman; }

// An environment of the named variables, all others unset.
std::function<QString(const char*)> environment(std::map<std::string, QString> variables)
{
    // The map is moved into the function object, which outlives this call. Within it the map is
    // constant, hence find() and not the [] operator. A name not in the map gives a null string,
    // while one listed with "" gives an empty string.
    return [variables = std::move(variables)](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? QString() : found->second;
    };
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void languageForPreferences_data();
    void languageForPreferences();
    void preferencesFromTheEnvironment_data();
    void preferencesFromTheEnvironment();
    void choiceIsRememberedInTheSettingsFile();
    void windowsSpeakTheEnvironmentsLanguage();
    void switchRetranslatesEveryOpenWindow();
    void errorBoxSpeaksTheLanguage_data();
    void errorBoxSpeaksTheLanguage();
    void fileDialogDatesAndSizesInTheLanguageShown_data();
    void fileDialogDatesAndSizesInTheLanguageShown();

private:
    void openAll();
    void compareAll(Language language);

    // Holds the recorded dialogs for all tests. Only the error box test opens the fixture's own
    // window; the others use main_ or no window at all.
    WindowFixture fixture;
    TempFolder folder;
    // Declared before main_, which gets a plain pointer to it. Members are destroyed in reverse
    // order, so the window goes first here too, as in cleanup().
    std::unique_ptr<LanguageSwitch> language_;
    std::unique_ptr<Hauptfenster> main_;
};

// Runs before each test and each data row. The boxes and notices recorded by an earlier row are
// dropped, so that a test can count its own from zero.
void LanguageTest::init()
{
    fixture.clearSeen();
    fixture.dialogs.notices.clear();
    // A settings file of the test's own: nothing of the user's is read or written.
    language_ = std::make_unique<LanguageSwitch>(QString::fromStdString(folder.file("cordic.ini")));
    // The folder lasts for the whole run, and so would a choice saved by an earlier test, which
    // startLanguage() would put before the environment. Removing a file that is not there is no
    // error.
    std::filesystem::remove(folder.file("cordic.ini"));
}

// The main window holds a plain pointer to the language switch and has to go before it. Processing
// the events afterwards clears what the removal of translators may have left in the queue.
void LanguageTest::cleanup()
{
    main_.reset();
    language_.reset();  // removes its translators: the next test starts in German
    QCoreApplication::processEvents();
}

// The first entry that is German, English or the C locale decides; entries in other languages are
// passed over, and German is the result if nothing is left.
void LanguageTest::languageForPreferences_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<Language>("language");
    // The typed parameters turn the braced lists into QStringList and keep the values in the order
    // and of the types of the columns, which Qt Test checks only at run time.
    const auto row = [](const char* name, QStringList preferred, Language language) {
        QTest::newRow(name) << preferred << language;
    };
    row("nothing", {}, Language::German);
    row("C", {"C"}, Language::German);
    row("C.UTF-8", {"C.UTF-8"}, Language::German);
    row("POSIX", {"POSIX"}, Language::German);
    row("German locale", {"de_DE.UTF-8"}, Language::German);
    row("English locale", {"en_US.UTF-8"}, Language::English);
    row("English with a modifier", {"en_GB@euro"}, Language::English);
    row("Qt's tags", {"en-US", "en", "de-DE"}, Language::English);
    row("German before English", {"de_AT", "en_US"}, Language::German);
    // French is passed over and not answered with the default, so en_GB comes next and wins over
    // the later de_DE.
    row("another language first", {"fr_FR", "en_GB", "de_DE"}, Language::English);
    row("another language only", {"fr_FR.UTF-8", "ja"}, Language::German);
    // C is not passed over like French: it stands for German and ends the search. If it were
    // skipped, the en behind it would give English.
    row("C after another", {"fr", "C", "en"}, Language::German);
    // The language code has to be a part of its own; a word that merely begins with "en" does not
    // count as English.
    row("a word, not a tag", {"english"}, Language::German);
}

void LanguageTest::languageForPreferences()
{
    QFETCH(QStringList, preferred);
    QFETCH(Language, language);
    QCOMPARE(cordic::ui::languageFor(preferred), language);
}

// An empty string stands for a variable that is not set. Of LC_ALL, LC_MESSAGES and LANG the first
// one filled names the locale, in this order; LANGUAGE is a list that goes before that locale
// unless it is C.
void LanguageTest::preferencesFromTheEnvironment_data()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    // Qt's list says English in nearly all rows, also where German is expected. Those rows show
    // that it is not consulted once the environment names a locale.
    const QStringList qtEnglish{"en-US", "en"};
    QTest::newRow("LANG English") << "" << "" << "" << "en_US.UTF-8" << qtEnglish << Language::English;
    QTest::newRow("LANG German") << "" << "" << "" << "de_DE.UTF-8" << qtEnglish << Language::German;
    QTest::newRow("LANG=C") << "" << "" << "" << "C" << qtEnglish << Language::German;
    // As gettext: LANGUAGE is not read in the C locale.
    QTest::newRow("LANGUAGE in the C locale") << "en" << "" << "" << "C.UTF-8" << qtEnglish << Language::German;
    // The list in LANGUAGE is separated by colons. Its first entry, en, decides although LANG is
    // German.
    QTest::newRow("LANGUAGE before LANG") << "en:de" << "" << "" << "de_DE.UTF-8" << qtEnglish << Language::English;
    QTest::newRow("LANGUAGE German first") << "fr:de:en" << "" << "" << "en_US.UTF-8" << qtEnglish
                                           << Language::German;
    // French in LANGUAGE offers nothing to use, so the search goes on with the locale from LANG,
    // which is English, before any default applies.
    QTest::newRow("LANGUAGE, then LANG") << "fr" << "" << "" << "en_GB.UTF-8" << qtEnglish << Language::English;
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "de_DE.UTF-8" << "en_US.UTF-8" << qtEnglish
                                             << Language::German;
    QTest::newRow("LC_ALL before both") << "" << "en_US.UTF-8" << "de_DE.UTF-8" << "de_DE.UTF-8" << qtEnglish
                                        << Language::English;
    // LC_ALL hides LANG completely: with C in it the result is German, although en_US follows in
    // LANG.
    QTest::newRow("LC_ALL=C") << "" << "C" << "" << "en_US.UTF-8" << qtEnglish << Language::German;
    QTest::newRow("nothing set: Qt's list") << "" << "" << "" << "" << qtEnglish << Language::English;
    QTest::newRow("nothing at all") << "" << "" << "" << "" << QStringList{"C"} << Language::German;
}

// Runs both stages together and compares only the language that comes out, so the exact form of
// the list between them is not fixed here. The environment is passed in as a function, which
// leaves the real variables of the process alone.
void LanguageTest::preferencesFromTheEnvironment()
{
    QFETCH(QString, languageList);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    const QStringList preferred = cordic::ui::preferredLanguages(
        environment({{"LANGUAGE", languageList}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}),
        uiLanguages);
    QCOMPARE(cordic::ui::languageFor(preferred), language);
}

// Each further LanguageSwitch on the same file plays the next start of the program.
// startLanguage() takes a saved choice first and falls back on the preferences it is given only if
// there is none.
void LanguageTest::choiceIsRememberedInTheSettingsFile()
{
    const QString file = QString::fromStdString(folder.file("cordic.ini"));
    const QStringList english{"en_US.UTF-8"};
    QCOMPARE(language_->startLanguage(english), Language::English);  // nothing saved yet
    language_->choose(Language::German);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Sprache")).toString(), QStringLiteral("de"));
    // The next start takes the choice over the environment, both ways.
    QCOMPARE(LanguageSwitch(file).startLanguage(english), Language::German);
    language_->choose(Language::English);
    QCOMPARE(LanguageSwitch(file).startLanguage({"C"}), Language::English);
    // A switch without a file remembers nothing.
    LanguageSwitch unsaved;
    // The choice is English and the next switch is asked with C, whose answer is German. A
    // remembered choice would show as English.
    unsaved.choose(Language::English);
    QCOMPARE(LanguageSwitch().startLanguage({"C"}), Language::German);
    // A file that cannot be written: the language switches all the same,
    // and the user is told that it will not be kept.
    LanguageSwitch unwritable(QStringLiteral("/dev/null/cordic.ini"));
    // Below /dev/null, which is a device and no folder, no file can be created, whatever rights
    // the user has. The expected warning must be announced before choose() writes it; Qt Test also
    // fails the test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "cordic: the language could not be saved in /dev/null/cordic.ini");
    unwritable.choose(Language::English);
    QCOMPARE(unwritable.language(), Language::English);
    QCOMPARE(QCoreApplication::translate("cordic::ui::TForm1", "mache Tafel"), QStringLiteral("make table"));
    // Something else in the file is no choice.
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Sprache"), QStringLiteral("fr"));
    // The file held "en" before "fr" replaced it. An unknown value is treated like none, so the
    // preference de_DE decides.
    QCOMPARE(LanguageSwitch(file).startLanguage({"de_DE"}), Language::German);
}

// Opens the main window with every window beside it, the atlas computed and
// a point set, so that every text is shown.
void LanguageTest::openAll()
{
    // The window gets the fixture's dialogs, so a box or a file name request is recorded or
    // answered there and does not wait for a user.
    main_ = std::make_unique<Hauptfenster>(fixture.dialogs, language_.get());
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    // Checking an action opens its window, and from then on Schritte(), Atlas() and Festkomma()
    // can be used by compareAll().
    main_->SchritteAction->setChecked(true);
    main_->FehlerbildAction->setChecked(true);
    main_->FestkommaAction->setChecked(true);
    QVERIFY(QTest::qWaitForWindowExposed(main_->Schritte()));
    // The atlas needs time to compute. qWaitFor() keeps handling events while it waits, for at
    // most 20 seconds.
    QVERIFY(QTest::qWaitFor([&] { return main_->Atlas()->fertig(); }, 20000));
    // compareAll() relies on these values: it expects the label to show 8, and the step table
    // needs a measured point for its rows and its closing row.
    main_->Form1()->PunktUndZahlSetzen(0.6, 0.8, 8);
}

// Expects openAll() to have run and the language to be in use already. It can be called repeatedly
// on the same windows, which is how the switch test uses it.
void LanguageTest::compareAll(Language language)
{
    const Texts& t = textsOf(language);
    QCOMPARE(language_->language(), language);
    QStringList menus;
    for (QAction* action : main_->menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, t.menus);
    QStringList view;
    // Separators are actions as well and would add entries without text, so they are left out. The
    // language submenu counts by the action that opens it.
    for (QAction* action : teil<QMenu>(main_.get(), "AnsichtMenu")->actions())
        if (!action->isSeparator())
            view << action->text();
    QCOMPARE(view, t.viewEntries);
    // The two languages are named each in its own words and stay so after a switch, so that users
    // find theirs from either side. Exactly the one in use is checked.
    QCOMPARE(main_->DeutschAction->text(), QStringLiteral("&Deutsch"));
    QCOMPARE(main_->EnglishAction->text(), QStringLiteral("&English"));
    QCOMPARE(main_->EnglishAction->isChecked(), language == Language::English);
    QCOMPARE(main_->DeutschAction->isChecked(), language == Language::German);

    TForm1& form = *main_->Form1();
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(main_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form.TafelButton->text(), t.button);
    QCOMPARE(form.GroupBox1->title(), t.groupBox);
    QCOMPARE(form.NLbl->text(), QStringLiteral("8"));

    // The rows are counted from the table itself, because their number depends on n; the closing
    // row is the last one. The pace box is compared by its ending only, which leaves out the
    // number before it. The step angle 45.0000000000 keeps its decimal point in German too.
    cordic::ui::Schrittfenster& steps = *main_->Schritte();
    QCOMPARE(steps.windowTitle(), t.stepsTitle);
    QStringList headings;
    for (int c = 0; c < tabelle(steps)->columnCount(); ++c)
        headings << tabelle(steps)->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, t.headings);
    QCOMPARE(tabelle(steps)->item(tabelle(steps)->rowCount() - 1, 0)->text(), t.closingRow);
    // Its controls too (the closing row's name is the End button's).
    QCOMPARE(knopf(steps, "ZumEnde")->text(), t.closingRow);
    QCOMPARE(knopf(steps, "Zurueck")->text(), language == Language::English ? QStringLiteral("Back") : QStringLiteral("Zurück"));
    QVERIFY(tempo(steps)->itemText(0).endsWith(language == Language::English ? QStringLiteral(" s a step")
                                                                             : QStringLiteral(" s je Schritt")));
    // The numbers do not change with the language.
    QCOMPARE(tabelle(steps)->item(1, 2)->text(), QStringLiteral("45.0000000000"));

    cordic::ui::Fehlerbild& atlas = *main_->Atlas();
    QCOMPARE(atlas.windowTitle(), t.atlasTitle);
    QStringList tabs;
    for (int i = 0; i < teil<QTabWidget>(atlas, "Reiter")->count(); ++i)
        tabs << teil<QTabWidget>(atlas, "Reiter")->tabText(i);
    QCOMPARE(tabs, t.tabs);
    QCOMPARE(teil<QPushButton>(atlas, "BildButton")->text(), t.atlasSave);

    cordic::ui::Festkommafenster& fixed = *main_->Festkomma();
    QCOMPARE(fixed.windowTitle(), t.fixedTitle);
    QCOMPARE(fixed.findChild<QComboBox*>(QStringLiteral("Rundung"))->itemText(0), t.rounding);
    // The label is found through its buddy, the spin box its access key leads to. Comparing whole
    // lists also demands that there is exactly one such label.
    QStringList widthLabels;  // the labels whose access key goes to W
    for (const QLabel* label : fixed.findChildren<QLabel*>())
        if (label->buddy() == fixed.findChild<QSpinBox*>(QStringLiteral("Breite")))
            widthLabels << label->text();
    QCOMPARE(widthLabels, QStringList{t.widthLabel});

    // Qt's own dialogs in the same language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), t.qtSave);

    // The guide is opened here and not in openAll(). Nothing here closes it, so at the next
    // comparison after a switch it may still be open from the one before, and it must then show
    // the page, title and button of the new language.
    main_->KurzanleitungAction->trigger();
    QVERIFY(main_->Hilfe());
    QCOMPARE(main_->Hilfe()->windowTitle(), t.guideTitle);
    QCOMPARE(teil<QToolButton>(main_->Hilfe(), "ZurueckButton")->text(), t.guideBack);
    QCOMPARE(teil<QTextBrowser>(main_->Hilfe(), "Browser")->source().path(), t.guidePage);
    QVERIFY(teil<QTextBrowser>(main_->Hilfe(), "Browser")->toPlainText().startsWith(t.guideHeading));
}

// The language the program starts in for this test's environment, as main()
// chooses it.
void LanguageTest::windowsSpeakTheEnvironmentsLanguage()
{
    // ctest sets this variable together with LANG. Without it there is nothing to compare with,
    // and the test is skipped, not failed.
    const QString expected = qEnvironmentVariable("CORDIC_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run by ctest under a chosen LANG");
    // Uses the real environment, unlike the table of cases above. init() has removed the settings
    // file, so no saved choice interferes.
    const Language language = language_->startLanguage(cordic::ui::preferredLanguages(
        [](const char* name) { return qEnvironmentVariable(name); }, QLocale::system().uiLanguages()));
    QCOMPARE(cordic::ui::languageTag(language), expected);
    // The language is set before the windows exist, so they are built in it. The switch test
    // covers the other way, windows already open when it changes.
    language_->use(language);
    openAll();
    compareAll(language);
}

// The same windows go from German to English and back without being opened again. The way back
// matters as well: the source texts have to return everywhere, with no English left over.
void LanguageTest::switchRetranslatesEveryOpenWindow()
{
    language_->use(Language::German);
    openAll();
    compareAll(Language::German);
    main_->EnglishAction->trigger();
    // Qt tells the windows of new translators through LanguageChange events. Handling the queue
    // here lets those still waiting arrive before the texts are compared.
    QCoreApplication::processEvents();
    compareAll(Language::English);
    QCOMPARE(QSettings(QString::fromStdString(folder.file("cordic.ini")), QSettings::IniFormat)
                 .value(QStringLiteral("Sprache"))
                 .toString(),
             QStringLiteral("en"));
    main_->DeutschAction->trigger();
    QCoreApplication::processEvents();
    compareAll(Language::German);
}

// Each failure comes in both languages: a folder given as the file, a file in a folder that does
// not exist, and /dev/full, a device that can be opened but refuses every write for lack of space.
void LanguageTest::errorBoxSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // Qt Test calls this function before init(), so it can use the folder, which lives as long as
    // the test object, but not language_, which init() creates.
    const QString aFolder = QString::fromStdString(folder.path().string());
    QTest::newRow("German, a folder") << Language::German << aFolder << "Dateizugriff verweigert.";
    QTest::newRow("English, a folder") << Language::English << aFolder << "File access denied.";
    QTest::newRow("German, no folder") << Language::German << aFolder + "/fehlt/tafel.txt"
                                       << "Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu "
                                          "lang.";
    QTest::newRow("English, no folder") << Language::English << aFolder + "/fehlt/tafel.txt"
                                        << "Invalid file name - the folder does not exist or the name is too long.";
    QTest::newRow("German, a full disk") << Language::German << "/dev/full" << "E/A-Fehler 112.";
    QTest::newRow("English, a full disk") << Language::English << "/dev/full" << "I/O error 112.";
}

// The fixture answers the file name request with chosenName and records the error box. The click
// therefore runs through to the failing write without a user, and exactly one box must result.
void LanguageTest::errorBoxSpeaksTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, file);
    QFETCH(QString, message);
    language_->use(language);
    TForm1& form = fixture.open();
    fixture.dialogs.chosenName = file;
    form.TafelButton->click();
    QCOMPARE(int(fixture.dialogs.boxes.size()), 1);
    QCOMPARE(fixture.dialogs.boxes[0].text, message);
    QCOMPARE(fixture.dialogs.boxes[0].buttonText, QStringLiteral("OK"));
    // The fixture outlives the test and cleanup() resets only main_ and language_, so the form is
    // closed here, while the language switch still exists.
    fixture.window.reset();
}

void LanguageTest::fileDialogDatesAndSizesInTheLanguageShown_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language::German;
    QTest::newRow("English") << Language::English;
}

// Whatever locale the program was started in (ctest runs this under C,
// German and English ones), the save dialog writes a file's date and size as
// the language shown does: "01.02.26 10:30" in German, "2/1/26 10:30 AM" in English.
void LanguageTest::fileDialogDatesAndSizesInTheLanguageShown()
{
    QFETCH(Language, language);
    language_->use(language);
    // The country is named because the short date format depends on it. These locales are built
    // independently of the one the program was started in.
    const QLocale shown = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                        : QLocale(QLocale::German, QLocale::Germany);
    const QString name = QString::fromStdString(folder.file("tafel.txt"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 KiB, so the size has a fraction and shows the decimal sign: a comma in
    // German, a point in English.
    file.write(QByteArray(1536, 'x'));
    QVERIFY(file.flush());  // written before the time is set
    // Day and month differ and are both small, so a swapped order shows: 01.02. in German, 2/1 in
    // English.
    const QDateTime when(QDate(2026, 2, 1), QTime(10, 30));
    // The time can be set only while the file is open, hence the close() after it.
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();

    QString date, size;
    // saveFileName() below does not return until its dialog is closed. The check is therefore
    // queued beforehand and runs in the dialog's own event loop. It writes to date and size by
    // reference, which both outlive that call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(QString::fromStdString(folder.path().string()));
        auto* view = dialog->findChild<QTreeView*>();
        // The folder is read in another thread: wait for the file's row.
        QTRY_VERIFY_WITH_TIMEOUT(view && view->model()->rowCount(view->rootIndex()) > 0, 5000);
        const QAbstractItemModel* model = view->model();
        // Columns of the file model are name 0, size 1, type 2 and date 3. If the file is not
        // found, both strings stay empty and the comparisons after the dialog fail.
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            if (model->index(row, 0, view->rootIndex()).data().toString() == QStringLiteral("tafel.txt")) {
                size = model->index(row, 1, view->rootIndex()).data().toString();
                date = model->index(row, 3, view->rootIndex()).data().toString();
            }
        }
        // Closes the dialog as a cancel, which lets saveFileName() return without a name; the test
        // checks that as well.
        dialog->reject();
    });
    // The real dialogs and not the fixture's, since the texts to check come from Qt's file dialog
    // itself.
    cordic::ui::RealDialogs real;
    cordic::ui::SaveFileRequest request;
    request.caption = QStringLiteral("Speichern");
    QVERIFY(!real.saveFileName(nullptr, request));
    QCOMPARE(date, shown.toString(when, QLocale::ShortFormat));
    QCOMPARE(size, shown.formattedDataSize(1536));
    // The next data row writes the file anew, with its own date and size.
    std::filesystem::remove(folder.file("tafel.txt"));
}

// Supplies main() with one application object for all tests. Translators installed on it would
// carry over from test to test, which is why cleanup() removes them.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"

