// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace cordic::ui {
namespace {

// Works out which language to show and installs the matching translators. The locale variables
// become a list of tags, and the first German or English entry in it decides, unless the settings
// file already holds a valid choice. LanguageSwitch keeps two translators, this program's English
// and Qt's German, and each switch puts in the one that is needed and takes out the other.
// choose() does the same as use() and then stores the tag under the key that startLanguage() reads
// at the next start.
const QString kLanguageKey = QStringLiteral("Sprache");

bool loadGermanQtTexts(QTranslator& translator)
{
    return translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// "en_US.UTF-8", "de-DE", "en@euro" -> "en", "de", "en"; "C.UTF-8" -> "c".
QString languagePart(const QString& tag)
{
    // An empty tag, or one that starts with something other than a letter, gives an empty string,
    // which languageOfTag() matches to no language.
    qsizetype end = 0;
    while (end < tag.size() && tag[end].isLetter())
        ++end;
    return tag.left(end).toLower();
}

bool isPlainLocale(const QString& tag)
{
    const QString language = languagePart(tag);
    return language == QLatin1String("c") || language == QLatin1String("posix");
}

} // namespace

bool installGermanQtTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);  // lives as long as the application
    if (!loadGermanQtTexts(*translator)) {
        // The application is the parent and would otherwise keep the empty translator until it
        // ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

Language languageFor(const QStringList& preferred)
{
    // With "fr_FR", "en_US.UTF-8", "de_DE" the French tag matches nothing, "en" returns English,
    // and the German entry is not reached.
    for (const QString& tag : preferred) {
        if (isPlainLocale(tag))
            return Language::German;
        if (const std::optional<Language> language = languageOfTag(languagePart(tag)))
            return *language;
    }
    return Language::German;
}

QStringList preferredLanguages(const std::function<QString(const char*)>& environment,
                               const QStringList& uiLanguages)
{
    QString messages;
    // The first variable with a value wins, in this order; one set to the empty string counts as
    // not set.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty())
        return uiLanguages;
    // As gettext: in the C locale LANGUAGE is not read.
    if (isPlainLocale(messages))
        return {messages};
    // LANG "de_DE.UTF-8" with LANGUAGE "en:fr" gives "en", "fr", "de_DE.UTF-8". Empty entries
    // between colons are dropped.
    QStringList preferred = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    preferred << messages;
    return preferred;
}

QString languageTag(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

// The match is exact and minds case, so a full locale name has to pass through languagePart()
// first.
std::optional<Language> languageOfTag(const QString& tag)
{
    if (tag == QLatin1String("de"))
        return Language::German;
    if (tag == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

LanguageSwitch::LanguageSwitch(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

LanguageSwitch::~LanguageSwitch()
{
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

Language LanguageSwitch::startLanguage(const QStringList& preferred) const
{
    if (!settingsFile_.isEmpty()) {
        const QSettings settings(settingsFile_, QSettings::IniFormat);
        // A missing key reads as an empty string and, like an unknown tag, falls through to the
        // preferred languages.
        if (const auto chosen = languageOfTag(settings.value(kLanguageKey).toString()))
            return *chosen;
    }
    return languageFor(preferred);
}

void LanguageSwitch::use(Language language)
{
    language_ = language;
    const bool english = language == Language::English;
    // German is the source text: nothing of ours to install.
    if (english && !programInstalled_) {
        if (!program_.load(QStringLiteral(":/translations/cordic_en.qm")))
            qWarning("cordic: the English translation is missing from the program");
        programInstalled_ = QCoreApplication::installTranslator(&program_);
    } else if (!english && programInstalled_) {
        QCoreApplication::removeTranslator(&program_);
        programInstalled_ = false;
    }
    // Qt's own dialogs format dates, sizes and numbers in the language shown,
    // whatever the locale the program was started in.
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::German, QLocale::Germany));
    // English is Qt's source text: Qt's German goes.
    if (!english && !qtInstalled_) {
        // The texts stay loaded in qt_ after its removal, so German, English, German reads the
        // file once. After a failed load qt_ is still empty, and the next switch to German tries
        // again.
        qtTextsFound_ = qt_.isEmpty() ? loadGermanQtTexts(qt_) : true;
        qtInstalled_ = qtTextsFound_ && QCoreApplication::installTranslator(&qt_);
    } else if (english && qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
        qtInstalled_ = false;
    }
}

void LanguageSwitch::choose(Language language)
{
    use(language);
    if (settingsFile_.isEmpty())
        return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(kLanguageKey, languageTag(language));
    // Writes now rather than later, so that the status read below covers the write itself.
    settings.sync();
    // The language is switched all the same; only the next start forgets it.
    if (settings.status() != QSettings::NoError)
        qWarning("cordic: the language could not be saved in %s", qPrintable(settingsFile_));
}

QString LanguageSwitch::programSettingsFile()
{
    // The object is built only to ask for its path; nothing is written through it.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("cordic"), QStringLiteral("cordic"))
        .fileName();
}

} // namespace cordic::ui
