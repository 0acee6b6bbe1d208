// SPDX-License-Identifier: GPL-3.0-or-later
// The E24 and E96 tables and the line that says whether a reading is a standard value.
#include "calculator.h"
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

TEST(Series, MatchThePublishedTables)
{
    EXPECT_TRUE(std::is_sorted(E24.begin(), E24.end()));
    EXPECT_TRUE(std::adjacent_find(E96.begin(), E96.end(), std::greater_equal<>{}) == E96.end())
        << "E96 must be strictly increasing";
    EXPECT_EQ(E24.front(), 100);
    EXPECT_EQ(E24.back(), 910);
    EXPECT_EQ(E96.front(), 100);
    EXPECT_EQ(E96.back(), 976);

    const auto inE96 = [](int v) { return std::find(E96.begin(), E96.end(), v) != E96.end(); };
    for (int member : {102, 249, 316, 499, 750, 953})
        EXPECT_TRUE(inE96(member)) << member;
    for (int stranger : {101, 220, 470, 510, 820, 910})
        EXPECT_FALSE(inE96(stranger)) << stranger;
    // Every E96 value is the 96th root of ten raised to its rank, to three digits.
    for (std::size_t i = 0; i < E96.size(); ++i)
        EXPECT_EQ(E96[i], std::lround(100 * std::pow(10.0, double(i) / 96))) << i;
}

struct LineCase {
    const char* digits;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << '"' << c.digits << '"';
}

class StandardValueLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(StandardValueLine, SaysWhatTheSeriesHold)
{
    EXPECT_EQ(standardValueText(GetParam().digits).french(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Readings, StandardValueLine,
                         ::testing::Values(LineCase{"100", "Valeur normalisée (E24, E96)"},
                                           LineCase{"200", "Valeur normalisée (E24, E96)"},
                                           LineCase{"750", "Valeur normalisée (E24, E96)"},
                                           LineCase{"475", "Valeur normalisée (E96)"},
                                           LineCase{"976", "Valeur normalisée (E96)"},
                                           LineCase{"470", "Valeur normalisée (E24)"},
                                           LineCase{"910", "Valeur normalisée (E24)"},
                                           LineCase{"472", "Valeur hors séries : 470 ou 475 ?"},
                                           LineCase{"101", "Valeur hors séries : 100 ou 102 ?"},
                                           LineCase{"915", "Valeur hors séries : 910 ou 931 ?"},
                                           // Past 976, the next decade's first value.
                                           LineCase{"977", "Valeur hors séries : 976 ou 1000 ?"},
                                           LineCase{"998", "Valeur hors séries : 976 ou 1000 ?"},
                                           LineCase{"999", "Valeur hors séries : 976 ou 1000 ?"},
                                           LineCase{"47", ""}, LineCase{"", ""},
                                           LineCase{"-12", ""}, LineCase{"4k7", ""}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             const std::string digits = info.param.digits;
                             return "row" + std::to_string(info.index) + "_" +
                                    std::to_string(digits.size());
                         });

// The drawn resistor read from its other end, once a result is shown: a warning only when
// that reading is valid, another value, and a standard one.
struct BackwardCase {
    const char* name;
    const char* digits;
    const char* option; // caption
    const char* line;
};

void PrintTo(const BackwardCase& c, std::ostream* out)
{
    *out << c.name;
}

class BackwardReadingLine : public ::testing::TestWithParam<BackwardCase> {};

TEST_P(BackwardReadingLine, WarnsOnlyOfAnotherStandardValue)
{
    const BackwardCase& c = GetParam();
    const auto option =
        std::find_if(MultiplierOptions.begin(), MultiplierOptions.end(),
                     [&](const MultiplierOption& o) { return o.caption.french == c.option; });
    ASSERT_NE(option, MultiplierOptions.end());
    EXPECT_EQ(standardValueLine(c.digits, std::size_t(option - MultiplierOptions.begin())).french(),
              c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BackwardReadingLine,
    ::testing::Values(
        // marron-noir-noir-marron-marron, backwards marron-marron-noir-noir (1 %).
        BackwardCase{
            "OneKiloOhm", "100", "X 1KOhms",
            "Valeur normalisée (E24, E96) — à l'envers\u00A0: 110.00\u00A0Ohms, 1\u00A0%\u00A0?"},
        BackwardCase{
            "TenKiloOhms", "100", "X 10 KOhms",
            "Valeur normalisée (E24, E96) — à l'envers\u00A0: 120.00\u00A0Ohms, 1\u00A0%\u00A0?"},
        // rouge-rouge-noir-noir-marron, backwards marron-noir-noir-rouge-rouge (2 %).
        BackwardCase{
            "TwoHundredTwentyOhms", "220", "Ohms",
            "Valeur normalisée (E24) — à l'envers\u00A0: 10.00\u00A0KOhms, 2\u00A0%\u00A0?"},
        // Gold as a second digit reads nothing.
        BackwardCase{"GoldMultiplier", "100", "X 10 Ohms", "Valeur normalisée (E24, E96)"},
        // Yellow is no tolerance.
        BackwardCase{"YellowFirstBand", "470", "X 1KOhms", "Valeur normalisée (E24)"},
        // Violet is no multiplier of a 1 % resistor.
        BackwardCase{"VioletSecondBand", "170", "X 1KOhms", "Valeur hors séries : 169 ou 174 ?"},
        // Backwards 117: no standard value.
        BackwardCase{"BackwardsNoStandard", "157", "X 1KOhms", "Valeur hors séries : 154 ou 158 ?"},
        // marron-marron-noir-marron-marron reads the same both ways.
        BackwardCase{"Symmetric", "110", "X 1KOhms", "Valeur normalisée (E24, E96)"}),
    [](const ::testing::TestParamInfo<BackwardCase>& info) { return info.param.name; });

// The line appears once the third band takes its digit, and changes only then.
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
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur hors séries : 470 ou 475 ?");

    screen.captions.erase(Caption::SeriesLine);
    calc.pressDigit(5); // band 2 is chosen already
    EXPECT_EQ(screen.captions.count(Caption::SeriesLine), 0U);
}

// A shown result rewrites the line with what the resistor reads backwards; an option that
// shows nothing leaves it alone.
TEST(StandardValueLine, ReadsBackwardsOnceAResultIsShown)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    testing::enterBands(calc, "100");
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24, E96)");
    calc.armBand(MultiplierBand);
    calc.chooseMultiplier(FirstClassicOption + 1);
    EXPECT_EQ(screen.caption(Caption::SeriesLine),
              "Valeur normalisée (E24, E96) — à l'envers\u00A0: 110.00\u00A0Ohms, 1\u00A0%\u00A0?");
    calc.chooseMultiplier(1); // gold
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24, E96)");
}

} // namespace
} // namespace tintavel
