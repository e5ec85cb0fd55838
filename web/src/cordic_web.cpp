// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window onto the core: a few C functions of the WebAssembly
// module. Texts go out as UTF-8 (JSON) or as the table file's bytes in one
// buffer, whose address and length the page reads; every number the page
// computes with goes out as the shortest decimal that reads back to the same
// double, so the page holds the core's exact values. Nothing here throws:
// what a user can cause comes back as a status.

#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/einheitsvektor.h"
#include "cordic/drehatlas.h"
#include "cordic/fehleratlas.h"
#include "cordic/festkomma_cordic.h"
#include "cordic/floating_point_error.h"
#include "cordic/kurztext.h"
#include "cordic/messwerte.h"
#include "cordic/schrittbild.h"
#include "cordic/zahl_lesen.h"
#include "cordic/zahlentext.h"
#include "cordic/zeichenflaeche.h"
#include "hdl_entwurf.h"
#include "tafel_durchlauf.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#define CORDIC_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// Why a module name is none, as a word the page turns into its language's
// message; empty for a good name.
const char* namensGrund(cordic::Namensfehler fehler)
{
    using cordic::Namensfehler;
    switch (fehler) {
    case Namensfehler::Keiner: return "";
    case Namensfehler::Leer: return "leer";
    case Namensfehler::ZuLang: return "zu_lang";
    case Namensfehler::KeinBuchstabeVorn: return "kein_buchstabe_vorn";
    case Namensfehler::FremdeZeichen: return "fremde_zeichen";
    case Namensfehler::Unterstriche: return "unterstriche";
    case Namensfehler::Vergeben: return "vergeben";
    case Namensfehler::SignalDesEntwurfs: return "signal";
    }
    return "";
}

using namespace cordic;

std::string ausgabe;  // the last answer
std::string eingabe;  // text the page hands in

std::string jsonText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string jsonZahl(double x)
{
    // JSON has no NaN or infinities; the page never receives them from a
    // finite point within the trace's bounds.
    return x == x && x - x == 0 ? KurzText(x) : "null";
}

// Texts as a JSON array.
template <class Texte>
std::string jsonTexte(const Texte& texte)
{
    std::string out = "[";
    for (const auto& t : texte)
        out += (out.size() > 1 ? "," : "") + jsonText(t);
    return out + "]";
}

std::string jsonTexte(std::initializer_list<std::string_view> texte)
{
    return jsonTexte<std::initializer_list<std::string_view>>(texte);
}

std::string zeileJson(const SchrittZeile& z)
{
    return jsonTexte({z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.winkel, z.fehler, z.laenge});
}

std::string zeileJson(const DrehZeile& z)
{
    return jsonTexte({z.k, z.richtung, z.schrittwinkel, z.x, z.y, z.z, z.cosFehler, z.sinFehler});
}

std::string punktJson(const Einheitspunkt& p) { return "{\"x\":" + jsonZahl(p.x) + ",\"y\":" + jsonZahl(p.y) + "}"; }

const char* fehlerName(Rechenfehler f)
{
    switch (f) {
    case Rechenfehler::Keiner: return "keiner";
    case Rechenfehler::UngueltigeOperation: return "ungueltig";
    case Rechenfehler::DivisionDurchNull: return "nulldivision";
    case Rechenfehler::Ueberlauf: return "ueberlauf";
    }
    return "";
}

} // namespace

// A buffer of size bytes for text the page hands in.
CORDIC_EXPORT("eingabe") char* eingabePuffer(int size)
{
    eingabe.assign(static_cast<size_t>(size), '\0');
    return eingabe.data();
}

CORDIC_EXPORT("ausgabe") const char* ausgabeAdresse() { return ausgabe.data(); }
CORDIC_EXPORT("ausgabe_laenge") int ausgabeLaenge() { return static_cast<int>(ausgabe.size()); }

// The handed-in text read as a typed number within [lowest, highest]:
// {"befund": "zahl"|"keine"|"nicht_endlich"|"ausser", "wert": ...}.
CORDIC_EXPORT("lesen") int lesen(double lowest, double highest)
{
    double value = 0;
    const Befund b = EingabeLesen(eingabe, value, lowest, highest);
    const char* name = b == Befund::Zahl            ? "zahl"
                       : b == Befund::KeineZahl     ? "keine"
                       : b == Befund::NichtEndlich  ? "nicht_endlich"
                                                    : "ausser";
    ausgabe = std::string("{\"befund\":\"") + name + "\",\"wert\":" +
              (b == Befund::Zahl || b == Befund::AusserBereich ? jsonZahl(value) : "null") + "}";
    return ausgabeLaenge();
}

