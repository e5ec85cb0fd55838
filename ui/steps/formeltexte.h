// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

namespace cordic::ui {

// The step window's formula texts: the rules of one step with its numbers,
// and the gain of the steps so far. Pure: the trace and the chosen step in
// (0 the start, 1..n a step, n + 1 "Ende"), the lines out, in the language
// installed. The trace of a rotation has n = 0 before the first one.
class Formeltexte {
    Q_DECLARE_TR_FUNCTIONS(cordic::ui::Formeltexte)
public:
    static QString formeln(const CordicVerlauf& verlauf, int schritt);
    static QString verstaerkung(const CordicVerlauf& verlauf, int schritt);
    // Rotation mode: the direction from the sign of Z, the start from K_n,
    // the closing turn by the rest; beside them K_n against the
    // measurement's K and the gain of the steps so far.
    static QString formeln(const DrehVerlauf& verlauf, int schritt);
    static QString verstaerkung(const DrehVerlauf& verlauf, int schritt);

private:
    // The lines of step k: its head, its size and its rules, with X, Y, Z
    // before and after it.
    static void regeln(QStringList& lines, const QString& kopf, const QString& vergleich, int n, int k, int d,
                       double p, double a, const std::array<double, 3>& vorher, const std::array<double, 3>& nachher);
};

} // namespace cordic::ui
