// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace cordic {

// A failed file operation of the table export, with the Windows system error
// code the message is chosen by (the codes users and the table's older
// readers know: 3 folder missing, 5 access denied, 112 disk full, ...).
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    int code() const { return code_; }

private:
    int code_;
};

// The message shown for a code.
std::string inOutMessage(int code);

// The Windows system error code that stands for a Linux errno value.
int windowsErrorCode(int errnoValue);

} // namespace cordic
