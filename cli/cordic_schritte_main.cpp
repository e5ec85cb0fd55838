// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-schritte [--csv | --json] X Y [N]: the steps of one measurement;
// with --drehen WINKEL [N], those of one rotation.

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/kurztext.h"
#include "cordic/messwerte.h"
#include "cordic/schrittbild.h"
#include "cordic/zahlentext.h"
#include "numbers.h"
#include "tool.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

namespace cli = cordic::cli;
using cordic::FestkommaText;
using cordic::GanzzahlText;

// Answers one command line with one text: main settles the flags and a Form, then steps or
// rotationSteps checks the operands, runs the library's trace and lets the writer for that form
// append to a string, which is printed in a single call. Both modes share writeColumns,
// stepFields, writeCsv and jsonSteps, so their step records carry the same keys, while the tables
// and JSON's outer fields have a writer for each mode. Operands are read by position, so parse()
// must have settled their number before either mode runs.
constexpr cli::ToolText kText{
    "cordic-schritte",
    N_("cordic-schritte [--csv | --json] X Y [N]\n"
       "       cordic-schritte --drehen [--csv | --json] WINKEL [N]"),
    N_("Zeigt jeden Schritt der CORDIC-Messung des Punktes (X, Y) mit N Schritten\n"
    "(3 bis 25, ohne Angabe 16), so wie das Programm cordic ihn misst. X und Y\n"
    "sind Zahlen mit \".\" als Dezimalzeichen, in Radien des Einheitskreises,\n"
    "von -1e306 bis 1e306; weiter draußen verließe die Messung die\n"
    "double-Zahlen.\n"
    "\n"
    "Ohne Option: eine Tabelle mit Richtung, Schrittwinkel, X und Y nach dem\n"
    "Schritt, dem Winkel bis dahin, seinem Fehler und der Länge, dann die vier\n"
    "Zeilen des Programmfensters.\n"
    "\n"
    "Mit --drehen: die Schritte der Drehung um WINKEL Grad (von -1e15 bis\n"
    "1e15): der Vektor (K_N, 0) dreht sich, bis der Restwinkel null ist, und\n"
    "endet bei Kosinus und Sinus des Winkels. Die Tabelle zeigt Richtung,\n"
    "Schrittwinkel, X, Y, den Restwinkel Z und die Fehler von cos und sin,\n"
    "am Ende die Korrektur um den Rest, dann die vier Zeilen Winkel=, cos=,\n"
    "sin= und Rest=."),
    N_("In CSV und JSON steht jede Zahl als kürzester Dezimaltext, der genau\n"
    "dieselbe double-Zahl ergibt."),
    N_("Ende der Optionen (für ein negatives X wie -0.5 nicht nötig)"),
};

// Both modes fall back to this when N is left out. The help text above gives the same 16 in words,
// so the two have to change together.
constexpr int kDefaultCount = 16;

enum class Form { Tabelle, Csv, Json };

// Counts characters, not bytes: "ä" takes two bytes in UTF-8 but one column, so size() would pad
// it one space short. The comparison also keeps the unsigned width - chars from wrapping round to
// a huge count when the text is wider than the column.
std::string padLeft(const std::string& text, size_t width)
{
    const size_t chars = cordic::Utf8Zeichen(text);  // continuation bytes take no room
    return chars >= width ? text : std::string(width - chars, ' ') + text;
}

// Rows of eight cells, each column right-aligned in its widest cell.
using Felder = std::array<std::string, 8>;
// Takes two passes, as no line can be padded before the widest cell of each column is known,
// headings included. A column holding "7" and "12" gets width 2, so the first prints as " 7". The
// closing blank line sets the table apart from the result lines that both callers add next.
void writeColumns(std::string& out, const std::vector<Felder>& rows)
{
    std::array<size_t, 8> widths{};
    for (const Felder& row : rows)
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], cordic::Utf8Zeichen(row[c]));
    for (const Felder& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c)
            line += (c ? "  " : "") + padLeft(row[c], widths[c]);
        out += line + "\n";
    }
    out += "\n";
}

