// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafel.h"

#include "csv_zeile.h"
#include "cordic/einheitsmessung.h"
#include "text_file_writer.h"
#include "cordic/zahlentext.h"

namespace cordic {
namespace {

// The file is 8-bit text in code page 1252: all of it ASCII but the "ä" of
// "Länge", which is the single byte 0xE4 there.
class TafelDatei : public TafelBeobachter {
public:
    // `where`: a file name or TextFileWriter::StandardOutput.
    template <typename Where>
    explicit TafelDatei(const Where& where) : file_(where, TextFileWriter::LineEnd::CrLf) {}

    void block(int n) override
    {
        file_.write(TafelKopfText(n));
        file_.endLine();
        file_.checkLine();
    }
    void zeile(const Tafelzeile& z) override
    {
        file_.write(TafelZeilenText(z));
        file_.endLine();
        file_.checkLine();
    }
    void close() { file_.close(); }

private:
    TextFileWriter file_;
};

class TafelCsv : public TafelBeobachter {
public:
    template <typename Where>
    TafelCsv(const Where& where, CsvForm form) : file_(where, TextFileWriter::LineEnd::Lf), form_(form)
    {
        file_.write(CsvKopf(form));
        file_.endLine();
        file_.checkLine();
    }

    void block(int) override {}
    void zeile(const Tafelzeile& z) override
    {
        file_.write(CsvZeile(z.n, GanzzahlText(z.j, 0), z.diff, z.messung.er, form_));
        file_.endLine();
        file_.checkLine();
    }
    void close() { file_.close(); }

private:
    TextFileWriter file_;
    CsvForm form_;
};

} // namespace

namespace {

// One sweep into one file of the writer's format, the zuschauer told first.
template <typename Schreiber, typename Where, typename... Form>
void schreiben(const Where& where, TafelBeobachter* zuschauer, Form... form)
{
    Schreiber file(where, form...);
    TafelBeobachter* const beobachter[] = {zuschauer, &file};
    const std::span<TafelBeobachter* const> alle(beobachter);
    TafelDurchlauf(zuschauer ? alle : alle.last(1));
    file.close();
}

} // namespace

void TafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer)
{
    schreiben<TafelDatei>(fileName, zuschauer);
}

void TafelSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer)
{
    schreiben<TafelDatei>(where, zuschauer);
}

void TafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(fileName, zuschauer, form);
}

void TafelCsvSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(where, zuschauer, form);
}

} // namespace cordic
