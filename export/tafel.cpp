// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafel.h"

#include "csv_zeile.h"
#include "cordic/cordic_drehung.h"
#include "cordic/einheitsmessung.h"
#include "text_file_writer.h"
#include "cordic/zahlentext.h"

namespace cordic {
namespace {

// The file is 8-bit text in code page 1252: all of it ASCII but the "ä" of
// "Länge", which is the single byte 0xE4 there.
constexpr std::string_view kHeader = "gerechnete CORDIC Zyklen = ";
constexpr std::string_view kGrad = "Grad: ";
constexpr std::string_view kDiff = "; Diff: ";
constexpr std::string_view kLaenge = "; ; L\xE4nge: ";

// A table file: code page 1252, CR LF, a header line before each block of n.
class Tafeldatei : public TafelBeobachter {
public:
    // `where`: a file name or TextFileWriter::StandardOutput.
    template <typename Where>
    Tafeldatei(const Where& where, std::string_view header)
        : file_(where, TextFileWriter::LineEnd::CrLf), header_(header)
    {
    }

    void block(int n) override
    {
        file_.write(header_);
        file_.write(GanzzahlText(n, 0));
        lineDone();
    }
    void close() { file_.close(); }

protected:
    void lineDone()
    {
        file_.endLine();
        file_.checkLine();
    }
    TextFileWriter file_;

private:
    std::string_view header_;
};

// The measurement's table file.
class TafelDatei : public Tafeldatei {
public:
    template <typename Where>
    explicit TafelDatei(const Where& where) : Tafeldatei(where, kHeader) {}

    void zeile(const Tafelzeile& z) override
    {
        file_.write(kGrad);
        file_.write(GanzzahlText(z.j, 3));
        file_.write(kDiff);
        file_.write(FestkommaText(z.diff, 19, 16));
        file_.write(kLaenge);
        file_.write(FestkommaText(z.messung.er, 19, 16));
        lineDone();
    }
};

// Rotation mode's table: ASCII only, so the same bytes in code page 1252.
constexpr std::string_view kDrehHeader = "gedreht mit CORDIC Zyklen = ";
constexpr std::string_view kCosDiff = "; cos-Diff: ";
constexpr std::string_view kSinDiff = "; sin-Diff: ";
constexpr std::string_view kKorrigiert = "; ; korrigiert cos-Diff: ";

class DrehtafelDatei : public Tafeldatei {
public:
    template <typename Where>
    explicit DrehtafelDatei(const Where& where) : Tafeldatei(where, kDrehHeader) {}

    void zeile(const Tafelzeile& z) override
    {
        file_.write(kGrad);
        file_.write(GanzzahlText(z.j, 3));
        file_.write(kCosDiff);
        file_.write(FestkommaText(z.drehung.cos, 19, 16));
        file_.write(kSinDiff);
        file_.write(FestkommaText(z.drehung.sin, 19, 16));
        file_.write(kKorrigiert);
        file_.write(FestkommaText(z.drehung.cosKorrigiert, 19, 16));
        file_.write(kSinDiff);
        file_.write(FestkommaText(z.drehung.sinKorrigiert, 19, 16));
        lineDone();
    }
};

class TafelCsv : public TafelBeobachter {
public:
    template <typename Where>
    TafelCsv(const Where& where, Tafelart art, CsvForm form)
        : file_(where, TextFileWriter::LineEnd::Lf), art_(art), form_(form)
    {
        file_.write(art == Tafelart::Drehung ? DrehCsvKopf(form) : CsvKopf(form));
        file_.endLine();
        file_.checkLine();
    }

    void block(int) override {}
    void zeile(const Tafelzeile& z) override
    {
        const std::string grad = GanzzahlText(z.j, 0);
        file_.write(art_ == Tafelart::Drehung ? DrehCsvZeile(z.n, grad, z.drehung, form_)
                                              : CsvZeile(z.n, grad, z.diff, z.messung.er, form_));
        file_.endLine();
        file_.checkLine();
    }
    void close() { file_.close(); }

private:
    TextFileWriter file_;
    Tafelart art_;
    CsvForm form_;
};

} // namespace

void TafelDurchlauf(std::span<TafelBeobachter* const> beobachter, Tafelart art)
{
    Tafelzeile zeile{};
    for (int n = kTafelFirstCount; n <= kTafelLastCount; ++n) {
        for (TafelBeobachter* b : beobachter)
            b->block(n);
        for (int j = 0; j < 360; ++j) {
            // The unit vector at j degrees measured with n steps, and its
            // angle error in degrees.
            zeile.n = n;
            zeile.j = j;
            if (art == Tafelart::Drehung)
                zeile.drehung = DrehfehlerRechnen(CordicDrehung(j, n));
            else
                zeile.diff = EinheitsvektorMessen(zeile.messung, j, kGanzeGrad, n);
            for (TafelBeobachter* b : beobachter)
                b->zeile(zeile);
        }
    }
}

namespace {

// One sweep of the kind into one file of the writer's format, the zuschauer
// told first.
template <typename Schreiber, typename Where, typename... Form>
void schreiben(const Where& where, TafelBeobachter* zuschauer, Tafelart art, Form... form)
{
    Schreiber file(where, form...);
    TafelBeobachter* const beobachter[] = {zuschauer, &file};
    const std::span<TafelBeobachter* const> alle(beobachter);
    TafelDurchlauf(zuschauer ? alle : alle.last(1), art);
    file.close();
}

} // namespace

void TafelSchreiben(const std::string& fileName, TafelBeobachter* zuschauer)
{
    schreiben<TafelDatei>(fileName, zuschauer, Tafelart::Messung);
}

void TafelSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer)
{
    schreiben<TafelDatei>(where, zuschauer, Tafelart::Messung);
}

void TafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer, CsvForm form)
{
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
    schreiben<DrehtafelDatei>(where, zuschauer, Tafelart::Drehung);
}

void DrehtafelCsvSchreiben(const std::string& fileName, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(fileName, zuschauer, Tafelart::Drehung, Tafelart::Drehung, form);
}

void DrehtafelCsvSchreiben(TextFileWriter::StandardOutput where, TafelBeobachter* zuschauer, CsvForm form)
{
    schreiben<TafelCsv>(where, zuschauer, Tafelart::Drehung, Tafelart::Drehung, form);
}

} // namespace cordic
