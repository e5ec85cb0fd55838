// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <optional>

class QCoreApplication;

namespace cordic::ui {

// Loads Qt's own German texts (the scroll bar's context menu, the file
// dialog, the buttons of message boxes) from Qt's translations folder, where
// Debian's qt6-translations-l10n puts them. Returns whether they were found;
// without them those texts stay English.
bool installGermanQtTexts(QCoreApplication& application);

// The languages the windows speak. German is the source of every text; English
// comes from the translation carried among the resources.
enum class Language { German, English };

// The language for the user's preferred languages, most preferred first
// ("en_US.UTF-8", "de-DE", "C", ...): the first that is German or English,
// where the C and POSIX locales count as German; German when none is.
Language languageFor(const QStringList& preferred);

// The user's preferred languages as gettext reads them: the locale of the
// messages is LC_ALL, else LC_MESSAGES, else LANG; in the C or POSIX locale
// that alone, otherwise the list in LANGUAGE (colon-separated) before it.
// Without any of them, Qt's uiLanguages (the system's list) decide.
QStringList preferredLanguages(const std::function<QString(const char*)>& environment,
                               const QStringList& uiLanguages);

// The two-letter tag of a language ("de", "en") and back; nothing for
// another tag.
QString languageTag(Language language);
std::optional<Language> languageOfTag(const QString& tag);

// The language the windows speak: this program's translation and Qt's own
// texts to match (German from Qt's translations, English as Qt's source).
// Switching sends every window a LanguageChange event, on which it sets its
// texts again. The user's choice is remembered in a settings file.
class LanguageSwitch {
public:
    // settingsFile: where the choice is kept (an INI file); empty: it is
    // not kept. Nothing is installed until use() or choose().
    explicit LanguageSwitch(QString settingsFile = {});
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // The remembered choice, else the one the user's environment asks for.
    Language startLanguage(const QStringList& preferred) const;
    // Installs the language's texts.
    void use(Language language);
    // Installs them and remembers the choice.
    void choose(Language language);
    Language language() const { return language_; }
    // Whether Qt's German texts were found when German was last installed.
    bool qtTextsFound() const { return qtTextsFound_; }

    // The settings file the program keeps its choices in.
    static QString programSettingsFile();

private:
    QString settingsFile_;
    Language language_ = Language::German;
    QTranslator program_;  // this program's English
    QTranslator qt_;       // Qt's German
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
    bool qtTextsFound_ = true;
};

} // namespace cordic::ui
