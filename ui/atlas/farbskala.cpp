// SPDX-License-Identifier: GPL-3.0-or-later
#include "farbskala.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cordic::ui {
namespace {

// Turns error values into colours and exponents into text. dekadenAnteil() places an error between
// two powers of ten as a share from 0 to 1, and interpolate() blends linearly between the stops of
// a short colour table. viridis() takes such a share directly, while divergierend() computes it
// itself and picks one of two tables by the sign.
struct Stop {
    int r, g, b;
};

QColor interpolate(const Stop* stops, int count, double s)
{
    // With nine stops s = 0.3 becomes 2.4: 40 % of the way from stop 2 to stop 3.
    s = std::clamp(s, 0.0, 1.0) * (count - 1);
    // At s = 1 the index would be the last stop and i + 1 would read past the table; the cap takes
    // the last pair with f = 1.
    const int i = std::min(static_cast<int>(s), count - 2);
    const double f = s - i;
    const Stop& a = stops[i];
    const Stop& b = stops[i + 1];
    return QColor::fromRgb(static_cast<int>(std::lround(a.r + f * (b.r - a.r))),
                           static_cast<int>(std::lround(a.g + f * (b.g - a.g))),
                           static_cast<int>(std::lround(a.b + f * (b.b - a.b))));
}

// Viridis at nine evenly spaced points.
constexpr std::array<Stop, 9> kViridis{{{68, 1, 84},
                                        {72, 40, 120},
                                        {62, 73, 137},
                                        {49, 104, 142},
                                        {38, 130, 142},
                                        {31, 158, 137},
                                        {53, 183, 121},
                                        {110, 206, 88},
                                        {253, 231, 37}}};

// From nearly white to deep blue, and to deep red (a red-blue diverging map).
constexpr std::array<Stop, 5> kBlau{{{247, 247, 247}, {146, 197, 222}, {67, 147, 195}, {33, 102, 172}, {5, 48, 97}}};
constexpr std::array<Stop, 5> kRot{{{247, 247, 247}, {244, 165, 130}, {214, 96, 77}, {178, 24, 43}, {103, 0, 31}}};

} // namespace

double dekadenAnteil(double e, Dekaden d)
{
    const double magnitude = std::fabs(e);
    // log10(0) would be minus infinity. Otherwise, for the decades -12 to 0, an error of 0.001
    // gives (-3 + 12) / 12 = 0.75.
    if (magnitude == 0)
        return 0;
    const double decades = std::log10(magnitude);
    return std::clamp((decades - d.unten) / (d.oben - d.unten), 0.0, 1.0);
}

QColor viridis(double s) { return interpolate(kViridis.data(), kViridis.size(), s); }

QColor divergierend(double e, Dekaden d)
{
    if (e == 0)
        return QColor::fromRgb(255, 255, 255);
    // The lowest decades stay light but never white, so a tiny error still
    // shows its sign.
    const double s = 0.08 + 0.92 * dekadenAnteil(e, d);
    // At share 0 s is 0.08, which is 0.32 of the way to the second stop: a tiny positive error
    // gets (246, 221, 210).
    return e < 0 ? interpolate(kBlau.data(), kBlau.size(), s) : interpolate(kRot.data(), kRot.size(), s);
}

QString zehnHoch(int exponent)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    if (exponent < 0)
        text += QChar(u'⁻');
    // The sign is already written; a minus in this string would index outside the digits.
    const QString magnitude = QString::number(std::abs(exponent));
    for (QChar c : magnitude)
        text += QChar(digits[c.unicode() - u'0']);
    return text;
}

} // namespace cordic::ui
