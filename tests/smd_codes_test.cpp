// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of surface-mount resistors: each code read as its value and each value written
// as its code, as makers' datasheets give them; the markings line; a typed text that reads
// two ways; and the refusals.
#include "calculator.h"
#include "recording_display.h"
#include "result_text.h"
#include "smd_codes.h"
#include "standard_values.h"
#include "value_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tintavel {
namespace {

Resistance ohms(int significand, int exponent)
{
    return Resistance{significand, exponent, DefaultTolerance, std::nullopt};
}

// A code, how it is written, and the value it marks.
struct Datasheet {
    const char* code;
    Notation notation;
    int significand;
    int exponent;
};

void PrintTo(const Datasheet& c, std::ostream* out)
{
    *out << '"' << c.code << '"';
}

class FromDatasheets : public ::testing::TestWithParam<Datasheet> {};

std::optional<CodeRead> readIn(Notation notation, std::string_view code)
{
    switch (notation) {
    case Notation::ThreeDigitCode: return readThreeDigitCode(code);
    case Notation::FourDigitCode: return readFourDigitCode(code);
    case Notation::Eia96: {
        const auto read = readEia96Code(code);
        if (const auto* found = std::get_if<CodeRead>(&read))
            return *found;
        return std::nullopt;
    }
    case Notation::Value:
    case Notation::Decimal:
    case Notation::Thousands:
    case Notation::Photo: break;
    }
    return std::nullopt;
}

std::optional<std::string> writeIn(Notation notation, const Resistance& resistance)
{
    switch (notation) {
    case Notation::ThreeDigitCode: return threeDigitCode(resistance);
    case Notation::FourDigitCode: return fourDigitCode(resistance);
    case Notation::Eia96: return eia96Code(resistance);
    case Notation::Value:
    case Notation::Decimal:
    case Notation::Thousands:
    case Notation::Photo: break;
    }
    return std::nullopt;
}

TEST_P(FromDatasheets, CodeToValueAndBack)
{
    const Datasheet& c = GetParam();
    const auto read = readIn(c.notation, c.code);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->resistance.significand, c.significand);
    EXPECT_EQ(read->resistance.exponent, c.exponent);
    EXPECT_EQ(read->notation, c.notation);
    EXPECT_EQ(writeIn(c.notation, ohms(c.significand, c.exponent)), c.code);
}

constexpr Notation Three = Notation::ThreeDigitCode;
constexpr Notation Four = Notation::FourDigitCode;
constexpr Notation Eia = Notation::Eia96;

INSTANTIATE_TEST_SUITE_P(
    Codes, FromDatasheets,
    ::testing::Values(
        // NIC Components, NRC series thick-film chip resistors, "Marking" (niccomp.com).
        Datasheet{"1R0", Three, 100, -2}, Datasheet{"102", Three, 100, 1},
        Datasheet{"470", Three, 470, -1}, Datasheet{"103", Three, 100, 2},
        Datasheet{"101", Three, 100, 0}, Datasheet{"104", Three, 100, 3},
        Datasheet{"105", Three, 100, 4}, Datasheet{"4R7", Three, 470, -2},
        Datasheet{"100", Three, 100, -1}, Datasheet{"106", Three, 100, 5},
        Datasheet{"1R00", Four, 100, -2}, Datasheet{"10R0", Four, 100, -1},
        Datasheet{"1003", Four, 100, 3}, Datasheet{"1000", Four, 100, 0},
        Datasheet{"1004", Four, 100, 4}, Datasheet{"1001", Four, 100, 1},
        Datasheet{"1052", Four, 105, 2}, Datasheet{"1002", Four, 100, 2},
        Datasheet{"2213", Four, 221, 3}, Datasheet{"47R5", Four, 475, -1},
        Datasheet{"1050", Four, 105, 0}, Datasheet{"1501", Four, 150, 1},
        Datasheet{"1153", Four, 115, 3}, Datasheet{"1214", Four, 121, 4},
        // RND Components, RND 1550805 chip resistor kit datasheet, 2016-03-02, "4.0 Marking".
        Datasheet{"333", Three, 330, 2}, Datasheet{"2R2", Three, 220, -2},
        Datasheet{"680", Three, 680, -1}, Datasheet{"2701", Four, 270, 1},
        Datasheet{"R300", Four, 300, -3},
        // Yageo, RC series datasheet, 2011, "Marking", Table 1.
        Datasheet{"244", Three, 240, 3}, Datasheet{"3160", Four, 316, 0},
        // TRU Components 1583894 thick-film chip resistors datasheet, "6. Marking": 10.2 kOhms
        // and, on the label's example, 75 Ohms at 1 % marked 85X.
        Datasheet{"02C", Eia, 102, 2}, Datasheet{"85X", Eia, 750, -1},
        // Walsin WFxxR approval sheet (ASC_WFxxR_Q_V03, 2017), "3-digits marking for 0603".
        Datasheet{"25X", Eia, 178, -1}, Datasheet{"25A", Eia, 178, 0},
        Datasheet{"25B", Eia, 178, 1}, Datasheet{"25C", Eia, 178, 2}, Datasheet{"25D", Eia, 178, 3},
        Datasheet{"25E", Eia, 178, 4},
        // IEC 60062's examples: the first and last places, the smallest and largest letters.
        Datasheet{"01C", Eia, 100, 2}, Datasheet{"66B", Eia, 475, 1}, Datasheet{"96F", Eia, 976, 5},
        Datasheet{"01Z", Eia, 100, -3}),
    [](const ::testing::TestParamInfo<Datasheet>& info) {
        return std::string(info.param.code) + "_" + std::to_string(info.index);
    });

