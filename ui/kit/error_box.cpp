// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "cordic/error_message.h"
#include "dialogs.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>
#include <exception>

namespace cordic::ui {
namespace {

// The messages the core and the table export give, marked for translation;
// they are looked up by their German text.
[[maybe_unused]] constexpr const char* kKnownMessages[] = {
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Die angegebene Datei wurde nicht gefunden"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox",
                      "Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Zu viele geöffnete Dateien"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Dateizugriff verweigert"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Ungültige Gleitkommaoperation"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Gleitkommadivision durch Null"),
    QT_TRANSLATE_NOOP("cordic::ui::ErrorBox", "Gleitkommaüberlauf"),
};

// A failure's message in the language shown; in German the message itself.
QString translatedMessage(const std::string& message)
{
    const QString german = QString::fromStdString(message);
    static const QRegularExpression code(QStringLiteral("^E/A-Fehler (\\d+)$"));
    if (const QRegularExpressionMatch m = code.match(german); m.hasMatch())
        return QCoreApplication::translate("cordic::ui::ErrorBox", "E/A-Fehler %1").arg(m.captured(1));
    return QCoreApplication::translate("cordic::ui::ErrorBox", message.c_str());
}

} // namespace

QString programTitle(const QString& executablePath)
{
    QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void ErrorBox::show(QWidget* where, const std::string& message) const
{
    // No pointer grab is released here: the window ends its own drag when a
    // pointer event fails (TForm1), which is what the user would notice.
    MessageBoxRequest request;
    request.title = programTitle(QCoreApplication::applicationFilePath());
    request.text = QString::fromStdString(withClosingFullStop(translatedMessage(message).toStdString()));
    request.buttonText = QStringLiteral("OK");  // same in every language
    dialogs_->messageBox(where ? where->window() : nullptr, request);
}

void ErrorBox::runEvent(QWidget* where, const std::function<void()>& handler) const
{
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = e.what();
    }
    show(where, message);
}

} // namespace cordic::ui
