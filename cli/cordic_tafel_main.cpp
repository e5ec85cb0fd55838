// cordic-tafel FILE: writes the CORDIC table file without a window.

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
        "\n"
        "Schreibt die CORDIC-Tafel in DATEI: für n = 5 bis 24 Iterationen und jeden\n"
        "ganzen Grad von 0 bis 359 den Winkelfehler und die gemessene Länge des\n"
        "Einheitsvektors, dieselbe Datei wie \"mache Tafel\" im Programm cordic.\n"
        "Eine vorhandene Datei wird ohne Rückfrage ersetzt. Die Datei ist 8-Bit-Text\n"
        "(Codepage 1252) mit CR LF am Zeilenende, 7220 Zeilen, 490215 Bytes.\n"
        "\n"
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
    if (argc != 2 || (argv[1][0] == '-' && argv[1][1] != '\0' && std::strcmp(argv[1], "--") != 0)) {
        usage(stderr);
        return 2;
    }
    cordic::Messwerte record;
    try {
        cordic::TafelSchreiben(argv[1], record, [](int) {});
    } catch (const cordic::EInOutError& e) {
        std::fprintf(stderr, "cordic-tafel: %s: %s\n", argv[1],
                     cordic::withClosingFullStop(e.what()).c_str());
        return 1;
    }
    return 0;
}
