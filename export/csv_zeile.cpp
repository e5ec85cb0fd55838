// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_zeile.h"

#include "cordic/cordic_drehung.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "text_file_writer.h"

#include <algorithm>

namespace cordic {

// Builds the rows and headers of the CSV files as text and writes whole tables of them. The rows
// come from CsvVerbinden, which picks the separator and the decimal mark by the form; CsvZeile
// goes through it in the German form and appends its standard row itself, with the same result.
// CsvTabelleSchreiben sends the header and then the rows through the same joining, checks the file
// after each line and closes it last.
std::string CsvZeile(int n, std::string_view grad, double diff, double er, CsvForm form)
{
    if (form == CsvForm::Deutsch)
        return CsvVerbinden({GanzzahlText(n, 0), std::string(grad), KurzText(diff), KurzText(er)}, form);
    std::string row = GanzzahlText(n, 0);
    row += ',';
    row += grad;
    row += ',';
    row += KurzText(diff);
    row += ',';
    row += KurzText(er);
    return row;
}

std::string CsvKopf(CsvForm form)
{
    return form == CsvForm::Deutsch ? CsvVerbinden({"n", "grad", "diff", "laenge"}, form) : std::string(kCsvKopf);
}

std::string DrehCsvZeile(int n, std::string_view grad, const Drehfehler& f, CsvForm form)
{
    return CsvVerbinden({GanzzahlText(n, 0), std::string(grad), KurzText(f.cos), KurzText(f.sin),
                         KurzText(f.cosKorrigiert), KurzText(f.sinKorrigiert)},
                        form);
}

std::string DrehCsvKopf(CsvForm form)
{
    return CsvVerbinden({"n", "grad", "cos_diff", "sin_diff", "cos_korrigiert_diff", "sin_korrigiert_diff"}, form);
}

std::string CsvVerbinden(const std::vector<std::string>& cells, CsvForm form)
{
    const bool deutsch = form == CsvForm::Deutsch;
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += deutsch ? ';' : ',';
        std::string cell = cells[i];
        // The copy's own points are replaced before it joins the row, so 0.5 becomes 0,5 while the
        // separators stay as they are. As commas now occur inside numbers, this form needs the
        // semicolon between cells.
        if (deutsch)
            std::replace(cell.begin(), cell.end(), '.', ',');
        row += cell;
    }
    return row;
}

void CsvTabelleSchreiben(const std::string& fileName, const std::vector<std::string>& header,
                         const std::vector<std::vector<std::string>>& rows, CsvForm form)
{
    TextFileWriter file(fileName, TextFileWriter::LineEnd::Lf);
    file.write(CsvVerbinden(header, form));
    file.endLine();
    file.checkLine();
    for (const auto& row : rows) {
        file.write(CsvVerbinden(row, form));
        file.endLine();
        file.checkLine();
    }
    file.close();
}

} // namespace cordic
