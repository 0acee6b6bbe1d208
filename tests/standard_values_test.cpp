// SPDX-License-Identifier: GPL-3.0-or-later
// The series of IEC 60063, the line that says whether a reading is a standard value for its
// tolerance, and the resistor read from its other end.
#include "calculator.h"
#include "colour_bands.h"
#include "proposals.h"
#include "recording_display.h"
#include "standard_values.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace tintavel {
namespace {

std::size_t toleranceOf(const char* percent)
{
    const auto row = std::find_if(Tolerances.begin(), Tolerances.end(),
                                  [&](const Tolerance& t) { return t.percent == percent; });
    return std::size_t(row - Tolerances.begin());
}

std::size_t optionOf(const char* caption)
{
    const auto row = std::find_if(
        MultiplierOptions.begin(), MultiplierOptions.end(),
        [&](const MultiplierOption& o) { return Text(o.caption).french() == caption; });
    return std::size_t(row - MultiplierOptions.begin());
}

std::optional<std::size_t> coefficientOf(int ppm)
{
    if (ppm == 0)
        return std::nullopt;
    const auto row = std::find_if(TemperatureCoefficients.begin(), TemperatureCoefficients.end(),
                                  [&](const TemperatureCoefficient& c) { return c.ppm == ppm; });
    return std::size_t(row - TemperatureCoefficients.begin());
}

// E12 and E24 as IEC 60063 lists them: no formula gives them (E24's 270 to 910 are not ten
// to the power i/24 rounded).
constexpr std::array<int, 12> Iec60063E12{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<int, 24> Iec60063E24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                          330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

TEST(Series, AsIec60063ListsThem)
{
    const auto e12 = valuesOf(Series::E12);
    const auto e24 = valuesOf(Series::E24);
    EXPECT_TRUE(std::equal(e12.begin(), e12.end(), Iec60063E12.begin(), Iec60063E12.end()));
    EXPECT_TRUE(std::equal(e24.begin(), e24.end(), Iec60063E24.begin(), Iec60063E24.end()));
    for (const auto series : {valuesOf(Series::E12), valuesOf(Series::E24), valuesOf(Series::E48),
                              valuesOf(Series::E96), valuesOf(Series::E192)})
        EXPECT_TRUE(std::adjacent_find(series.begin(), series.end(), std::greater_equal<>{}) ==
                    series.end())
            << "each series strictly increasing";
    EXPECT_EQ(E12.size(), 12U);
    EXPECT_EQ(E48.size(), 48U);
    EXPECT_EQ(E96.back(), 976);
    EXPECT_EQ(E48.back(), 953);
    // E192 is ten to the power i/192 rounded, but at 920 (the formula gives 919).
    for (std::size_t i = 0; i < E192.size(); ++i) {
        const long rounded = std::lround(100 * std::pow(10.0, double(i) / 192));
        EXPECT_EQ(E192[i], rounded == 919 ? 920 : rounded) << i;
    }
    for (int member : {102, 249, 316, 499, 750, 953})
        EXPECT_TRUE(std::binary_search(E96.begin(), E96.end(), member)) << member;
    for (int member : {101, 104, 920, 988})
        EXPECT_TRUE(std::binary_search(E192.begin(), E192.end(), member)) << member;
    EXPECT_TRUE(std::includes(E24.begin(), E24.end(), E12.begin(), E12.end()));
}

// What the line says of three digits, by the series the tolerance calls for: E192 for
// 0.5 % and tighter, E96 for 1 %, E48 for 2 %, E24 for 5 %, E12 for 10 %, with E24 besides
// where that series is finer.
struct LineCase {
    const char* digits;
    const char* tolerance;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << '"' << c.digits << "\" at " << c.tolerance << " %";
}

class StandardValueLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(StandardValueLine, SaysWhatTheSeriesHold)
{
    EXPECT_EQ(standardValueText(GetParam().digits, toleranceOf(GetParam().tolerance)).french(),
              GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, StandardValueLine,
    ::testing::Values(LineCase{"100", "1", "Valeur normalisée (E24, E96)"},
                      LineCase{"750", "1", "Valeur normalisée (E24, E96)"},
                      LineCase{"475", "1", "Valeur normalisée (E96)"},
                      LineCase{"976", "1", "Valeur normalisée (E96)"},
                      LineCase{"470", "1", "Valeur normalisée (E24)"},
                      LineCase{"472", "1", "Valeur hors séries (E24, E96) : 470 ou 475 ?"},
                      LineCase{"101", "1", "Valeur hors séries (E24, E96) : 100 ou 102 ?"},
                      LineCase{"915", "1", "Valeur hors séries (E24, E96) : 910 ou 931 ?"},
                      // Past 976, the next decade's first value.
                      LineCase{"977", "1", "Valeur hors séries (E24, E96) : 976 ou 1000 ?"},
                      LineCase{"998", "1", "Valeur hors séries (E24, E96) : 976 ou 1000 ?"},
                      // 1.01 kΩ is a standard 0.1 % value; 920, as E192 lists it, not 919.
                      LineCase{"101", "0.1", "Valeur normalisée (E192)"},
                      LineCase{"920", "0.1", "Valeur normalisée (E192)"},
                      LineCase{"919", "0.1", "Valeur hors séries (E24, E192) : 910 ou 920 ?"},
                      LineCase{"470", "0.01", "Valeur normalisée (E24, E192)"},
                      LineCase{"105", "2", "Valeur normalisée (E48)"},
                      LineCase{"102", "2", "Valeur hors séries (E24, E48) : 100 ou 105 ?"},
                      LineCase{"470", "5", "Valeur normalisée (E24)"},
                      LineCase{"475", "5", "Valeur hors séries (E24) : 470 ou 510 ?"},
                      LineCase{"470", "10", "Valeur normalisée (E12)"},
                      LineCase{"510", "10", "Valeur hors séries (E12) : 470 ou 560 ?"},
                      LineCase{"47", "1", ""}, LineCase{"", "1", ""}, LineCase{"-12", "1", ""},
                      LineCase{"4k7", "1", ""}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        return "row" + std::to_string(info.index);
    });

// The drawn resistor read from its other end, once a result is shown: a warning, and the
// other end offered, only where that reading is a resistor, another value, standard for its
// own tolerance, and that tolerance at least as common on banded parts as the one read.
// The other end, as the test reads it: its digits, power of ten, tolerance and coefficient.
struct OtherEnd {
    int significand = 0; // 0: none offered
    int exponent = 0;
    const char* tolerance = "1";
    int coefficient = 0;
};

struct BackwardCase {
    const char* name;
    const char* digits;
    const char* option; // caption
    const char* tolerance;
    int coefficient; // ppm; 0 for five bands
    const char* line;
    const char* offered; // the other end as shown; empty where none is
    OtherEnd otherEnd = {};
};

void PrintTo(const BackwardCase& c, std::ostream* out)
{
    *out << c.name;
}

class BackwardReadingLine : public ::testing::TestWithParam<BackwardCase> {};

constexpr const char* HowToTell =
    ", mais aussi à l'envers\u00A0: on lit depuis le bout opposé à l'anneau isolé (la "
    "tolérance).";
constexpr const char* HowToTellSixBands =
    ", mais aussi à l'envers\u00A0: on lit depuis le bout opposé à l'anneau isolé (la "
    "tolérance) et au plus large (le coefficient).";

TEST_P(BackwardReadingLine, WarnsOnlyWhereTheOtherEndIsAsLikely)
{
    const BackwardCase& c = GetParam();
    const Resistance reading{std::stoi(c.digits), exponentOf(optionOf(c.option)),
                             toleranceOf(c.tolerance), coefficientOf(c.coefficient)};
    const Advice advice = adviceFor(reading, false);
    EXPECT_EQ(advice.line.french(), c.line);
    if (std::string(c.offered).empty()) {
        EXPECT_TRUE(advice.proposals.empty());
        EXPECT_FALSE(likelyBackwards(reading));
        return;
    }
    const Resistance otherEnd{c.otherEnd.significand, c.otherEnd.exponent,
                              toleranceOf(c.otherEnd.tolerance),
                              coefficientOf(c.otherEnd.coefficient)};
    ASSERT_EQ(advice.proposals.size(), 1U);
    EXPECT_EQ(advice.proposals[0].kind, Proposal::Kind::Backwards);
    EXPECT_EQ(proposalText(advice.proposals[0]).french(), c.offered);
    EXPECT_EQ(advice.proposals[0].reading, otherEnd);
    EXPECT_EQ(likelyBackwards(reading), otherEnd);
}

constexpr const char* BothSeries = "Valeur normalisée (E24, E96)";
constexpr const char* E24Only = "Valeur normalisée (E24)";
const std::string BothSeriesBothEnds = std::string(BothSeries) + HowToTell;
const std::string E192BothEnds = std::string("Valeur normalisée (E24, E192)") + HowToTell;
const std::string E48SixBandsBothEnds =
    std::string("Valeur normalisée (E24, E48)") + HowToTellSixBands;

INSTANTIATE_TEST_SUITE_P(
    Readings, BackwardReadingLine,
    ::testing::Values(
        // marron-noir-noir-marron-marron, backwards marron-marron-noir-noir (1 %): both real.
        BackwardCase{"OneKiloOhm", "100", "X 1KOhms", "1", 0, BothSeriesBothEnds.c_str(),
                     "110.00\u00A0Ohms ±1\u00A0% (lu à l'envers)", {110, 0}},
        BackwardCase{"TenKiloOhms", "100", "X 10 KOhms", "1", 0, BothSeriesBothEnds.c_str(),
                     "120.00\u00A0Ohms ±1\u00A0% (lu à l'envers)", {120, 0}},
        // rouge-rouge-noir-noir-marron, backwards marron-noir-noir-rouge-rouge: a 2 % end
        // against a 1 % one, less likely.
        BackwardCase{"TwoPercentOtherEnd", "220", "Ohms", "1", 0, E24Only, ""},
        // Gold as a second digit reads nothing.
        BackwardCase{"GoldMultiplier", "100", "X 10 Ohms", "1", 0, BothSeries, ""},
        // A gold fifth band is no digit: the resistor reads one way only.
        BackwardCase{"GoldTolerance", "100", "X 1KOhms", "5", 0, E24Only, ""},
        BackwardCase{"SilverTolerance", "100", "X 1KOhms", "10", 0, "Valeur normalisée (E12)",
                     ""},
        // Yellow, a tolerance now (0.02 %): backwards 1-1-0 and violet, a gigaohm, which no
        // resistor of this kind is.
        BackwardCase{"YellowFirstBand", "470", "X 1KOhms", "1", 0, E24Only, ""},
        // White is no tolerance.
        BackwardCase{"WhiteFirstBand", "910", "X 1KOhms", "1", 0, E24Only, ""},
        // marron-marron-noir-marron-marron reads the same both ways.
        BackwardCase{"Symmetric", "110", "X 1KOhms", "1", 0, BothSeries, ""},
        // A violet (0.1 %) fifth band reads as the first digit 7: marron-noir-noir-vert-
        // violet, 10 MOhms, backwards 7-5-0 x 1 at 1 %, the commoner tolerance.
        BackwardCase{"VioletTolerance", "100", "X 10 MOhms", "0.1", 0, E192BothEnds.c_str(),
                     "750.00\u00A0Ohms ±1\u00A0% (lu à l'envers)", {750, 0}},
        // orange-noir-noir-noir-marron (300 Ohms, 1 %), backwards marron-noir-noir-noir-
        // orange: 100 Ohms at 0.05 %, the rarest.
        BackwardCase{"RarestOtherEnd", "300", "Ohms", "1", 0, E24Only, ""},
        // Six bands: the coefficient band comes first and band 1 is the coefficient.
        // marron-noir-noir-marron-marron-rouge backwards: 2-1-1, black is no tolerance.
        BackwardCase{"SixBandsNoTolerance", "100", "X 1KOhms", "1", 50, BothSeries, ""},
        // marron-rouge-noir-marron-marron-marron backwards: 1-1-1 x 1, red 2 %: 111 is no
        // value of E48 nor E24.
        BackwardCase{"SixBandsOwnSeries", "120", "X 1KOhms", "1", 100, E24Only, ""},
        // marron-marron-noir-noir-rouge-marron, 110 Ohms at 2 %, backwards marron-rouge-noir-
        // noir-marron-marron: 120 Ohms at 1 %, 100 ppm/K.
        BackwardCase{"SixBandsStandard", "110", "Ohms", "2", 100, E48SixBandsBothEnds.c_str(),
                     "120.00\u00A0Ohms ±1\u00A0% 100\u00A0ppm/K (lu à l'envers)", {120, 0, "1", 100}},
        // A black sixth band would lead with zero: no reading.
        BackwardCase{"SixBandsBlackFirst", "100", "Ohms", "1", 250, BothSeries, ""},
        // A white band 1 is no coefficient.
        BackwardCase{"SixBandsWhiteLast", "910", "Ohms", "1", 50, E24Only, ""}),
    [](const ::testing::TestParamInfo<BackwardCase>& info) { return info.param.name; });

// A drawer of correct 1 % resistors: every value of E24 and E96, every multiplier. The other
// end is offered only where it is a 1 % resistor too, never a rarer tolerance, and so only
// for a reading whose first band is brown; the warnings stay few.
TEST(BackwardReadingLine, NeverNamesARarerToleranceForACorrectOnePercentResistor)
{
    std::vector<int> values(E24.begin(), E24.end());
    values.insert(values.end(), E96.begin(), E96.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    int readings = 0;
    int warned = 0;
    for (const int value : values) {
        for (std::size_t option = 0; option <= LastResistorOption; ++option) {
            const Resistance reading{value, exponentOf(option), DefaultTolerance, std::nullopt};
            SCOPED_TRACE(std::to_string(value) + " option " + std::to_string(option));
            ++readings;
            const auto backward = likelyBackwards(reading);
            if (!backward)
                continue;
            ++warned;
            EXPECT_EQ(backward->tolerance, DefaultTolerance);
            EXPECT_EQ(value / 100, 1) << "only a brown first band reads as 1 %";
            EXPECT_TRUE(isStandard(*backward));
        }
    }
    EXPECT_EQ(readings, 114 * 10);
    EXPECT_LT(warned * 10, readings) << warned << " warnings";
}

// The line appears once the third band takes its digit, and follows every band after.
TEST(StandardValueLine, FollowsTheBands)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.armBand(3);
    calc.pressDigit(2);
    calc.armBand(1);
    calc.pressDigit(4);
    EXPECT_EQ(screen.captions.count(Caption::SeriesLine), 0U);
    calc.armBand(2);
    calc.pressDigit(7);
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur hors séries (E24, E96) : 470 ou 475 ?");

    calc.pressDigit(5); // band 2 takes 5 instead of 7
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur hors séries (E24, E96) : 442 ou 453 ?");
}

// A shown result rewrites the line with what the resistor reads backwards; a new tolerance
// checks another series.
TEST(StandardValueLine, ReadsBackwardsOnceAResultIsShown)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    testing::enterBands(calc, "100");
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24, E96)");
    calc.armBand(MultiplierBand);
    calc.chooseMultiplier(FirstClassicOption + 1);
    EXPECT_EQ(screen.caption(Caption::SeriesLine),
              std::string("Valeur normalisée (E24, E96)") + HowToTell);
    ASSERT_EQ(screen.proposals.size(), 1U);
    EXPECT_EQ(screen.proposals[0].name, "110.00\u00A0Ohms ±1\u00A0%, lu à l'envers");
    calc.chooseMultiplier(2); // gold
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24, E96)");
    EXPECT_TRUE(screen.proposals.empty());
    calc.armTolerance();
    calc.chooseTolerance(toleranceOf("5")); // gold: one way only
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24)");
}

