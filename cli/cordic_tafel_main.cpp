// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel [--drehen] [--csv] DATEI|-: writes the CORDIC table file, or
// its values as CSV, without a window; with --drehen rotation mode's table.

#include "tafel.h"
#include "tool.h"

#include <string>
#include <vector>

namespace {

namespace cli = cordic::cli;

// Writes one of four tables to a file or to standard output. main reads two independent flags and
// one name; writeTable turns the flags into a choice of generator and passes that choice to
// cli::writeFile as a callback, which receives the destination to write to.
constexpr cli::ToolText kText{
    "cordic-tafel",
    N_("cordic-tafel [--drehen] [--csv] [--] DATEI|-"),
    N_("Schreibt die CORDIC-Tafel in DATEI, bei - auf die Standardausgabe: für\n"
    "n = 5 bis 24 Iterationen und jeden ganzen Grad von 0 bis 359 den\n"
    "Winkelfehler und die gemessene Länge des Einheitsvektors, dieselbe Datei\n"
    "wie \"mache Tafel\" im Programm cordic. Eine vorhandene Datei wird ohne\n"
    "Rückfrage ersetzt; schreibt schon ein anderes Programm sie, bricht das\n"
    "Werkzeug ab und lässt sie unberührt. Die Datei ist 8-Bit-Text (Codepage\n"
    "1252) mit CR LF am Zeilenende, 7220 Zeilen, 490215 Bytes. Der Name darf\n"
    "höchstens 259 Zeichen lang sein. Eine Datei namens \"-\" erreicht man\n"
    "als ./-, einen Namen, der mit - beginnt, nach --. Optionen stehen vor dem\n"
    "Dateinamen.\n"
    "\n"
    "Mit --drehen die Tafel der Drehung: für n = 5 bis 24 und jeden ganzen\n"
    "Grad die Fehler von cos und sin der Drehung um diesen Winkel und die des\n"
    "um den Rest korrigierten Paares, in derselben Art Datei (Codepage 1252,\n"
    "CR LF, 7220 Zeilen)."),
    nullptr,
};

// Success is the only value returned, so a failure while writing can reach main's caller only as
// an exception.
int writeTable(const std::string& name, bool csv, bool drehen)
{
    // The parameter is generic, so the callback works for whatever kind of destination writeFile
    // passes. All four branches are compiled for each such type, so each generator has to accept
    // it, even one that the flags rule out.
    cli::writeFile(name, [&](const auto& where) {
        // The combination is tested first; after either single test, --drehen --csv would end in
        // the wrong table.
        if (drehen && csv)
            cordic::DrehtafelCsvSchreiben(where);
        else if (drehen)
            cordic::DrehtafelSchreiben(where);
        else if (csv)
            cordic::TafelCsvSchreiben(where);
        else
            cordic::TafelSchreiben(where);
    });
    return cli::kSuccess;
}

} // namespace

int main(int argc, char** argv)
{
    return cli::run(kText, argc, argv, [](cli::CommandLine& line) {
        bool csv = false, drehen = false;
        // The two flags are not exclusive, as each mode has a CSV form. The 20 counts from 5 to 24
        // times 360 degrees make the 7200 rows; the text table's 7220 lines come to 361 for each
        // count.
        line.flag("--csv",
                  N_("dieselben Werte als CSV: UTF-8, LF am Zeilenende, Kopfzeile\n"
                  "n,grad,diff,laenge, 7200 Zeilen in der Reihenfolge der Tafel;\n"
                  "diff und laenge als kürzeste Dezimalzahl, die genau denselben\n"
                  "double ergibt"),
                  csv);
        line.flag("--drehen",
                  N_("die Tafel der Drehung; mit --csv die Kopfzeile\n"
                     "n,grad,cos_diff,sin_diff,cos_korrigiert_diff,\n"
                     "sin_korrigiert_diff"),
                  drehen);
        line.operand(N_("Dateiname"));
        // The name is a required operand, so operands[0] exists once parse() has returned.
        const std::vector<std::string> operands = line.parse();
        return writeTable(operands[0], csv, drehen);
    });
}
