// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace cordic::ui {

// Shows the error box from the stack: exec() returns only once it is closed, so request is needed
// no longer than the call.
void showMessageBox(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::NoButton, parent);
    box.addButton(request.buttonText, QMessageBox::AcceptRole);
    box.exec();
}

} // namespace cordic::ui