// Read from the wrong end, a 4.70 kOhms 1 % resistor shows marron-marron-noir-violet-jaune:
// a violet multiplier, a gigaohm, which no resistor of this kind has. The window paints it,
// says so, and offers the other end; grey and white alike.
struct BeyondCase {
    const char* name;
    const char* digits;
    std::size_t option;
    const char* tolerance;
    const char* line;
    const char* offered;
};

void PrintTo(const BeyondCase& c, std::ostream* out)
{
    *out << c.name;
}

class BeyondAResistor : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(BeyondAResistor, SaysSoAndOffersTheOtherEnd)
{
    const BeyondCase& c = GetParam();
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.chooseTolerance(toleranceOf(c.tolerance));
    testing::enterBands(calc, c.digits);
    calc.armBand(MultiplierBand);
    calc.chooseMultiplier(c.option);
    EXPECT_EQ(screen.fill(Band::Multiplier), MultiplierOptions[c.option].band.colour);
    EXPECT_EQ(screen.caption(Caption::Result), "");
    EXPECT_EQ(screen.caption(Caption::Range), "");
    EXPECT_FALSE(screen.optionsVisible());
    EXPECT_FALSE(calc.reading());
    EXPECT_EQ(screen.caption(Caption::SeriesLine), c.line);
    std::vector<std::string> offered;
    for (const auto& p : screen.proposals)
        offered.push_back(p.text);
    EXPECT_EQ(offered, std::string(c.offered).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.offered});
    if (!offered.empty()) {
        ASSERT_TRUE(calc.applyProposal(0));
        EXPECT_TRUE(calc.reading());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BeyondAResistor,
    ::testing::Values(
        BeyondCase{"Violet", "110", 10, "0.02",
                   "Aucune résistance de ce type n'a un multiplicateur violet (X 10M) — lue à "
                   "l'envers\u00A0:",
                   "4.70\u00A0kOhms ±1\u00A0% (lu à l'envers)"},
        // marron-noir-noir-gris-marron backwards: marron-gris-noir-noir-marron.
        BeyondCase{"Grey", "100", 11, "1",
                   "Aucune résistance de ce type n'a un multiplicateur gris (X 100M) — lue à "
                   "l'envers\u00A0:",
                   "180.00\u00A0Ohms ±1\u00A0% (lu à l'envers)"},
        // Backwards, gold leads: no other end either.
        BeyondCase{"WhiteNoOtherEnd", "100", 12, "5",
                   "Aucune résistance de ce type n'a un multiplicateur blanc (X 1G).", ""}),
    [](const ::testing::TestParamInfo<BeyondCase>& info) { return info.param.name; });

} // namespace
} // namespace tintavel
