// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-hdl: a fixed-point CORDIC design as Verilog, VHDL or test vectors,
// or its accuracy report.

#include "cordic/festkomma_cordic.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "hdl_entwurf.h"
#include "numbers.h"
#include "quoting.h"
#include "tool.h"
#include "yosys_synthese.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace cli = cordic::cli;
using cordic::GanzzahlText;

constexpr cli::ToolText kText{
    "cordic-hdl",
    "cordic-hdl [ENTWURF] (--verilog DATEI | --vhdl DATEI |\n"
    "                  --vectors DATEI [--count N] [--seed S] | --report)",
    "Ein CORDIC im Vektormodus in Festkomma-Arithmetik: als Verilog-2005-Modul,\n"
    "als VHDL-2008-Entity, als Testvektoren für $readmemh oder als Bericht über\n"
    "seine Genauigkeit. Der Entwurf rechnet Bit für Bit wie das Modell des\n"
    "Programms cordic. DATEI - ist die Standardausgabe; eine vorhandene Datei\n"
    "wird ersetzt. ENTWURF sind die Optionen von --width bis --name.",
    "Optionen mit Wert gehen als --width 12 und als --width=12.",
};

constexpr int kDefaultCount = 10000;
constexpr int kMostVectors = 100000000;

// A seed: a whole number from 0 to 2^64 - 1.
uint64_t seedArgument(const std::string& word)
{
    uint64_t seed = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, seed);
    if (word.empty() || stop != end || ec != std::errc())
        throw cli::UsageError("--seed: " + cli::shellQuoted(word) + " ist keine ganze Zahl von 0 bis 2^64 - 1");
    return seed;
}

std::string fixed(double v, int decimals) { return cordic::FestkommaText(v, 0, decimals); }

std::string reportText(const cordic::FestkommaEntwurf& e, const std::string& name)
{
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(e);
    const std::vector<cordic::FestkommaGenauigkeit> all = cordic::GenauigkeitJeSchrittzahl(e);
    const int best = cordic::BesteSchrittzahl(all);
    // Degrees to three significant digits of one LSB.
    const double lsb = 360.0 / static_cast<double>(uint64_t{1} << e.winkelbits);
    const int degreeDecimals = 3 + static_cast<int>(std::ceil(-std::log10(lsb)));
    std::string t;
    t += "Entwurf " + name + "\n";
    t += "  Eingangsbreite W   " + GanzzahlText(e.breite, 0) + " Bit\n";
    t += "  Schutzbits G       " + GanzzahlText(e.schutzbits, 0) + "\n";
    t += "  Registerbreite R   " + GanzzahlText(e.registerbreite(), 0) + " Bit\n";
    t += "  Winkelbreite A     " + GanzzahlText(e.winkelbits, 0) + " Bit (1 LSB = " + cordic::KurzText(lsb) + "°)\n";
    t += "  Schritte n         " + GanzzahlText(e.schritte, 0) + "\n";
    t += std::string("  Rundung            ") + (e.rundung == cordic::Rundung::Runden ? "round" : "truncate") + "\n";
    t += "  Verstärkung        " + fixed(cordic::Verstaerkung(e.schritte), 10) + "\n";
    t += "  Latenz             " + GanzzahlText(cordic::Latenz(e), 0) + " Takte\n";
    t += "\nGenauigkeit über " + GanzzahlText(cordic::kFestkommaSweepPunkte, 0) + " Einheitsvektoren der Länge " +
         GanzzahlText(static_cast<int>(cordic::GroessteEingabe(e.breite)), 0) + " (jedes Zehntelgrad):\n";
    t += "  Winkelfehler max   " + fixed(g.winkelLsbMax, 3) + " LSB = " + fixed(g.winkelGradMax, degreeDecimals) + "°\n";
    t += "  Winkelfehler RMS   " + fixed(g.winkelLsbRms, 3) + " LSB = " + fixed(g.winkelGradRms, degreeDecimals) + "°\n";
    t += "  Betragsfehler max  " + fixed(g.betragLsbMax, 3) + " LSB\n";
    t += "  Betragsfehler RMS  " + fixed(g.betragLsbRms, 3) + " LSB\n";
    t += "  effektive Bits     " + fixed(g.effektiveBits, 2) + "\n";
    t += "  beste Schrittzahl  " + GanzzahlText(best, 0) + " (Winkelfehler max " +
         fixed(all[static_cast<size_t>(best - 1)].winkelLsbMax, 3) + " LSB)\n";
    const std::vector<cli::Synthese> syntheses = cli::Synthetisieren(e, name);
    if (!syntheses.empty())
        t += "\nSynthese mit yosys:\n";
    for (const cli::Synthese& s : syntheses)
        t += "  " + s.familie + std::string(8 - s.familie.size(), ' ') + GanzzahlText(s.luts, 6) + " LUT  " +
             GanzzahlText(s.carries, 6) + " Carry  " + GanzzahlText(s.flipflops, 6) + " FF\n";
    return t;
}

