// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-hdl: a fixed-point CORDIC design as Verilog, VHDL or test vectors,
// or its accuracy report.

#include "cordic/festkomma_cordic.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "hdl_entwurf.h"
#include "hdl_testbench.h"
#include "numbers.h"
#include "quoting.h"
#include "stoerabstand.h"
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
using cli::filled;
using cli::tr;
using cordic::GanzzahlText;

// Builds a fixed-point CORDIC design from the options and writes it as Verilog, VHDL or test
// vectors, or measures it for a report. main hands runTool to cli::run, which turns the exceptions
// thrown on the way into messages and exit statuses. runTool declares the options, parses them,
// fills the design in an order where later limits and defaults rest on earlier values, and refuses
// contradictory options before it writes. The report is put together from the design's rows, the
// figures of its mode and, where there are results, synthesis and placement.
constexpr cli::ToolText kText{
    "cordic-hdl",
    N_("cordic-hdl [ENTWURF] (--verilog DATEI | --vhdl DATEI |\n"
    "                  --vectors DATEI [--count N] [--seed S] | --report)"),
    N_("Ein CORDIC in Festkomma-Arithmetik, im Vektormodus (Winkel und Betrag\n"
    "eines Punktes) oder im Rotationsmodus (Kosinus und Sinus eines Winkels):\n"
    "als Verilog-2005-Modul, als VHDL-2008-Entity, als Testvektoren für\n"
    "$readmemh oder als Bericht über seine Genauigkeit. Der Entwurf rechnet Bit\n"
    "für Bit wie das Modell des Programms cordic. DATEI - ist die\n"
    "Standardausgabe; eine vorhandene Datei wird ersetzt. ENTWURF sind die\n"
    "Optionen von --mode bis --scaled-magnitude."),
    N_("Optionen mit Wert gehen als --width 12 und als --width=12."),
};

// Used when --vectors comes with neither --count nor --exhaustive; the help text of --count
// repeats the number.
constexpr int kDefaultCount = 10000;
// The upper bound of --count; it has to fit an int, since wholeArgument takes and returns one.
constexpr int kMostVectors = 100000000;
// The rotation design's spectrum: an FFT of every output up to 2^20 angles.
constexpr int kSpektrumBis = 20;

// A seed: a whole number from 0 to 2^64 - 1.
uint64_t seedArgument(const std::string& word)
{
    // For an unsigned type from_chars accepts no sign, so "-1" stops at its first character and is
    // refused instead of wrapping to 2^64 - 1.
    uint64_t seed = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, seed);
    // stop != end catches trailing characters as in "12x"; ec catches overflow, so
    // 18446744073709551615 is taken and 18446744073709551616 is not.
    if (word.empty() || stop != end || ec != std::errc())
        throw cli::UsageError(filled(tr("--seed: %s ist keine ganze Zahl von 0 bis 2^64 - 1"), {cli::shellQuoted(word)}));
    return seed;
}

// Gives the message pattern for a bad design name, or nullptr for a good one. The patterns are
// only marked with N_, so the caller has to pass them through tr. It fills each with the name and
// the greatest length, though only the one for ZuLang has a place for the length.
const char* nameProblem(cordic::Namensfehler problem)
{
    using cordic::Namensfehler;
    // Without a default case, so that a compiler can warn when Namensfehler gains a value that has
    // no message here.
    switch (problem) {
    case Namensfehler::Keiner: break;
    case Namensfehler::Leer: return N_("--name %s: der Name ist leer");
    case Namensfehler::ZuLang: return N_("--name %s: der Name ist länger als %s Zeichen");
    case Namensfehler::KeinBuchstabeVorn: return N_("--name %s: der Name beginnt nicht mit einem Buchstaben");
    case Namensfehler::FremdeZeichen: return N_("--name %s: der Name enthält anderes als Buchstaben, Ziffern und _");
    case Namensfehler::Unterstriche: return N_("--name %s: _ darf weder doppelt noch am Ende stehen");
    case Namensfehler::Vergeben: return N_("--name %s: der Name ist in Verilog, SystemVerilog oder VHDL vergeben");
    case Namensfehler::SignalDesEntwurfs: return N_("--name %s: so heißt ein Signal des Entwurfs");
    }
    return nullptr;
}

