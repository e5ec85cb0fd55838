// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_schritte.h"

#include <QCoreApplication>
#include <QString>

namespace cordic::ui {

// The step window's formula texts: the rules of one step with its numbers,
// and the gain of the steps so far. Pure: the trace and the chosen step in
// (0 the start, 1..n a step, n + 1 "Ende"), the lines out, in the language
// installed.
class Formeltexte {
    Q_DECLARE_TR_FUNCTIONS(cordic::ui::Formeltexte)
public:
    static QString formeln(const CordicVerlauf& verlauf, int schritt);
    static QString verstaerkung(const CordicVerlauf& verlauf, int schritt);
};

} // namespace cordic::ui
