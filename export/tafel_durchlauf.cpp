// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafel_durchlauf.h"

#include "cordic/einheitsmessung.h"
#include "cordic/zahlentext.h"

#include <string_view>

namespace cordic {
namespace {

// The fixed parts of both tables' lines are joined to the number texts byte for byte, with no
// conversion afterwards.
constexpr std::string_view kHeader = "gerechnete CORDIC Zyklen = ";
constexpr std::string_view kGrad = "Grad: ";
constexpr std::string_view kDiff = "; Diff: ";
// The escape \xE4 is the single byte for ä in code page 1252, so an angle line is not valid UTF-8
// as it stands. The escape ends at the n because n is no hexadecimal digit; a letter from a to f
// there would be read into it.
constexpr std::string_view kLaenge = "; ; L\xE4nge: ";
constexpr std::string_view kDrehHeader = "gedreht mit CORDIC Zyklen = ";
constexpr std::string_view kCosDiff = "; cos-Diff: ";
constexpr std::string_view kSinDiff = "; sin-Diff: ";
constexpr std::string_view kKorrigiert = "; ; korrigiert cos-Diff: ";

} // namespace

std::string TafelKopfText(int n)
{
    std::string text(kHeader);
    text += GanzzahlText(n, 0);
    return text;
}

std::string TafelZeilenText(const Tafelzeile& z)
{
    std::string text(kGrad);
    text += GanzzahlText(z.j, 3);
    text += kDiff;
    text += FestkommaText(z.diff, 19, 16);
    text += kLaenge;
    text += FestkommaText(z.messung.er, 19, 16);
    return text;
}

std::string DrehtafelKopfText(int n)
{
    std::string text(kDrehHeader);
    text += GanzzahlText(n, 0);
    return text;
}

// kSinDiff serves both pairs, so kKorrigiert alone marks where the corrected errors begin.
std::string DrehtafelZeilenText(const Tafelzeile& z)
{
    std::string text(kGrad);
    text += GanzzahlText(z.j, 3);
    text += kCosDiff;
    text += FestkommaText(z.drehung.cos, 19, 16);
    text += kSinDiff;
    text += FestkommaText(z.drehung.sin, 19, 16);
    text += kKorrigiert;
    text += FestkommaText(z.drehung.cosKorrigiert, 19, 16);
    text += kSinDiff;
    text += FestkommaText(z.drehung.sinKorrigiert, 19, 16);
    return text;
}

void TafelDurchlauf(std::span<TafelBeobachter* const> beobachter, Tafelart art)
{
    // One record serves the whole sweep. The half that art does not use keeps its zeros from here,
    // and an observer that wants to keep a line must copy it, as the next step overwrites it.
    Tafelzeile zeile{};
    for (int n = kTafelFirstCount; n <= kTafelLastCount; ++n) {
        for (TafelBeobachter* b : beobachter)
            b->block(n);
        for (int j = 0; j < 360; ++j) {
            // The unit vector at j degrees measured with n steps, and its
            // angle error in degrees; or the rotation by j degrees.
            zeile.n = n;
            zeile.j = j;
            // A rotation is reduced to its errors; a measurement fills zeile.messung and returns
            // the angle error.
            if (art == Tafelart::Drehung)
                zeile.drehung = DrehfehlerRechnen(CordicDrehung(j, n));
            else
                zeile.diff = EinheitsvektorMessen(zeile.messung, j, kGanzeGrad, n);
            for (TafelBeobachter* b : beobachter)
                b->zeile(zeile);
        }
    }
}

} // namespace cordic
