// SPDX-License-Identifier: GPL-3.0-or-later
#include "formeltexte.h"

#include "cordic/zahlentext.h"

#include <QStringList>
#include <algorithm>

namespace cordic::ui {
namespace {

QString number(double x, int decimals = 16) { return QString::fromStdString(LesbarText(x, decimals)); }

// A factor in a product: negative numbers in parentheses.
QString factor(double x, int decimals = 16)
{
    const QString t = number(x, decimals);
    return x < 0 || t.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(t) : t;
}

// The direction as a factor, with the minus sign of a formula.
QString sign(int d) { return d > 0 ? QStringLiteral("(+1)") : QStringLiteral("(−1)"); }

// "X₁₂": an index as subscript digits.
QString tief(int i)
{
    static const char16_t digits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString t;
    for (QChar c : QString::number(i))
        t += QChar(digits[c.digitValue()]);
    return t;
}

} // namespace

QString Formeltexte::formeln(const CordicVerlauf& v, int schritt)
{
    const int n = v.n;
    if (n == 0)
        return tr("Noch kein Punkt.");
    QStringList l;
    if (schritt <= 0) {
        // The quadrant's start vector, as the measurement's table of quadrants.
        static const char* const start[4][2] = {{"X", "Y"}, {"Y", "−X"}, {"−X", "−Y"}, {"−Y", "X"}};
        const auto& rule = start[v.quadrant];
        l << tr("Start: der Punkt X = %1, Y = %2").arg(number(v.x), number(v.y));
        l << tr("Quadrant %1: vorab %1 Vierteldrehungen im Uhrzeigersinn,").arg(v.quadrant);
        l << tr("um %1°").arg(number(v.grad0, 10));
        l << QStringLiteral("X0 = %1 = %2").arg(QString::fromUtf8(rule[0]), number(v.x0));
        l << QStringLiteral("Y0 = %1 = %2").arg(QString::fromUtf8(rule[1]), number(v.y0));
        l << tr("Z0 = 0; der Winkel vor dem ersten Schritt: Q·90° = %1°").arg(number(v.grad0, 12));
        l << tr("Fehler vor dem ersten Schritt: %1°").arg(number(v.fehler0, 12));
    } else if (schritt <= n) {
        const int k = schritt;
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        const CordicSchritt* before = k > 1 ? &v.schritte[static_cast<size_t>(k - 2)] : nullptr;
        const double px = before ? before->x : v.x0, py = before ? before->y : v.y0, pz = before ? before->z : 0;
        const double pgrad = before ? before->grad : v.grad0;
        // 1 − k with the minus sign of a formula.
        const QString exponent = k == 1 ? QStringLiteral("0") : QStringLiteral("−%1").arg(k - 1);
        const QString K = tief(k), P = tief(k - 1), power = QStringLiteral("2^(%1)").arg(exponent);
        l << tr("Schritt %1 von %2: Y%3 %4 0, also d%5 = %6, %7")
                 .arg(k)
                 .arg(n)
                 .arg(P, s.d > 0 ? QStringLiteral("<") : QStringLiteral("≥"), K,
                      s.d > 0 ? QStringLiteral("+1") : QStringLiteral("−1"),
                      s.d > 0 ? tr("gegen den Uhrzeigersinn") : tr("im Uhrzeigersinn"));
        l << QStringLiteral("2^(1−k) = %1 = %2").arg(power, number(s.p));
        // Each rule, its numbers, its result: three lines, so that the
        // panel stays narrow enough to stand beside the gain under the table.
        l << QStringLiteral("X%1 = X%2 − d%1·%3·Y%2").arg(K, P, power);
        l << QStringLiteral("   = %1 − %2·%3·%4").arg(number(px), sign(s.d), number(s.p), factor(py));
        l << QStringLiteral("   = %1").arg(number(s.x));
        l << QStringLiteral("Y%1 = Y%2 + d%1·%3·X%2").arg(K, P, power);
        l << QStringLiteral("   = %1 + %2·%3·%4").arg(number(py), sign(s.d), number(s.p), factor(px));
        l << QStringLiteral("   = %1").arg(number(s.y));
        l << tr("Z%1 = Z%2 − d%1·arctan(%3), in Bogenmaß").arg(K, P, power);
        l << QStringLiteral("   = %1 − %2·%3").arg(number(pz), sign(s.d), number(s.a));
        l << QStringLiteral("   = %1").arg(number(s.z));
        l << tr("Winkel (2·Z%1/π + Q)·90° = %2°, vorher %3°").arg(K, number(s.grad, 12), number(pgrad, 12));
    } else {
        const CordicSchritt& last = v.schritte.back();
        const QString N = tief(n);
        l << tr("Ende: die Korrektur durch den Rest Y%1").arg(N);
        l << tr("R = %1, die Konstante des Programms (2K/π = %2)").arg(number(v.restfaktor, 9), number(v.zweiKDurchPi));
        l << tr("Winkel = (2·Z%1/π + Q + R·Y%1)·90°").arg(N);
        l << QStringLiteral("       = (%1 + %2").arg(number(v.viertel), QString::number(v.quadrant));
        l << QStringLiteral("          + %1·%2)·90°").arg(number(v.restfaktor), factor(v.ew));
        l << QStringLiteral("       = %1°").arg(number(v.winkel, 12));
        l << tr("Anteil der Korrektur: R·Y%1·90° = %2°").arg(N, number(v.korrektur, 12));
        l << tr("Fehler ohne die Korrektur %1°,").arg(number(last.fehler, 12));
        l << tr("mit ihr %1°").arg(number(v.fehler, 12));
        l << tr("Länge = K·X%1 = %2·%3").arg(N, number(v.konstante), factor(last.x));
        l << QStringLiteral("      = %1").arg(number(v.er));
    }
    return l.join(QLatin1Char('\n'));
}

QString Formeltexte::verstaerkung(const CordicVerlauf& v, int schritt)
{
    if (v.n == 0)
        return QString();
    const int k = std::clamp(schritt, 0, v.n);
    QStringList l;
    if (k == 0) {
        l << tr("Noch kein Schritt:") << tr("der Zeiger hat seine Länge,") << tr("die Verstärkung ist 1.");
    } else {
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        l << tr("Verstärkung nach %1 Schritten:").arg(k);
        l << QStringLiteral("K%1 = 1/∏ √(1 + 2^(2−2j))").arg(tief(k));
        l << QStringLiteral("   = %1").arg(number(s.kn));
        l << tr("Konstante des Programms:");
        l << QStringLiteral("K  = %1").arg(number(v.konstante));
        l << tr("Längenfehler K/K%1 − 1:").arg(tief(k));
        l << QStringLiteral("   = %1").arg(number(s.laengenfehler));
    }
    return l.join(QLatin1Char('\n'));
}

} // namespace cordic::ui
