// SPDX-License-Identifier: GPL-3.0-or-later
#include "cordic/cordic_drehung.h"
#include "cordic/fail.h"

#include "cordic/cordic_schritte.h"
#include "cordic/extended.h"
#include "cordic/kurztext.h"
#include "cordic/zahlentext.h"
#include "cordic_routine.h"

#include <cmath>
#include <stdexcept>

namespace cordic {
namespace {

// Runs the rotation routine for an angle in degrees and n steps, for the result alone or with
// every step recorded, then measures the errors and formats table rows. Both ways in check the
// count and the angle first, because the routine indexes its tables by n - 1 without a check. A
// trace is filled in a fixed order: the steps while the routine runs, then the result, then the
// reference, then the errors, which need all of these. The row texts and the fan of points read
// the finished trace.
[[noreturn, gnu::noinline, gnu::cold]] void angleOutOfRange(double winkel)
{
    detail::fail<std::out_of_range>("rotation angle " + KurzText(winkel) + " not finite or beyond ±1e15 degrees");
}

// Out of line only where it throws.
inline void checkAngle(double winkel)
{
    if (!DrehwinkelGueltig(winkel)) [[unlikely]]
        angleOutOfRange(winkel);
}

Drehung fromResult(double winkel, int n, const detail::RotationResult& r)
{
    Drehung d;
    d.winkel = winkel;
    d.n = n;
    d.quadrant = r.reduced.Q;
    d.t = r.reduced.t;
    d.z0 = r.reduced.Z;
    // The routine's result does not carry its start value, so K_n is read again from the table the
    // routine starts from.
    d.x0 = detail::kInverseGains[static_cast<size_t>(n - 1)];
    d.cos = r.cos;
    d.sin = r.sin;
    d.rest = r.rest;
    d.cosKorrigiert = r.cosCorrected;
    d.sinKorrigiert = r.sinCorrected;
    return d;
}

double errorOf(double value, double truth) { return dbl(Extended(value) - truth); }

// Records every step with the cosine and sine it would give if the rotation
// stopped there.
class Recorder {
public:
    static constexpr bool kRecords = true;

    explicit Recorder(DrehVerlauf& trace) : trace_(trace) {}

    // Must come before the first step: step() turns each pair by this quadrant.
    void start(int Q, double, double) { quadrant_ = Q; }