int runTool(cli::CommandLine& line)
{
    std::optional<std::string> width, guard, angleBits, steps, rounding, name, verilog, vhdl, vectors, count, seed;
    bool report = false;
    line.option("--width", "W", "Eingangsbreite in Bit, 4 bis 32 (16)", width);
    line.option("--guard", "G", "Schutzbits, 0 bis 16 (2)", guard);
    line.option("--angle-bits", "A", "Winkelbreite in Bit, 4 bis 32 (wie W)", angleBits);
    line.option("--steps", "N", "Schritte, 1 bis 2(W + G), höchstens 48 (wie W)", steps);
    line.option("--rounding", "R", "truncate (arithmetisch schieben) oder round (truncate)", rounding);
    line.option("--name", "NAME", "Name des Moduls und der Entity (cordic_vectoring)", name);
    line.option("--verilog", "DATEI", "das Verilog-Modul", verilog);
    line.option("--vhdl", "DATEI", "die VHDL-Entity", vhdl);
    line.option("--vectors", "DATEI",
                "Testvektoren: je Zeile x, y, Winkel und Betrag als Bitmuster\n"
                "in Hexadezimal; erst die Randfälle, dann zufällige Eingaben",
                vectors);
    line.option("--count", "N", "so viele Vektoren (10000)", count);
    line.option("--seed", "S", "Startwert des Zufallsgenerators (1)", seed);
    line.flag("--report",
              "Genauigkeit, Latenz und, wo yosys installiert ist, der Aufwand\n"
              "auf einem iCE40- und einem Xilinx-FPGA",
              report);
    line.exclusive({"--verilog", "--vhdl", "--vectors", "--report"});
    line.parse();

    cordic::FestkommaEntwurf e;
    if (width)
        e.breite = cli::wholeArgument("--width", *width, cordic::kFestkommaMinBreite, cordic::kFestkommaMaxBreite);
    if (guard)
        e.schutzbits = cli::wholeArgument("--guard", *guard, 0, cordic::kFestkommaMaxSchutzbits);
    e.winkelbits = angleBits ? cli::wholeArgument("--angle-bits", *angleBits, cordic::kFestkommaMinWinkelbits,
                                                  cordic::kFestkommaMaxWinkelbits)
                             : e.breite;
    e.schritte = steps ? cli::wholeArgument("--steps", *steps, 1,
                                            cordic::GroessteSchrittzahl(e.breite, e.schutzbits))
                       : e.breite;
    if (rounding && *rounding == "round")
        e.rundung = cordic::Rundung::Runden;
    else if (rounding && *rounding != "truncate")
        throw cli::UsageError("--rounding: " + cli::shellQuoted(*rounding) + " ist weder truncate noch round");
    const std::string moduleName = name.value_or(cordic::kStandardEntwurfsname);
    if (const std::string wrong = cordic::EntwurfsnameFehler(moduleName); !wrong.empty())
        throw cli::UsageError("--name: " + wrong);
    if ((count || seed) && !vectors)
        throw cli::UsageError(std::string(count ? "--count" : "--seed") + " gehört zu --vectors");
    if (!verilog && !vhdl && !vectors && !report)
        throw cli::UsageError("es fehlt, was geschrieben werden soll: --verilog, --vhdl, --vectors oder --report");

    for (const auto& [option, value] : {std::pair{"--verilog", &verilog}, {"--vhdl", &vhdl}, {"--vectors", &vectors}})
        if (*value && (*value)->empty())
            throw cli::UsageError(std::string(option) + ": der Dateiname ist leer");

    std::string text, file = "-";
    if (verilog) {
        text = cordic::VerilogText(e, moduleName);
        file = *verilog;
    } else if (vhdl) {
        text = cordic::VhdlText(e, moduleName);
        file = *vhdl;
    } else if (vectors) {
        const int n = count ? cli::wholeArgument("--count", *count, 1, kMostVectors) : kDefaultCount;
        text = cordic::TestvektorText(e, n, seed ? seedArgument(*seed) : 1);
        file = *vectors;
    } else {
        text = reportText(e, moduleName);
    }
    cli::writeFile(file, [&](const auto& where) { cordic::TextSchreiben(where, text); });
    return cli::kSuccess;
}

} // namespace

int main(int argc, char** argv) { return cli::run(kText, argc, argv, runTool); }
