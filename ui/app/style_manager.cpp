// SPDX-License-Identifier: GPL-3.0-or-later
#include "style_manager.h"

#include "dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QPalette>

#include <utility>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

namespace cordic::ui {
namespace {

// Each key of the palette's [Palette] group names a colour role.
QPalette readPalette(const QString& path, QPalette palette)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Palette"));
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const QString& key : file.childKeys()) {
        bool known = false;
        const int role = roles.keyToValue(key.toLatin1().constData(), &known);
        if (known)
            palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(file.value(key).toString()));
    }
    // The file names one colour a role for every state; a disabled control's
    // texts are drawn halfway to their background, so that it looks disabled.
    for (const auto& [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window},
                                       std::pair{QPalette::Text, QPalette::Base},
                                       std::pair{QPalette::ButtonText, QPalette::Button}}) {
        const QColor a = palette.color(QPalette::Active, text), b = palette.color(QPalette::Active, ground);
        palette.setColor(QPalette::Disabled, text,
                         QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2));
    }
    return palette;
}

} // namespace

bool trySetStyle(const QString& name, Dialogs& dialogs, const QString& folder)
{
    const QString stem = folder + QLatin1Char('/') + name.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    QFile sheet(stem + QStringLiteral(".qss"));
    if (!QFile::exists(stem + QStringLiteral(".palette")) || !sheet.open(QIODevice::ReadOnly)) {
        MessageBoxRequest request;
        request.title = QCoreApplication::translate("cordic::ui::StyleManager", "Fehler");
        request.text = QCoreApplication::translate("cordic::ui::StyleManager", "Stil '%1' nicht gefunden").arg(name);
        request.buttonText = QCoreApplication::translate("cordic::ui::StyleManager", "S&chließen");
        dialogs.messageBox(nullptr, request);
        return false;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(readPalette(stem + QStringLiteral(".palette"), QApplication::style()->standardPalette()));
    // Fonts and palettes pass from a window to its controls as without a
    // style sheet: otherwise a control the sheet has a rule for keeps the
    // application's font, not the window's.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace cordic::ui