    void step(int k, double D, double P, const Extended& a, double X, double Y, double Z)
    {
        DrehSchritt s = detail::recordedStep<DrehSchritt>(k, D, P, a, X, Y, Z);
        // X and Y stay in the first quadrant while the steps run. Turning them here makes each
        // step comparable with the reference: in quadrant 1, (X, Y) becomes (-Y, X).
        const detail::TurnedPair turned = detail::quarterTurned(X, Y, quadrant_);
        s.cos = turned.c;
        s.sin = turned.s;
        trace_.schritte.push_back(s);
    }

private:
    DrehVerlauf& trace_;
    int quadrant_ = 0;
};

} // namespace

double InverseVerstaerkung(int n)
{
    // The lower limit is 1, not kMinIterations, because the table starts with the gain of a single
    // step.
    if (n < 1 || n > kMaxIterations)
        detail::fail<std::out_of_range>("no inverse gain of " + std::to_string(n) + " steps");
    return detail::kInverseGains[static_cast<size_t>(n - 1)];
}

double Messkonstante() { return dbl(detail::K); }

namespace detail {

namespace {
template <bool kFma>
Drehung withoutSteps(double winkel, int n)
{
    NoSteps none;
    return fromResult(winkel, n, rotationRoutine<NoSteps, kFma>(winkel, n, none));
}
} // namespace

Drehung plainRotation(double winkel, int n) { return withoutSteps<kFusedMultiplyAdd>(winkel, n); }

#if defined(CORDIC_ROTATION_V3)
// flatten: every step inlined, so that all of it is compiled for v3.
[[gnu::target("arch=x86-64-v3"), gnu::flatten]] Drehung rotationV3(double winkel, int n)
{
    return withoutSteps<true>(winkel, n);
}
#endif

} // namespace detail

Drehung CordicDrehung(double winkel, int n)
{
    detail::checkIterations(n);
    checkAngle(winkel);
#if defined(CORDIC_ROTATION_V3)
    if (detail::kProcessorHasV3)
        return detail::rotationV3(winkel, n);
#endif
    return detail::plainRotation(winkel, n);
}

Einheitspunkt DrehReferenz(const Drehung& d)
{
    const Extended z0 = d.z0;
    // The truth is taken at the reduced angle z0, not at winkel, so rounding in the reduction does
    // not count as an error of the steps. The quarter turns only swap and negate, which adds no
    // rounding.
    const detail::TurnedPair truth = detail::quarterTurned(dbl(cos(z0)), dbl(sin(z0)), d.quadrant);
    return {truth.c, truth.s};
}

Drehfehler DrehfehlerRechnen(const Drehung& d)
{
    const Einheitspunkt truth = DrehReferenz(d);
    return {errorOf(d.cos, truth.x), errorOf(d.sin, truth.y), errorOf(d.cosKorrigiert, truth.x),
            errorOf(d.sinKorrigiert, truth.y)};
}

// The bound is the last step's own angle, arctan(2^(1-n)) in radians: about 0.785 for n = 1 and
// 0.464 for n = 2.
double DrehSchranke(int n)
{
    if (n < 1 || n > kMaxIterations)
        detail::fail<std::out_of_range>("no step " + std::to_string(n) + " to bound");
    return dbl(detail::stepAngles()[static_cast<size_t>(n - 1)]);
}

DrehVerlauf CordicDrehschritte(double winkel, int n)
{
    detail::checkIterations(n);
    checkAngle(winkel);
    DrehVerlauf trace;
    trace.schritte.reserve(static_cast<size_t>(n));
    // The recorder keeps a reference to trace and appends to its steps during the run, so trace
    // must outlive it.
    Recorder recorder(trace);
    trace.drehung = fromResult(winkel, n, detail::rotationRoutine(winkel, n, recorder));
    const Drehung& d = trace.drehung;
    trace.referenz = DrehReferenz(d);
    // The state before step 1 is (K_n, 0) turned into the quadrant. For 90 degrees that is cos 0
    // and sin K_n, so with 25 steps the sine starts about 0.393 too small.
    const detail::TurnedPair start = detail::quarterTurned(d.x0, 0.0, d.quadrant);
    trace.cosFehler0 = errorOf(start.c, trace.referenz.x);
    trace.sinFehler0 = errorOf(start.s, trace.referenz.y);
    for (DrehSchritt& s : trace.schritte) {
        s.cosFehler = errorOf(s.cos, trace.referenz.x);
        s.sinFehler = errorOf(s.sin, trace.referenz.y);
    }
    trace.fehler = DrehfehlerRechnen(d);
    trace.korrekturGrad = dbl(Extended(d.rest) * 180 / kPi);
    return trace;
}

std::vector<Einheitspunkt> Drehfaecher(const DrehVerlauf& verlauf)
{
    std::vector<Einheitspunkt> punkte;
    punkte.reserve(verlauf.schritte.size() + 1);
    const detail::TurnedPair start = detail::quarterTurned(1.0, 0.0, verlauf.drehung.quadrant);
    punkte.push_back({start.c, start.s});
    // The length after step k is K_n times the gain of the first k steps,
    // each factor and product rounded to 80 bits.
    Extended laenge = verlauf.drehung.x0;
    for (const DrehSchritt& s : verlauf.schritte) {
        const Extended p = s.p;
        // A step of size p lengthens the vector by sqrt(1 + p*p), sqrt(2) for the first. Dividing
        // by the length so far puts each point on the unit circle up to rounding; after the last
        // step the length is itself about 1.
        laenge = laenge * sqrt(1 + p * p);
        punkte.push_back({dbl(s.cos / laenge), dbl(s.sin / laenge)});
    }
    return punkte;
}

std::array<Drehfehler, kIterationCounts> DrehfehlerJeAnzahl(double winkel)
{
    std::array<Drehfehler, kIterationCounts> fehler{};
    // Index 0 belongs to kMinIterations. An invalid angle throws in the first pass, so no partly
    // filled array is returned.
    for (int n = kMinIterations; n <= kMaxIterations; ++n)
        fehler[static_cast<size_t>(n - kMinIterations)] = DrehfehlerRechnen(CordicDrehung(winkel, n));
    return fehler;
}

double PunktDrehwinkel(double x, double y)
{
    const double winkel = Referenzwinkel(x, y);
    return winkel == 360.0 ? 0.0 : winkel;
}

std::array<std::string, 4> Drehzeilen(const Drehung& d)
{
    // With 16 decimals each text is already longer than these minimum widths, so no padding
    // appears.
    return {"Winkel= " + FestkommaText(d.winkel, 3, 16), "cos= " + FestkommaText(d.cos, 2, 16),
            "sin= " + FestkommaText(d.sin, 2, 16), "Rest= " + FestkommaText(d.rest, 2, 16)};
}

const std::array<std::string, 8>& DrehUeberschriften()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is that in which the row functions fill their columns.
    static const std::array<std::string, 8> ueberschriften{
        "k", "Richtung", "Schrittwinkel/°", "X", "Y", "Rest Z/rad", "Fehler cos", "Fehler sin"};
    return ueberschriften;
}