// The start vector appears in the heading only; the rows below are the steps and a closing row.
// The rotation table shows its start as a row too.
void writeTable(std::string& out, const cordic::CordicVerlauf& v)
{
    out += "Punkt X = " + FestkommaText(v.x, 0, 6) + ", Y = " + FestkommaText(v.y, 0, 6) +
           ", n = " + GanzzahlText(v.n, 0) + "\n";
    const cordic::SchrittZeile start = cordic::Startzeile(v);
    out += "Quadrant " + GanzzahlText(v.quadrant, 0) + ", Startvektor X0 = " + start.x + ", Y0 = " + start.y +
           "\n\n";

    std::vector<Felder> rows;
    rows.push_back(cordic::SchrittUeberschriften());
    // The cells are matched to SchrittUeberschriften() by position alone. All are strings, so a
    // swapped pair would still compile and stand under the wrong heading.
    const auto felder = [](const cordic::SchrittZeile& z) {
        return Felder{z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.winkel, z.fehler, z.laenge};
    };
    for (const cordic::CordicSchritt& s : v.schritte)
        rows.push_back(felder(cordic::SchrittText(s)));
    rows.push_back(felder(cordic::Schlusszeile(v)));
    writeColumns(out, rows);

    // Messzeilen() takes a Messwerte, so the results of the trace are copied into one. er and ew
    // are the values that JSON prints as laenge and rest.
    cordic::Messwerte record;
    record.mx = v.x;
    record.my = v.y;
    record.er = v.er;
    record.ew = v.ew;
    record.winkelwert = v.winkel;
    for (const std::string& zeile : cordic::Messzeilen(record))
        out += zeile + "\n";
}

// What CSV and JSON give of a step, in both modes: z is the angle turned so
// far (measurement) or still to turn (rotation).
struct StepFields {
    // stepFields fills these by position, and p, x, y and z share one type: reordering them here
    // without changing the braces there would swap values silently.
    int k, d;
    double p, x, y, z;
};

// The steps of the two modes are separate types that merely use the same member names. The
// template picks the members by name, so one CSV writer and one JSON array serve both.
template <class Schritt>
std::vector<StepFields> stepFields(const std::vector<Schritt>& schritte)
{
    std::vector<StepFields> fields;
    for (const Schritt& s : schritte)
        fields.push_back({s.k, s.d, s.p, s.x, s.y, s.z});
    return fields;
}

// Holds the steps only. The quadrant, the start vector and the final results are left to the table
// and to JSON, so that each row after the heading has the same six columns.
void writeCsv(std::string& out, const std::vector<StepFields>& steps)
{
    out += "k,d,p,x,y,z\n";
    for (const StepFields& s : steps)
        out += GanzzahlText(s.k, 0) + "," + GanzzahlText(s.d, 0) + "," + cordic::KurzText(s.p) + "," +
               cordic::KurzText(s.x) + "," + cordic::KurzText(s.y) + "," + cordic::KurzText(s.z) + "\n";
}

// The JSON array of the steps, after "\"steps\": ".
std::string jsonSteps(const std::vector<StepFields>& steps)
{
    using cordic::KurzText;
    // The separator goes before each object except the first, as JSON allows no comma after the
    // last one. An empty list gives "[]".
    std::string out = "[";
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepFields& s = steps[i];
        // The std::string is needed: without it the line would add two character pointers, which
        // does not compile.
        out += std::string(i ? ",\n  " : "\n  ") + "{\"k\": " + GanzzahlText(s.k, 0) +
               ", \"d\": " + GanzzahlText(s.d, 0) + ", \"p\": " + KurzText(s.p) + ", \"x\": " + KurzText(s.x) +
               ", \"y\": " + KurzText(s.y) + ", \"z\": " + KurzText(s.z) + "}";
    }
    return out + "]";
}

