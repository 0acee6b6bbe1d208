// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as the core builds them and the window shows them: patterns translated whole, then
// filled; numbers and lists filled in, never translated; a value kept with its unit.
#include "result_text.h"
#include "smd_codes.h"
#include "standard_values.h"
#include "tables.h"
#include "text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tintavel {
namespace {

// A language of the test's own: each pattern it knows by its words and disambiguation.
std::map<std::pair<std::string, std::string>, std::string> catalogue;

std::string fromCatalogue(const Marked& marked)
{
    const auto found =
        catalogue.find({std::string(marked.french), std::string(marked.disambiguation)});
    return found == catalogue.end() ? std::string(marked.french) : found->second;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { catalogue.clear(); }
    static std::string in(const Text& text, const char* tag = "en")
    {
        return text.render({fromCatalogue, tag});
    }
};

TEST_F(TextTest, PatternTranslatedThenFilled)
{
    constexpr Marked Pattern = TINTAVEL_TR("%2 puis %1");
    catalogue[{"%2 puis %1", ""}] = "%1 after %2";
    catalogue[{"rouge", ""}] = "red";
    const Text text(Pattern, {Text(Marked{"rouge"}), Text::verbatim("4")});
    EXPECT_EQ(in(text), "red after 4");
    EXPECT_EQ(text.french(), "4 puis rouge");
}

// What is filled in is never read as a pattern: a typed "%1" stays, and so does a
// placeholder the pattern has no argument for.
TEST_F(TextTest, FilledOnce)
{
    const Text text(Marked{"« %1 » : %2"}, {Text::verbatim("%2%1")});
    EXPECT_EQ(text.french(), "« %2%1 » : %2");
}

// The same words in two uses are two entries: a language may word them differently.
TEST_F(TextTest, DisambiguationSeparatesUses)
{
    catalogue[{"%1 : %2", "band"}] = "%1 band: %2";
    catalogue[{"%1 : %2", "swatch"}] = "%2 (%1)";
    const std::vector<Text> arguments{Text::verbatim("A"), Text::verbatim("B")};
    EXPECT_EQ(in(Text(TINTAVEL_TR_IN("%1 : %2", "band"), arguments)), "A band: B");
    EXPECT_EQ(in(Text(TINTAVEL_TR_IN("%1 : %2", "swatch"), arguments)), "B (A)");
}

// A number stands beside its pattern, never in it: a catalogue that rewrote it could not.
TEST_F(TextTest, NumbersAreFilledIn)
{
    catalogue[{"%1 KOhms", ""}] = "%1 kΩ";
    catalogue[{"X %1 KOhms", ""}] = "× %1 kΩ";
    EXPECT_EQ(in(MultiplierOptions[5].caption), "× 10 kΩ");
    EXPECT_EQ(in(*resultText("470", MultiplierOptions[5])), "47.00 kΩ");
    EXPECT_EQ(in(Numbered::alone("7")), "7");
    EXPECT_EQ(Text(Tolerances[5].label()).french(), "0.25%");
    EXPECT_EQ(Text(Tolerances[5].reading()).french(), "±0.25\u00A0%");
    EXPECT_EQ(Text(TemperatureCoefficients[2].reading()).french(), "50\u00A0ppm/K");
}

// Numbers take the decimal sign of the reader's region: results, ranges, factors, option
// captions, tolerances; codes and digits are no decimals.
struct InStyle {
    const char* what;
    Text text;
    const char* point; // as French writes it, with the designed point
    const char* comma; // where the region writes a decimal comma
};

class DecimalSign : public ::testing::TestWithParam<InStyle> {};

TEST_P(DecimalSign, FollowsTheRegion)
{
    const InStyle& c = GetParam();
    const auto asWritten = [](const Marked& m) { return std::string(m.french); };
    EXPECT_EQ(c.text.french(), c.point);
    EXPECT_EQ(c.text.render({asWritten, "de", "."}), c.point);
    EXPECT_EQ(c.text.render({asWritten, "de", ","}), c.comma);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalSign,
    ::testing::Values(
        InStyle{"result", resultText(Resistance{470, 1, DefaultTolerance, {}}), "4.70 kOhms",
                "4,70 kOhms"},
        InStyle{"range",
                rangeText(Resistance{475, 1, 4, 2}),
                "±0.5\u00A0% : 4.72625\u00A0kOhms à 4.77375\u00A0kOhms — 50\u00A0ppm/K",
                "±0,5\u00A0% : 4,72625\u00A0kOhms à 4,77375\u00A0kOhms — 50\u00A0ppm/K"},
        InStyle{"factor", MultiplierOptions[0].factorText(), "X 0.001", "X 0,001"},
        InStyle{"caption", MultiplierOptions[0].caption, "X 0.1 Ohms", "X 0,1 Ohms"},
        InStyle{"tolerance", Tolerances[5].label(), "0.25%", "0,25%"},
        InStyle{"markings", markingsText(Resistance{475, -1, DefaultTolerance, {}}),
                "CMS\u00A0: 47R5 ; EIA-96\u00A0: 66X", "CMS\u00A0: 47R5 ; EIA-96\u00A0: 66X"},
        InStyle{"digit", Numbered::alone("7"), "7", "7"}),
    [](const auto& info) { return std::string(info.param.what); });

// The bands' colours in a copied reading stand in their order, a comma between each two,
// in every language.
TEST_F(TextTest, SequenceKeepsCommasEverywhere)
{
    const Text colours = Text::sequence({Text(Marked{"Jaune"}), Text(Marked{"Violet"}),
                                         Text(Marked{"Marron"})});
    for (const char* tag : {"fr", "en", "de", "es"})
        EXPECT_EQ(in(colours, tag), "Jaune, Violet, Marron") << tag;
}

// Spaces become no-break spaces after translation, so that a translated unit stays with
// its value too.
TEST_F(TextTest, UnbrokenKeepsTheTranslation)
{
    catalogue[{"%1 kOhms", ""}] = "%1 k Ohm";
    EXPECT_EQ(in(Text::unbroken(*resultText("470", MultiplierOptions[4]))), "4.70\u00A0k\u00A0Ohm");
}

// Lists are joined as each language joins a short one, by ICU's data.
struct Listed {
    const char* tag;
    const char* two;
    const char* three;
};

class ListTest : public ::testing::TestWithParam<Listed> {};

TEST_P(ListTest, JoinedAsTheLanguageJoins)
{
    const auto list = [](std::vector<const char*> items) {
        std::vector<Text> texts;
        for (const char* item : items)
            texts.push_back(Text::verbatim(item));
        return Text::list(std::move(texts));
    };
    const Text::Language language{[](const Marked& m) { return std::string(m.french); },
                                  GetParam().tag};
    EXPECT_EQ(list({"E24"}).render(language), "E24");
    EXPECT_EQ(list({"E24", "E96"}).render(language), GetParam().two);
    EXPECT_EQ(list({"E12", "E24", "E96"}).render(language), GetParam().three);
}

INSTANTIATE_TEST_SUITE_P(Languages, ListTest,
                         ::testing::Values(Listed{"fr", "E24, E96", "E12, E24, E96"},
                                           Listed{"en", "E24, E96", "E12, E24, E96"},
                                           Listed{"de", "E24 und E96", "E12, E24 und E96"},
                                           Listed{"es", "E24 y E96", "E12, E24 y E96"}),
                         [](const auto& info) { return std::string(info.param.tag); });

// The series line's list follows the language; the French reads as it always has.
TEST_F(TextTest, SeriesLineListsByLanguage)
{
    const Text line = standardValueText("100", DefaultTolerance);
    EXPECT_EQ(line.french(), "Valeur normalisée (E24, E96)");
    catalogue[{"Valeur normalisée (%1)", ""}] = "Normwert (%1)";
    EXPECT_EQ(in(line, "de"), "Normwert (E24 und E96)");
}

// Each surface-mount line is one sentence, whichever codes the value has.
TEST_F(TextTest, MarkingsAreWholeSentences)
{
    const auto marking = [](int significand, int exponent) {
        return markingsText(Resistance{significand, exponent, DefaultTolerance, std::nullopt});
    };
    EXPECT_EQ(marking(100, 0).french(), "CMS\u00A0: 1000 ou 101 ; EIA-96\u00A0: 01A");
    EXPECT_EQ(marking(470, 0).french(), "CMS\u00A0: 4700 ou 471 ; pas de code EIA-96 (hors E96)");
    EXPECT_EQ(marking(100, 6).french(),
              "CMS\u00A0: 1006 ou 107 ; pas de code EIA-96 (hors de sa plage)");
    EXPECT_EQ(marking(475, 1).french(), "CMS\u00A0: 4751 ; EIA-96\u00A0: 66B");
    EXPECT_EQ(marking(473, 1).french(), "CMS\u00A0: 4731 ; pas de code EIA-96 (hors E96)");
    EXPECT_EQ(marking(121, 6).french(), "CMS\u00A0: 1216 ; pas de code EIA-96 (hors de sa plage)");
}

} // namespace
} // namespace tintavel
