/*
 * Shows an error box with one button and blocks until it is closed, unless a handler is set: then
 * the handler gets the request and no box opens. The handler is one static function shared by all
 * callers.
 */
#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace cordic::ui {
namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler current;
    return current;
}

} // namespace

void setMessageBoxHandler(MessageBoxHandler replacement) { handler() = std::move(replacement); }

void showMessageBox(QWidget* parent, const MessageBoxRequest& request)
{
    if (handler()) {
        handler()(parent, request);
        return;
    }
    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::NoButton, parent);
    box.addButton(request.buttonText, QMessageBox::AcceptRole);
    box.exec();
}

} // namespace cordic::ui
