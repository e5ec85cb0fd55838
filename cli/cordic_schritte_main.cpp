// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-schritte [--csv | --json] X Y [N]: the steps of one measurement.

#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/kurztext.h"
#include "cordic/messwerte.h"
#include "cordic/schrittbild.h"
#include "cordic/zahlentext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using cordic::FestkommaText;
using cordic::GanzzahlText;

constexpr const char* kName = "cordic-schritte";

void usage(std::FILE* out)
{
    std::fputs(
        "Aufruf: cordic-schritte [--csv | --json] X Y [N]\n"
        "\n"
        "Zeigt jeden Schritt der CORDIC-Messung des Punktes (X, Y) mit N Schritten\n"
        "(3 bis 25, ohne Angabe 16), so wie das Programm cordic ihn misst. X und Y\n"
        "sind Zahlen mit \".\" als Dezimalzeichen, in Radien des Einheitskreises.\n"
        "\n"
        "Ohne Option: eine Tabelle mit Richtung, Schrittwinkel, X und Y nach dem\n"
        "Schritt, dem Winkel bis dahin, seinem Fehler und der Länge, dann die vier\n"
        "Zeilen des Programmfensters.\n"
        "\n"
        "  --csv        Kopfzeile k,d,p,x,y,z und eine Zeile je Schritt\n"
        "               (d = -1 oder 1, z der aufsummierte Winkel in Bogenmaß)\n"
        "  --json       ein JSON-Objekt mit Punkt, Quadrant, Startvektor, den\n"
        "               Schritten und winkel, laenge, rest\n"
        "  -h, --help   diese Hilfe\n"
        "  --           Ende der Optionen (für ein negatives X wie -0.5 nicht nötig)\n"
        "\n"
        "In CSV und JSON steht jede Zahl als kürzester Dezimaltext, der genau\n"
        "dieselbe double-Zahl ergibt.\n"
        "\n"
        "Rückgabe: 0 bei Erfolg, 1 bei einem Schreibfehler, 2 bei falschem Aufruf.\n",
        out);
}

// A usage error: the message names the problem, exit status 2.
int fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n%s --help zeigt den Aufruf.\n", kName, message.c_str(), kName);
    return 2;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A real with "." as the separator, the whole word; an optional leading "+".
bool parseReal(std::string_view text, double& value, std::string& problem)
{
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (digits.empty() || stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        problem = quoted(text) + " ist keine Zahl";
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double, or so small it is not even a subnormal.
        const double guess = std::strtod(std::string(digits).c_str(), nullptr);
        if (std::isinf(guess)) {
            problem = quoted(text) + " ist nicht endlich";
            return false;
        }
        value = guess;
    }
    if (!std::isfinite(value)) {
        problem = quoted(text) + " ist nicht endlich";
        return false;
    }
    return true;
}

bool parseCount(std::string_view text, int& n, std::string& problem)
{
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || stop != end || ec != std::errc()) {
        double real;
        std::string ignored;
        problem = quoted(text) + (parseReal(text, real, ignored) ? " ist keine ganze Zahl" : " ist keine Zahl");
        return false;
    }
    if (n < cordic::kMinIterations || n > cordic::kMaxIterations) {
        problem = quoted(text) + " liegt nicht zwischen 3 und 25";
        return false;
    }
    return true;
}

// A word that starts with "-" is an option unless it reads as a number.
bool looksLikeNumber(std::string_view word)
{
    return word.size() > 1 && word[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

enum class Form { Tabelle, Csv, Json };

// Columns are counted in characters: UTF-8 continuation bytes take no room.
size_t columns(const std::string& text)
{
    size_t chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars;
}

std::string padLeft(const std::string& text, size_t width)
{
    const size_t chars = columns(text);
    return chars >= width ? text : std::string(width - chars, ' ') + text;
}

void writeTable(std::string& out, const cordic::CordicVerlauf& v)
{
    out += "Punkt X = " + FestkommaText(v.x, 0, 6) + ", Y = " + FestkommaText(v.y, 0, 6) +
           ", n = " + GanzzahlText(v.n, 0) + "\n";
    out += "Quadrant " + GanzzahlText(v.quadrant, 0) + ", Startvektor X0 = " + FestkommaText(v.x0, 0, 10) +
           ", Y0 = " + FestkommaText(v.y0, 0, 10) + "\n\n";

    using Felder = std::array<std::string, 8>;
    std::vector<Felder> rows;
    rows.push_back(cordic::SchrittUeberschriften());
    const auto felder = [](const cordic::SchrittZeile& z) {
        return Felder{z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.winkel, z.fehler, z.laenge};
    };
    for (const cordic::CordicSchritt& s : v.schritte)
        rows.push_back(felder(cordic::SchrittText(s)));
    rows.push_back(felder(cordic::Schlusszeile(v)));

    std::array<size_t, 8> widths{};
    for (const Felder& row : rows)
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], columns(row[c]));
    for (const Felder& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c)
            line += (c ? "  " : "") + padLeft(row[c], widths[c]);
        out += line + "\n";
    }
    out += "\n";

    cordic::Messwerte record;
    record.mx = v.x;
    record.my = v.y;
    record.er = v.er;
    record.ew = v.ew;
    record.winkelwert = v.winkel;
    for (const std::string& zeile : cordic::Messzeilen(record))
        out += zeile + "\n";
}