// EIA-96 numbers E96 as IEC 60063 lists it, every value under every letter: written and
// read back, R, S and H as Y, X and B.
TEST(Eia96, EveryValueUnderEveryLetter)
{
    ASSERT_EQ(E96.size(), 96U);
    for (std::size_t index = 0; index < E96.size(); ++index) {
        for (const Eia96Letter& letter : Eia96Letters) {
            const Resistance value = ohms(E96[index], letter.exponent);
            const auto code = eia96Code(value);
            ASSERT_TRUE(code);
            EXPECT_EQ(std::stoi(code->substr(0, 2)), int(index) + 1);
            const std::string written{(*code)[0], (*code)[1], letter.letter};
            const auto read = readEia96Code(written);
            ASSERT_TRUE(std::holds_alternative<CodeRead>(read)) << written;
            EXPECT_EQ(std::get<CodeRead>(read).resistance, value) << written;
            EXPECT_EQ(std::get<CodeRead>(read).disputedLetter, letter.letter == 'H');
        }
    }
    EXPECT_FALSE(eia96Code(ohms(470, 1))) << "470 is no value of E96";
    EXPECT_FALSE(eia96Code(ohms(100, 6))) << "no letter for a hundred megaohms";
}

// Three and four digits write every value they can hold and read it back.
TEST(DigitCodes, EveryValueReadsBack)
{
    for (int significand = 100; significand < 1000; ++significand) {
        for (int exponent = LowestExponent; exponent <= HighestResistorExponent; ++exponent) {
            const Resistance value = ohms(significand, exponent);
            const auto four = fourDigitCode(value);
            ASSERT_TRUE(four) << significand << "e" << exponent;
            ASSERT_EQ(four->size(), 4U);
            EXPECT_EQ(readFourDigitCode(*four)->resistance, value) << *four;
            const auto three = threeDigitCode(value);
            EXPECT_EQ(three.has_value(), significand % 10 == 0);
            if (three) {
                ASSERT_EQ(three->size(), 3U);
                EXPECT_EQ(readThreeDigitCode(*three)->resistance, value) << *three;
            }
        }
    }
    EXPECT_FALSE(fourDigitCode(ohms(100, 7))) << "a gigaohm is no resistor of this kind";
    EXPECT_FALSE(readFourDigitCode("1007")) << "nor does a code read as one";
    EXPECT_FALSE(readThreeDigitCode("47R")) << "47R is 47 Ohms as people write it";
    EXPECT_FALSE(readThreeDigitCode("047"));
}

// The line under the result: the four-digit code always, the three-digit one where two
// digits hold the value, EIA-96 where the value is in E96, and why not where it is not.
struct MarkingsCase {
    int significand;
    int exponent;
    const char* line;
};

void PrintTo(const MarkingsCase& c, std::ostream* out)
{
    *out << c.significand << "e" << c.exponent;
}

class MarkingsLine : public ::testing::TestWithParam<MarkingsCase> {};