// The point at pixel (X, Y) of a drawing area width x height, as the window
// maps it: {"fehler": "keiner"|..., "x": ..., "y": ...}; each axis on its
// own, so a failing y keeps its x.
CORDIC_EXPORT("punkt_aus_pixel") int punktAusPixel(int width, int height, int X, int Y)
{
    const Zeichenflaeche f = ZeichenflaecheVon(width, height);
    double x = 0, y = 0;
    Rechenfehler fehler = XAusSpalte(f, X, x);
    const bool xGut = fehler == Rechenfehler::Keiner;
    const Rechenfehler yFehler = YAusZeile(f, Y, y);
    if (fehler == Rechenfehler::Keiner)
        fehler = yFehler;
    ausgabe = std::string("{\"fehler\":\"") + fehlerName(fehler) + "\",\"x\":" + (xGut ? jsonZahl(x) : "null") +
              ",\"y\":" + (yFehler == Rechenfehler::Keiner ? jsonZahl(y) : "null") + "}";
    return ausgabeLaenge();
}

// Where the vector to (x, y) ends in the drawing area: {"x": X, "y": Y}.
CORDIC_EXPORT("vektor_ende") int vektorEnde(int width, int height, double x, double y)
{
    const Pixel p = VektorEnde(ZeichenflaecheVon(width, height), x, y);
    ausgabe = "{\"x\":" + GanzzahlText(p.x, 0) + ",\"y\":" + GanzzahlText(p.y, 0) + "}";
    return ausgabeLaenge();
}

bool imBereich(double x, double y, int n)
{
    return x >= -kMaxTraceCoordinate && x <= kMaxTraceCoordinate && y >= -kMaxTraceCoordinate &&
           y <= kMaxTraceCoordinate && n >= kMinIterations && n <= kMaxIterations;
}

// The four lines alone, as the main window measures the point (CordicWinkel,
// the caller storing the angle): {"fehler": ..., "zeilen": [...]}. What a
// drag needs, without the step table's texts.
CORDIC_EXPORT("zeilen") int zeilen(double x, double y, int n)
{
    if (!imBereich(x, y, n)) {
        ausgabe = "{\"fehler\":\"bereich\"}";
        return ausgabeLaenge();
    }
    Messwerte record;
    record.mx = x;
    record.my = y;
    record.winkelwert = CordicWinkel(record, x, y, n);
    ausgabe = "{\"fehler\":\"keiner\",\"zeilen\":" + jsonTexte(Messzeilen(record)) + "}";
    return ausgabeLaenge();
}

// The measurement of (x, y) with n steps, as the window and cordic-schritte
// trace it: the four lines, the step table's texts, and the numbers the
// drawings need. A point beyond kMaxTraceCoordinate or n outside 3..25 gives
// {"fehler": "bereich"}.
CORDIC_EXPORT("messen") int messen(double x, double y, int n)
{
    if (!imBereich(x, y, n)) {
        ausgabe = "{\"fehler\":\"bereich\"}";
        return ausgabeLaenge();
    }
    const CordicVerlauf v = CordicSchritte(x, y, n);
    Messwerte record;
    record.mx = v.x;
    record.my = v.y;
    record.er = v.er;
    record.ew = v.ew;
    record.winkelwert = v.winkel;
    std::string out = "{\"fehler\":\"keiner\",\"zeilen\":" + jsonTexte(Messzeilen(record)) +
                      ",\"ueberschriften\":" + jsonTexte(SchrittUeberschriften());
    out += ",\"start\":" + zeileJson(Startzeile(v)) + ",\"ende\":" + zeileJson(Schlusszeile(v));
    out += ",\"quadrant\":" + GanzzahlText(v.quadrant, 0) + ",\"x0\":" + jsonZahl(v.x0) +
           ",\"y0\":" + jsonZahl(v.y0) + ",\"winkel\":" + jsonZahl(v.winkel) + ",\"referenz\":" +
           jsonZahl(v.referenz) + ",\"laenge\":" + jsonZahl(v.er) + ",\"konstante\":" + jsonZahl(v.konstante) +
           ",\"korrektur\":" + jsonZahl(v.korrektur) + ",\"schritte\":[";
    for (size_t i = 0; i < v.schritte.size(); ++i) {
        const CordicSchritt& s = v.schritte[i];
        out += std::string(i ? "," : "") + "{\"k\":" + GanzzahlText(s.k, 0) + ",\"d\":" + GanzzahlText(s.d, 0) +
               ",\"p\":" + jsonZahl(s.p) + ",\"agrad\":" + jsonZahl(s.agrad) + ",\"x\":" + jsonZahl(s.x) +
               ",\"y\":" + jsonZahl(s.y) + ",\"grad\":" + jsonZahl(s.grad) + ",\"fehler\":" +
               jsonZahl(s.fehler) + ",\"laenge\":" + jsonZahl(s.laenge) + ",\"text\":" +
               zeileJson(SchrittText(s)) + "}";
    }
    ausgabe = out + "]}";
    return ausgabeLaenge();
}

