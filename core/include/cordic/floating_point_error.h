// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Floating-point faults as typed exceptions. The program never switches on
// hardware traps; a division that would fault throws one of these instead,
// before anything is stored. Where a build has no exceptions (WebAssembly),
// callers use the forms that name the fault (Rechenfehler) instead.

#include "cordic/extended.h"
#include "cordic/translatable.h"

#include <stdexcept>

namespace cordic {

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(N_("Ungültige Gleitkommaoperation")) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(N_("Gleitkommadivision durch Null")) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(N_("Gleitkommaüberlauf")) {}
};

// The fault of a division, if any: what each exception above stands for.
enum class Rechenfehler {
    Keiner,
    UngueltigeOperation,  // EInvalidOp
    DivisionDurchNull,    // EZeroDivide
    Ueberlauf,            // EOverflow
};

// numerator / denominator in extended precision, rounded to a double. 0/0 throws
// EInvalidOp, any other division by zero EZeroDivide, a quotient too large
// for a double EOverflow.
double checkedDivide(const Extended& numerator, const Extended& denominator);

// The same without exceptions: the fault, and quotient set only without one.
Rechenfehler checkedDivide(const Extended& numerator, const Extended& denominator, double& quotient);

// The exception that stands for a fault (not Keiner); without exceptions in
// the build, the end of the program.
[[noreturn]] void throwRechenfehler(Rechenfehler fehler);

} // namespace cordic
