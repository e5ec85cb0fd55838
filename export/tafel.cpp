// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafel.h"

#include "csv_zeile.h"
#include "cordic/cordic_drehung.h"
#include "text_file_writer.h"
#include "cordic/zahlentext.h"

namespace cordic {
namespace {

// A table file: 8-bit text in code page 1252 (all of it ASCII but the "ä"
// of "Länge", the single byte 0xE4 there), CR LF, a header line before each
// block of n; the lines' texts those of the sweep's kind.
template <std::string (*Kopf)(int), std::string (*Zeile)(const Tafelzeile&)>
class Tafeldatei : public TafelBeobachter {
public:
    // `where`: a file name or TextFileWriter::StandardOutput.
    template <typename Where>
    explicit Tafeldatei(const Where& where) : file_(where, TextFileWriter::LineEnd::CrLf)
    {
    }

    void block(int n) override
    {
        file_.write(Kopf(n));
        file_.endLine();
        file_.checkLine();
    }
    void zeile(const Tafelzeile& z) override
    {
        file_.write(Zeile(z));
        file_.endLine();
        file_.checkLine();
    }
    // Called by schreiben() after the sweep, so that a failure on closing can still reach the
    // caller.
    void close() { file_.close(); }

private:
    TextFileWriter file_;
};

using TafelDatei = Tafeldatei<TafelKopfText, TafelZeilenText>;
using DrehtafelDatei = Tafeldatei<DrehtafelKopfText, DrehtafelZeilenText>;

// Writes the sweep as CSV, with one header for the whole file instead of one for each block. The
// rows carry n themselves, so they can be read without a block heading.
class TafelCsv : public TafelBeobachter {
public:
    template <typename Where>
    TafelCsv(const Where& where, Tafelart art, CsvForm form)
        : file_(where, TextFileWriter::LineEnd::Lf), art_(art), form_(form)
    {
        // Written while constructing, so the header precedes any row the sweep delivers.
        file_.write(art == Tafelart::Drehung ? DrehCsvKopf(form) : CsvKopf(form));
        file_.endLine();
        file_.checkLine();
    }

    void block(int) override {}
    void zeile(const Tafelzeile& z) override
    {
        const std::string grad = GanzzahlText(z.j, 0);
        // The kind picks the part of the row that is read: drehung for a rotation, diff and
        // messung.er for a measurement.
        file_.write(art_ == Tafelart::Drehung ? DrehCsvZeile(z.n, grad, z.drehung, form_)
                                              : CsvZeile(z.n, grad, z.diff, z.messung.er, form_));
        file_.endLine();
        file_.checkLine();
    }
    void close() { file_.close(); }

private:
    TextFileWriter file_;
    // Must be the kind the sweep runs with, since zeile() chooses its source fields by it.
    Tafelart art_;
    CsvForm form_;
};

} // namespace

namespace {

// One sweep of the kind into one file of the writer's format, the zuschauer
// told first.
template <typename Schreiber, typename Where, typename... Form>
void schreiben(const Where& where, TafelBeobachter* zuschauer, Tafelart art, Form... form)
{
    // Opened before the sweep starts, so a target that cannot be opened costs no computation.
    Schreiber file(where, form...);
    TafelBeobachter* const beobachter[] = {zuschauer, &file};
    const std::span<TafelBeobachter* const> alle(beobachter);
    // A null zuschauer occupies the first slot, and last(1) leaves only the file. With one
    // present, both are passed, the zuschauer ahead of the file.
    TafelDurchlauf(zuschauer ? alle : alle.last(1), art);
    // Skipped if the sweep throws; the file object is then destroyed as the exception passes
    // through.
    file.close();
}

} // namespace

void TafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer)
{
    // The parameter pack is empty here, because this format's constructor takes nothing but the
    // target.
    schreiben<TafelDatei>(fileName, zuschauer, Tafelart::Messung);
}

void TafelSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer)
{
    schreiben<TafelDatei>(where, zuschauer, Tafelart::Messung);
}

void TafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer, CsvForm form)
{
    // The kind appears twice: the first chooses the sweep, the second goes to TafelCsv's
    // constructor along with the form. Both must be the same.
    schreiben<TafelCsv>(fileName, zuschauer, Tafelart::Messung, Tafelart::Messung, form);
}

void TafelCsvSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(where, zuschauer, Tafelart::Messung, Tafelart::Messung, form);
}

void DrehtafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer)
{
    schreiben<DrehtafelDatei>(fileName, zuschauer, Tafelart::Drehung);
}

void DrehtafelSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer)
{
    // The target's type selects the writer's constructor at compile time; the sweep is the same as
    // for a named file.
    schreiben<DrehtafelDatei>(where, zuschauer, Tafelart::Drehung);
}

void DrehtafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer, CsvForm form)
{
    // As with the measurement's CSV, both kinds must change together, or the rows would be taken
    // from the wrong part of each Tafelzeile.
    schreiben<TafelCsv>(fileName, zuschauer, Tafelart::Drehung, Tafelart::Drehung, form);
}

void DrehtafelCsvSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(where, zuschauer, Tafelart::Drehung, Tafelart::Drehung, form);
}

} // namespace cordic
