// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-schritte: each output form against the trace for a point in every
// quadrant and on the axes, and every kind of bad input.

#include "bits.h"
#include "cordic/cordic_drehung.h"
#include "cordic/cordic_schritte.h"
#include "cordic/cordic_winkel.h"
#include "cordic/kurztext.h"
#include "cordic/schrittbild.h"
#include "run_tool.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cordic::test::Outcome;

// Every argument goes to the tool as a separate word. The redirect stays empty except in the
// write-error test, which sends the output to /dev/full.
Outcome run(const std::vector<std::string>& words, const std::string& redirect = "")
{
    return cordic::test::runTool(CORDIC_SCHRITTE_PROGRAM, words, redirect);
}

// Splits at line breaks and keeps empty lines, so the fixed indices into the tables hold. A final
// line break adds no element: "a\nb\n" and "a\nb" both give two, so a size check cannot tell
// whether the last line was ended.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// strtod reports no failure here: a text that is no number gives 0, and trailing characters are
// dropped. The text "nan" gives a NaN, which the JSON checks use for a missing field.
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// One point per quadrant and the four axes.
struct Point {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Kept as text, because the same word goes to the tool and through number() into the expected
    // trace. Both sides then start from the same decimal.
    const char* x;
    const char* y;
    // The expected quadrant, counted from 0 counterclockwise. The axes fix the borders: (1, 0)
    // belongs to 0, (0, 1) to 1 and (-1, 0) to 2, but (0, -1) still to 2. A Y of -1e-300 beside X
    // = 1.5 is already enough for 3.
    int quadrant;
};

const Point kPoints[] = {
    {"quadrant0", "0.6", "0.8", 0},  {"quadrant1", "-0.8", "0.6", 1}, {"quadrant2", "-0.6", "-0.8", 2},
    {"quadrant3", "0.8", "-0.6", 3}, {"xAxis", "1", "0", 0},          {"yAxis", "0", "1", 1},
    {"negativeXAxis", "-1", "0", 2}, {"negativeYAxis", "0", "-1", 2}, {"tinyBelowXAxis", "1.5", "-1e-300", 3},
};

// Carries no state of its own. The three tests below each run once for each of the nine points,
// which makes 27 cases.
class EveryForm : public testing::TestWithParam<Point> {};

