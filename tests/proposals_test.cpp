// SPDX-License-Identifier: GPL-3.0-or-later
// What a reading outside its series proposes: the resistor the user most likely holds, one
// confused band or the other end away; and for a typed value, the standard values next to it.
#include "calculator.h"
#include "proposals.h"
#include "recording_display.h"
#include "standard_values.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tintavel {
namespace {

using testing::enterBands;
using testing::RecordingDisplay;

constexpr std::size_t KiloOhms = FirstClassicOption + 1; // "X 1KOhms", a factor of 10

Resistance fiveBands(const std::string& digits, std::size_t option = KiloOhms)
{
    return Resistance{std::stoi(digits), exponentOf(option), DefaultTolerance, std::nullopt};
}

// The reading with another digit on one of its first three bands.
Resistance withDigit(const Resistance& reading, std::size_t band, std::size_t digit)
{
    std::string digits = digitsOf(reading);
    digits.at(band) = char('0' + digit);
    Resistance changed = reading;
    changed.significand = std::stoi(digits);
    return changed;
}

bool proposes(const std::vector<Proposal>& proposals, const Resistance& reading)
{
    return std::any_of(proposals.begin(), proposals.end(),
                       [&](const Proposal& p) { return p.reading == reading; });
}

// Every band of the standard values of 1 % resistors, changed to each colour the pair
// confuses it with: where that reading falls outside the series, what it proposes holds
// the value it came from, among those shown unless three likelier or nearer come first.
class EveryConfusion : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryConfusion, LeadsBackToTheValueItCameFrom)
{
    const Confusion& pair = Confusions.at(GetParam());
    int misread = 0;
    for (const Series series : seriesFor(DefaultTolerance)) {
        for (const int value : valuesOf(series)) {
            const Resistance held = fiveBands(std::to_string(value));
            for (std::size_t band = 0; band < 3; ++band) {
                const Colour colour =
                    DigitColours.at(std::size_t(digitsOf(held)[band] - '0')).colour;
                const auto other = colour == pair.one     ? std::optional(pair.other)
                                   : colour == pair.other ? std::optional(pair.one)
                                                          : std::nullopt;
                const auto digit = other ? digitOfColour(*other) : std::nullopt;
                if (!digit || (band == 0 && *digit == 0))
                    continue;
                const Resistance read = withDigit(held, band, *digit);
                if (isStandard(read))
                    continue;
                ++misread;
                SCOPED_TRACE(digitsOf(held) + " read as " + digitsOf(read));
                EXPECT_TRUE(proposes(misreadProposals(read, Confusions.size() + 1), held));
                const auto shown = misreadProposals(read);
                EXPECT_TRUE(proposes(shown, held) || shown.size() == MaxProposals);
            }
        }
    }
    // A pair of digit colours misreads some standard value; one with a metallic colour or
    // pink only the multiplier, which moves a value by decades and so never out of its series.
    const bool digits = digitOfColour(pair.one) && digitOfColour(pair.other);
    EXPECT_EQ(misread > 0, digits);
}

INSTANTIATE_TEST_SUITE_P(Confusions, EveryConfusion,
                         ::testing::Range(std::size_t(0), Confusions.size()));

// Whatever is proposed is a standard value for its own tolerance, another value or another
// tolerance than the reading's (the tolerance band changed keeps the value), each once, at
// most three, a tolerance band read for a commoner tolerance first, and nothing for a
// standard reading.
TEST(MisreadProposals, AreStandardDistinctAndFew)
{
    for (std::size_t tolerance = 0; tolerance < Tolerances.size(); ++tolerance) {
        for (int value = 100; value < 1000; ++value) {
            for (const std::optional<std::size_t> coefficient :
                 {std::optional<std::size_t>(), {2}}) {
                const Resistance read{value, 1, tolerance, coefficient};
                SCOPED_TRACE(std::to_string(value) + " tolerance " + std::to_string(tolerance));
                const auto proposals = misreadProposals(read);
                EXPECT_LE(proposals.size(), MaxProposals);
                if (isStandard(read)) {
                    EXPECT_TRUE(proposals.empty());
                }
                std::vector<std::pair<long long, std::size_t>> taken;
                bool commonerFirst = true;
                for (const Proposal& p : proposals) {
                    EXPECT_TRUE(isStandard(p.reading));
                    EXPECT_TRUE(milliohmsOf(p.reading) != milliohmsOf(read) ||
                                p.reading.tolerance != read.tolerance);
                    const bool toleranceBand =
                        p.kind == Proposal::Kind::Misread && p.band == Band::Tolerance;
                    if (toleranceBand) {
                        EXPECT_EQ(milliohmsOf(p.reading), milliohmsOf(read));
                    }
                    const bool commoner =
                        toleranceBand && Tolerances[p.reading.tolerance].prevalence <=
                                             Tolerances[read.tolerance].prevalence;
                    EXPECT_TRUE(commonerFirst || !commoner);
                    commonerFirst = commonerFirst && commoner;
                    taken.emplace_back(milliohmsOf(p.reading), p.reading.tolerance);
                }
                std::sort(taken.begin(), taken.end());
                EXPECT_TRUE(std::adjacent_find(taken.begin(), taken.end()) == taken.end());
            }
        }
    }
}