bool drehbar(double winkel, int n)
{
    return DrehwinkelGueltig(winkel) && n >= kMinIterations && n <= kMaxIterations;
}

// The four lines of a rotation by winkel degrees with n steps, as the window
// writes them, with the pair it draws (cos, sin) and the true pair, where
// the thin line points: {"fehler", "zeilen", "cos", "sin", "ziel"}. An
// angle beyond +-1e15 or not finite, or n outside 3..25: {"fehler": "bereich"}.
CORDIC_EXPORT("drehzeilen") int drehzeilen(double winkel, int n)
{
    if (!drehbar(winkel, n)) {
        ausgabe = "{\"fehler\":\"bereich\"}";
        return ausgabeLaenge();
    }
    const Drehung d = CordicDrehung(winkel, n);
    ausgabe = "{\"fehler\":\"keiner\",\"zeilen\":" + jsonTexte(Drehzeilen(d)) + ",\"cos\":" + jsonZahl(d.cos) +
              ",\"sin\":" + jsonZahl(d.sin) + ",\"ziel\":" + punktJson(DrehReferenz(d)) + "}";
    return ausgabeLaenge();
}

// The rotation's trace, as the step window and cordic-schritte --drehen show
// it: drehzeilen's answer with the step table's texts, the fan's unit
// vectors and each step's numbers.
CORDIC_EXPORT("drehen") int drehen(double winkel, int n)
{
    if (!drehbar(winkel, n)) {
        ausgabe = "{\"fehler\":\"bereich\"}";
        return ausgabeLaenge();
    }
    const DrehVerlauf v = CordicDrehschritte(winkel, n);
    const Drehung& d = v.drehung;
    std::string out = "{\"fehler\":\"keiner\",\"zeilen\":" + jsonTexte(Drehzeilen(d)) +
                      ",\"ueberschriften\":" + jsonTexte(DrehUeberschriften()) +
                      ",\"start\":" + zeileJson(DrehStartzeile(v)) + ",\"ende\":" + zeileJson(DrehSchlusszeile(v)) +
                      ",\"quadrant\":" + GanzzahlText(d.quadrant, 0) + ",\"t\":" + jsonZahl(d.t) +
                      ",\"z0\":" + jsonZahl(d.z0) + ",\"x0\":" + jsonZahl(d.x0) + ",\"cos\":" + jsonZahl(d.cos) +
                      ",\"sin\":" + jsonZahl(d.sin) + ",\"rest\":" + jsonZahl(d.rest) +
                      ",\"korrekturGrad\":" + jsonZahl(v.korrekturGrad) + ",\"ziel\":" + punktJson(v.referenz) +
                      ",\"faecher\":[";
    const std::vector<Einheitspunkt> faecher = Drehfaecher(v);
    for (size_t i = 0; i < faecher.size(); ++i)
        out += (i ? "," : "") + punktJson(faecher[i]);
    out += "],\"schritte\":[";
    for (size_t i = 0; i < v.schritte.size(); ++i) {
        const DrehSchritt& s = v.schritte[i];
        out += std::string(i ? "," : "") + "{\"k\":" + GanzzahlText(s.k, 0) + ",\"d\":" + GanzzahlText(s.d, 0) +
               ",\"text\":" + zeileJson(DrehSchrittText(s)) + "}";
    }
    ausgabe = out + "]}";
    return ausgabeLaenge();
}

