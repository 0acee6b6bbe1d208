// SPDX-License-Identifier: GPL-3.0-or-later
// Typed values: the parser's table of forms and refusals, and the operation that applies a
// value to the state and the display.
#include "calculator.h"
#include "recording_display.h"
#include "tables.h"
#include "value_parser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace tintavel {
namespace {

struct Accepted {
    const char* typed;
    const char* digits;
    const char* option; // caption of the multiplier
    bool rounded;
    const char* tolerance = nullptr; // as the reminder writes it, where typed
    int coefficient = 0;             // ppm, where typed
};

void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class AcceptedForms : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedForms, ReadAsBands)
{
    const Accepted& c = GetParam();
    const auto parsed = parseValue(c.typed);
    ASSERT_TRUE(std::holds_alternative<TypedValue>(parsed))
        << std::get<Refusal>(parsed).message.french();
    const auto& value = std::get<TypedValue>(parsed);
    EXPECT_EQ(std::to_string(value.significand), c.digits);
    EXPECT_EQ(Text(MultiplierOptions.at(optionFor(value.exponent)).caption).french(), c.option);
    EXPECT_EQ(value.rounded, c.rounded);
    EXPECT_EQ(value.tolerance ? Text(Tolerances.at(*value.tolerance).label()).french() : "",
              c.tolerance ? c.tolerance : "");
    EXPECT_EQ(value.coefficient ? TemperatureCoefficients.at(*value.coefficient).ppm : 0,
              c.coefficient);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedForms,
    ::testing::Values(
        // RKM codes: the letter stands for the decimal point.
        Accepted{"4K7", "470", "X 1KOhms", false}, Accepted{"4k7", "470", "X 1KOhms", false},
        Accepted{"470R", "470", "Ohms", false}, Accepted{"4R99", "499", "X 1 Ohms", false},
        Accepted{"1M5", "150", "X 1 MOhms", false}, Accepted{"10R0", "100", "X 10 Ohms", false},
        // Decimals with a point or a comma, a multiplier letter, a unit.
        Accepted{"4.7k", "470", "X 1KOhms", false}, Accepted{"4,7 k", "470", "X 1KOhms", false},
        Accepted{"0,47k", "470", "Ohms", false}, Accepted{"4,7 kΩ", "470", "X 1KOhms", false},
        Accepted{"4.7 kOhms", "470", "X 1KOhms", false},
        Accepted{"4.7 MOhms", "470", "X 1 MOhms", false},
        Accepted{"4700 Ω", "470", "X 1KOhms", false}, Accepted{"470 ohms", "470", "Ohms", false},
        Accepted{"47 Ω", "470", "X 10 Ohms", false}, Accepted{"2 ohm", "200", "X 1 Ohms", false},
        // Thousands apart, with a space or a no-break space; plain numbers; blanks around.
        Accepted{"4 700", "470", "X 1KOhms", false},
        Accepted{"1\u00A0000\u00A0000", "100", "X 1 MOhms", false},
        Accepted{"470", "470", "Ohms", false}, Accepted{"  220  ", "220", "Ohms", false},
        // The ends of the range.
        Accepted{"1", "100", "X 1 Ohms", false}, Accepted{"1R00", "100", "X 1 Ohms", false},
        Accepted{"999M", "999", "X 100 MOhms", false},
        Accepted{"999 MΩ", "999", "X 100 MOhms", false},
        // More than three significant digits: half up, exactly, and said only when a digit
        // that is not zero was dropped.
        Accepted{"9,934k", "993", "X 1KOhms", true}, Accepted{"2.675", "268", "X 1 Ohms", true},
        Accepted{"2.674", "267", "X 1 Ohms", true}, Accepted{"9995", "100", "X 10 KOhms", true},
        Accepted{"99.95", "100", "Ohms", true}, Accepted{"4700", "470", "X 1KOhms", false},
        Accepted{"4.7000k", "470", "X 1KOhms", false},
        // Pasted: a spreadsheet cell's line break, a web page's or a PDF's invisible
        // characters (zero-width space, byte-order mark, soft hyphen, direction marks, a
        // paragraph separator), an input method's fullwidth forms and other compatibility
        // forms (ideographic space, the kelvin and ohm signs, "kΩ" in one square, bold
        // mathematical digits).
        Accepted{"4k7\n", "470", "X 1KOhms", false}, Accepted{"4k7\r\n", "470", "X 1KOhms", false},
        Accepted{"\u200B4\u200Bk7", "470", "X 1KOhms", false},
        Accepted{"\uFEFF4k7", "470", "X 1KOhms", false},
        Accepted{"4\u00ADk7", "470", "X 1KOhms", false},
        Accepted{"\u200E4k7\u200F", "470", "X 1KOhms", false},
        Accepted{"4k\u20297", "470", "X 1KOhms", false},
        Accepted{"\uFF14\uFF4B\uFF17", "470", "X 1KOhms", false},
        Accepted{"\uFF11\uFF10\uFF2B\u03A9", "100", "X 10 KOhms", false},
        Accepted{"4,7\u3000k\u2126", "470", "X 1KOhms", false},
        Accepted{"4\u212A7", "470", "X 1KOhms", false},
        Accepted{"4.7 \u33C0", "470", "X 1KOhms", false},
        Accepted{"\U0001D7D2k\U0001D7D5", "470", "X 1KOhms", false},
        // Below one ohm, pink: R47 is 0.47 ohm.
        Accepted{"R47", "470", "X 0.1 Ohms", false}, Accepted{"0.1", "100", "X 0.1 Ohms", false},
        Accepted{"0,999 Ω", "999", "X 0.1 Ohms", false},
        // A tolerance and a coefficient after the value, in either order, with or without a
        // sign or blanks, a point or a comma.
        Accepted{"4k7 1%", "470", "X 1KOhms", false, "1%"},
        Accepted{"4,7 kΩ ±0,1 %", "470", "X 1KOhms", false, "0.1%"},
        Accepted{"10k 0.25% 25ppm", "100", "X 10 KOhms", false, "0.25%", 25},
        Accepted{"1R00 ±0.5 % 50 ppm/K", "100", "X 1 Ohms", false, "0.5%", 50},
        Accepted{"470 100ppm", "470", "Ohms", false, nullptr, 100},
        Accepted{"470 100 ppm/°C 5%", "470", "Ohms", false, "5%", 100},
        Accepted{"4 700 +/-2%", "470", "X 1KOhms", false, "2%"},
        Accepted{"2k2 ±0.010 %", "220", "X 1KOhms", false, "0.01%"},
        Accepted{"4k7 ±10%", "470", "X 1KOhms", false, "10%"},
        // The letter code of IEC 60062: the tolerance's letter right after the code; K and M
        // multiply unless a multiplier letter came first.
        Accepted{"4K7F", "470", "X 1KOhms", false, "1%"},
        Accepted{"470RJ", "470", "Ohms", false, "5%"},
        Accepted{"47KG", "470", "X 10 KOhms", false, "2%"},
        Accepted{"1M0D", "100", "X 1 MOhms", false, "0.5%"},
        Accepted{"2K2C", "220", "X 1KOhms", false, "0.25%"},
        Accepted{"R47B", "470", "X 0.1 Ohms", false, "0.1%"},
        Accepted{"100RW", "100", "Ohms", false, "0.05%"},
        Accepted{"1K00P", "100", "X 1KOhms", false, "0.02%"},
        Accepted{"4K7L", "470", "X 1KOhms", false, "0.01%"},
        Accepted{"10KK", "100", "X 10 KOhms", false, "10%"},
        Accepted{"4K7F 50ppm", "470", "X 1KOhms", false, "1%", 50}),
    [](const ::testing::TestParamInfo<Accepted>& info) {
        return "row" + std::to_string(info.index);
    });