// The CSV holds every step's bits.
TEST_P(EveryForm, Csv)
{
    const Point& p = GetParam();
    // A count of 7 differs from the default of 16, so a tool that ignored N would fail on the
    // number of rows.
    const Outcome r = run({"--csv", p.x, p.y, "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The expected values come from calling the library directly. The test therefore shows that
    // the tool prints what the library computes, not that the computation is right; the
    // thirty-degree test further down has fixed figures for that.
    const cordic::CordicVerlauf v = cordic::CordicSchritte(number(p.x), number(p.y), 7);
    const std::vector<std::string> rows = lines(r.out);
    // The heading and seven steps. It must be an ASSERT, since the loop below indexes the rows
    // without a further check.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "k,d,p,x,y,z");
    // k counts from 1 as in the output: rows[k] is step k because rows[0] is the heading, while
    // the trace's vector starts at 0.
    for (int k = 1; k <= 7; ++k) {
        const cordic::CordicSchritt& s = v.schritte[static_cast<size_t>(k - 1)];
        std::vector<std::string> f;
        std::istringstream in(rows[static_cast<size_t>(k)]);
        // Reading up to a comma yields no field after a trailing one: "7,1,0.5,1,2," gives five
        // fields, not six, so an empty last column fails the size check.
        for (std::string field; std::getline(in, field, ',');)
            f.push_back(field);
        ASSERT_EQ(f.size(), 6u) << rows[static_cast<size_t>(k)];
        EXPECT_EQ(f[0], std::to_string(k));
        EXPECT_EQ(f[1], s.d > 0 ? "1" : "-1");
        // Compared as bits and without a tolerance, so a number printed with too few digits fails
        // even if it is off only in the last place.
        EXPECT_EQ(bits(number(f[2])), bits(s.p));
        EXPECT_EQ(bits(number(f[3])), bits(s.x)) << "k=" << k;
        EXPECT_EQ(bits(number(f[4])), bits(s.y)) << "k=" << k;
        EXPECT_EQ(bits(number(f[5])), bits(s.z)) << "k=" << k;
        // Several texts read back to the same double, for example 0.1 and 0.10000000000000001, so
        // the bit comparisons alone would accept a needlessly long one.
        EXPECT_EQ(f[5], cordic::KurzText(s.z));  // the shortest text, not just any
    }
}

// The JSON's fields read back to the measurement's exact values.
TEST_P(EveryForm, Json)
{
    const Point& p = GetParam();
    // N is left out on purpose: the comparison with a 16-step trace then also checks the default.
    const Outcome r = run({"--json", p.x, p.y});
    ASSERT_EQ(r.status, 0) << r.err;
    const double x = number(p.x), y = number(p.y);
    const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, 16);
    cordic::Messwerte record;
    record.mx = x;
    record.my = y;
    // The checks of "laenge" and "rest" read record.er and record.ew after this call, so it has to
    // come before them, and mx and my have to be set before it.
    const double winkel = cordic::CordicWinkel(record, x, y, 16);

    // Returns the text after the first match of the quoted key. The quotes keep "x" from matching
    // "x0", and the first match counts, so the measurement's own "x" has to precede any in the
    // steps. ASSERT cannot be used in a lambda that returns a value; a missing key therefore gives
    // "nan", whose comparison fails as well.
    const auto field = [&](const std::string& key) {
        std::smatch m;
        // The character class takes digits, signs, point and exponent only. A field printed as nan
        // or inf does not match and is reported as missing.
        const std::regex pattern("\"" + key + "\": ([-0-9.e+]+)");
        EXPECT_TRUE(std::regex_search(r.out, m, pattern)) << key << " missing in " << r.out;
        return m.size() > 1 ? m[1].str() : std::string("nan");
    };
    EXPECT_EQ(r.out.front(), '{');
    EXPECT_EQ(bits(number(field("x"))), bits(x));
    EXPECT_EQ(bits(number(field("y"))), bits(y));
    EXPECT_EQ(field("n"), "16");
    EXPECT_EQ(field("quadrant"), std::to_string(p.quadrant));
    EXPECT_EQ(bits(number(field("x0"))), bits(v.x0));
    EXPECT_EQ(bits(number(field("y0"))), bits(v.y0));
    EXPECT_EQ(bits(number(field("winkel"))), bits(winkel));
    EXPECT_EQ(bits(number(field("laenge"))), bits(record.er));
    EXPECT_EQ(bits(number(field("rest"))), bits(record.ew));
    // The steps in order: every z, and as many as n.
    const std::regex z("\"z\": ([-0-9.e+]+)");
    // Counts the matches across the whole output. The pattern includes the closing quote, so a key
    // such as "z0" would not be counted as a step.
    size_t k = 0;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), z); it != std::sregex_iterator(); ++it, ++k) {
        // Stops at a surplus step before it would index past the trace. Too few steps are caught
        // by the check after the loop.
        ASSERT_LT(k, v.schritte.size());
        EXPECT_EQ(bits(number((*it)[1].str())), bits(v.schritte[k].z)) << "k=" << k + 1;
    }
    EXPECT_EQ(k, 16u);
}

