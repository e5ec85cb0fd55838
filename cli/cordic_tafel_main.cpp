// cordic-tafel [--csv] FILE: writes the CORDIC table file, or its values as
// CSV, without a window.

#include "error_message.h"
#include "in_out_error.h"
#include "messwerte.h"
#include "tafel.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void usage(std::FILE* out)
{
    std::fputs(
        "Aufruf: cordic-tafel DATEI\n"
        "        cordic-tafel --csv DATEI\n"
        "\n"
        "Schreibt die CORDIC-Tafel in DATEI: für n = 5 bis 24 Iterationen und jeden\n"
        "ganzen Grad von 0 bis 359 den Winkelfehler und die gemessene Länge des\n"
        "Einheitsvektors, dieselbe Datei wie \"mache Tafel\" im Programm cordic.\n"
        "Eine vorhandene Datei wird ohne Rückfrage ersetzt. Die Datei ist 8-Bit-Text\n"
        "(Codepage 1252) mit CR LF am Zeilenende, 7220 Zeilen, 490215 Bytes.\n"
        "\n"
        "  --csv        dieselben Werte als CSV: UTF-8, LF am Zeilenende, Kopfzeile\n"
        "               n,grad,diff,laenge, 7200 Zeilen in der Reihenfolge der Tafel;\n"
        "               diff und laenge als kürzeste Dezimalzahl, die genau denselben\n"
        "               double ergibt\n"
        "  -h, --help   diese Hilfe\n"
        "\n"
        "Rückgabe: 0 bei Erfolg, 1 bei einem Dateifehler (Meldung auf stderr),\n"
        "2 bei falschem Aufruf.\n",
        out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    const bool csv = argc == 3 && std::strcmp(argv[1], "--csv") == 0;
    const char* name = argv[argc - 1];
    if (argc != (csv ? 3 : 2) || (name[0] == '-' && name[1] != '\0' && std::strcmp(name, "--") != 0)) {
        usage(stderr);
        return 2;
    }
    cordic::Messwerte record;
    try {
        if (csv)
            cordic::TafelCsvSchreiben(name, record, [](int) {});
        else
            cordic::TafelSchreiben(name, record, [](int) {});
    } catch (const cordic::EInOutError& e) {
        std::fprintf(stderr, "cordic-tafel: %s: %s\n", name,
                     cordic::withClosingFullStop(e.what()).c_str());
        return 1;
    }
    return 0;
}