// The numbers stand unquoted, so they have to be finite, as JSON has no notation for infinity or
// NaN. The help text names 1e306 as the bound beyond which the measurement would leave the
// doubles, and steps() passes its limits to realArgument before the trace runs.
void writeJson(std::string& out, const cordic::CordicVerlauf& v)
{
    using cordic::KurzText;
    out += "{\"x\": " + KurzText(v.x) + ", \"y\": " + KurzText(v.y) + ", \"n\": " + GanzzahlText(v.n, 0) +
           ", \"quadrant\": " + GanzzahlText(v.quadrant, 0) + ", \"x0\": " + KurzText(v.x0) +
           ", \"y0\": " + KurzText(v.y0) + ",\n \"steps\": " + jsonSteps(stepFields(v.schritte)) +
           ",\n \"winkel\": " + KurzText(v.winkel) + ", \"laenge\": " + KurzText(v.er) +
           ", \"rest\": " + KurzText(v.ew) + "}\n";
}

// Rotation mode.

void writeRotationTable(std::string& out, const cordic::DrehVerlauf& v)
{
    const cordic::Drehung& d = v.drehung;
    out += "Drehung um " + FestkommaText(d.winkel, 0, 6) + " Grad, n = " + GanzzahlText(d.n, 0) + "\n";
    // Used twice: for t, Z0 and X0 in the heading, where its step angle cell supplies t, and again
    // as the first row of the table.
    const cordic::DrehZeile start = cordic::DrehStartzeile(v);
    out += "Quadrant " + GanzzahlText(d.quadrant, 0) + ", t = " + start.schrittwinkel + " Grad, Z0 = " + start.z +
           ", X0 = K_" + GanzzahlText(d.n, 0) + " = " + start.x + "\n\n";

    std::vector<Felder> rows;
    rows.push_back(cordic::DrehUeberschriften());
    // Has to follow the order of DrehUeberschriften(). The sixth cell is the angle still to turn,
    // and the last two are the errors of cos and sin.
    const auto felder = [](const cordic::DrehZeile& z) {
        return Felder{z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.z, z.cosFehler, z.sinFehler};
    };
    rows.push_back(felder(start));
    for (const cordic::DrehSchritt& s : v.schritte)
        rows.push_back(felder(cordic::DrehSchrittText(s)));
    // Comes after the steps because it is the correction by the remaining angle, not a further
    // turn.
    rows.push_back(felder(cordic::DrehSchlusszeile(v)));
    writeColumns(out, rows);

    for (const std::string& zeile : cordic::Drehzeilen(d))
        out += zeile + "\n";
}

// Gives cos and sin both as the steps leave them and corrected by the rest, so a reader can
// compare the two pairs. The corrected pair is not part of the steps array.
void writeRotationJson(std::string& out, const cordic::DrehVerlauf& v)
{
    using cordic::KurzText;
    const cordic::Drehung& d = v.drehung;
    out += "{\"winkel\": " + KurzText(d.winkel) + ", \"n\": " + GanzzahlText(d.n, 0) +
           ", \"quadrant\": " + GanzzahlText(d.quadrant, 0) + ", \"t\": " + KurzText(d.t) +
           ", \"z0\": " + KurzText(d.z0) + ", \"x0\": " + KurzText(d.x0) +
           ",\n \"steps\": " + jsonSteps(stepFields(v.schritte)) + ",\n \"cos\": " + KurzText(d.cos) +
           ", \"sin\": " + KurzText(d.sin) + ", \"rest\": " + KurzText(d.rest) +
           ", \"cos_korrigiert\": " + KurzText(d.cosKorrigiert) +
           ", \"sin_korrigiert\": " + KurzText(d.sinKorrigiert) + "}\n";
}

