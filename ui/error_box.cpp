/*
 * Runs one event's handler and turns a std::exception it throws into a message box. runEvent keeps
 * only the message, showErrorBox frees the mouse and fills the request, and programTitle supplies
 * its heading.
 */
#include "error_box.h"

#include "error_message.h"
#include "message_box.h"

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

void showErrorBox(QWidget* where, const std::string& message)
{
    // A grab left over from the interrupted handler would keep clicks away from the box's button.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    MessageBoxRequest request;
    request.title = programTitle(QCoreApplication::applicationFilePath());
    request.text = QString::fromStdString(withClosingFullStop(message));
    request.buttonText = QStringLiteral("OK");
    showMessageBox(where ? where->window() : nullptr, request);
}

void runEvent(QWidget* where, const std::function<void()>& handler)
{
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = e.what();
    }
    // Reached only after a failure, since success returns inside the try.
    showErrorBox(where, message);
}

} // namespace cordic::ui