TEST_P(MarkingsLine, GivesEveryCode)
{
    EXPECT_EQ(markingsText(ohms(GetParam().significand, GetParam().exponent)).french(),
              GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MarkingsLine,
    ::testing::Values(
        MarkingsCase{470, 1, "CMS\u00A0: 4701 ou 472 ; pas de code EIA-96 (hors E96)"},
        MarkingsCase{475, 1, "CMS\u00A0: 4751 ; EIA-96\u00A0: 66B"},
        MarkingsCase{100, 2, "CMS\u00A0: 1002 ou 103 ; EIA-96\u00A0: 01C"},
        MarkingsCase{470, -3, "CMS\u00A0: R470 ou R47 ; pas de code EIA-96 (hors E96)"},
        MarkingsCase{499, -1, "CMS\u00A0: 49R9 ; EIA-96\u00A0: 68X"},
        MarkingsCase{100, 6, "CMS\u00A0: 1006 ou 107 ; pas de code EIA-96 (hors de sa plage)"},
        // No resistor of this kind, no markings.
        MarkingsCase{110, 7, ""}),
    [](const ::testing::TestParamInfo<MarkingsCase>& info) {
        return "row" + std::to_string(info.index);
    });

// A typed text that reads two ways reads the way people mean most often, and keeps the
// other: an RKM code before EIA-96, a standard value before another, a number before a code.
struct TwoWays {
    const char* typed;
    const char* meant; // the result as shown
    Notation notation;
    const char* other; // empty where none
    Notation otherNotation;
    const char* note;
};

void PrintTo(const TwoWays& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class TypedCodes : public ::testing::TestWithParam<TwoWays> {};

TEST_P(TypedCodes, ReadAsMeantAndKeepTheOther)
{
    const TwoWays& c = GetParam();
    const auto parsed = parseValue(c.typed);
    ASSERT_TRUE(std::holds_alternative<TypedValue>(parsed))
        << std::get<Refusal>(parsed).message.french();
    const auto& value = std::get<TypedValue>(parsed);
    EXPECT_EQ(resultText(resistanceOf(value, DefaultTolerance, {})).french(), c.meant);
    EXPECT_EQ(value.notation, c.notation);
    if (std::string(c.other).empty()) {
        EXPECT_TRUE(value.others.empty());
    } else {
        ASSERT_EQ(value.others.size(), 1U);
        EXPECT_EQ(resultText(resistanceOf(value.others[0], DefaultTolerance, {})).french(),
                  c.other);
        EXPECT_EQ(value.others[0].notation, c.otherNotation);
    }
    // The quotes' isolates, written { and }.
    std::string note;
    for (const char ch : std::string(c.note))
        note += ch == '{' ? "\u2068" : ch == '}' ? "\u2069" : std::string(1, ch);
    EXPECT_EQ(noteOn(c.typed, value).french(), note);
}

constexpr Notation Value = Notation::Value;
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedCodes,
    ::testing::Values(
        TwoWays{"47R", "47.00 Ohms", Value, "3.01 Ohms", Eia,
                "« {47R} » lu comme valeur ; l'autre lecture est proposée."},
        TwoWays{"47r", "47.00 Ohms", Value, "3.01 Ohms", Eia,
                "« {47r} » lu comme valeur ; l'autre lecture est proposée."},
        // An RKM code reads as one first, standard or not: EIA-96's letters below ten ohms
        // are rare on parts.
        TwoWays{"17R", "17.00 Ohms", Value, "1.47 Ohms", Eia,
                "« {17R} » lu comme valeur ; l'autre lecture est proposée."},
        TwoWays{"23R", "23.00 Ohms", Value, "1.69 Ohms", Eia,
                "« {23R} » lu comme valeur ; l'autre lecture est proposée."},
        // E for the ohm, as schematics write it; E is EIA-96's 10^4 too.
        TwoWays{"10E", "10.00 Ohms", Value, "1.24 MOhms", Eia,
                "« {10E} » lu comme valeur ; l'autre lecture est proposée."},
        TwoWays{"4E7", "4.70 Ohms", Value, "", Value, ""},
        // Led by a zero it is no value as people write one: the code first.
        TwoWays{"01E", "1.00 MOhms", Eia, "1.00 Ohms", Value,
                "« {01E} » lu en code EIA-96 ; l'autre lecture est proposée."},
        TwoWays{"1002", "10.00 KOhms", Four, "1.00 kOhms", Value,
                "« {1002} » lu en code CMS à 4 chiffres ; l'autre lecture est proposée."},
        TwoWays{"470", "470.00 Ohms", Value, "47.00 Ohms", Three,
                "« {470} » lu comme valeur ; l'autre lecture est proposée."},
        TwoWays{"472", "4.70 kOhms", Three, "472.00 Ohms", Value,
                "« {472} » lu en code CMS à 3 chiffres ; l'autre lecture est proposée."},
        TwoWays{"4700", "4.70 kOhms", Value, "470.00 Ohms", Four,
                "« {4700} » lu comme valeur ; l'autre lecture est proposée."},
        // Both ways the same value: the code, which is exact.
        TwoWays{"4701", "4.70 kOhms", Four, "", Value, "« {4701} » lu en code CMS à 4 chiffres."},
        TwoWays{"4R7", "4.70 Ohms", Value, "", Value, ""},
        TwoWays{"01C", "10.00 KOhms", Eia, "", Value, "« {01C} » lu en code EIA-96."},
        TwoWays{"66b", "4.75 kOhms", Eia, "", Value, "« {66b} » lu en code EIA-96."},
        TwoWays{"68X", "49.90 Ohms", Eia, "", Value, "« {68X} » lu en code EIA-96."},
        // H is B's in IEC 60062; some makers give it 10^7.
        TwoWays{"01H", "1.00 kOhms", Eia, "", Value,
                "« {01H} » lu en code EIA-96, H valant ×10 (CEI 60062) ; certains fabricants "
                "lui donnent ×10⁷."}),
    [](const ::testing::TestParamInfo<TwoWays>& info) {
        return "row" + std::to_string(info.index);
    });

TEST(TypedCodes, EiaMarksOnePercent)
{
    const auto value = std::get<TypedValue>(parseValue("66B"));
    EXPECT_EQ(value.tolerance, std::optional<std::size_t>(DefaultTolerance));
    EXPECT_FALSE(std::get<TypedValue>(parseValue("4701")).tolerance);
}

TEST(TypedCodes, NoSuchPlaceInE96)
{
    for (const auto& [typed, index] : {std::pair{"97A", "97"}, std::pair{"00Z", "00"}}) {
        const auto parsed = parseValue(typed);
        ASSERT_TRUE(std::holds_alternative<Refusal>(parsed)) << typed;
        EXPECT_EQ(std::get<Refusal>(parsed).message.french(),
                  std::string("« \u2068") + typed + "\u2069 » : " + index +
                      " n'est pas un rang EIA-96 (de 01 à 96).");
    }
    // 97R reads as 97 ohms: no code then.
    EXPECT_TRUE(std::holds_alternative<TypedValue>(parseValue("97R")));
}

// In the calculator: the other reading is offered beside the series line, taken by one
// action, and then offers the first back; the markings line follows the reading and is
// copied with it.
TEST(TypedCodes, TheOtherReadingIsOneActionAway)
{
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    ASSERT_TRUE(calc.applyTypedValue("47R"));
    EXPECT_EQ(screen.caption(Caption::Result), "47.00 Ohms");
    EXPECT_EQ(screen.caption(Caption::SeriesLine), "Valeur normalisée (E24) — lu autrement\u00A0:");
    ASSERT_EQ(screen.proposals.size(), 1U);
    EXPECT_EQ(screen.proposals[0].text, "3.01\u00A0Ohms ±1\u00A0% (lu en code EIA-96)");
    EXPECT_EQ(screen.caption(Caption::Markings),
              "CMS\u00A0: 47R0 ou 470 ; pas de code EIA-96 (hors E96)");

    ASSERT_TRUE(calc.applyProposal(0));
    EXPECT_EQ(screen.caption(Caption::Result), "3.01 Ohms");
    EXPECT_EQ(screen.caption(Caption::Tolerance), "1%");
    EXPECT_EQ(screen.caption(Caption::Markings), "CMS\u00A0: 3R01 ; EIA-96\u00A0: 47Y");
    EXPECT_EQ(screen.caption(Caption::ValueMessage),
              "« \u206847R\u2069 » lu en code EIA-96 ; l'autre lecture est proposée.");
    ASSERT_EQ(screen.proposals.size(), 1U);
    EXPECT_EQ(screen.proposals[0].text, "47.00\u00A0Ohms (lu comme valeur)");
    EXPECT_EQ(calc.readingText()->french(),
              "3.01 Ohms ±1\u00A0% (Orange, Noir, Marron, Argent, Marron) — CMS\u00A0: 3R01 ; "
              "EIA-96\u00A0: 47Y");

    // A band changed by a click: the reading is the bands', no longer the text's.
    calc.armBand(3);
    calc.pressDigit(0);
    EXPECT_TRUE(screen.proposals.empty() ||
                screen.proposals[0].text.find("lu comme") == std::string::npos);
}

} // namespace
} // namespace tintavel
