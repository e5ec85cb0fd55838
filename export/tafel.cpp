#include "tafel.h"

#include "cordic_winkel.h"
#include "einheitsvektor.h"
#include "extended.h"
#include "text_file_writer.h"
#include "zahlentext.h"

namespace cordic {
namespace {

// The file is 8-bit text in code page 1252: all of it ASCII but the "ä" of
// "Länge", which is the single byte 0xE4 there.
constexpr std::string_view kHeader = "gerechnete CORDIC Zyklen = ";
constexpr std::string_view kGrad = "Grad: ";
constexpr std::string_view kDiff = "; Diff: ";
constexpr std::string_view kLaenge = "; ; L\xE4nge: ";

} // namespace

void TafelSchreiben(const std::string& fileName, Messwerte& record,
                    const std::function<void(int n)>& setCount)
{
    TextFileWriter file(fileName);
    for (int n = kTafelFirstCount; n <= kTafelLastCount; ++n) {
        setCount(n);
        file.write(kHeader);
        file.write(GanzzahlText(n, 0));
        file.endLine();
        file.checkLine();
        for (int j = 0; j < 360; ++j) {
            // 1. The unit vector at j degrees: w = pi*j/180 in 80 bits, stored
            //    as a double; its cosine and sine in 80 bits, stored as doubles.
            const Punkt unit = Einheitsvektor(j, 180);
            record.mx = unit.x;
            record.my = unit.y;
            // 2. Measure with n steps.
            record.winkelwert = CordicWinkel(record, record.mx, record.my, n);
            // 3. The angle error in degrees.
            const double diff = dbl(Extended(record.winkelwert) - j);
            // 4. The line.
            file.write(kGrad);
            file.write(GanzzahlText(j, 3));
            file.write(kDiff);
            file.write(FestkommaText(diff, 19, 16));
            file.write(kLaenge);
            file.write(FestkommaText(record.er, 19, 16));
            file.endLine();
            file.checkLine();
        }
    }
    file.close();
}

} // namespace cordic
