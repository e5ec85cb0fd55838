// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlerbild_csv.h"

#include "csv_zeile.h"
#include "text_file_writer.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"

namespace cordic {
namespace {

// An atlas's map as CSV: an optional first line, the header, then one row
// for every n and every tenth of a degree, row(n, grad, t) its text.
template <class Row>
void atlasCsvSchreiben(const std::string& fileName, const std::string& firstLine, const std::string& header,
                       Row row)
{
    TextFileWriter file(fileName, TextFileWriter::LineEnd::Lf);
    const auto line = [&file](const std::string& text) {
        file.write(text);
        file.endLine();
        file.checkLine();
    };
    if (!firstLine.empty())
        line(firstLine);
    line(header);
    for (int n = kMinIterations; n <= kMaxIterations; ++n)
        for (int t = 0; t < kAtlasTenths; ++t)
            line(row(n, ZehntelText(t), t));  // tenths as text from the integer: no rounding on the way
    file.close();
}

} // namespace

void FehlerbildCsvSchreiben(const std::string& fileName, const Fehleratlas& atlas, CsvForm form)
{
    atlasCsvSchreiben(fileName, atlas.r() != 1.0 ? "# r = " + KurzText(atlas.r()) : std::string(), CsvKopf(form),
                      [&](int n, const std::string& grad, int t) {
                          const Fehlerzelle& cell = atlas.zelle(n, t);
                          return CsvZeile(n, grad, cell.diff, cell.er, form);
                      });
}

void DrehbildCsvSchreiben(const std::string& fileName, const Drehatlas& atlas, CsvForm form)
{
    atlasCsvSchreiben(fileName, std::string(kDrehbildKennung), DrehCsvKopf(form),
                      [&](int n, const std::string& grad, int t) {
                          return DrehCsvZeile(n, grad, atlas.zelle(n, t), form);
                      });
}

} // namespace cordic
