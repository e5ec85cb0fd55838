// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point model: its step angles against MPFR for every width, the
// register width it relies on, its trace and its accuracy figures. Its
// results bit for bit are checked against an independent implementation by
// tests/hdl/reference_model.py over the tool's test vectors.

#include "cordic/einheitsvektor.h"
#include "cordic/festkomma_cordic.h"
#include "festkomma_routine.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace cordic;

namespace {

struct Real {
    mpfr_t v;
    Real() { mpfr_init2(v, 400); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    ~Real() { mpfr_clear(v); }
};

TEST(FestkommaSchrittwinkel, AreTheExactAnglesRoundedForEveryWidthAndStep)
{
    Real twoPi, angle, scaled, fraction;
    mpfr_const_pi(twoPi.v, MPFR_RNDN);
    mpfr_mul_2ui(twoPi.v, twoPi.v, 1, MPFR_RNDN);
    for (int A = kFestkommaMinWinkelbits; A <= kFestkommaMaxWinkelbits; ++A) {
        const std::vector<int64_t> table = Schrittwinkel(A, kFestkommaMaxSchritte);
        for (int s = 0; s < kFestkommaMaxSchritte; ++s) {
            SCOPED_TRACE("A = " + std::to_string(A) + ", k = " + std::to_string(s + 1));
            // arctan(2^-s) / (2 pi) * 2^A at 400 bits, its integer part and
            // its fraction, which must stay clear of a half (no ties).
            mpfr_set_ui_2exp(angle.v, 1, -s, MPFR_RNDN);
            mpfr_atan(angle.v, angle.v, MPFR_RNDN);
            mpfr_div(angle.v, angle.v, twoPi.v, MPFR_RNDN);
            mpfr_mul_2ui(scaled.v, angle.v, static_cast<unsigned long>(A), MPFR_RNDN);
            mpfr_frac(fraction.v, scaled.v, MPFR_RNDN);
            EXPECT_GT(std::fabs(mpfr_get_d(fraction.v, MPFR_RNDN) - 0.5), 1e-12);
            mpfr_round(scaled.v, scaled.v);
            EXPECT_EQ(table[static_cast<size_t>(s)], static_cast<int64_t>(mpfr_get_d(scaled.v, MPFR_RNDN)));
        }
    }
}

TEST(FestkommaVerstaerkung, IsTheProductOfTheStepsGrowth)
{
    EXPECT_EQ(Verstaerkung(1), std::sqrt(2.0));    // step 1 turns by 45 degrees
    EXPECT_EQ(Verstaerkung(2), std::sqrt(2.5));
    Real product, factor;
    mpfr_set_ui(product.v, 1, MPFR_RNDN);
    for (int n = 1; n <= kFestkommaMaxSchritte; ++n) {
        mpfr_set_ui_2exp(factor.v, 1, -2 * (n - 1), MPFR_RNDN);
        mpfr_add_ui(factor.v, factor.v, 1, MPFR_RNDN);
        mpfr_mul(product.v, product.v, factor.v, MPFR_RNDN);
        Real root;
        mpfr_sqrt(root.v, product.v, MPFR_RNDN);
        EXPECT_NEAR(Verstaerkung(n), mpfr_get_d(root.v, MPFR_RNDN), 2e-16) << "n = " << n;
    }
}

// Every register value of the trace lies in R bits: exhaustively for the
// small designs, at the corners and at random for the large ones.
void expectRegistersFit(const FestkommaEntwurf& e, int64_t x, int64_t y, int64_t& largest)
{
    const int64_t top = (int64_t{1} << (e.registerbreite() - 1)) - 1;
    const FestkommaVerlauf v = FestkommaSchritte(e, x, y);
    largest = std::max({largest, v.x0, v.y0});
    for (const FestkommaSchritt& s : v.schritte) {
        largest = std::max({largest, s.x, -s.x - 1, s.y, -s.y - 1});
        if (s.x > top || s.x < -top - 1 || s.y > top || s.y < -top - 1)
            ADD_FAILURE() << "W " << e.breite << " G " << e.schutzbits << " (" << x << ", " << y << ") step "
                          << s.k << ": X " << s.x << ", Y " << s.y << " beyond " << e.registerbreite() << " bits";
    }
}

TEST(FestkommaRegister, HoldEveryValueOfTheSmallDesignsExhaustively)
{
    // Every design with W + G <= 7, where the bound of festkomma_routine.h
    // does not reach, and W + G = 8, where it starts to: all inputs, as many
    // steps as the design may have.
    for (Rundung r : {Rundung::Abschneiden, Rundung::Runden})
        for (int W = 4; W <= 8; ++W)
            for (int G = 0; W + G <= 8; ++G) {
                const FestkommaEntwurf e{W, G, 8, GroessteSchrittzahl(W, G), r};
                int64_t largest = 0;
                for (int64_t x = KleinsteEingabe(W); x <= GroessteEingabe(W); ++x)
                    for (int64_t y = KleinsteEingabe(W); y <= GroessteEingabe(W); ++y)
                        expectRegistersFit(e, x, y, largest);
            }
}

TEST(FestkommaRegister, HoldEveryValueOfTheLargeDesignsAtTheCorners)
{
    std::mt19937_64 random(19);
    for (Rundung r : {Rundung::Abschneiden, Rundung::Runden})
        for (int W : {16, 31, 32})
            for (int G : {0, 1, 16}) {
                const FestkommaEntwurf e{W, G, 32, kFestkommaMaxSchritte, r};
                const int64_t lo = KleinsteEingabe(W), hi = GroessteEingabe(W);
                int64_t largest = 0;
                for (int64_t x : {lo, lo + 1, int64_t{-1}, int64_t{0}, int64_t{1}, hi - 1, hi})
                    for (int64_t y : {lo, lo + 1, int64_t{-1}, int64_t{0}, int64_t{1}, hi - 1, hi})
                        expectRegistersFit(e, x, y, largest);
                std::uniform_int_distribution<int64_t> input(lo, hi);
                for (int i = 0; i < 2000; ++i)
                    expectRegistersFit(e, input(random), input(random), largest);
            }
}

TEST(FestkommaSchritte, TraceEndsOnTheResultAndZStartsAtTheQuadrant)
{
    const FestkommaEntwurf e{8, 2, 10, 9, Rundung::Runden};
    struct Case { int64_t x, y; int quadrant; int64_t x0, y0; };
    for (const Case& c : {Case{5, 0, 0, 20, 0}, Case{0, 5, 1, 20, 0}, Case{-128, 0, 2, 512, 0},
                          Case{0, 0, 2, 0, 0}, Case{3, -128, 3, 512, 12}, Case{-7, 100, 1, 400, 28}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const FestkommaVerlauf v = FestkommaSchritte(e, c.x, c.y);
        EXPECT_EQ(v.quadrant, c.quadrant);
        EXPECT_EQ(v.x0, c.x0);
        EXPECT_EQ(v.y0, c.y0);
        ASSERT_EQ(v.schritte.size(), 9u);
        const FestkommaErgebnis r = FestkommaCordic(e, c.x, c.y);
        EXPECT_EQ(v.ergebnis.quadrant, r.quadrant);
        EXPECT_EQ(v.ergebnis.winkel, r.winkel);
        EXPECT_EQ(v.ergebnis.betrag, r.betrag);
        EXPECT_EQ(v.schritte.back().x, r.betrag);
        // The angle is the last Z plus the quadrant's quarter turns, mod 2^A.
        EXPECT_EQ((static_cast<uint64_t>(v.schritte.back().z + 256 * c.quadrant)) & 1023u, r.winkel);
        // Step 1 turns by 1/8 turn; D follows the sign of Y before the step.
        EXPECT_EQ(v.schritte[0].a, 128);
        int64_t yBefore = v.y0;
        for (const FestkommaSchritt& s : v.schritte) {
            EXPECT_EQ(s.d, yBefore < 0 ? +1 : -1);
            yBefore = s.y;
        }
    }
}

TEST(FestkommaSchritte, RoundingDiffersFromTruncationOnlyInTheShiftedTerms)
{
    // (1, 1) with G = 0: after two steps X = 2, Y = -1; step 3 shifts them by
    // 2, truncated to 0 and -1, rounded to 1 and 0.
    FestkommaEntwurf e{4, 0, 8, 3, Rundung::Abschneiden};
    const FestkommaVerlauf cut = FestkommaSchritte(e, 1, 1);
    e.rundung = Rundung::Runden;
    const FestkommaVerlauf round = FestkommaSchritte(e, 1, 1);
    ASSERT_EQ(cut.schritte.size(), 3u);
    for (const FestkommaVerlauf* v : {&cut, &round}) {
        EXPECT_EQ(v->schritte[0].x, 2);
        EXPECT_EQ(v->schritte[0].y, 0);
        EXPECT_EQ(v->schritte[1].x, 2);
        EXPECT_EQ(v->schritte[1].y, -1);
        EXPECT_EQ(v->schritte[2].d, +1);
    }
    EXPECT_EQ(cut.schritte[2].x, 3);   // 2 - (-1 >> 2)
    EXPECT_EQ(cut.schritte[2].y, -1);  // -1 + (2 >> 2)
    EXPECT_EQ(round.schritte[2].x, 2);  // 2 - ((-1 + 2) >> 2)
    EXPECT_EQ(round.schritte[2].y, 0);  // -1 + ((2 + 2) >> 2)
}

TEST(RotationsCordic, GivesTheCheckFigures)
{
    // From an independent implementation: X starts at 4972, and the largest
    // error over all 16384 angles is 2.93 LSB.
    const FestkommaEntwurf e{12, 2, 14, 13, Rundung::Runden, FestkommaModus::Rotation};
    EXPECT_EQ(RotationsStartwert(e), 4972);
    const RotationsGenauigkeit g = RotationsGenauigkeitMessen(e);
    EXPECT_EQ(g.winkel, 16384u);
    EXPECT_NEAR(g.lsbMax, 2.93, 0.005);
    // The quarter turns: 0 gives (cos, sin) near (2047, 0), a quarter turn
    // near (0, 2047), and so on; the trace ends on the result.
    struct Case { uint64_t angle; int64_t cos, sin; };
    for (const Case& c : {Case{0, 2047, 0}, Case{4096, 0, 2047}, Case{8192, -2047, 0}, Case{12288, 0, -2047}}) {
        const RotationsErgebnis r = RotationsCordic(e, c.angle);
        EXPECT_NEAR(r.cos, c.cos, 3) << c.angle;
        EXPECT_NEAR(r.sin, c.sin, 3) << c.angle;
        const RotationsVerlauf v = RotationsSchritte(e, c.angle);
        EXPECT_EQ(v.ergebnis.cos, r.cos);
        EXPECT_EQ(v.ergebnis.sin, r.sin);
        EXPECT_EQ(v.x0, 4972);
        EXPECT_EQ(v.quadrant, static_cast<int>(c.angle / 4096));
        ASSERT_EQ(v.schritte.size(), 13u);
    }
}

TEST(RotationsCordic, SmallestDesign)
{
    // W = 4, G = 0, one step: X0 = round(7 / sqrt(2)) = 5, and after the
    // step X = Y = 5; a quarter turn gives (-Y, X). With G = 0, sh() of the
    // outputs adds nothing even when rounding.
    const FestkommaEntwurf e{4, 0, 4, 1, Rundung::Runden, FestkommaModus::Rotation};
    EXPECT_EQ(RotationsStartwert(e), 5);
    const RotationsErgebnis r = RotationsCordic(e, 4);
    EXPECT_EQ(r.cos, -5);
    EXPECT_EQ(r.sin, 5);
}

// Why X and Y of the rotation design fit R = W + G + 2 bits (m = W + G):
// each step is the exact rotation-and-growth plus an error below sqrt(2)
// (festkomma_routine.h), so |v_k| <= K_k (|v_0| + sqrt(2) k) with
// K_k <= K_n, v_0 = X0 <= 2^G (2^(W-1) - 1) / K_n + 1/2 and k <= 48:
// |X|, |Y| < 2^(m-1) + 113, below 2^(m+1) - 2^(G-1) - 1 (the output's sum
// adds up to 2^(G-1) + 1) for every m >= 7. That holds for any directions,
// not only those Z chooses; the test runs every sequence of directions on
// every design up to m = 8, every n, both roundings.
TEST(RotationsCordic, RegistersHoldEveryValueForAnyDirections)
{
    for (Rundung r : {Rundung::Abschneiden, Rundung::Runden})
        for (int W = 4; W <= 8; ++W)
            for (int G = 0; W + G <= 8; ++G)
                for (int n = 1; n <= GroessteSchrittzahl(W, G); ++n) {
                    const FestkommaEntwurf e{W, G, 16, n, r, FestkommaModus::Rotation};
                    const int64_t top = (int64_t{1} << (e.registerbreite() - 1)) - 1;
                    const int64_t room = top - (G > 0 ? int64_t{1} << (G - 1) : 0) - 1;
                    const int64_t x0 = RotationsStartwert(e);
                    for (uint32_t directions = 0; directions < (uint32_t{1} << n); ++directions) {
                        int64_t X = x0, Y = 0;
                        for (int k = 1; k <= n; ++k) {
                            detail::turn(X, Y, (directions >> (k - 1)) & 1 ? +1 : -1, k - 1, r);
                            if (std::max({X, -X, Y, -Y}) > room) {
                                ADD_FAILURE() << "W " << W << " G " << G << " n " << n << " directions " << directions
                                              << " step " << k << ": X " << X << ", Y " << Y;
                                return;
                            }
                        }
                    }
                }
}

TEST(RotationsCordic, AngleRegisterNeverWraps)
{
    // Z starts in [0, 2^(A-2)) and stays within +-2^(A-2): every angle where
    // A <= 16, a sample beyond, every step the largest n may take. Integers
    // only, the same on every host: under an emulator every angle where
    // A <= 12 and a tenth of the sample.
#if defined(CORDIC_TESTS_UNDER_EMULATOR)
    constexpr int kAlleBis = 12;
    constexpr uint64_t kStichprobe = 2000;
#else
    constexpr int kAlleBis = 16;
    constexpr uint64_t kStichprobe = 20000;
#endif
    std::mt19937_64 random(26);
    for (int A = kFestkommaMinWinkelbits; A <= kFestkommaMaxWinkelbits; ++A) {
        const FestkommaEntwurf e{32, 16, A, kFestkommaMaxSchritte, Rundung::Abschneiden, FestkommaModus::Rotation};
        const int64_t quarter = int64_t{1} << (A - 2);
        const uint64_t count = A <= kAlleBis ? uint64_t{1} << A : kStichprobe;
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t angle = A <= kAlleBis ? i : random() >> (64 - A);
            for (const FestkommaSchritt& s : RotationsSchritte(e, angle).schritte)
                if (s.z < -quarter || s.z > quarter) {
                    ADD_FAILURE() << "A " << A << " angle " << angle << " step " << s.k << ": Z " << s.z;
                    return;
                }
        }
    }
}

TEST(HexMuster, IsTheTwosComplementPatternInWholeHexDigits)
{
    struct Case { int64_t value; int bits; const char* text; };
    for (const Case& c : {Case{-1, 5, "1f"}, Case{0, 8, "00"}, Case{-128, 8, "80"}, Case{127, 8, "7f"},
                          Case{5, 3, "5"}, Case{-1, 50, "3ffffffffffff"}, Case{0x12345678, 32, "12345678"},
                          Case{-2147483648LL, 32, "80000000"}, Case{-3, 7, "7d"}})
        EXPECT_EQ(HexMuster(c.value, c.bits), c.text) << c.value << " in " << c.bits << " bits";
}

TEST(EntwurfFehler, NamesTheParameterOutOfRange)
{
    struct Case { FestkommaEntwurf e; const char* text; };
    const Case cases[] = {
        {{16, 2, 16, 16, Rundung::Abschneiden}, ""},
        {{4, 0, 4, 1, Rundung::Runden}, ""},
        {{32, 16, 32, 48, Rundung::Runden}, ""},
        {{3, 0, 8, 3, Rundung::Runden}, "W = 3 liegt nicht zwischen 4 und 32"},
        {{33, 0, 8, 3, Rundung::Runden}, "W = 33 liegt nicht zwischen 4 und 32"},
        {{8, -1, 8, 3, Rundung::Runden}, "G = -1 liegt nicht zwischen 0 und 16"},
        {{8, 17, 8, 3, Rundung::Runden}, "G = 17 liegt nicht zwischen 0 und 16"},
        {{8, 0, 3, 3, Rundung::Runden}, "A = 3 liegt nicht zwischen 4 und 32"},
        {{8, 0, 33, 3, Rundung::Runden}, "A = 33 liegt nicht zwischen 4 und 32"},
        {{8, 2, 8, 0, Rundung::Runden}, "n = 0 liegt nicht zwischen 1 und 20 (2(W + G))"},
        {{8, 2, 8, 21, Rundung::Runden}, "n = 21 liegt nicht zwischen 1 und 20 (2(W + G))"},
        {{12, 12, 8, 49, Rundung::Runden}, "n = 49 liegt nicht zwischen 1 und 48"},
        {{12, 0, 8, 20, Rundung::Runden}, ""},
        {{12, 0, 8, 20, Rundung::Runden, FestkommaModus::Rotation, true}, "der skalierte Betrag gehört zum Vektormodus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntwurfFehler(c.e), c.text);
}

TEST(SweepEingabe, LiesOnTheCircleOfTheLargestLength)
{
    for (int W : {4, 8, 16, 32}) {
        const double length = static_cast<double>(GroessteEingabe(W));
        for (int t = 0; t < kFestkommaSweepPunkte; t += 7) {
            int64_t x, y;
            SweepEingabe(W, t, x, y);
            const double angle = t * M_PI / 1800;
            EXPECT_LE(std::fabs(static_cast<double>(x) - length * std::cos(angle)), 0.5 + 1e-6);
            EXPECT_LE(std::fabs(static_cast<double>(y) - length * std::sin(angle)), 0.5 + 1e-6);
        }
    }
    int64_t x, y;
    SweepEingabe(8, 900, x, y);  // 90 degrees
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 127);
}

TEST(Quantisieren, RoundsToTheNearestInputAndClamps)
{
    struct Case { double v; int W; int64_t q; };
    for (const Case& c : {Case{1.0, 8, 127}, Case{-1.0, 8, -127}, Case{0.5, 8, 64},  // 63.5: ties to even
                          Case{0.25, 8, 32}, Case{-0.25, 8, -32}, Case{0.0, 8, 0}, Case{1.01, 8, 127},
                          Case{-1.01, 8, -128}, Case{-5.0, 8, -128}, Case{1e300, 32, 2147483647},
                          Case{-1e300, 32, -2147483648LL}, Case{NAN, 16, 0}, Case{-INFINITY, 16, 0},
                          Case{0.6, 32, 1288490188}})  // 0.6 * 2147483647 = 1288490188.2
        EXPECT_EQ(Quantisieren(c.v, c.W), c.q) << c.v << " in " << c.W << " bits";
}

// Clamped only where the nearest integer leaves the range: -1.004 in 8 bits
// is -127.508, which rounds to -128 and fits; 1.004 rounds to 128, which
// does not.
TEST(Quantisieren, SaysWhereItClamps)
{
    struct Case { double v; int W; bool clamped; };
    for (const Case& c : {Case{1.0, 8, false}, Case{-1.0, 8, false}, Case{-1.004, 8, false},
                          Case{1.004, 8, true}, Case{1.01, 8, true}, Case{-1.01, 8, false}, Case{-1.02, 8, true},
                          Case{1.5, 12, true}, Case{-1.5, 12, true}, Case{1e300, 32, true},
                          Case{0.0, 4, false}, Case{NAN, 16, false}})
        EXPECT_EQ(Beschnitten(c.v, c.W), c.clamped) << c.v << " in " << c.W << " bits";
    // The point (1.5, -1.5) of the window at W = 12.
    const FestkommaMessung m = FestkommaMessen({12, 2, 14, 10, Rundung::Abschneiden}, 1.5, -1.5);
    EXPECT_EQ(m.verlauf.x, 2047);
    EXPECT_EQ(m.verlauf.y, -2048);
    EXPECT_TRUE(m.xBeschnitten && m.yBeschnitten);
    EXPECT_FALSE(FestkommaMessen({12, 2, 14, 10, Rundung::Abschneiden}, 0.6, -1.0).yBeschnitten);
}

TEST(FestkommaMessen, WeighsTheQuantisedPointAsTheSweepDoes)
{
    const FestkommaEntwurf e{10, 2, 12, 11, Rundung::Abschneiden};
    const FestkommaGenauigkeit g = Genauigkeit(e);
    double largest = 0;
    for (int t = 0; t < kFestkommaSweepPunkte; ++t) {
        const Punkt p = Einheitsvektor(t, 1800);
        const FestkommaMessung m = FestkommaMessen(e, p.x, p.y);
        largest = std::max(largest, std::fabs(m.fehlerLsb));
        // The angle less its error is the quantised input's, near t/10 degrees.
        EXPECT_NEAR(std::remainder(m.winkelGrad - m.fehlerGrad - t / 10.0, 360.0), 0, 0.1) << t;
        EXPECT_NEAR(m.laenge, 1.0, 0.02) << t;
    }
    EXPECT_EQ(largest, g.winkelLsbMax);
    const FestkommaMessung origin = FestkommaMessen(e, 0, 0);
    EXPECT_EQ(origin.fehlerLsb, 0);
    EXPECT_EQ(origin.laenge, 0);
    const FestkommaMessung yAxis = FestkommaMessen(e, 0, 0.5);
    EXPECT_EQ(yAxis.verlauf.x, 0);
    EXPECT_EQ(yAxis.verlauf.y, 256);  // 0.5 * 511 = 255.5, ties to even
    EXPECT_EQ(yAxis.verlauf.quadrant, 1);
    EXPECT_NEAR(yAxis.winkelGrad, 90, 1);
}

TEST(FestkommaGenauigkeit, EveryStepCountFromOneSweepEqualsItsOwnSweep)
{
    const FestkommaEntwurf e{10, 3, 14, 13, Rundung::Runden};
    const std::vector<FestkommaGenauigkeit> all = GenauigkeitJeSchrittzahl(e);
    ASSERT_EQ(all.size(), 26u);
    for (int n : {1, 2, 7, 13, 26}) {
        FestkommaEntwurf own = e;
        own.schritte = n;
        const FestkommaGenauigkeit g = Genauigkeit(own);
        const FestkommaGenauigkeit& h = all[static_cast<size_t>(n - 1)];
        EXPECT_EQ(h.schritte, n);
        EXPECT_EQ(g.winkelLsbMax, h.winkelLsbMax) << n;
        EXPECT_EQ(g.winkelLsbRms, h.winkelLsbRms) << n;
        EXPECT_EQ(g.betragLsbMax, h.betragLsbMax) << n;
        EXPECT_EQ(g.betragLsbRms, h.betragLsbRms) << n;
        EXPECT_EQ(g.effektiveBits, h.effektiveBits) << n;
    }
}

TEST(FestkommaGenauigkeit, AgreesWithTheSweepMeasuredAgainstMpfr)
{
    const FestkommaEntwurf e{12, 1, 16, 12, Rundung::Abschneiden};
    Real angle, exact, twoPi;
    mpfr_const_pi(twoPi.v, MPFR_RNDN);
    mpfr_mul_2ui(twoPi.v, twoPi.v, 1, MPFR_RNDN);
    double largest = 0, squares = 0, magnitudeLargest = 0;
    const double gain = Verstaerkung(e.schritte) * 2;  // times 2^G
    for (int t = 0; t < kFestkommaSweepPunkte; ++t) {
        int64_t x, y;
        SweepEingabe(e.breite, t, x, y);
        const FestkommaErgebnis r = FestkommaCordic(e, x, y);
        mpfr_set_si(exact.v, static_cast<long>(y), MPFR_RNDN);
        mpfr_set_si(angle.v, static_cast<long>(x), MPFR_RNDN);
        mpfr_atan2(exact.v, exact.v, angle.v, MPFR_RNDN);
        mpfr_div(exact.v, exact.v, twoPi.v, MPFR_RNDN);
        mpfr_mul_2ui(exact.v, exact.v, 16, MPFR_RNDN);
        double error = static_cast<double>(r.winkel) - mpfr_get_d(exact.v, MPFR_RNDN);
        error = std::remainder(error, 65536.0);
        largest = std::max(largest, std::fabs(error));
        squares += error * error;
        magnitudeLargest = std::max(magnitudeLargest, std::fabs(static_cast<double>(r.betrag) -
                                                                 gain * std::hypot(double(x), double(y))));
    }
    const FestkommaGenauigkeit g = Genauigkeit(e);
    EXPECT_NEAR(g.winkelLsbMax, largest, 1e-9);
    EXPECT_NEAR(g.winkelLsbRms, std::sqrt(squares / kFestkommaSweepPunkte), 1e-9);
    EXPECT_NEAR(g.winkelGradMax, largest * 360 / 65536, 1e-12);
    EXPECT_NEAR(g.betragLsbMax, magnitudeLargest, 1e-6);
    EXPECT_NEAR(g.effektiveBits, 16 - std::log2(std::sqrt(12.0) * g.winkelLsbRms), 1e-12);
}

TEST(FestkommaGenauigkeit, StepsHelpUntilTheRegistersRunOut)
{
    // With many guard bits the error of n steps stays near the last step's
    // angle arctan(2^(1-n)) until the word length takes over; the best n lies
    // between and more steps do not make the error worse by much.
    const FestkommaEntwurf e{16, 6, 24, 22, Rundung::Runden};
    const std::vector<FestkommaGenauigkeit> all = GenauigkeitJeSchrittzahl(e);
    for (int n = 1; n <= 12; ++n) {
        const double lastStep = std::atan(std::ldexp(1.0, 1 - n)) * 180 / M_PI;
        EXPECT_LE(all[static_cast<size_t>(n - 1)].winkelGradMax, lastStep * 1.01) << n;
    }
    const int best = BesteSchrittzahl(all);
    EXPECT_GE(best, 15);
    EXPECT_LE(best, 22 + 2);  // about W + G
    EXPECT_LE(all.back().winkelLsbMax, 2 * all[static_cast<size_t>(best - 1)].winkelLsbMax);
}

TEST(Betragsfaktor, IsTwoToTheFOverTheGainRoundedForEveryWidthAndStepCount)
{
    // C = 2^F / gain(n) at 400 bits, F = W + 3; its fraction clear of a half.
    Real gain, factor, fraction;
    for (int W = kFestkommaMinBreite; W <= kFestkommaMaxBreite; ++W) {
        mpfr_set_ui(gain.v, 1, MPFR_RNDN);
        for (int n = 1; n <= kFestkommaMaxSchritte; ++n) {
            SCOPED_TRACE("W = " + std::to_string(W) + ", n = " + std::to_string(n));
            mpfr_set_ui_2exp(factor.v, 1, -2 * (n - 1), MPFR_RNDN);
            mpfr_add_ui(factor.v, factor.v, 1, MPFR_RNDN);
            mpfr_mul(gain.v, gain.v, factor.v, MPFR_RNDN);  // the product; its root below
            mpfr_rec_sqrt(factor.v, gain.v, MPFR_RNDN);
            mpfr_mul_2ui(factor.v, factor.v, static_cast<unsigned long>(W + kBetragsZusatzbits), MPFR_RNDN);
            mpfr_frac(fraction.v, factor.v, MPFR_RNDN);
            EXPECT_GT(std::fabs(mpfr_get_d(fraction.v, MPFR_RNDN) - 0.5), 1e-9);
            mpfr_round(factor.v, factor.v);
            const Betragsfaktor f = BetragsFaktor({W, 2, 16, n, Rundung::Runden});
            EXPECT_EQ(f.bruchbits, W + 3);
            EXPECT_EQ(f.konstante, static_cast<int64_t>(mpfr_get_d(factor.v, MPFR_RNDN)));
        }
    }
}

TEST(SkalierterBetrag, IsXTimesTheFactorShiftedRoundedAndClamped)
{
    // W = 8, G = 1, n = 8: F = 11, C = round(2048 / 1.64674) = 1244; the
    // product is shifted by F + G = 12, under round 2^11 added first.
    FestkommaEntwurf e{8, 1, 8, 8, Rundung::Abschneiden};
    e.skalierterBetrag = true;
    const Betragsfaktor f = BetragsFaktor(e);
    ASSERT_EQ(f.konstante, 1244);
    struct Case {
        int64_t x, truncated, rounded;
    };
    for (const Case& c : {Case{0, 0, 0},
                          Case{10, 3, 3},        // 12440 / 4096 = 3.04
                          Case{1023, 310, 311},  // the largest X: 1272612 / 4096 = 310.7, clamped
                          Case{421, 127, 128},   // 523724 / 4096 = 127.86
                          Case{416, 126, 126},   // 517504 / 4096 = 126.34
                          Case{840, 255, 255},   // 1044960 / 4096 = 255.12 -> 255
                          Case{839, 254, 255}})  // 1043716 / 4096 = 254.81
    {
        e.rundung = Rundung::Abschneiden;
        EXPECT_EQ(SkalierterBetrag(e, f, c.x), std::min<int64_t>(c.truncated, 255)) << c.x;
        e.rundung = Rundung::Runden;
        EXPECT_EQ(SkalierterBetrag(e, f, c.x), std::min<int64_t>(c.rounded, 255)) << c.x;
    }
    // A half rounds up: 512 * 1244 = 636928 = 155.5 * 4096.
    e.rundung = Rundung::Runden;
    EXPECT_EQ(SkalierterBetrag(e, f, 512), 156);
    e.rundung = Rundung::Abschneiden;
    EXPECT_EQ(SkalierterBetrag(e, f, 512), 155);
}

TEST(SkalierterBetrag, IsTheLengthOfTheInputAndLeavesTheRestAsItWas)
{
    // The widest design: X * C needs 84 bits. o_mag lies within about half
    // an LSB of |(x, y)| plus the steps' own error (beyond W + G steps about
    // one LSB of X in the truncating design, 2^-G here).
    for (Rundung r : {Rundung::Abschneiden, Rundung::Runden}) {
        FestkommaEntwurf e{32, 16, 32, 48, r};
        FestkommaEntwurf plain = e;
        e.skalierterBetrag = true;
        EXPECT_EQ(BetragsBreite(e), 33);
        EXPECT_EQ(BetragsBreite(plain), 50);
        std::mt19937_64 random(3);
        std::uniform_int_distribution<int64_t> input(KleinsteEingabe(32), GroessteEingabe(32));
        for (int i = 0; i < 500; ++i) {
            const int64_t x = i == 0 ? KleinsteEingabe(32) : input(random), y = i == 0 ? x : input(random);
            const FestkommaErgebnis scaled = FestkommaCordic(e, x, y), unscaled = FestkommaCordic(plain, x, y);
            EXPECT_EQ(scaled.winkel, unscaled.winkel);
            EXPECT_EQ(scaled.betrag, unscaled.betrag);
            EXPECT_EQ(unscaled.ausgang, unscaled.betrag);
            EXPECT_EQ(FestkommaSchritte(e, x, y).ergebnis.ausgang, scaled.ausgang);
            const double length = std::hypot(static_cast<double>(x), static_cast<double>(y));
            EXPECT_NEAR(static_cast<double>(scaled.ausgang), length, r == Rundung::Runden ? 0.51 : 1.01) << x << " " << y;
        }
    }
}

TEST(SkalierterBetrag, FiguresOfTheSweepAndOfEveryInput)
{
    FestkommaEntwurf e{10, 2, 12, 12, Rundung::Runden};
    e.skalierterBetrag = true;
    const std::vector<FestkommaGenauigkeit> all = GenauigkeitJeSchrittzahl(e);
    for (int n : {1, 6, 12, 24}) {
        FestkommaEntwurf own = e;
        own.schritte = n;
        const FestkommaGenauigkeit g = Genauigkeit(own);
        EXPECT_EQ(g.skaliertLsbMax, all[static_cast<size_t>(n - 1)].skaliertLsbMax) << n;
        EXPECT_EQ(g.skaliertLsbRms, all[static_cast<size_t>(n - 1)].skaliertLsbRms) << n;
    }
    // n = 1 turns once by 45 degrees: a vector of length 511 far off the
    // axis ends up to 8 % short or long; from n = 12 on within an LSB.
    EXPECT_GT(all[0].skaliertLsbMax, 20);
    EXPECT_LT(all[11].skaliertLsbMax, 1.0);
    EXPECT_LT(all[11].skaliertLsbRms, 0.5);
    FestkommaEntwurf small{6, 1, 8, 8, Rundung::Runden};
    small.skalierterBetrag = true;
    const FestkommaGenauigkeitAlle every = GenauigkeitAllerEingaben(small);
    EXPECT_GT(every.skaliertLsbMax, 0.3);
    EXPECT_LT(every.skaliertLsbMax, 1.0);
    small.skalierterBetrag = false;
    EXPECT_EQ(GenauigkeitAllerEingaben(small).skaliertLsbMax, 0);
}

TEST(WinkelQuantisieren, IsTheAngleInLsbToTheNearestModuloATurn)
{
    struct Case {
        double grad;
        int bits;
        uint64_t winkel;
    };
    for (const Case& c : {Case{0, 8, 0}, Case{90, 8, 64}, Case{-90, 8, 192}, Case{360, 8, 0}, Case{720.0 + 45, 8, 32},
                          Case{359.9, 8, 0},             // 255.93 rounds to a whole turn
                          Case{1.40625, 8, 1},           // exactly one LSB
                          Case{0.703125, 8, 0},          // half an LSB: to even
                          Case{3 * 0.703125, 8, 2},      // one and a half: to even
                          Case{100.5, 16, 18295},        // 18295.47
                          Case{-1e-9, 32, 0},            // just below a turn: -0.004 LSB
                          Case{std::nan(""), 12, 0}, Case{HUGE_VAL, 12, 0}})
        EXPECT_EQ(WinkelQuantisieren(c.grad, c.bits), c.winkel) << c.grad << " " << c.bits;
}

TEST(RotationsMessen, TurnsByTheQuantisedAngleAndWeighsItsOutputs)
{
    const FestkommaEntwurf e{12, 2, 14, 13, Rundung::Runden, FestkommaModus::Rotation};
    const RotationsMessung m = RotationsMessen(e, 30);
    const uint64_t w = WinkelQuantisieren(30, 14);  // 1365.33 -> 1365
    EXPECT_EQ(m.verlauf.winkel, w);
    EXPECT_EQ(m.verlauf.ergebnis.cos, RotationsCordic(e, w).cos);
    EXPECT_EQ(m.winkelGrad, 1365 * 360.0 / 16384);
    EXPECT_NEAR(m.cos, std::cos(m.winkelGrad * M_PI / 180), 3.0 / 2047);
    EXPECT_NEAR(m.sin, std::sin(m.winkelGrad * M_PI / 180), 3.0 / 2047);
    EXPECT_NEAR(m.cosFehlerLsb, static_cast<double>(m.verlauf.ergebnis.cos) - 2047 * std::cos(m.winkelGrad * M_PI / 180),
                1e-9);
    EXPECT_NEAR(m.sinFehlerLsb, static_cast<double>(m.verlauf.ergebnis.sin) - 2047 * std::sin(m.winkelGrad * M_PI / 180),
                1e-9);
    // Within the largest error over every angle (2.93 LSB for this design).
    EXPECT_LE(std::fabs(m.cosFehlerLsb), 2.94);
}

TEST(BesteSchrittzahl, IsTheSmallestCountWithTheLeastLargestError)
{
    std::vector<FestkommaGenauigkeit> figures(5);
    const double largest[] = {9, 4, 2, 3, 2};
    for (int i = 0; i < 5; ++i) {
        figures[static_cast<size_t>(i)].schritte = i + 1;
        figures[static_cast<size_t>(i)].winkelLsbMax = largest[i];
    }
    EXPECT_EQ(BesteSchrittzahl(figures), 3);
}

} // namespace