// The readable table: headings, one line a step and the closing line, then
// the main window's four lines for the same measurement.
TEST_P(EveryForm, Table)
{
    const Point& p = GetParam();
    const Outcome r = run({p.x, p.y, "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const double x = number(p.x), y = number(p.y);
    const cordic::CordicVerlauf v = cordic::CordicSchritte(x, y, 5);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2 + 1 + 1 + 5 + 1 + 1 + 4u) << r.out;
    EXPECT_NE(out[0].find("n = 5"), std::string::npos);
    EXPECT_NE(out[1].find("Quadrant " + std::to_string(p.quadrant)), std::string::npos);
    EXPECT_NE(out[3].find("Schrittwinkel/°"), std::string::npos);
    EXPECT_NE(out[3].find("Länge"), std::string::npos);
    for (int k = 1; k <= 5; ++k) {
        const cordic::SchrittZeile z = cordic::SchrittText(v.schritte[static_cast<size_t>(k - 1)]);
        const std::string& line = out[static_cast<size_t>(3 + k)];
        // The space in front makes the match begin at a cell's start, so "1.5" is not found inside
        // "-1.5". The order of the columns is not checked.
        for (const std::string* cell : {&z.richtung, &z.x, &z.y, &z.fehler})
            EXPECT_NE(line.find(" " + *cell), std::string::npos) << *cell << " not in " << line;
    }
    // "Ende" has four characters and "k" one. If "k" stands in column 5, "Ende" must start in
    // column 2 to end in column 5 too.
    EXPECT_EQ(out[9].find("Ende"), out[3].find("k") - 3);  // right-aligned under "k"
    cordic::Messwerte record;
    record.mx = x;
    record.my = y;
    // The angle has to be stored in the record as well, because Messzeilen gets nothing but the
    // record.
    record.winkelwert = cordic::CordicWinkel(record, x, y, 5);
    const auto zeilen = cordic::Messzeilen(record);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(out[11 + i], zeilen[i]);
}

// The names make single cases easy to select, for example Points/EveryForm.Csv/quadrant0.
INSTANTIATE_TEST_SUITE_P(Points, EveryForm, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<Point>& row) { return row.param.name; });