std::string fixed(double v, int decimals) { return cordic::FestkommaText(v, 0, decimals); }
// The value passes through a double, which holds whole numbers exactly up to 2^53; larger ones
// could be printed rounded.
std::string whole(int64_t v) { return GanzzahlText(static_cast<double>(v), 0); }

// The report is data, German as the window's figures, not translated.
// The design's rows, the same in both modes but for what W and A are.
std::string designRows(const cordic::FestkommaEntwurf& e, const cordic::HdlOptionen& o, const std::string& name)
{
    const bool rotation = e.modus == cordic::FestkommaModus::Rotation;
    // One turn is divided into 2^A steps: A = 16 gives 360 / 65536, about 0.00549 degrees. The
    // shifted 1 is 64 bits wide because A may be 32, which would overflow a 32-bit shift.
    const double lsb = 360.0 / static_cast<double>(uint64_t{1} << e.winkelbits);
    std::string t;
    t += filled(("Entwurf %s (%s)\n"), {name, rotation ? ("Rotationsmodus") : ("Vektormodus")});
    t += filled(rotation ? ("  Ausgangsbreite W   %s Bit\n") : ("  Eingangsbreite W   %s Bit\n"), {whole(e.breite)});
    t += filled(("  Schutzbits G       %s\n"), {whole(e.schutzbits)});
    t += filled(("  Registerbreite R   %s Bit\n"), {whole(e.registerbreite())});
    t += filled(("  Winkelbreite A     %s Bit (1 LSB = %s°)\n"), {whole(e.winkelbits), cordic::KurzText(lsb)});
    t += filled(("  Schritte n         %s\n"), {whole(e.schritte)});
    t += filled(("  Rundung            %s\n"), {e.rundung == cordic::Rundung::Runden ? "round" : "truncate"});
    t += filled(("  Verstärkung        %s\n"), {fixed(cordic::Verstaerkung(e.schritte), 10)});
    if (rotation)
        t += filled(("  Startwert von X    %s\n"), {whole(cordic::RotationsStartwert(e))});
    if (e.skalierterBetrag) {
        // C stands for 2^F divided by the CORDIC gain, so the shift by F + G removes both the
        // scale of C and the guard bits. With W = 16, G = 2 and 16 steps, F = 19, the gain is
        // about 1.64676, C is about 318375 and the shift is 21. The result has W + 1 bits because
        // |(x, y)| can reach the square root of 2 times the largest coordinate.
        const cordic::Betragsmultiplikation m = cordic::BetragsMultiplikation(e, o);
        t += filled(("  Betrag skaliert    o_mag = X * C / 2^(F + G), %s Bit, C = %s, F = %s\n"),
                    {whole(e.breite + 1), whole(m.faktor.konstante), whole(m.faktor.bruchbits)});
        t += filled(("                     C = %s: %s Terme, %s Addiererebenen, %s Takte\n"),
                    {m.ziffern, whole(m.terme), whole(m.ebenen), whole(m.takte)});
    }
    t += filled(("  Latenz             %s Takte\n"), {whole(cordic::Latenz(e, o))});
    return t;
}