struct Refused {
    const char* typed;
    const char* message;
};

void PrintTo(const Refused& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class RefusedForms : public ::testing::TestWithParam<Refused> {};

// The expected messages write the isolation of what they quote as { and }.
std::string isolated(std::string_view message)
{
    std::string text;
    for (const char c : message)
        text += c == '{' ? "\u2068" : c == '}' ? "\u2069" : std::string(1, c);
    return text;
}

TEST_P(RefusedForms, SayWhy)
{
    const auto parsed = parseValue(GetParam().typed);
    ASSERT_TRUE(std::holds_alternative<Refusal>(parsed));
    EXPECT_EQ(std::get<Refusal>(parsed).message.french(), isolated(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedForms,
    ::testing::Values(
        Refused{"", "Tapez une valeur, par exemple 4k7 ou 4,7 kΩ."},
        Refused{"   ", "Tapez une valeur, par exemple 4k7 ou 4,7 kΩ."},
        Refused{"\u200B\n", "Tapez une valeur, par exemple 4k7 ou 4,7 kΩ."},
        Refused{"abc", "« {abc} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"4 7", "« {4 7} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"4..7", "« {4..7} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"4k7x", "« {4k7x} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"0", "« {0} » : valeur nulle."}, Refused{"0,00 k", "« {0,00 k} » : valeur nulle."},
        Refused{"-470", "« {-470} » : valeur négative."},
        Refused{"−4k7", "« {−4k7} » : valeur négative."},
        Refused{"0.0999", "« {0.0999} » : hors de la plage 0,1 Ω à 999 MΩ."},
        Refused{"999.5M", "« {999.5M} » : hors de la plage 0,1 Ω à 999 MΩ."},
        Refused{"1G", "« {1G} » : hors de la plage 0,1 Ω à 999 MΩ."},
        // M for ±20 %, which no colour marks; a letter code's letter stays with its code.
        Refused{"4K7M", "« {4K7M} » : aucune couleur ne marque ±20\u00A0%."},
        Refused{"4K7 F", "« {4K7 F} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        // A superscript is no digit: "10³" is no 103.
        Refused{"10³ Ω",
                "« {10³ Ω} » : exposant « {³} » illisible ; écrivez la valeur avec k ou M."},
        // Subscripts and circled digits are no digits either.
        Refused{"4k7₂", "« {4k7₂} » : indice « {₂} » illisible ; écrivez la valeur en chiffres "
                        "ordinaires."},
        Refused{"①②", "« {①②} » : chiffre cerclé « {①} » illisible ; écrivez la valeur en "
                      "chiffres ordinaires."},
        Refused{"4k⑺", "« {4k⑺} » : chiffre cerclé « {⑺} » illisible ; écrivez la valeur en "
                       "chiffres ordinaires."},
        // A tolerance or coefficient no colour marks.
        Refused{"4k7 3%", "« {4k7 3%} » : aucune couleur ne marque ±3\u00A0%."},
        Refused{"4k7 ±0,3 %", "« {4k7 ±0,3 %} » : aucune couleur ne marque ±0.3\u00A0%."},
        Refused{"4k7 30 ppm", "« {4k7 30 ppm} » : aucune couleur ne marque 30\u00A0ppm/K."},
        Refused{"4k7 1% 2%", "« {4k7 1% 2%} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"4k7 ±50ppm",
                "« {4k7 ±50ppm} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        Refused{"4k7 kΩ", "« {4k7 kΩ} » : deux unités, une seule suffit."},
        Refused{"470 Ω Ω", "« {470 Ω Ω} » : deux unités, une seule suffit."},
        Refused{"4.7 k M", "« {4.7 k M} » : deux unités, une seule suffit."},
        Refused{"1m", "« {1m} » : écrivez M pour méga."},
        Refused{"4m7", "« {4m7} » : écrivez M pour méga."},
        Refused{"4.7 mΩ", "« {4.7 mΩ} » : écrivez M pour méga."},
        // A character no value has is named, by its code where it draws nothing; the quote
        // shows controls as their pictures.
        Refused{"4,7 k€", "« {4,7 k€} » : caractère « {€} » illisible."},
        Refused{"4k7#", "« {4k7#} » : caractère « {#} » illisible."},
        Refused{"4\u0007k7", "« {4\u2407k7} » : caractère « {U+0007} » illisible."},
        Refused{"\u0664k\u0667", "« {\u0664k\u0667} » : caractère « {\u0664} » illisible."},
        Refused{"4k7\u0301", "« {4k7\u0301} » : caractère « {U+0301} » illisible."},
        // Invisible characters are read past, but shown: a right-to-left override turns
        // nothing around.
        Refused{"x\u202Eabc",
                "« {x[U+202E]abc} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        // Line breaks inside show as their pictures, on one line.
        Refused{"x\n\n\ny",
                "« {x\u240A\u240A\u240Ay} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ)."},
        // Each invalid byte is one unreadable character: none is folded into its neighbour.
        Refused{"4\x80k\x80\x80"
                "7",
                "« {4\uFFFDk\uFFFD\uFFFD7} » : octet 0x80 illisible (ce n'est pas de l'UTF-8)."},
        Refused{"4\xC0\xAFk7",
                "« {4\uFFFD\uFFFDk7} » : octet 0xC0 illisible (ce n'est pas de l'UTF-8)."},
        Refused{"\xED\xA0\x80",
                "« {\uFFFD\uFFFD\uFFFD} » : octet 0xED illisible (ce n'est pas de l'UTF-8)."},
        Refused{"4k\xE2\x82",
                "« {4k\uFFFD\uFFFD} » : octet 0xE2 illisible (ce n'est pas de l'UTF-8)."},
        // A long text is quoted in part, cut between grapheme clusters: "é" written as e and
        // a combining accent stays whole.
        Refused{"éééééééééééééééééééééééééééééééé",
                "« {éééééééééééééééééééééééé…} » : caractère « {é} » illisible."},
        Refused{"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301x",
                "« {e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
                "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301…} » : "
                "caractère « {U+0301} » illisible."}),
    [](const ::testing::TestParamInfo<Refused>& info) {
        return "row" + std::to_string(info.index);
    });

// Numbers as each region writes them: its decimal sign, and what parts its groups of
// thousands. A separator before exactly three digits reads the region's way and the other
// way too, offered; groups must be real ones; a number with a group separator is no code.
// The regions, as their locales describe them (the window test checks Qt's data agrees).
constexpr NumberStyle France{',', 0, false};      // fr_FR, fr_CH: groups apart by a space
constexpr NumberStyle Germany{',', '.', false};   // de_DE, es_ES
constexpr NumberStyle Switzerland{'.', 0, false}; // de_CH: 1’000’000
constexpr NumberStyle Mexico{'.', ',', false};    // es_MX, en_US
constexpr NumberStyle India{'.', ',', true};      // en_IN: 10,00,000

struct InRegion {
    const char* typed;
    const char* region;
    NumberStyle style;
    const char* reads;  // the result, in French; or the refusal
    const char* offers; // the other reading, as a proposal says it; empty where none
};

void PrintTo(const InRegion& c, std::ostream* out)
{
    *out << '"' << c.typed << "\" in " << c.region;
}

class TypedInRegions : public ::testing::TestWithParam<InRegion> {};

// Refused since the region's comma parts groups, and this one parts none.
constexpr const char* CommaRefused = "refused: the comma parts no group";
constexpr const char* CommaGroups =
    "« {%} » : la virgule sépare les milliers (4,700), le point les décimales (4.7).";

TEST_P(TypedInRegions, ReadAsTheRegionWritesOrAsk)
{
    const InRegion& c = GetParam();
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.setNumberStyle(c.style);
    if (!calc.applyTypedValue(c.typed)) {
        std::string refusal = c.reads;
        if (refusal == CommaRefused) {
            refusal = CommaGroups;
            refusal.replace(refusal.find('%'), 1, c.typed);
        }
        EXPECT_EQ(screen.caption(Caption::ValueMessage), isolated(refusal));
        EXPECT_EQ(screen.caption(Caption::Result), "");
        return;
    }
    EXPECT_EQ(screen.caption(Caption::Result), c.reads);
    std::string offered;
    for (const auto& proposal : screen.proposals)
        if (proposal.text.find("(lu avec ") != std::string::npos)
            offered = proposal.text;
    EXPECT_EQ(offered, c.offers);
    // Never silently: a text read two ways says how it read.
    if (*c.offers) {
        EXPECT_NE(screen.caption(Caption::ValueMessage).find("l'autre lecture est proposée"),
                  std::string::npos)
            << screen.caption(Caption::ValueMessage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, TypedInRegions,
    ::testing::Values(
        // A German writes 4.700 for four thousand seven hundred; so does a Spaniard.
        InRegion{"4.700", "de_DE", Germany, "4.70 kOhms",
                 "4.70\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"4,700", "de_DE", Germany, "4.70 Ohms",
                 "4.70\u00A0kOhms (lu avec séparateur de milliers)"},
        InRegion{"2.200k", "de_DE", Germany, "2.20 MOhms",
                 "2.20\u00A0kOhms (lu avec séparateur décimal)"},
        InRegion{"1.000 Ω", "es_ES", Germany, "1.00 kOhms",
                 "1.00\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"1.234,5", "de_DE", Germany, "1.23 kOhms", ""},
        InRegion{"1.000.000", "de_DE", Germany, "1.00 MOhms", ""},
        // A point that parts no group is a decimal point there too.
        InRegion{"4.7k", "de_DE", Germany, "4.70 kOhms", ""},
        InRegion{"0.470", "de_DE", Germany, "0.470 Ohms", ""},
        InRegion{"0,470", "de_DE", Germany, "0.470 Ohms", ""},
        InRegion{"12,34,5", "de_DE", Germany,
                 "« {12,34,5} » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ).", ""},
        // An American the other way round; a Mexican and an Indian as the American.
        InRegion{"4,700", "en_US", Mexico, "4.70 kOhms",
                 "4.70\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"4.700", "en_US", Mexico, "4.70 Ohms",
                 "4.70\u00A0kOhms (lu avec séparateur de milliers)"},
        InRegion{"4,700", "es_MX", Mexico, "4.70 kOhms",
                 "4.70\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"1,000,000", "en_US", Mexico, "1.00 MOhms", ""},
        InRegion{"4,700.5 Ω", "en_US", Mexico, "4.70 kOhms", ""},
        InRegion{"22,000 ohms 1%", "en_US", Mexico, "22.00 KOhms",
                 "22.00\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"4.7k", "en_US", Mexico, "4.70 kOhms", ""},
        // A number with a group separator is no surface-mount code: 1,002 is 1002 ohms.
        InRegion{"1,002", "en_US", Mexico, "1.00 kOhms",
                 "1.00\u00A0Ohms (lu avec séparateur décimal)"},
        // A group that starts with 0 is no group; nor are short or long ones.
        InRegion{"0,470", "en_US", Mexico, CommaRefused, ""},
        InRegion{"12,34,5", "en_US", Mexico, CommaRefused, ""},
        InRegion{"4,7", "es_MX", Mexico, CommaRefused, ""},
        InRegion{"4,7 kΩ", "en_US", Mexico, CommaRefused, ""},
        InRegion{"47,00", "en_US", Mexico, CommaRefused, ""},
        InRegion{"1,0000", "en_US", Mexico, CommaRefused, ""},
        InRegion{"4,700,00", "en_US", Mexico, CommaRefused, ""},
        InRegion{"1234,567", "en_US", Mexico, CommaRefused, ""},
        InRegion{"1,00,000", "en_US", Mexico, CommaRefused, ""},
        InRegion{"4k7 ±0,1 %", "en_US", Mexico, CommaRefused, ""},
        // India groups lakhs by twos.
        InRegion{"1,00,000", "en_IN", India, "100.00 KOhms", ""},
        InRegion{"10,00,000", "en_IN", India, "1.00 MOhms", ""},
        InRegion{"100,000", "en_IN", India, "100.00 KOhms",
                 "100.00\u00A0Ohms (lu avec séparateur décimal)"},
        InRegion{"12,34,5", "en_IN", India, CommaRefused, ""},
        // Switzerland: a decimal point, apostrophes between groups.
        InRegion{"4’700", "de_CH", Switzerland, "4.70 kOhms", ""},
        InRegion{"1'000'000", "de_CH", Switzerland, "1.00 MOhms", ""},
        InRegion{"4.700", "de_CH", Switzerland, "4.70 Ohms",
                 "4.70\u00A0kOhms (lu avec séparateur de milliers)"},
        InRegion{"4'70", "de_CH", Switzerland,
                 "« {4'70} » : valeur illisible (exemples : 4k7, 470R, 4.7 kΩ).", ""},
        // The French forms stay as they are; a comma before three digits asks too.
        InRegion{"4,7k", "fr_FR", France, "4.70 kOhms", ""},
        InRegion{"4 700", "fr_FR", France, "4.70 kOhms", ""},
        InRegion{"4,7", "fr_FR", France, "4.70 Ohms", ""},
        InRegion{"4.7k", "fr_FR", France, "4.70 kOhms", ""},
        InRegion{"4,700", "fr_FR", France, "4.70 Ohms",
                 "4.70\u00A0kOhms (lu avec séparateur de milliers)"}),
    [](const ::testing::TestParamInfo<InRegion>& info) {
        return "row" + std::to_string(info.index);
    });

// Where the region parts groups with a comma, a refusal says so.
TEST(TypedInRegions, CommaThatPartsNoGroupSaysWhy)
{
    for (const char* typed : {"0,470", "12,34,5", "4,7", "4k7 ±0,1 %"}) {
        const auto parsed = parseValue(typed, NumberStyle::DecimalPoint);
        ASSERT_TRUE(std::holds_alternative<Refusal>(parsed)) << typed;
        std::string expected = CommaGroups;
        expected.replace(expected.find('%'), 1, typed);
        EXPECT_EQ(std::get<Refusal>(parsed).message.french(), isolated(expected));
    }
}

// However long the text, and whatever bytes it holds, the message stays short.
TEST(RefusedForms, StayShort)
{
    const std::string huge(1 << 20, '\x80');
    const std::string message = std::get<Refusal>(parseValue(huge)).message.french();
    EXPECT_LT(message.size(), 400U) << message.size();
    // One grapheme cluster of ten thousand accents.
    std::string marks = "e";
    for (int i = 0; i < 10000; ++i)
        marks += "\u0301";
    EXPECT_LT(std::get<Refusal>(parseValue(marks)).message.french().size(), 400U);
}

TEST(RoundingNote, SaysWhatTheValueBecame)
{
    const auto value = std::get<TypedValue>(parseValue(" 9,9345k "));
    EXPECT_EQ(noteOn(" 9,9345k ", value).french(), isolated("« {9,9345k} » arrondi à 9.93 kOhms."));
    // Three digits after the comma read two ways: how, then the rounding.
    const auto twoWays = std::get<TypedValue>(parseValue("9,934k"));
    EXPECT_EQ(noteOn("9,934k", twoWays).french(),
              isolated("« {9,934k} » lu avec séparateur décimal, arrondi à 9.93 kOhms ; l'autre "
                       "lecture est proposée."));
    EXPECT_EQ(noteOn("4k7", std::get<TypedValue>(parseValue("4k7"))).french(), "");
}

// Typing a value in the middle of a reading: every element is written anew, as after
// the clicks it stands for, and the option of its multiplier is shown selected.
TEST(TypedValue, ReplacesTheWholeReading)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.armBand(2);
    calc.pressDigit(9);
    calc.armBand(MultiplierBand);
    calc.chooseMultiplier(9);

    calc.applyTypedValue("4k7");
    const CalculatorState& state = calc.state();
    EXPECT_EQ(state.ValueText, "470");
    EXPECT_EQ(state.BandChosen1 + state.BandChosen2 + state.BandChosen3, 3);
    EXPECT_EQ(state.SelectedBand, MultiplierBand);
    EXPECT_EQ(screen.armedBand, MultiplierBand);
    EXPECT_EQ(screen.fill(Band::First), DigitColours[Yellow].colour);
    EXPECT_EQ(screen.fill(Band::Second), DigitColours[Violet].colour);
    EXPECT_EQ(screen.fill(Band::Third), DigitColours[Black].colour);
    EXPECT_EQ(screen.fill(Band::Multiplier), DigitColours[Brown].colour);
    EXPECT_EQ(screen.caption(Caption::FirstDigit), "4");
    EXPECT_EQ(screen.caption(Caption::SecondDigit), "7");
    EXPECT_EQ(screen.caption(Caption::ThirdDigit), "0");
    EXPECT_EQ(screen.caption(Caption::Factor), "X 10");
    EXPECT_EQ(screen.caption(Caption::Result), "4.70 kOhms");
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24)");
    EXPECT_EQ(screen.caption(Caption::ValueMessage), "");
    EXPECT_FALSE(screen.optionsVisible());
    EXPECT_EQ(screen.selected[Choices::Multiplier],
              std::optional<std::size_t>(FirstClassicOption + 1));
    EXPECT_TRUE(screen.errors.empty());

    // Afterwards a band takes another digit as after clicks; the next value replaces them
    // all again.
    calc.armBand(1);
    calc.pressDigit(2);
    EXPECT_EQ(screen.fill(Band::First), DigitColours[Red].colour);
    EXPECT_EQ(screen.caption(Caption::Result), "2.70 kOhms");
    calc.applyTypedValue("1k");
    EXPECT_EQ(screen.fill(Band::First), DigitColours[Brown].colour);
    EXPECT_EQ(screen.caption(Caption::Result), "1.00 kOhms");
    ASSERT_EQ(screen.proposals.size(), 1U);
    EXPECT_EQ(screen.proposals[0].text, "110.00\u00A0Ohms ±1\u00A0% (lu à l'envers)");
}

// A photo's readings taken: the one taken replaces the reading, the others are offered, and
// the line under the value field says whether the reader was sure of the one shown, or which
// band to check, for each as it is shown.
struct PhotoCase {
    const char* name;
    std::vector<PhotoValue> readings;
    std::size_t taken;
    const char* said;
};

void PrintTo(const PhotoCase& c, std::ostream* out)
{
    *out << c.name;
}

class PhotoReadings : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoReadings, SayHowSure)
{
    const PhotoCase& c = GetParam();
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.applyPhotoReadings(c.readings, c.taken);
    EXPECT_EQ(screen.caption(Caption::ValueMessage), c.said);
    EXPECT_EQ(screen.proposals.size() + 1, c.readings.size());
}

const Resistance FourK7{470, 1, DefaultTolerance, std::nullopt};
const Resistance FortySevenK{470, 2, DefaultTolerance, std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Taken, PhotoReadings,
    ::testing::Values(
        PhotoCase{"sure, alone", {{FourK7, true, 0}}, 0, "Lu sur la photo."},
        PhotoCase{"sure, with another",
                  {{FourK7, true, 0}, {FortySevenK, false, 0}},
                  0,
                  "Lu sur la photo ; ses autres lectures sont proposées."},
        PhotoCase{"unsure of band 3, alone",
                  {{FourK7, false, 3}},
                  0,
                  "Lu sur la photo, lecture incertaine : vérifiez l'anneau 3."},
        PhotoCase{"unsure of band 3, with another",
                  {{FourK7, false, 3}, {FortySevenK, false, 0}},
                  0,
                  "Lu sur la photo, lecture incertaine : vérifiez l'anneau 3 ; ses autres "
                  "lectures sont proposées."},
        PhotoCase{"the other taken, unsure of no band named",
                  {{FourK7, false, 3}, {FortySevenK, false, 0}},
                  1,
                  "Lu sur la photo, lecture incertaine ; ses autres lectures sont proposées."},
        PhotoCase{
            "unsure, alone", {{FourK7, false, 0}}, 0, "Lu sur la photo, lecture incertaine."}),
    [](const ::testing::TestParamInfo<PhotoCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A proposal of another of the photo's readings says how sure the reader was of that one.
TEST(PhotoReadings, ProposalTakenSaysItsOwn)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.applyPhotoReadings({{FourK7, true, 0}, {FortySevenK, false, 0}}, 0);
    ASSERT_EQ(screen.proposals.size(), 1U);
    ASSERT_TRUE(calc.applyProposal(0));
    EXPECT_EQ(screen.caption(Caption::ValueMessage),
              "Lu sur la photo, lecture incertaine ; ses autres lectures sont proposées.");
    EXPECT_EQ(screen.caption(Caption::Result), "47.00 KOhms");
}

TEST(TypedValue, RefusalChangesNothingButTheMessage)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.armBand(1);
    calc.pressDigit(4);
    calc.armBand(MultiplierBand);
    const testing::RecordingDisplay before = screen;
    const CalculatorState stateBefore = calc.state();

    calc.applyTypedValue("1G");
    EXPECT_EQ(screen.caption(Caption::ValueMessage),
              isolated("« {1G} » : hors de la plage 0,1 Ω à 999 MΩ."));
    EXPECT_EQ(screen.writes, before.writes + 1);
    screen.captions.erase(Caption::ValueMessage);
    screen.texts.erase(Caption::ValueMessage);
    EXPECT_EQ(screen.captions, before.captions);
    EXPECT_EQ(screen.paints, before.paints);
    EXPECT_EQ(screen.optionsVisible(), before.optionsVisible());
    EXPECT_EQ(calc.state().ValueText, stateBefore.ValueText);
    EXPECT_EQ(calc.state().SelectedBand, stateBefore.SelectedBand);
}

TEST(TypedValue, RoundedValueSaysSo)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    calc.applyTypedValue("9,9346k");
    EXPECT_EQ(screen.caption(Caption::Result), "9.93 kOhms");
    EXPECT_EQ(screen.caption(Caption::ValueMessage),
              isolated("« {9,9346k} » arrondi à 9.93 kOhms."));
}

// A value with its tolerance and coefficient sets bands 5 and 6; one without leaves them.
TEST(TypedValue, SetsTheBandsItGives)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    ASSERT_TRUE(calc.applyTypedValue("4k7 0.1% 25ppm"));
    EXPECT_EQ(screen.fill(Band::Tolerance), DigitColours[Violet].colour);
    EXPECT_EQ(screen.fill(Band::Coefficient), DigitColours[Yellow].colour);
    EXPECT_EQ(screen.caption(Caption::Tolerance), "0.1%");
    EXPECT_EQ(screen.caption(Caption::Range),
              "±0.1\u00A0% : 4.6953\u00A0kOhms à 4.7047\u00A0kOhms — 25\u00A0ppm/K");
    EXPECT_EQ(screen.selected[Choices::Tolerance], std::optional<std::size_t>(6));

    const int writes = screen.writes;
    ASSERT_TRUE(calc.applyTypedValue("1k"));
    EXPECT_EQ(calc.state().Tolerance, 6U);
    EXPECT_EQ(calc.state().Coefficient, std::optional<std::size_t>(3));
    EXPECT_EQ(screen.caption(Caption::Range),
              "±0.1\u00A0% : 0.999\u00A0kOhms à 1.001\u00A0kOhms — 25\u00A0ppm/K");
    EXPECT_GT(screen.writes, writes);

    // A tolerance no colour marks changes nothing but the message.
    const testing::RecordingDisplay before = screen;
    EXPECT_FALSE(calc.applyTypedValue("2k2 3%"));
    EXPECT_EQ(screen.paints, before.paints);
    EXPECT_EQ(calc.state().ValueText, "100");
}

} // namespace
} // namespace tintavel