TEST(CordicSchritteTool, ArgumentForms)
{
    // A negative X is a number, not an option; "--" ends the options; the
    // options may come after the numbers; N defaults to 16.
    const Outcome plain = run({"--csv", "-0.5", "-0.25"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    // The heading and 16 steps, which shows the default count. The outputs below are compared with
    // this one as a whole.
    EXPECT_EQ(lines(plain.out).size(), 17u);
    EXPECT_EQ(run({"-0.5", "-0.25", "--csv"}).out, plain.out);
    EXPECT_EQ(run({"--csv", "--", "-0.5", "-0.25", "16"}).out, plain.out);
    // Only one sign is allowed. Status 2 marks a wrong call, as opposed to 1 for a failed write.
    EXPECT_EQ(run({"--csv", "+-0.5", "-0.25"}).status, 2);
    // A leading "+", as the number readers take it, for the count as well.
    EXPECT_EQ(run({"+1", "+1", "+16"}).out, run({"1", "1", "16"}).out);
    // A leading zero must not mean octal. Read that way, 016 would be 14, which lies within the
    // allowed 3 to 25 and would silently give a shorter table.
    EXPECT_EQ(run({"1", "1", "016"}).out, run({"1", "1", "16"}).out);
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(help.out.rfind("Aufruf: cordic-schritte [--csv | --json] X Y [N]\n", 0), 0u);
    EXPECT_EQ(help.err, "");
}

// Rotation mode, one angle per quadrant, an angle a hair below a full turn
// and the end of the range.
struct Angle {
    const char* name;
    // In degrees and as text, so that the tool and the expected trace read the same word.
    const char* theta;
    // The quadrant after reduction to one turn: -150 becomes 210 and so lies in 2.
    int quadrant;
};

// -1e-20 plus 360 rounds to exactly 360 in a double, which has to count as quadrant 0 and not as a
// fifth one. -1e15 is a whole number that a double holds exactly; it leaves -280 modulo 360, which
// is 80 degrees and again quadrant 0.
const Angle kAngles[] = {{"thirty", "30", 0},          {"quadrant1", "120.5", 1}, {"negative", "-150", 2},
                         {"quadrant3", "300", 3},      {"hairBelowZero", "-1e-20", 0},
                         {"largest", "-1e15", 0}};

// Three tests for each of the six angles, with nothing shared between the 18 cases.
class Rotation : public testing::TestWithParam<Angle> {};

// The JSON object has exactly its members, in order, each number the
// trace's bits.
TEST_P(Rotation, Json)
{
    const Angle& a = GetParam();
    const Outcome r = run({"--drehen", "--json", a.theta, "7"});
    ASSERT_EQ(r.status, 0) << r.err;
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(number(a.theta), 7);
    const cordic::Drehung& d = v.drehung;
    // Collects the keys in the order they appear, so comparing the vectors finds a missing, added,
    // doubled or misplaced member at once. Keys with capital letters would not be seen by the
    // pattern.
    const auto keysOf = [](const std::string& text) {
        std::vector<std::string> keys;
        const std::regex member("\"([a-z_0-9]+)\": ");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator(); ++it)
            keys.push_back((*it)[1].str());
        return keys;
    };
    // A missing "[" gives npos, the largest size_t, and fails the ASSERT instead of cutting the
    // text at a wrong place.
    const size_t open = r.out.find('['), close = r.out.find(']');
    ASSERT_LT(open, close);
    // The text between the brackets is cut out, so only the outer object's keys remain. "steps" is
    // still among them, since it stands before the bracket.
    EXPECT_EQ(keysOf(r.out.substr(0, open) + r.out.substr(close)),
              (std::vector<std::string>{"winkel", "n", "quadrant", "t", "z0", "x0", "steps", "cos", "sin", "rest",
                                        "cos_korrigiert", "sin_korrigiert"}))
        << r.out;
    // The piece begins right after "[", so its first line is empty and steps[k] is step k without
    // an offset.
    const std::vector<std::string> steps = lines(r.out.substr(open + 1, close - open - 1));
    ASSERT_EQ(steps.size(), 1 + 7u);  // the line break after "["
    for (size_t k = 1; k <= 7; ++k)
        EXPECT_EQ(keysOf(steps[k]), (std::vector<std::string>{"k", "d", "p", "x", "y", "z"})) << steps[k];
    // Unlike the measurement's helper this one returns the number itself. A missing key gives NaN,
    // which equals nothing, so the quadrant's plain comparison fails too.
    const auto field = [&](const std::string& key) {
        std::smatch m;
        EXPECT_TRUE(std::regex_search(r.out, m, std::regex("\"" + key + "\": ([-0-9.e+]+)"))) << key;
        return m.size() > 1 ? number(m[1].str()) : std::nan("");
    };
    EXPECT_EQ(bits(field("winkel")), bits(number(a.theta)));
    EXPECT_EQ(field("quadrant"), a.quadrant);
    EXPECT_EQ(bits(field("t")), bits(d.t));
    EXPECT_EQ(bits(field("z0")), bits(d.z0));
    EXPECT_EQ(bits(field("x0")), bits(d.x0));
    EXPECT_EQ(bits(field("cos")), bits(d.cos));
    EXPECT_EQ(bits(field("sin")), bits(d.sin));
    EXPECT_EQ(bits(field("rest")), bits(d.rest));
    EXPECT_EQ(bits(field("cos_korrigiert")), bits(d.cosKorrigiert));
    EXPECT_EQ(bits(field("sin_korrigiert")), bits(d.sinKorrigiert));
}

// The CSV has the measurement's columns, z the angle still to turn.
TEST_P(Rotation, Csv)
{
    const Angle& a = GetParam();
    // The two options stand in the other order than in the JSON test, so both orders are covered.
    const Outcome r = run({"--csv", "--drehen", a.theta, "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(number(a.theta), 5);
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "k,d,p,x,y,z");
    for (size_t k = 1; k <= 5; ++k) {
        const cordic::DrehSchritt& s = v.schritte[k - 1];
        // The whole row is compared as text, which checks the separators, the shortest number form
        // and the absence of further columns in one go.
        EXPECT_EQ(rows[k], std::to_string(k) + "," + std::to_string(s.d) + "," + cordic::KurzText(s.p) + "," +
                               cordic::KurzText(s.x) + "," + cordic::KurzText(s.y) + "," + cordic::KurzText(s.z));
    }
}

// The table: the start line, a line a step, the end line with the
// correction, then the window's four lines.
TEST_P(Rotation, Table)
{
    const Angle& a = GetParam();
    const Outcome r = run({"--drehen", a.theta, "6"});
    ASSERT_EQ(r.status, 0) << r.err;
    const cordic::DrehVerlauf v = cordic::CordicDrehschritte(number(a.theta), 6);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 2 + 1 + 1 + 1 + 6 + 1 + 1 + 4u) << r.out;
    EXPECT_NE(out[0].find("n = 6"), std::string::npos);
    EXPECT_EQ(out[1].rfind("Quadrant " + std::to_string(a.quadrant) + ", ", 0), 0u);
    EXPECT_NE(out[3].find("Rest Z/rad"), std::string::npos);
    EXPECT_NE(out[4].find("Start"), std::string::npos);
    for (size_t k = 1; k <= 6; ++k) {
        const cordic::DrehZeile z = cordic::DrehSchrittText(v.schritte[k - 1]);
        for (const std::string* cell : {&z.richtung, &z.x, &z.y, &z.z, &z.cosFehler, &z.sinFehler})
            EXPECT_NE(out[4 + k].find(" " + *cell), std::string::npos) << *cell << " not in " << out[4 + k];
    }
    // Built from the whole trace and not from one step, unlike the rows above. Of its cells only
    // the cosine's error is compared.
    const cordic::DrehZeile ende = cordic::DrehSchlusszeile(v);
    EXPECT_NE(out[11].find("Ende"), std::string::npos);
    EXPECT_NE(out[11].find(" " + ende.cosFehler), std::string::npos);
    const auto zeilen = cordic::Drehzeilen(v.drehung);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(out[13 + i], zeilen[i]);
}

INSTANTIATE_TEST_SUITE_P(Angles, Rotation, testing::ValuesIn(kAngles),
                         [](const testing::TestParamInfo<Angle>& row) { return row.param.name; });

TEST(CordicSchritteTool, RotationByThirtyDegreesGivesTheKnownFigures)
{
    const std::vector<std::string> out = lines(run({"--drehen", "30", "16"}).out);
    // Without four lines, out.end() - 4 would point before the start of the vector.
    ASSERT_GE(out.size(), 4u);
    const std::vector<std::string> last(out.end() - 4, out.end());
    // Fixed figures, independent of the library. They agree with each other: a rest of -1.457e-5
    // rad means the vector turned that much too far, so the cosine is about 0.5 * 1.457e-5 =
    // 7.3e-6 below 0.8660254 and the sine about 1.26e-5 above 0.5.
    EXPECT_EQ(last, (std::vector<std::string>{"Winkel= 30.0000000000000000", "cos= 0.8660181182154754",
                                              "sin= 0.5000126187632938", "Rest= -0.0000145709540589"}));
    // N defaults to 16; a negative angle is a number, not an option.
    EXPECT_EQ(run({"--drehen", "30"}).out, run({"--drehen", "30", "16"}).out);
    const Outcome negative = run({"--drehen", "--json", "-30", "3"});
    EXPECT_EQ(negative.status, 0) << negative.err;
    // -30 degrees is 330 after reduction, hence quadrant 3, while the output keeps the angle as it
    // was given.
    EXPECT_EQ(negative.out.rfind("{\"winkel\": -30, \"n\": 3, \"quadrant\": 3,", 0), 0u) << negative.out;
    // Even an angle of 0 is turned in each step, so a rest remains: -atan(1) + atan(1/2) +
    // atan(1/4) = -0.785398 + 0.463648 + 0.244979 = -0.076772. The comma in the searched text
    // makes sure that the number ends there.
    EXPECT_NE(run({"--drehen", "--json", "0", "3"}).out.find("\"rest\": -0.07677189126977803,"),
              std::string::npos);
}

using cordic::test::BadInput;

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, NameTheProblemAndExit2)
{
    const BadInput& c = GetParam();
    // The rows hold the bare message; the tool's name is passed separately, so it need not be
    // repeated in each of them.
    cordic::test::expectUsageError(run(c.words), "cordic-schritte", c.message, true);
}