// Measures the design in vectoring mode: first the sweep over unit vectors, then the same measure
// for the possible step counts to name the best, and with exhaustive also every input pair. The
// last is the slow part.
std::string vectoringFigures(const cordic::FestkommaEntwurf& e, bool exhaustive)
{
    const cordic::FestkommaGenauigkeit g = cordic::Genauigkeit(e);
    const std::vector<cordic::FestkommaGenauigkeit> all = cordic::GenauigkeitJeSchrittzahl(e);
    const int best = cordic::BesteSchrittzahl(all);
    // Degrees to three significant digits of one LSB.
    const double lsb = 360.0 / static_cast<double>(uint64_t{1} << e.winkelbits);
    // The number of decimals grows as the LSB shrinks: A = 16 has -log10(0.00549) = 2.26, rounded
    // up to 3, so 6 decimals; A = 4 has an LSB of 22.5 degrees, where the term is -1 and 2
    // decimals remain.
    const int degreeDecimals = 3 + static_cast<int>(std::ceil(-std::log10(lsb)));
    std::string t;
    t += filled(("\nGenauigkeit über %s Einheitsvektoren der Länge %s (jedes Zehntelgrad):\n"),
                {whole(cordic::kFestkommaSweepPunkte), whole(cordic::GroessteEingabe(e.breite))});
    t += filled(("  Winkelfehler max   %s LSB = %s°\n"), {fixed(g.winkelLsbMax, 3), fixed(g.winkelGradMax, degreeDecimals)});
    t += filled(("  Winkelfehler RMS   %s LSB = %s°\n"), {fixed(g.winkelLsbRms, 3), fixed(g.winkelGradRms, degreeDecimals)});
    t += filled(("  Betragsfehler max  %s LSB\n"), {fixed(g.betragLsbMax, 3)});
    t += filled(("  Betragsfehler RMS  %s LSB\n"), {fixed(g.betragLsbRms, 3)});
    if (e.skalierterBetrag) {
        t += filled(("  o_mag-Fehler max   %s LSB (gegen |(x, y)|)\n"), {fixed(g.skaliertLsbMax, 3)});
        t += filled(("  o_mag-Fehler RMS   %s LSB\n"), {fixed(g.skaliertLsbRms, 3)});
    }
    t += filled(("  effektive Bits     %s\n"), {fixed(g.effektiveBits, 2)});
    // Step counts start at 1 and the vector at 0, hence best - 1: the entry for 16 steps is
    // all[15].
    t += filled(("  beste Schrittzahl  %s (Winkelfehler max %s LSB)\n"),
                {whole(best), fixed(all[static_cast<size_t>(best - 1)].winkelLsbMax, 3)});
    // runTool has already refused designs with more than 2^24 inputs, which bounds the time this
    // takes.
    if (exhaustive) {
        const cordic::FestkommaGenauigkeitAlle every = cordic::GenauigkeitAllerEingaben(e);
        t += filled(("\nÜber alle %s Eingabepaare außer dem Ursprung:\n"), {whole(static_cast<int64_t>(every.paare))});
        t += filled(("  Winkelfehler max   %s LSB\n"), {fixed(every.winkelLsbMax, 3)});
        t += filled(("  Betragsfehler max  %s LSB\n"), {fixed(every.betragLsbMax, 3)});
        if (e.skalierterBetrag)
            t += filled(("  o_mag-Fehler max   %s LSB\n"), {fixed(every.skaliertLsbMax, 3)});
    }
    return t;
}

// Measures the design in rotation mode against the ideal cosine and sine of amplitude 2^(W-1) - 1,
// which is 32767 for W = 16.
std::string rotationFigures(const cordic::FestkommaEntwurf& e)
{
    const cordic::RotationsGenauigkeit g = cordic::RotationsGenauigkeitMessen(e);
    // Only chooses the wording; the number of angles printed is the one the measurement returns,
    // so the two must follow the same limit.
    const bool every = e.winkelbits <= cordic::kRotationAlleWinkelBis;
    std::string t;
    t += filled(every ? ("\nGenauigkeit über alle %s Winkel gegen (2^(W-1) - 1) cos und sin:\n")
                      : ("\nGenauigkeit über %s gleich verteilte Winkel gegen (2^(W-1) - 1) cos und sin:\n"),
                {whole(static_cast<int64_t>(g.winkel))});
    t += filled(("  cos-Fehler max     %s LSB\n"), {fixed(g.cosLsbMax, 3)});
    t += filled(("  cos-Fehler RMS     %s LSB\n"), {fixed(g.cosLsbRms, 3)});
    t += filled(("  sin-Fehler max     %s LSB\n"), {fixed(g.sinLsbMax, 3)});
    t += filled(("  sin-Fehler RMS     %s LSB\n"), {fixed(g.sinLsbRms, 3)});
    t += filled(("  effektive Bits     %s\n"), {fixed(g.effektiveBits, 2)});
    if (e.winkelbits <= kSpektrumBis) {
        // One double for each angle word: at the limit of A = 20 that is 1048576 values or 8 MiB,
        // and each further bit would double it.
        std::vector<double> sine(size_t{1} << e.winkelbits);
        // The angle word w runs through one whole turn, so the last sample joins the first and the
        // FFT sees a full period, without leakage from a cut one.
        for (size_t w = 0; w < sine.size(); ++w)
            sine[w] = static_cast<double>(cordic::RotationsCordic(e, w).sin);  // exact: at most 32 bits
        t += filled(("  SFDR von o_sin     %s dBc (FFT aller %s Werte einer Umdrehung)\n"),
                    {fixed(cli::StoerabstandDbc(sine), 1), whole(static_cast<int64_t>(sine.size()))});
    }
    t += filled(("  beste Schrittzahl  %s (größter Fehler, über höchstens 16384 Winkel)\n"),
                {whole(cordic::BesteRotationsSchrittzahl(e))});
    return t;
}

