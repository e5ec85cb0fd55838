// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel [--csv] DATEI|-: writes the CORDIC table file, or its values
// as CSV, without a window.

#include "tafel.h"
#include "tool.h"

#include <string>
#include <vector>

namespace {

namespace cli = cordic::cli;

constexpr cli::ToolText kText{
    "cordic-tafel",
    "cordic-tafel [--csv] [--] DATEI|-",
    "Schreibt die CORDIC-Tafel in DATEI, bei - auf die Standardausgabe: für\n"
    "n = 5 bis 24 Iterationen und jeden ganzen Grad von 0 bis 359 den\n"
    "Winkelfehler und die gemessene Länge des Einheitsvektors, dieselbe Datei\n"
    "wie \"mache Tafel\" im Programm cordic. Eine vorhandene Datei wird ohne\n"
    "Rückfrage ersetzt; schreibt schon ein anderes Programm sie, bricht das\n"
    "Werkzeug ab und lässt sie unberührt. Die Datei ist 8-Bit-Text (Codepage\n"
    "1252) mit CR LF am Zeilenende, 7220 Zeilen, 490215 Bytes. Der Name darf\n"
    "höchstens 259 Zeichen lang sein. Eine Datei namens \"-\" erreicht man\n"
    "als ./-, einen Namen, der mit - beginnt, nach --. Optionen stehen vor dem\n"
    "Dateinamen.",
    nullptr,
};

int writeTable(const std::string& name, bool csv)
{
    cli::writeFile(name, [&](const auto& where) {
        if (csv)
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
        bool csv = false;
        line.flag("--csv",
                  "dieselben Werte als CSV: UTF-8, LF am Zeilenende, Kopfzeile\n"
                  "n,grad,diff,laenge, 7200 Zeilen in der Reihenfolge der Tafel;\n"
                  "diff und laenge als kürzeste Dezimalzahl, die genau denselben\n"
                  "double ergibt",
                  csv);
        line.operand("Dateiname");
        const std::vector<std::string> operands = line.parse();
        return writeTable(operands[0], csv);
    });
}