// The angle a press at the point (x, y) sets in rotation mode, degrees in
// [0, 360).
CORDIC_EXPORT("punkt_drehwinkel") double punktDrehwinkel(double x, double y) { return PunktDrehwinkel(x, y); }

// The table file's bytes: code page 1252, CR LF, as cordic-tafel writes it.
CORDIC_EXPORT("tafel") int tafel()
{
    class Sammler : public TafelBeobachter {
    public:
        void block(int n) override { ausgabe += TafelKopfText(n) + "\r\n"; }
        void zeile(const Tafelzeile& z) override { ausgabe += TafelZeilenText(z) + "\r\n"; }
    } sammler;
    ausgabe.clear();
    ausgabe.reserve(7200 * 64);
    TafelBeobachter* const beobachter[] = {&sammler};
    TafelDurchlauf(beobachter);
    return ausgabeLaenge();
}

// One row of the error atlas, n at length r (0.25 <= r <= 4): the 3,600
// angle errors in degrees at t/10 degrees, then the largest, the root mean
// square and the bound over the whole degrees; the address of 3,603
// doubles, valid until the next call. Out of range: null.
CORDIC_EXPORT("atlaszeile") const double* atlaszeile(int n, double r)
{
    static std::vector<double> zeile;
    if (n < kMinIterations || n > kMaxIterations || !(r >= kAtlasKleinsteLaenge && r <= kAtlasGroessteLaenge))
        return nullptr;
    const Atlaszeile a = AtlaszeileRechnen(n, r);
    zeile.clear();
    for (const Fehlerzelle& z : a.zellen)
        zeile.push_back(z.diff);
    zeile.push_back(a.gradfehler.groesster);
    zeile.push_back(a.gradfehler.rms);
    zeile.push_back(a.gradfehler.schranke);
    return zeile.data();
}

// One row of rotation mode's atlas, n steps: at t/10 degrees the errors of
// cos and of sin (7,200 doubles, cos and sin of each t side by side), then
// the largest and the RMS error over the whole degrees, both corrected, and
// the bound; the address of 7,205 doubles, valid until the next call. Out
// of range: null.
CORDIC_EXPORT("drehatlaszeile") const double* drehatlaszeile(int n)
{
    static std::vector<double> zeile;
    if (n < kMinIterations || n > kMaxIterations)
        return nullptr;
    const Drehatlaszeile a = DrehatlaszeileRechnen(n);
    zeile.clear();
    for (const Drehfehler& z : a.zellen) {
        zeile.push_back(z.cos);
        zeile.push_back(z.sin);
    }
    const Drehgradfehler& g = a.gradfehler;
    zeile.insert(zeile.end(), {g.groesster, g.rms, g.groessterKorrigiert, g.rmsKorrigiert, g.schranke});
    return zeile.data();
}

// A number as the step table writes it: LesbarText(x, D), D decimals, a
// small value other than 0 never shown as 0.
CORDIC_EXPORT("lesbar") int lesbar(double x, int D)
{
    ausgabe = LesbarText(x, D);
    return ausgabeLaenge();
}

// The vector of length r at pi t / teiler, as the atlas measures it: {"x", "y"}.
CORDIC_EXPORT("vektor") int vektor(double r, int t, int teiler)
{
    if (teiler <= 0) {
        ausgabe = "{\"fehler\":\"bereich\"}";
        return ausgabeLaenge();
    }
    const Punkt p = VektorDerLaenge(r, t, teiler);
    ausgabe = "{\"fehler\":\"keiner\",\"x\":" + jsonZahl(p.x) + ",\"y\":" + jsonZahl(p.y) + "}";
    return ausgabeLaenge();
}

