// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace cordic {

// A failed file operation of the table export, with the Windows system error
// code the message is chosen by (the codes users and the table's older
// readers know: 3 folder missing, 5 access denied, 112 disk full, ...).
//
// what() is the window's message for the code. cause() says what happened in
// plain German words where it is known ("Der Datenträger ist voll"), empty
// otherwise; the command-line tools show it beside the code, the window keeps
// to its message.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code, std::string cause = {});
    int code() const { return code_; }
    const std::string& cause() const { return cause_; }

private:
    int code_;
    std::string cause_;
};

// The message shown for a code: its own for the codes that have one, else
// "E/A-Fehler <code>".
std::string inOutMessage(int code);
// The own message of a code, nullptr for the codes without one.
const char* namedInOutMessage(int code);

// The Windows system error code that stands for a Linux errno value.
int windowsErrorCode(int errnoValue);

// The failure of a system call that set errno to this value: its code and,
// for the common ones, its cause.
EInOutError systemFailure(int errnoValue);

} // namespace cordic