// Rows at a limit use the nearest value outside it: 1.0000000000000002e15 reads as 1e15 + 0.25,
// since doubles are 0.125 apart there. Counts too large for any integer type must still get the
// range message, not the one for a non-number. When two forms clash, the message names them in the
// order given. In the last row the hex escape ends at "[", which is no hex digit; the expected
// text shows line break and escape character in the shell's $'...' notation.
INSTANTIATE_TEST_SUITE_P(
    Words, BadInputs,
    testing::Values(BadInput{"xNotANumber", {"abc", "0"}, "X: 'abc' ist keine Zahl"},
                    BadInput{"commaAsSeparator", {"0", "1,5"}, "Y: '1,5' ist keine Zahl"},
                    BadInput{"trailingGarbage", {"1.5x", "0"}, "X: '1.5x' ist keine Zahl"},
                    BadInput{"negativeWithGarbage", {"-1.5x", "0"}, "X: '-1.5x' ist keine Zahl"},
                    BadInput{"emptyWord", {"", "0"}, "X: '' ist keine Zahl"},
                    BadInput{"infinity", {"inf", "0"}, "X: 'inf' ist nicht endlich"},
                    BadInput{"negativeInfinityIsANumberNotAnOption", {"-inf", "0"}, "X: '-inf' ist nicht endlich"},
                    BadInput{"negativeNanIsANumberNotAnOption", {"0", "-nan"}, "Y: '-nan' ist nicht endlich"},
                    BadInput{"overflow", {"0", "-1e999"}, "Y: '-1e999' ist nicht endlich"},
                    BadInput{"nan", {"0", "nan"}, "Y: 'nan' ist nicht endlich"},
                    // Farther out the steps or the angle would leave the doubles.
                    BadInput{"beyondTheLargestCoordinate", {"--json", "1e308", "1e308", "3"},
                             "X: '1e308' liegt nicht zwischen -1e306 und 1e306"},
                    BadInput{"justBeyondTheLargestCoordinate", {"--csv", "0", "-1.0000000000000001e306"},
                             "Y: '-1.0000000000000001e306' liegt nicht zwischen -1e306 und 1e306"},
                    BadInput{"countTooSmall", {"1", "1", "2"}, "N: '2' liegt nicht zwischen 3 und 25"},
                    BadInput{"countTooLarge", {"1", "1", "26"}, "N: '26' liegt nicht zwischen 3 und 25"},
                    BadInput{"countNegative", {"1", "1", "-5"}, "N: '-5' liegt nicht zwischen 3 und 25"},
                    BadInput{"countBeyondInt", {"1", "1", "99999999999"},
                             "N: '99999999999' liegt nicht zwischen 3 und 25"},
                    BadInput{"countBeyondEveryInteger", {"1", "1", "-99999999999999999999999"},
                             "N: '-99999999999999999999999' liegt nicht zwischen 3 und 25"},
                    BadInput{"countNotInteger", {"1", "1", "3.5"}, "N: '3.5' ist keine ganze Zahl"},
                    BadInput{"countTwoSigns", {"1", "1", "+-5"}, "N: '+-5' ist keine Zahl"},
                    BadInput{"countNotANumber", {"1", "1", "x"}, "N: 'x' ist keine Zahl"},
                    BadInput{"noArguments", {}, "X und Y fehlen"},
                    BadInput{"onlyX", {"1"}, "Y fehlt"},
                    BadInput{"tooMany", {"1", "2", "3", "4"}, "zu viele Argumente: '4' ist eines zu viel"},
                    BadInput{"unknownOption", {"--xml", "1", "2"}, "unbekannte Option '--xml'"},
                    BadInput{"flagWithAValue", {"--csv=ja", "1", "2"}, "--csv nimmt keinen Wert"},
                    BadInput{"bothForms", {"--csv", "--json", "1", "2"}, "--csv und --json schließen einander aus"},
                    BadInput{"bothFormsInTheOtherOrder", {"--json", "1", "2", "--csv"},
                             "--json und --csv schließen einander aus"},
                    BadInput{"optionAfterDashDash", {"--", "--csv", "1"}, "X: '--csv' ist keine Zahl"},
                    // Rotation mode: one angle, finite, within +-1e15.
                    BadInput{"rotationWithoutAngle", {"--drehen"}, "WINKEL fehlt"},
                    BadInput{"rotationAngleNotANumber", {"--drehen", "30°"}, "WINKEL: '30°' ist keine Zahl"},
                    BadInput{"rotationAngleInfinite", {"--drehen", "-inf"}, "WINKEL: '-inf' ist nicht endlich"},
                    BadInput{"rotationAngleNan", {"--drehen", "nan", "5"}, "WINKEL: 'nan' ist nicht endlich"},
                    BadInput{"rotationAngleBeyondTheRange", {"--drehen", "1.0000000000000002e15"},
                             "WINKEL: '1.0000000000000002e15' liegt nicht zwischen -1e15 und 1e15"},
                    BadInput{"rotationCountTooSmall", {"--drehen", "30", "2"}, "N: '2' liegt nicht zwischen 3 und 25"},
                    BadInput{"rotationTooMany", {"--drehen", "30", "16", "1"},
                             "zu viele Argumente: '1' ist eines zu viel"},
                    BadInput{"controlCharactersEscaped", {"1\n\x1b[2J", "0"}, "X: '1'$'\\n\\033''[2J' ist keine Zahl"}),
    [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

TEST(CordicSchritteTool, WriteErrorIsReported)
{
    // Every write to /dev/full fails for lack of space, so a valid call has to end with status 1
    // and a message instead of passing as a success.
    const Outcome r = run({"1", "1"}, ">/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "cordic-schritte: Standardausgabe: Der Datenträger ist voll (E/A-Fehler 112).\n");
}

TEST(CordicSchritteTool, NoNonNumberInAnyFormUpToTheLargestCoordinate)
{
    // The corners of the range with the fewest steps, where the angle's
    // correction from the residual is largest.
    for (const char* form : {"--csv", "--json", "--"}) {
        // "--" in the list of forms selects none and merely ends the options, which gives the
        // table while the argument list keeps its shape. The four pairs are the corners, one for
        // each quadrant.
        for (const auto& [x, y] : {std::pair{"1e306", "1e306"}, std::pair{"-1e306", "1e306"},
                                   std::pair{"-1e306", "-1e306"}, std::pair{"1e306", "-1e306"}}) {
            SCOPED_TRACE(std::string(form) + " " + x + " " + y);
            const Outcome r = run({form, x, y, "3"});
            ASSERT_EQ(r.status, 0) << r.err;
            // Lower case makes one search find "inf", "INF" and "Infinity" alike. The search
            // covers the whole output, so a table label that contained "inf" or "nan" would fail
            // this test as well.
            std::string lower = r.out;
            // The cast is needed because the table holds UTF-8 such as "Länge": where char is
            // signed those bytes are negative, and tolower is undefined for negative values other
            // than EOF.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(lower.find("inf"), std::string::npos) << r.out;
            EXPECT_EQ(lower.find("nan"), std::string::npos) << r.out;
        }
    }
}

} // namespace