// Relies on main having declared WINKEL as the operand that goes with --drehen; operands[0] is
// read without a check of its own.
std::string rotationSteps(const std::vector<std::string>& operands, Form form)
{
    const double winkel =
        cli::realArgument(cli::tr("WINKEL"), operands[0], -cordic::kGroessterDrehwinkel, cordic::kGroessterDrehwinkel);
    // One operand is required here, so N is the second. "30" alone gives n = 16, "30 20" gives n =
    // 20.
    const int n = operands.size() > 1
                      ? cli::wholeArgument("N", operands[1], cordic::kMinIterations, cordic::kMaxIterations)
                      : kDefaultCount;
    const cordic::DrehVerlauf verlauf = cordic::CordicDrehschritte(winkel, n);
    std::string out;
    // There is no default case, so a compiler that checks switches over enums can point here when
    // a Form is added.
    switch (form) {
    case Form::Tabelle: writeRotationTable(out, verlauf); break;
    case Form::Csv: writeCsv(out, stepFields(verlauf.schritte)); break;
    case Form::Json: writeRotationJson(out, verlauf); break;
    }
    return out;
}

// The steps of the point in the chosen form, as the text to print.
std::string steps(const std::vector<std::string>& operands, Form form)
{
    const double x = cli::realArgument("X", operands[0], -cordic::kMaxTraceCoordinate, cordic::kMaxTraceCoordinate);
    const double y = cli::realArgument("Y", operands[1], -cordic::kMaxTraceCoordinate, cordic::kMaxTraceCoordinate);
    // N is the third operand here, after X and Y: "3 4" runs 16 steps, "3 4 20" runs 20.
    const int n = operands.size() > 2
                      ? cli::wholeArgument("N", operands[2], cordic::kMinIterations, cordic::kMaxIterations)
                      : kDefaultCount;
    const cordic::CordicVerlauf verlauf = cordic::CordicSchritte(x, y, n);
    std::string out;
    switch (form) {
    case Form::Tabelle: writeTable(out, verlauf); break;
    case Form::Csv: writeCsv(out, stepFields(verlauf.schritte)); break;
    case Form::Json: writeJson(out, verlauf); break;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    return cli::run(kText, argc, argv, [](cli::CommandLine& line) {
        // These are handed to flag() before parsing and hold the user's choice only after parse(),
        // so nothing may read them earlier.
        bool csv = false, json = false, drehen = false;
        line.flag("--csv",
                  N_("Kopfzeile k,d,p,x,y,z und eine Zeile je Schritt\n"
                     "(d = -1 oder 1, z der aufsummierte Winkel in Bogenmaß)"),
                  csv);
        line.flag("--json",
                  N_("ein JSON-Objekt mit Punkt, Quadrant, Startvektor, den\n"
                     "Schritten und winkel, laenge, rest"),
                  json);
        line.flag("--drehen",
                  N_("Drehung statt Messung: die Schritte, die (K_N, 0) um\n"
                     "WINKEL Grad drehen; in CSV ist z der Restwinkel, JSON\n"
                     "nennt winkel, n, quadrant, t, z0, x0, die Schritte und\n"
                     "cos, sin, rest, cos_korrigiert, sin_korrigiert"),
                  drehen);
        // The choice of form below tests csv first; without this rule, giving both options would
        // silently print CSV. --drehen stays free to combine with either.
        line.exclusive({"--csv", "--json"});
        line.operand("X");
        line.operand("Y");
        line.optionalOperand("N");
        // Replaces X Y [N] by WINKEL [N], which is what makes the indexes in rotationSteps right.
        line.operandsWith("--drehen", {N_("WINKEL")}, {"N"});
        // Lets a negative number such as -0.5 pass as a coordinate or angle without a preceding
        // "--".
        line.numbersAreOperands();
        line.optionsAnywhere();
        const std::vector<std::string> operands = line.parse();
        const Form form = csv ? Form::Csv : json ? Form::Json : Form::Tabelle;
        // The text is complete before any of it is written, so an exception during the checks or
        // the trace leaves no partial table on standard output.
        cli::writeStandardOutput(drehen ? rotationSteps(operands, form) : steps(operands, form));
        return cli::kSuccess;
    });
}