namespace {

FestkommaEntwurf entwurfAus(int W, int G, int A, int n, int runden)
{
    FestkommaEntwurf e;
    e.breite = W;
    e.schutzbits = G;
    e.winkelbits = A;
    e.schritte = n;
    e.rundung = runden != 0 ? Rundung::Runden : Rundung::Abschneiden;
    return e;
}

std::string lsbFigures(const FestkommaGenauigkeit& g)
{
    return "{\"schritte\":" + GanzzahlText(g.schritte, 0) + ",\"winkelLsbMax\":" + jsonZahl(g.winkelLsbMax) +
           ",\"winkelLsbRms\":" + jsonZahl(g.winkelLsbRms) + ",\"winkelGradMax\":" + jsonZahl(g.winkelGradMax) +
           ",\"winkelGradRms\":" + jsonZahl(g.winkelGradRms) + ",\"betragLsbMax\":" + jsonZahl(g.betragLsbMax) +
           ",\"betragLsbRms\":" + jsonZahl(g.betragLsbRms) + ",\"effektiveBits\":" + jsonZahl(g.effektiveBits) +
           "}";
}

} // namespace

// The fixed-point design's check and its plain figures: {"fehler": the
// core's German message or "", "groessteSchritte", "registerbreite",
// "latenz", "verstaerkung"}; the handed-in text is the module's name,
// checked too ("name": namensGrund's word or "", "laengsterName").
CORDIC_EXPORT("entwurf") int entwurf(int W, int G, int A, int n, int runden)
{
    const FestkommaEntwurf e = entwurfAus(W, G, A, n, runden);
    const std::string fehler = EntwurfFehler(e);
    ausgabe = "{\"fehler\":" + jsonText(fehler) + ",\"name\":" + jsonText(namensGrund(EntwurfsnameFehler(eingabe))) +
              ",\"laengsterName\":" + GanzzahlText(static_cast<int>(kLaengsterEntwurfsname), 0) +
              ",\"groessteSchritte\":" + GanzzahlText(GroessteSchrittzahl(W, G), 0) +
              ",\"registerbreite\":" + GanzzahlText(e.registerbreite(), 0) +
              ",\"latenz\":" + GanzzahlText(Latenz(e), 0) +
              (fehler.empty() ? ",\"verstaerkung\":" + jsonText(FestkommaText(Verstaerkung(n), 0, 10)) : "") + "}";
    return ausgabeLaenge();
}

// The design's accuracy over the sweep, for its n and for every n:
// {"genauigkeit": {...}, "beste": n, "jeSchrittzahl": [{...}, ...]}; the
// design must be valid (entwurf's "fehler" empty).
CORDIC_EXPORT("entwurf_genauigkeit") int entwurfGenauigkeit(int W, int G, int A, int n, int runden)
{
    const FestkommaEntwurf e = entwurfAus(W, G, A, n, runden);
    if (!EntwurfFehler(e).empty()) {
        ausgabe = "{}";
        return ausgabeLaenge();
    }
    const std::vector<FestkommaGenauigkeit> alle = GenauigkeitJeSchrittzahl(e);
    std::string out = "{\"genauigkeit\":" + lsbFigures(Genauigkeit(e)) +
                      ",\"beste\":" + GanzzahlText(BesteSchrittzahl(alle), 0) + ",\"jeSchrittzahl\":[";
    for (size_t i = 0; i < alle.size(); ++i)
        out += (i ? "," : "") + lsbFigures(alle[i]);
    ausgabe = out + "]}";
    return ausgabeLaenge();
}

// The design's files as cordic-hdl writes them, the handed-in text the
// module's name: art 0 Verilog, 1 VHDL, 2 test vectors (count of them, the
// seed from its two 32-bit halves). The design and the name must be valid.
CORDIC_EXPORT("entwurf_text") int entwurfText(int art, int W, int G, int A, int n, int runden, int count,
                                              uint32_t seedHigh, uint32_t seedLow)
{
    const FestkommaEntwurf e = entwurfAus(W, G, A, n, runden);
    if (!EntwurfFehler(e).empty() || EntwurfsnameFehler(eingabe) != Namensfehler::Keiner || count < 1) {
        ausgabe.clear();
        return 0;
    }
    switch (art) {
    case 0: ausgabe = VerilogText(e, eingabe); break;
    case 1: ausgabe = VhdlText(e, eingabe); break;
    default: ausgabe = TestvektorText(e, count, (uint64_t{seedHigh} << 32) | seedLow); break;
    }
    return ausgabeLaenge();
}