DrehZeile DrehStartzeile(const DrehVerlauf& v)
{
    DrehZeile z;
    z.k = "Start";
    z.richtung = "Q " + GanzzahlText(v.drehung.quadrant, 0);
    // The step-angle column holds the whole reduced angle in degrees here, the same angle the Z
    // column gives in radians.
    z.schrittwinkel = LesbarText(v.drehung.t, 10);
    z.x = LesbarText(v.drehung.x0, 16);
    z.y = LesbarText(0.0, 16);
    z.z = LesbarText(v.drehung.z0, 16);
    z.cosFehler = LesbarText(v.cosFehler0, 16);
    z.sinFehler = LesbarText(v.sinFehler0, 16);
    return z;
}

DrehZeile DrehSchrittText(const DrehSchritt& s)
{
    DrehZeile z;
    z.k = GanzzahlText(s.k, 0);
    z.richtung = s.d > 0 ? "↺ +1" : "↻ -1";
    z.schrittwinkel = LesbarText(s.agrad, 10);
    z.x = LesbarText(s.x, 16);
    z.y = LesbarText(s.y, 16);
    z.z = LesbarText(s.z, 16);
    z.cosFehler = LesbarText(s.cosFehler, 16);
    z.sinFehler = LesbarText(s.sinFehler, 16);
    return z;
}

// The closing row sets no direction, and its step-angle column holds the angle left over, in
// degrees. X and Y are the corrected cosine and sine, already turned into the quadrant, whereas
// the step rows show first-quadrant values.
DrehZeile DrehSchlusszeile(const DrehVerlauf& v)
{
    DrehZeile z;
    z.k = "Ende";
    z.schrittwinkel = LesbarText(v.korrekturGrad, 10);
    z.x = LesbarText(v.drehung.cosKorrigiert, 16);
    z.y = LesbarText(v.drehung.sinKorrigiert, 16);
    z.z = LesbarText(v.drehung.rest, 16);
    z.cosFehler = LesbarText(v.fehler.cosKorrigiert, 16);
    z.sinFehler = LesbarText(v.fehler.sinKorrigiert, 16);
    return z;
}

} // namespace cordic