std::string reportText(const cordic::FestkommaEntwurf& e, const cordic::HdlOptionen& o, const std::string& name,
                       bool exhaustive)
{
    std::string t = designRows(e, o, name);
    // exhaustive goes to the vectoring figures alone; in rotation mode the angle width decides
    // whether every angle is measured.
    t += e.modus == cordic::FestkommaModus::Rotation ? rotationFigures(e) : vectoringFigures(e, exhaustive);
    const cli::Aufwand aufwand = cli::Synthetisieren(e, name, o);
    // Without synthesis results the heading is left out as well, and the report ends with the
    // accuracy figures.
    if (!aufwand.synthesen.empty())
        t += ("\nSynthese mit yosys:\n");
    // Pads the family name to 8 columns, so a name of five characters gets three spaces. It must
    // not be longer than 8: the difference is unsigned and would wrap to a huge count.
    for (const cli::Synthese& s : aufwand.synthesen)
        t += "  " + s.familie + std::string(8 - s.familie.size(), ' ') + GanzzahlText(s.luts, 6) + " LUT  " +
             GanzzahlText(s.carries, 6) + " Carry  " + GanzzahlText(s.flipflops, 6) + " FF\n";
    // Placement is optional by itself, so synthesis rows can appear without this paragraph.
    if (aufwand.platzierung)
        t += filled(("\nPlatziert und verdrahtet mit nextpnr-ice40 (iCE40 HX8K, Ziel %s MHz, Seed %s):\n"
                       "  %s Logikzellen, höchster Takt %s MHz\n"),
                    {whole(cli::kNextpnrZielMhz), whole(cli::kNextpnrSeed), whole(aufwand.platzierung->logikzellen),
                     fixed(aufwand.platzierung->fmaxMhz, 1)});
    return t;
}

