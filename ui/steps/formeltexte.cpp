// SPDX-License-Identifier: GPL-3.0-or-later
#include "formeltexte.h"

#include "cordic/zahlentext.h"

#include <QStringList>
#include <algorithm>

namespace cordic::ui {
namespace {

// Turns a computed trace and a step index into lines of formula text joined by newlines. Each
// formeln overload picks the start, a step or the end from the index and passes a step's values
// before and after it to regeln, which writes the rules common to both modes. The verstaerkung
// overloads clamp the same index and describe the gain up to there. Step k is read from entry k −
// 1 of schritte, so a trace must hold n entries whenever its n is not 0.
QString number(double x, int decimals = 16) { return QString::fromStdString(LesbarText(x, decimals)); }

// A factor in a product: negative numbers in parentheses.
QString factor(double x, int decimals = 16)
{
    const QString t = number(x, decimals);
    // The text is tested as well as the value, because a negative zero is not below 0 and could
    // still be printed with a minus.
    return x < 0 || t.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(t) : t;
}

// The direction as a factor, with the minus sign of a formula.
QString sign(int d) { return d > 0 ? QStringLiteral("(+1)") : QStringLiteral("(−1)"); }

// "X₁₂": an index as subscript digits.
QString tief(int i)
{
    // Each subscript digit is one char16_t, so a digit's value is its index: 12 becomes ₁ and then
    // ₂. The number must not be negative, as a minus sign has the digit value −1.
    static const char16_t digits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString t;
    for (QChar c : QString::number(i))
        t += QChar(digits[c.digitValue()]);
    return t;
}

} // namespace

// The head line, the step size and the three rules of step k of n, both
// modes' alike: the head names the value whose sign gives the direction and
// `vergleich` its comparison with 0; each rule, its numbers, its result on
// three lines, so that the panel stays narrow enough to stand beside the
// gain under the table.
void Formeltexte::regeln(QStringList& l, const QString& kopf, const QString& vergleich, int n, int k, int d,
                         double p, double a, const std::array<double, 3>& vorher, const std::array<double, 3>& nachher)
{
    // These stay the values before the step throughout: the Y rule needs the old X, not the one
    // just printed as the result of the X rule.
    const auto [px, py, pz] = vorher;
    // 1 − k with the minus sign of a formula.
    const QString exponent = k == 1 ? QStringLiteral("0") : QStringLiteral("−%1").arg(k - 1);
    // Steps count from 1 and exponents from 0: k = 3 gives the indices ₃ and ₂ and the power
    // 2^(−2).
    const QString K = tief(k), P = tief(k - 1), power = QStringLiteral("2^(%1)").arg(exponent);
    // The head needs the markers %1 to %7 in this order: k, n, the index before, the comparison,
    // the index after, the direction's sign and its wording. A translation may move them but must
    // keep their numbers.
    l << kopf.arg(k).arg(n).arg(P, vergleich, K, d > 0 ? QStringLiteral("+1") : QStringLiteral("−1"),
                                d > 0 ? tr("gegen den Uhrzeigersinn") : tr("im Uhrzeigersinn"));
    l << QStringLiteral("2^(1−k) = %1 = %2").arg(power, number(p));
    // With d = +1 the X and Y rules turn counterclockwise: from (1, 0), step 1 with power 1 gives
    // X = 1 − 0 = 1 and Y = 0 + 1 = 1, which is 45° on and √2 times as long.
    l << QStringLiteral("X%1 = X%2 − d%1·%3·Y%2").arg(K, P, power);
    l << QStringLiteral("   = %1 − %2·%3·%4").arg(number(px), sign(d), number(p), factor(py));
    l << QStringLiteral("   = %1").arg(number(nachher[0]));
    l << QStringLiteral("Y%1 = Y%2 + d%1·%3·X%2").arg(K, P, power);
    l << QStringLiteral("   = %1 + %2·%3·%4").arg(number(py), sign(d), number(p), factor(px));
    l << QStringLiteral("   = %1").arg(number(nachher[1]));
    // Z moves against the turn: a counterclockwise step lowers it by the arctangent, a clockwise
    // one raises it.
    l << tr("Z%1 = Z%2 − d%1·arctan(%3), in Bogenmaß").arg(K, P, power);
    l << QStringLiteral("   = %1 − %2·%3").arg(number(pz), sign(d), number(a));
    l << QStringLiteral("   = %1").arg(number(nachher[2]));
}

// An index of 0 or less shows the start and one above n the end, so n + 1 needs no exact match.
// The test for n = 0 comes first because the end reads the last entry of schritte.
QString Formeltexte::formeln(const CordicVerlauf& v, int schritt)
{
    const int n = v.n;
    if (n == 0)
        return tr("Noch kein Punkt.");
    QStringList l;
    if (schritt <= 0) {
        // The quadrant's start vector, as the measurement's table of quadrants.
        static const char* const start[4][2] = {{"X", "Y"}, {"Y", "−X"}, {"−X", "−Y"}, {"−Y", "X"}};
        // The quadrant is used as an index unchecked and must be 0 to 3. Quadrant 1 with the point
        // (−0.6, 0.8) gives X0 = Y = 0.8 and Y0 = −X = 0.6, one quarter turn clockwise.
        const auto& rule = start[v.quadrant];
        l << tr("Start: der Punkt X = %1, Y = %2").arg(number(v.x), number(v.y));
        l << tr("Quadrant %1: vorab %1 Vierteldrehungen im Uhrzeigersinn,").arg(v.quadrant);
        l << tr("um %1°").arg(number(v.grad0, 10));
        // The table's minus sign takes several bytes in UTF-8, so the entries have to be decoded
        // as such.
        l << QStringLiteral("X0 = %1 = %2").arg(QString::fromUtf8(rule[0]), number(v.x0));
        l << QStringLiteral("Y0 = %1 = %2").arg(QString::fromUtf8(rule[1]), number(v.y0));
        l << tr("Z0 = 0; der Winkel vor dem ersten Schritt: Q·90° = %1°").arg(number(v.grad0, 12));
        l << tr("Fehler vor dem ersten Schritt: %1°").arg(number(v.fehler0, 12));
    } else if (schritt <= n) {
        const int k = schritt;
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        // Step 1 has no entry before it; its old values are the start vector, Z = 0 and the start
        // angle.
        const CordicSchritt* before = k > 1 ? &v.schritte[static_cast<size_t>(k - 2)] : nullptr;
        const double px = before ? before->x : v.x0, py = before ? before->y : v.y0, pz = before ? before->z : 0;
        const double pgrad = before ? before->grad : v.grad0;
        // The direction from the sign of Y.
        regeln(l, tr("Schritt %1 von %2: Y%3 %4 0, also d%5 = %6, %7"), s.d > 0 ? QStringLiteral("<") : QStringLiteral("≥"),
               n, k, s.d, s.p, s.a, {px, py, pz}, {s.x, s.y, s.z});
        // 2·Z/π counts quarter turns, to which the whole ones are added: Z = π/4 with Q = 1 gives
        // (0.5 + 1)·90° = 135°.
        l << tr("Winkel (2·Z%1/π + Q)·90° = %2°, vorher %3°").arg(tief(k), number(s.grad, 12), number(pgrad, 12));
    } else {
        const CordicSchritt& last = v.schritte.back();
        const QString N = tief(n);
        l << tr("Ende: die Korrektur durch den Rest Y%1").arg(N);
        l << tr("R = %1, die Konstante des Programms (2K/π = %2)").arg(number(v.restfaktor, 9), number(v.zweiKDurchPi));
        l << tr("Winkel = (2·Z%1/π + Q + R·Y%1)·90°").arg(N);
        // The same formula with numbers: viertel stands in the place of 2·Z/π, and ew on the next
        // line in that of Y.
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
    // The end, n + 1, has no entry of its own and shows the gain after step n.
    const int k = std::clamp(schritt, 0, v.n);
    QStringList l;
    if (k == 0) {
        l << tr("Noch kein Schritt:") << tr("der Zeiger hat seine Länge,") << tr("die Verstärkung ist 1.");
    } else {
        const CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        l << tr("Verstärkung nach %1 Schritten:").arg(k);
        // The product runs over j = 1 to k: K₁ = 1/√2 ≈ 0.7071, and K₂ = K₁/√1.25 ≈ 0.6325.
        l << QStringLiteral("K%1 = 1/∏ √(1 + 2^(2−2j))").arg(tief(k));
        l << QStringLiteral("   = %1").arg(number(s.kn));
        l << tr("Konstante des Programms:");
        l << QStringLiteral("K  = %1").arg(number(v.konstante));
        // K is fixed while K_k shrinks with each step, so this ratio grows with k; it is 0 where
        // the two agree.
        l << tr("Längenfehler K/K%1 − 1:").arg(tief(k));
        l << QStringLiteral("   = %1").arg(number(s.laengenfehler));
    }
    return l.join(QLatin1Char('\n'));
}

// Here Z starts as the angle to turn and the steps work it off, so the remainder at the end is in
// Z, where the other overload has it in Y.
QString Formeltexte::formeln(const DrehVerlauf& v, int schritt)
{
    const Drehung& d = v.drehung;
    const int n = d.n;
    if (n == 0)
        return tr("Noch kein Winkel.");
    const QString N = tief(n);
    QStringList l;
    if (schritt <= 0) {
        l << tr("Start: Drehung um θ = %1°, n = %2").arg(number(d.winkel, 12)).arg(n);
        // For example θ = 200° splits into Q = 2 and t = 20°, and Z0 is then about 0.3491.
        l << tr("θ = Q·90° + t (modulo 360°): Quadrant Q = %1,").arg(d.quadrant);
        l << tr("der Winkel im ersten Quadranten t = %1°").arg(number(d.t, 12));
        l << tr("Z0 = t·π/180 = %1, in Bogenmaß").arg(number(d.z0));
        // Starting at length K_n makes up in advance for the growth by 1/K_n over the n steps, so
        // that the vector ends at length 1.
        l << QStringLiteral("X0 = K%1 = %2").arg(N, number(d.x0));
        l << QStringLiteral("Y0 = 0");
        l << tr("Die Schritte drehen (X0, Y0) um Z0;");
        l << tr("danach dreht das Ergebnis um Q·90° = %1°").arg(d.quadrant * 90);
        l << tr("gegen den Uhrzeigersinn, exakt: cos und sin.");
        l << tr("Fehler des Startvektors: cos %1,").arg(number(v.cosFehler0, 12));
        l << tr("sin %1").arg(number(v.sinFehler0, 12));
    } else if (schritt <= n) {
        const int k = schritt;
        const DrehSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        const DrehSchritt* before = k > 1 ? &v.schritte[static_cast<size_t>(k - 2)] : nullptr;
        // Before step 1 the vector lies on the x axis, hence the literal 0 for Y.
        const double px = before ? before->x : d.x0, py = before ? before->y : 0.0, pz = before ? before->z : d.z0;
        // The direction from the sign of the angle still to turn.
        regeln(l, tr("Schritt %1 von %2: Z%3 %4 0, also d%5 = %6, %7"), s.d > 0 ? QStringLiteral("≥") : QStringLiteral("<"),
               n, k, s.d, s.p, s.a, {px, py, pz}, {s.x, s.y, s.z});
        l << tr("Fehler hier: cos %1, sin %2").arg(number(s.cosFehler, 12), number(s.sinFehler, 12));
    } else {
        l << tr("Ende: die Korrektur durch den Rest Z%1 = %2").arg(N, number(d.rest));
        l << tr("(X%1, Y%1) um Q = %2 Vierteldrehungen gedreht:").arg(N).arg(d.quadrant);
        l << QStringLiteral("cos = %1, sin = %2").arg(number(d.cos), number(d.sin));
        l << tr("um den Rest weiter gedreht, in erster Ordnung:");
        // For a small angle in radians its cosine is taken as 1 and its sine as the angle itself:
        // cos 0.8, sin 0.6 and a rest of 0.001 give 0.7994 and 0.6008.
        l << tr("cos_k = cos − sin·Z%1").arg(N);
        l << QStringLiteral("      = %1 − %2·%3").arg(number(d.cos), factor(d.sin), factor(d.rest));
        l << QStringLiteral("      = %1").arg(number(d.cosKorrigiert));
        // Uses the cosine before its correction, since both results come from the same uncorrected
        // pair.
        l << tr("sin_k = sin + cos·Z%1").arg(N);
        l << QStringLiteral("      = %1 + %2·%3").arg(number(d.sin), factor(d.cos), factor(d.rest));
        l << QStringLiteral("      = %1").arg(number(d.sinKorrigiert));
        l << tr("Fehler ohne sie: cos %1, sin %2").arg(number(v.fehler.cos, 12), number(v.fehler.sin, 12));
        l << tr("mit ihr: cos %1, sin %2").arg(number(v.fehler.cosKorrigiert, 12), number(v.fehler.sinKorrigiert, 12));
    }
    return l.join(QLatin1Char('\n'));
}

QString Formeltexte::verstaerkung(const DrehVerlauf& v, int schritt)
{
    const int n = v.drehung.n;
    if (n == 0)
        return QString();
    const int k = std::clamp(schritt, 0, n);
    const QString N = tief(n);
    QStringList l;
    l << tr("Startwert: die Verstärkung");
    l << tr("der n = %1 Schritte im Voraus,").arg(n);
    // This is the gain of all n steps whichever step is chosen, as the start value depends on n
    // alone.
    l << QStringLiteral("K%1 = 1/∏ √(1 + 2^(2−2j))").arg(N);
    l << QStringLiteral("   = %1").arg(number(v.drehung.x0));
    l << tr("Fest in der Messung:");
    l << QStringLiteral("K  = %1").arg(number(Messkonstante()));
    if (k == 0) {
        l << tr("Noch kein Schritt:") << tr("der Zeiger hat die Länge K%1.").arg(N);
    } else {
        l << tr("Gewachsen nach %1 Schritten").arg(k);
        l << tr("um den Faktor 1/K%1, mit").arg(tief(k));
        // The length after k steps is K_n/K_k: with n = 2 it is 0.6325/0.7071 ≈ 0.894 after step 1
        // and 1 after step 2.
        l << QStringLiteral("K%1 = %2").arg(tief(k), number(InverseVerstaerkung(k)));
        if (k == n)
            l << tr("K%1/K%1 = 1: der Einheitskreis.").arg(N);
    }
    return l.join(QLatin1Char('\n'));
}

} // namespace cordic::ui