struct Ranked {
    const char* read;
    const char* tolerance;          // its band's percentage
    std::vector<const char*> shown; // in order, as the window shows them
};

void PrintTo(const Ranked& c, std::ostream* os)
{
    *os << c.read << " at " << c.tolerance << " %";
}

// The tolerance band read for a commoner one first, then the often confused, then the
// nearer value; the other end among them.
class Ranking : public ::testing::TestWithParam<Ranked> {};

TEST_P(Ranking, LikelierThenNearerFirst)
{
    Resistance read = fiveBands(GetParam().read);
    read.tolerance = std::size_t(
        std::find_if(Tolerances.begin(), Tolerances.end(),
                     [](const Tolerance& t) { return t.percent == GetParam().tolerance; }) -
        Tolerances.begin());
    std::vector<std::string> shown;
    for (const Proposal& p : misreadProposals(read))
        shown.push_back(proposalText(p).french());
    EXPECT_EQ(shown, std::vector<std::string>(GetParam().shown.begin(), GetParam().shown.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Readings, Ranking,
    ::testing::Values(
        // A 6.04 kOhms resistor whose first band looks violet under a desk lamp; the other
        // end would be a 0.1 % resistor, rarer than a 1 % one, and is left out.
        Ranked{"704", "1", {"6.04\u00A0kOhms (1er anneau bleu, pas violet)"}},
        // marron-noir-orange-marron-marron, 1.03 kOhms, is in no series; from the other end,
        // marron-marron-orange-noir-marron, 113 Ohms at 1 %: as common, but only sometimes
        // is a resistor read from its wrong end.
        Ranked{"103",
               "1",
               {"1.02\u00A0kOhms (3e anneau rouge, pas orange)",
                "1.13\u00A0kOhms (2e anneau marron, pas noir)",
                "113.00\u00A0Ohms ±1\u00A0% (lu à l'envers)"}},
        // Brown taken for violet (often) before white for grey (sometimes), though the
        // latter moves the value far less.
        Ranked{"168",
               "1",
               {"7.68\u00A0kOhms (1er anneau violet, pas marron)",
                "1.69\u00A0kOhms (3e anneau blanc, pas gris)",
                "1.78\u00A0kOhms (2e anneau violet, pas bleu)"}},
        // All often confused: the nearest value first.
        Ranked{"123",
               "1",
               {"1.24\u00A0kOhms (3e anneau jaune, pas orange)",
                "1.33\u00A0kOhms (2e anneau orange, pas rouge)",
                "1.13\u00A0kOhms (2e anneau marron, pas rouge)"}},
        // marron-marron-gris-marron-rouge: 1.18 kOhms is no 2 % value, but a 1 % one, and
        // brown is often read red: the same value at 1 % comes first; at 0.05 % (orange,
        // the rarest) last.
        Ranked{"118",
               "2",
               {"1.18\u00A0kOhms ±1\u00A0% (5e anneau marron, pas rouge)",
                "1.78\u00A0kOhms (2e anneau violet, pas marron)",
                "1.18\u00A0kOhms ±0.05\u00A0% (5e anneau orange, pas rouge)"}},
        // 1.04 kOhms is a value of E192 alone: a 0.1 % resistor whose violet band looks
        // brown, the one thing that explains it.
        Ranked{"104", "1", {"1.04\u00A0kOhms ±0.1\u00A0% (5e anneau violet, pas marron)"}},
        // Nothing a confusion or the other end explains.
        Ranked{"139", "1", {}}));

TEST(MisreadProposals, SayWhatChangesAndTheValueAsTheResultShowsIt)
{
    const auto proposals = misreadProposals(fiveBands("704"));
    ASSERT_FALSE(proposals.empty());
    EXPECT_EQ(adviceFor(fiveBands("704"), false).line.french(),
              "Hors série E96 — peut-être\u00A0:");
    EXPECT_EQ(proposalName(proposals[0]).french(), "6.04\u00A0kOhms, 1er anneau bleu, pas violet");
    EXPECT_EQ(proposals[0].band, Band::First);
    EXPECT_EQ(proposals[0].read, codeColour(Violet));
    EXPECT_EQ(proposals[0].proposed, codeColour(Blue));
}

struct Nearest {
    const char* digits;
    std::size_t option;
    std::size_t tolerance;
    std::vector<const char*> names;
};

void PrintTo(const Nearest& c, std::ostream* os)
{
    *os << c.digits << " option " << c.option;
}

class NearestValues : public ::testing::TestWithParam<Nearest> {};

TEST_P(NearestValues, BelowAndAbove)
{
    Resistance typed = fiveBands(GetParam().digits, GetParam().option);
    typed.tolerance = GetParam().tolerance;
    std::vector<std::string> names;
    for (const Proposal& p : nearestProposals(typed))
        names.push_back(proposalName(p).french());
    EXPECT_EQ(names, std::vector<std::string>(GetParam().names.begin(), GetParam().names.end()));
}

INSTANTIATE_TEST_SUITE_P(
    TypedValues, NearestValues,
    ::testing::Values(Nearest{"480",
                              KiloOhms,
                              DefaultTolerance,
                              {"4.75\u00A0kOhms, la valeur normalisée juste en dessous",
                               "4.87\u00A0kOhms, la valeur normalisée juste au-dessus"}},
                      // E24 for 5 %.
                      Nearest{"480",
                              KiloOhms,
                              toleranceOfColour(Gold.colour).value(),
                              {"4.70\u00A0kOhms, la valeur normalisée juste en dessous",
                               "5.10\u00A0kOhms, la valeur normalisée juste au-dessus"}},
                      // Past the decade: the next one's first value, a band higher.
                      Nearest{"998",
                              KiloOhms,
                              DefaultTolerance,
                              {"9.76\u00A0kOhms, la valeur normalisée juste en dessous",
                               "10.00\u00A0KOhms, la valeur normalisée juste au-dessus"}},
                      // Nothing above the last band.
                      Nearest{"998",
                              LastResistorOption,
                              DefaultTolerance,
                              {"976.00\u00A0MOhms, la valeur normalisée juste en dessous"}},
                      Nearest{"475", KiloOhms, DefaultTolerance, {}}));

// In the calculator: the line offers them once a result shows, takes one as a typed value
// would, and takes them away with the result.
class ProposalsInCalculator : public ::testing::Test {
protected:
    RecordingDisplay display;
    Calculator calc{display};

    void read(std::string_view digits, std::size_t option = KiloOhms)
    {
        enterBands(calc, digits);
        calc.armBand(MultiplierBand);
        calc.chooseMultiplier(option);
    }
};

TEST_F(ProposalsInCalculator, AReadingOutsideItsSeriesOffersThem)
{
    read("704");
    EXPECT_EQ(display.caption(Caption::SeriesLine), "Hors série E96 — peut-être\u00A0:");
    ASSERT_EQ(display.proposals.size(), 1U);
    EXPECT_EQ(display.proposals[0].text, "6.04\u00A0kOhms (1er anneau bleu, pas violet)");
    EXPECT_EQ(display.proposals[0].name, "6.04\u00A0kOhms, 1er anneau bleu, pas violet");

    ASSERT_TRUE(calc.applyProposal(0));
    EXPECT_EQ(display.fill(Band::First), codeColour(Blue).colour);
    EXPECT_EQ(display.caption(Caption::FirstDigit), "6");
    EXPECT_EQ(display.caption(Caption::Result), "6.04 kOhms");
    EXPECT_EQ(display.caption(Caption::SeriesLine).rfind("Valeur normalisée (E96)", 0), 0U);
    EXPECT_TRUE(display.proposals.empty());
    EXPECT_EQ(calc.state().ValueText, "604");
}

// marron-marron-rouge-noir-marron-rouge (112 Ohms, 1 %, 50 ppm/K) read from the red end:
// rouge-marron-noir-rouge-marron-marron, 21.0 kOhms at 1 %, 100 ppm/K, a value of E96.
TEST_F(ProposalsInCalculator, TheOtherEndTakesItsBandsFiveAndSix)
{
    read("112", FirstClassicOption);
    calc.chooseCoefficient(coefficientOfColour(codeColour(Red).colour));
    const auto& proposals = calc.proposals();
    const auto backward = std::find_if(proposals.begin(), proposals.end(), [](const Proposal& p) {
        return p.kind == Proposal::Kind::Backwards;
    });
    ASSERT_NE(backward, proposals.end());
    EXPECT_EQ(proposalText(*backward).french(),
              "21.00\u00A0KOhms ±1\u00A0% 100\u00A0ppm/K (lu à l'envers)");
    ASSERT_TRUE(calc.applyProposal(std::size_t(backward - proposals.begin())));
    const Resistance held{210, exponentOf(optionOfColour(codeColour(Red).colour).value()),
                          DefaultTolerance, coefficientOfColour(codeColour(Brown).colour)};
    EXPECT_EQ(calc.reading(), held);
    EXPECT_EQ(display.caption(Caption::Result), "21.00 KOhms");
    EXPECT_EQ(display.fill(Band::Tolerance), codeColour(Brown).colour);
    EXPECT_EQ(display.fill(Band::Coefficient), codeColour(Brown).colour);
}

TEST_F(ProposalsInCalculator, AStandardReadingOffersNone)
{
    read("470");
    EXPECT_TRUE(calc.proposals().empty());
    EXPECT_EQ(display.caption(Caption::SeriesLine), "Valeur normalisée (E24)");
}

TEST_F(ProposalsInCalculator, WithoutProposalsTheLineGivesTheNearestValues)
{
    read("139");
    EXPECT_TRUE(calc.proposals().empty());
    EXPECT_EQ(display.caption(Caption::SeriesLine), "Valeur hors séries (E24, E96) : 137 ou 140 ?");
}

// They follow the bands: a digit no band takes leaves them; a band corrected to a standard
// value takes them away.
TEST_F(ProposalsInCalculator, TheyFollowTheBands)
{
    read("704");
    ASSERT_FALSE(calc.proposals().empty());
    calc.pressDigit(5);
    EXPECT_FALSE(calc.proposals().empty());
    calc.armBand(1);
    calc.pressDigit(6);
    EXPECT_TRUE(calc.proposals().empty());
    EXPECT_TRUE(display.proposals.empty());
    EXPECT_EQ(display.caption(Caption::SeriesLine), "Valeur normalisée (E96)");
    EXPECT_FALSE(calc.applyProposal(0));
}

TEST_F(ProposalsInCalculator, ATypedValueOffersTheStandardValuesNextToIt)
{
    ASSERT_TRUE(calc.applyTypedValue("4k8 0.5%"));
    EXPECT_EQ(display.caption(Caption::SeriesLine), "Hors série E192 — les plus proches\u00A0:");
    ASSERT_EQ(display.proposals.size(), 2U);
    EXPECT_EQ(display.proposals[1].text, "4.81\u00A0kOhms");

    ASSERT_TRUE(calc.applyProposal(1));
    EXPECT_EQ(display.caption(Caption::Result), "4.81 kOhms");
    EXPECT_EQ(display.fill(Band::Third), codeColour(Brown).colour);
    EXPECT_EQ(display.caption(Caption::Tolerance), "0.5%");
    EXPECT_TRUE(display.proposals.empty());
}

TEST_F(ProposalsInCalculator, NoneAtAPlaceChangesNothing)
{
    read("704");
    const int writes = display.writes;
    EXPECT_FALSE(calc.applyProposal(MaxProposals));
    EXPECT_EQ(display.writes, writes);
}

} // namespace
} // namespace tintavel