// The body that cli::run calls. It returns only kSuccess; everything that goes wrong leaves as an
// exception, a UsageError for a wrong command line and a FileError for a failed write.
int runTool(cli::CommandLine& line)
{
    // Optional rather than preset with defaults, because the checks below must tell an option that
    // was not given from one given with its default value: --count 10000 without --vectors is
    // still an error.
    std::optional<std::string> mode, width, guard, angleBits, steps, rounding, name, perRegister, verilog, vhdl,
        testbench, vectors, count, seed;
    bool report = false, enable = false, exhaustive = false, scaled = false;
    line.option("--mode", N_("MODUS"), N_("vectoring (Winkel und Betrag) oder rotation (cos und sin)\n(vectoring)"),
                mode);
    line.option("--width", "W", N_("Eingangs- bzw. Ausgangsbreite in Bit, 4 bis 32 (16)"), width);
    line.option("--guard", "G", N_("Schutzbits, 0 bis 16 (2)"), guard);
    line.option("--angle-bits", "A", N_("Winkelbreite in Bit, 4 bis 32 (wie W)"), angleBits);
    line.option("--steps", "N", N_("Schritte, 1 bis 2(W + G), höchstens 48 (wie W)"), steps);
    line.option("--rounding", "R", N_("truncate (arithmetisch schieben) oder round (truncate)"), rounding);
    line.option("--name", N_("NAME"), N_("Name des Moduls und der Entity (cordic_vectoring,\ncordic_rotation)"), name);
    line.flag("--enable", N_("Takt-Freigabe i_ce: die ganze Pipeline hält, solange sie 0 ist"), enable);
    line.option("--stages-per-register", "K",
                N_("ein Register nach jedem K-ten Schritt und dem letzten\n"
                   "(1); ebenso in den Addiererebenen von --scaled-magnitude"),
                perRegister);
    line.flag("--scaled-magnitude",
              N_("im Vektormodus o_mag = |(x, y)| in W + 1 Bit: X mal\n"
                 "2^F / Verstärkung als Summe von Zweierpotenzen, F = W + 3,\n"
                 "gerundet wie die Schritte"),
              scaled);
    line.option("--verilog", N_("DATEI"), N_("das Verilog-Modul"), verilog);
    line.option("--vhdl", N_("DATEI"), N_("die VHDL-Entity"), vhdl);
    line.option("--testbench", N_("DATEI"),
                N_("mit --verilog oder --vhdl: dazu eine Testbench in derselben\n"
                   "Sprache, die die Datei von --vectors liest und PASS oder die\n"
                   "erste Abweichung meldet"),
                testbench);
    line.option("--vectors", N_("DATEI"),
                N_("Testvektoren: je Zeile x, y, Winkel und Betrag (rotation:\n"
                   "Winkel, cos und sin) als Bitmuster in Hexadezimal; erst die\n"
                   "Randfälle, dann zufällige Eingaben"),
                vectors);
    line.option("--count", "N", N_("so viele Vektoren (10000)"), count);
    line.option("--seed", "S", N_("Startwert des Zufallsgenerators (1)"), seed);
    line.flag("--exhaustive",
              N_("jede Eingabe: mit --vectors alle der Reihe nach, mit --report\n"
                 "im Vektormodus die größten Fehler über alle Eingabepaare;\n"
                 "bis 2^24 Eingaben"),
              exhaustive);
    line.flag("--report",
              N_("Genauigkeit, Latenz und, wo yosys installiert ist, der Aufwand\n"
                 "auf einem iCE40- und einem Xilinx-FPGA, wo nextpnr-ice40\n"
                 "installiert ist, Logikzellen und Takt auf einem iCE40 HX8K"),
              report);
    // --testbench is not in this list, since it accompanies --verilog or --vhdl.
    line.exclusive({"--verilog", "--vhdl", "--vectors", "--report"});
    // Fills the variables bound above; none of them means anything before this call.
    line.parse();

    cordic::FestkommaEntwurf e;
    if (mode && *mode == "rotation")
        e.modus = cordic::FestkommaModus::Rotation;
    else if (mode && *mode != "vectoring")
        throw cli::UsageError(filled(tr("--mode: %s ist weder vectoring noch rotation"), {cli::shellQuoted(*mode)}));
    // Width and guard bits come first: the angle width and the step count default to the width,
    // and the greatest step count depends on both.
    if (width)
        e.breite = cli::wholeArgument("--width", *width, cordic::kFestkommaMinBreite, cordic::kFestkommaMaxBreite);
    if (guard)
        e.schutzbits = cli::wholeArgument("--guard", *guard, 0, cordic::kFestkommaMaxSchutzbits);
    e.winkelbits = angleBits ? cli::wholeArgument("--angle-bits", *angleBits, cordic::kFestkommaMinWinkelbits,
                                                  cordic::kFestkommaMaxWinkelbits)
                             : e.breite;
    // With W = 16 and G = 2 the help's limit 2(W + G) allows 36 steps; W = 32 and G = 16 would
    // give 96 and are held to 48. The default W always lies within that limit.
    e.schritte = steps ? cli::wholeArgument("--steps", *steps, 1,
                                            cordic::GroessteSchrittzahl(e.breite, e.schutzbits))
                       : e.breite;
    if (rounding && *rounding == "round")
        e.rundung = cordic::Rundung::Runden;
    else if (rounding && *rounding != "truncate")
        throw cli::UsageError(filled(tr("--rounding: %s ist weder truncate noch round"), {cli::shellQuoted(*rounding)}));
    if (scaled && e.modus == cordic::FestkommaModus::Rotation)
        throw cli::UsageError(tr("--scaled-magnitude gehört zum Vektormodus"));
    e.skalierterBetrag = scaled;
    cordic::HdlOptionen o;
    o.taktfreigabe = enable;
    // K is bounded by the step count, so this has to follow --steps: a design of 12 steps takes 1
    // to 12.
    if (perRegister)
        o.schritteJeRegister = cli::wholeArgument("--stages-per-register", *perRegister, 1, e.schritte);
    // The default name depends on the mode, so the design must be filled in before. It goes
    // through the same check as a name that was given.
    const std::string moduleName = name.value_or(cordic::StandardEntwurfsname(e));
    if (const char* problem = nameProblem(cordic::EntwurfsnameFehler(moduleName)))
        throw cli::UsageError(
            filled(tr(problem), {cli::shellQuoted(moduleName), whole(cordic::kLaengsterEntwurfsname)}));
    // When both are given without --vectors, the message names --count only.
    if ((count || seed) && !vectors)
        throw cli::UsageError(filled(tr("%s gehört zu --vectors"), {count ? "--count" : "--seed"}));
    if (testbench && !verilog && !vhdl)
        throw cli::UsageError(tr("--testbench gehört zu --verilog oder --vhdl"));
    if (exhaustive && (count || seed))
        throw cli::UsageError(filled(tr("%s und %s schließen einander aus"), {"--exhaustive", count ? "--count" : "--seed"}));
    if (exhaustive && !vectors && !report)
        throw cli::UsageError(tr("--exhaustive gehört zu --vectors oder --report"));
    // EingabenAnzahl signals too many inputs with 0. In vectoring mode there are 2W input bits, so
    // W = 12 passes with 24 and W = 13 is refused with 26; in rotation mode A counts alone.
    if (exhaustive && cordic::EingabenAnzahl(e) == 0)
        throw cli::UsageError(tr("--exhaustive: mehr als 2^24 Eingaben (A bzw. 2W über 24)"));
    if (!verilog && !vhdl && !vectors && !report)
        throw cli::UsageError(tr("es fehlt, was geschrieben werden soll: --verilog, --vhdl, --vectors oder --report"));

    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others are converted to it. An empty name is refused here, ahead of any computation, so that
    // it is a usage error and not a file failure.
    for (const auto& [option, value] : {std::pair{"--verilog", &verilog}, {"--vhdl", &vhdl}, {"--testbench", &testbench},
                                             {"--vectors", &vectors}})
        if (*value && (*value)->empty())
            throw cli::UsageError(filled(tr("%s: der Dateiname ist leer"), {option}));

    if (vectors) {
        // kAlleEingaben takes the place of a count and asks for every input in order. Neither
        // --count nor --seed can be present then, as checked above.
        const int n = exhaustive ? cordic::kAlleEingaben
                      : count    ? cli::wholeArgument("--count", *count, 1, kMostVectors)
                                 : kDefaultCount;
        const uint64_t s = seed ? seedArgument(*seed) : 1;
        // The lambda is generic because writeFile calls it with either the file name or the
        // StandardOutput tag, two different types. The same holds for the calls below.
        cli::writeFile(*vectors, [&](const auto& where) { cordic::TestvektorenSchreiben(where, e, n, s); });
        return cli::kSuccess;
    }
    // The report has no file option and keeps "-", the standard output.
    std::string text, file = "-";
    if (verilog) {
        text = cordic::VerilogText(e, moduleName, o);
        file = *verilog;
    } else if (vhdl) {
        text = cordic::VhdlText(e, moduleName, o);
        file = *vhdl;
    } else {
        text = reportText(e, o, moduleName, exhaustive);
    }
    // The whole text exists before the file is opened, so an exception while it is being built
    // leaves an existing file as it was.
    cli::writeFile(file, [&](const auto& where) { cordic::TextSchreiben(where, text); });
    // Written after the design: if the design cannot be written, no testbench appears, while a
    // failure here leaves the finished design file in place.
    if (testbench) {
        // The language follows the branch taken above, where --verilog also comes first.
        const std::string bench = verilog ? cordic::VerilogTestbenchText(e, moduleName, o)
                                          : cordic::VhdlTestbenchText(e, moduleName, o);
        cli::writeFile(*testbench, [&](const auto& where) { cordic::TextSchreiben(where, bench); });
    }
    return cli::kSuccess;
}

} // namespace

int main(int argc, char** argv) { return cli::run(kText, argc, argv, runTool); }
