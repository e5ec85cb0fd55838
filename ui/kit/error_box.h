// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace cordic::ui {

class Dialogs;

// The program title: the executable's file name after its last "/", cut at
// its first ".", every character after the first in lower case
// ("/usr/bin/CORDIC.bin" gives "Cordic").
QString programTitle(const QString& executablePath);

// The modal error box for a failure's message, titled with the program title,
// the message with the closing "." rule, shown by the dialogs it was given.
// Copies share them.
class ErrorBox {
public:
    explicit ErrorBox(Dialogs& dialogs) : dialogs_(&dialogs) {}

    void show(QWidget* where, const std::string& message) const;

    // Runs one event's handler. An exception that escapes it ends the event
    // and its message goes to the error box; the program then goes on.
    void runEvent(QWidget* where, const std::function<void()>& handler) const;

private:
    Dialogs* dialogs_;  // a pointer, so that copies can be assigned
};

} // namespace cordic::ui
