// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"
#include "display_check.h"
#include "fonts.h"
#include "style_manager.h"
#include "hauptfenster.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <cstdio>

// Checks for a display, then sets up language, fonts and style before it builds the main window
// and hands control to Qt's event loop. The locals are destroyed in reverse order, so the window
// goes before the settings, dialogs and language it refers to.
int main(int argc, char* argv[])
{
    const std::string noDisplay = cordic::ui::noDisplayMessage(
        cordic::ui::kX11OrWaylandHost, [](const char* name) { return qEnvironmentVariable(name).toStdString(); });
    // This has to come before QApplication, whose constructor aborts the process when no platform
    // plugin can start.
    if (!noDisplay.empty()) {
        std::fputs(noDisplay.c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    cordic::ui::LanguageSwitch language(cordic::ui::LanguageSwitch::programSettingsFile());
    language.use(language.startLanguage(cordic::ui::preferredLanguages(
        [](const char* name) { return qEnvironmentVariable(name); }, QLocale::system().uiLanguages())));
    // Missing Qt texts cost only a warning on stderr; the start goes on.
    if (!language.qtTextsFound())
        std::fputs("cordic: Qt's German texts are missing (Debian package qt6-translations-l10n);\n"
                   "the file dialog and the scroll bar's menu speak English.\n",
                   stderr);
    cordic::ui::installReplacementFonts();
    cordic::ui::RealDialogs dialogs;
    cordic::ui::trySetStyle(QStringLiteral("Iceberg Classico"), dialogs);
    // Where the tool windows stood and whether they were open, beside the
    // language chosen.
    QSettings settings(cordic::ui::LanguageSwitch::programSettingsFile(), QSettings::IniFormat);
    cordic::ui::Hauptfenster hauptfenster(dialogs, &language, &settings);
    hauptfenster.show();
    return app.exec();
}
