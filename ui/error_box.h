#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace cordic::ui {

// The program title: the executable's file name after its last "/", cut at
// its first ".", every character after the first in lower case
// ("/usr/bin/CORDIC.bin" gives "Cordic").
QString programTitle(const QString& executablePath);

// Runs one event's handler. An exception that escapes it ends the event: any
// pointer grab is released, onError runs, and the message is shown in a
// modal error box titled with the program title, with the closing "." rule.
// The program then goes on.
void runEvent(QWidget* where, const std::function<void()>& handler,
              const std::function<void()>& onError = {});

} // namespace cordic::ui
