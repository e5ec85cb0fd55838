/*
 * Looks through a folder of JSON style descriptions for one with the wanted name and applies it to
 * the whole application. The search finishes before anything is changed, so a miss leaves the look
 * as it was and only brings up the message box. Applying goes from the base style to the palette
 * to the style sheet, because the palette starts from the base style's own colours.
 */
#include "style_manager.h"

#include "message_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

namespace cordic::ui {
namespace {

// A style description is a JSON file: {"name", "base" (a Qt style),
// "palette": {role: colour}, "sheet" (a style sheet resource beside it)}.
struct StyleDescription {
    // Kept so that the sheet can be found relative to the description.
    QString path;
    QJsonObject json;
};

std::optional<StyleDescription> findStyle(const QString& name, const QString& folder)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(entry));
        // An unreadable file is passed over. Malformed JSON yields an empty object, whose empty
        // name matches no non-empty request. With duplicate names the first file listed wins.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        if (json.value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return StyleDescription{dir.filePath(entry), json};
    }
    return std::nullopt;
}

// Only the keys listed here are read from a description's palette; others are ignored without a
// message.
const std::pair<const char*, QPalette::ColorRole> kRoles[] = {
    {"Window", QPalette::Window},         {"WindowText", QPalette::WindowText},
    {"Base", QPalette::Base},             {"AlternateBase", QPalette::AlternateBase},
    {"Text", QPalette::Text},             {"Button", QPalette::Button},
    {"ButtonText", QPalette::ButtonText}, {"Highlight", QPalette::Highlight},
    {"HighlightedText", QPalette::HighlightedText},
    {"Light", QPalette::Light},           {"Midlight", QPalette::Midlight},
    {"Mid", QPalette::Mid},               {"Dark", QPalette::Dark},
    {"Shadow", QPalette::Shadow},
};

void apply(const StyleDescription& style)
{
    const QString base = style.json.value(QStringLiteral("base")).toString(QStringLiteral("Fusion"));
    // An unknown base name gives null, and the current style then stays. QApplication takes
    // ownership of the new one.
    if (QStyle* qtStyle = QStyleFactory::create(base))
        QApplication::setStyle(qtStyle);
    // Must follow setStyle: roles the description leaves out keep the defaults of the style now in
    // force.
    QPalette palette = QApplication::style()->standardPalette();
    const QJsonObject colours = style.json.value(QStringLiteral("palette")).toObject();
    for (const auto& [key, role] : kRoles) {
        const QString value = colours.value(QLatin1String(key)).toString();
        if (!value.isEmpty())
            palette.setColor(role, QColor(value));
    }
    QApplication::setPalette(palette);
    const QString sheet = style.json.value(QStringLiteral("sheet")).toString();
    if (!sheet.isEmpty()) {
        // The name is resolved against the description's own folder, not the working directory. A
        // sheet that cannot be opened is skipped, and trySetStyle still returns true.
        QFile file(QFileInfo(style.path).dir().filePath(sheet));
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
}

} // namespace

bool trySetStyle(const QString& name, const QString& folder)
{
    if (const auto style = findStyle(name, folder)) {
        apply(*style);
        return true;
    }
    MessageBoxRequest request;
    request.title = QStringLiteral("Fehler");
    request.text = QStringLiteral("Stil '%1' nicht gefunden").arg(name);
    request.buttonText = QStringLiteral("S&chließen");
    showMessageBox(nullptr, request);
    return false;
}

} // namespace cordic::ui
