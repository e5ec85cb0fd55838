// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlerbild_csv.h"

#include "csv_zeile.h"
#include "text_file_writer.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

namespace cordic {

void FehlerbildCsvSchreiben(const std::string& fileName, const Fehleratlas& atlas, CsvForm form)
{
    TextFileWriter file(fileName, TextFileWriter::LineEnd::Lf);
    if (atlas.r() != 1.0) {
        file.write("# r = " + KurzText(atlas.r()));
        file.endLine();
        file.checkLine();
    }
    file.write(CsvKopf(form));
    file.endLine();
    file.checkLine();
    for (int n = kMinIterations; n <= kMaxIterations; ++n) {
        for (int t = 0; t < kAtlasTenths; ++t) {
            // Tenths as text from the integer: no rounding on the way.
            const std::string grad = ZehntelText(t);
            const Fehlerzelle& cell = atlas.zelle(n, t);
            file.write(CsvZeile(n, grad, cell.diff, cell.er, form));
            file.endLine();
            file.checkLine();
        }
    }
    file.close();
}

} // namespace cordic