void writeCsv(std::string& out, const cordic::CordicVerlauf& v)
{
    out += "k,d,p,x,y,z\n";
    for (const cordic::CordicSchritt& s : v.schritte)
        out += GanzzahlText(s.k, 0) + "," + GanzzahlText(s.d, 0) + "," + cordic::KurzText(s.p) + "," +
               cordic::KurzText(s.x) + "," + cordic::KurzText(s.y) + "," + cordic::KurzText(s.z) + "\n";
}

void writeJson(std::string& out, const cordic::CordicVerlauf& v)
{
    using cordic::KurzText;
    out += "{\"x\": " + KurzText(v.x) + ", \"y\": " + KurzText(v.y) + ", \"n\": " + GanzzahlText(v.n, 0) +
           ", \"quadrant\": " + GanzzahlText(v.quadrant, 0) + ", \"x0\": " + KurzText(v.x0) +
           ", \"y0\": " + KurzText(v.y0) + ",\n \"steps\": [";
    for (size_t i = 0; i < v.schritte.size(); ++i) {
        const cordic::CordicSchritt& s = v.schritte[i];
        out += std::string(i ? ",\n  " : "\n  ") + "{\"k\": " + GanzzahlText(s.k, 0) +
               ", \"d\": " + GanzzahlText(s.d, 0) + ", \"p\": " + KurzText(s.p) + ", \"x\": " + KurzText(s.x) +
               ", \"y\": " + KurzText(s.y) + ", \"z\": " + KurzText(s.z) + "}";
    }
    out += "],\n \"winkel\": " + KurzText(v.winkel) + ", \"laenge\": " + KurzText(v.er) +
           ", \"rest\": " + KurzText(v.ew) + "}\n";
}

} // namespace

int main(int argc, char** argv)
{
    Form form = Form::Tabelle;
    const char* formOption = nullptr;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-' || looksLikeNumber(word)) {
            operands.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            usage(stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        } else if (word == "--csv" || word == "--json") {
            if (formOption && word != formOption)
                return fail(std::string(formOption) + " und " + std::string(word) + " schließen einander aus");
            formOption = argv[i];
            form = word == "--csv" ? Form::Csv : Form::Json;
        } else {
            return fail("unbekannte Option " + quoted(word));
        }
    }
    if (operands.size() < 2)
        return fail(operands.empty() ? "X und Y fehlen" : "Y fehlt");
    if (operands.size() > 3)
        return fail("zu viele Argumente: " + quoted(operands[3]) + " ist eines zu viel");

    double x, y;
    int n = 16;
    std::string problem;
    if (!parseReal(operands[0], x, problem))
        return fail("X: " + problem);
    if (!parseReal(operands[1], y, problem))
        return fail("Y: " + problem);
    if (operands.size() == 3 && !parseCount(operands[2], n, problem))
        return fail("N: " + problem);

    const cordic::CordicVerlauf verlauf = cordic::CordicSchritte(x, y, n);
    std::string out;
    switch (form) {
    case Form::Tabelle: writeTable(out, verlauf); break;
    case Form::Csv: writeCsv(out, verlauf); break;
    case Form::Json: writeJson(out, verlauf); break;
    }
    // A reader that went away (a closed pipe) is no error worth a word; any
    // other failure to write is.
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    if (std::fflush(stdout) != 0 || !written) {
        if (errno == EPIPE)
            return 1;
        std::fprintf(stderr, "%s: Schreibfehler: %s\n", kName, std::strerror(errno));
        return 1;
    }
    return 0;
}
