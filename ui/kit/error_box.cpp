// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "cordic/error_message.h"
#include "dialogs.h"

#include <QCoreApplication>
#include <QWidget>
#include <exception>

namespace cordic::ui {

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
    request.text = QString::fromStdString(withClosingFullStop(message));
    request.buttonText = QStringLiteral("OK");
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
