// The calculator core driven through its handlers, with a display that records.
#include "calculator.h"
#include "messages.h"
#include "recording_display.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <iterator>
#include <utility>
#include <cstdio>
#include <ostream>
#include <string>

namespace tintavel {
namespace {

using testing::RecordingDisplay;

constexpr Colour Black = Colour::fromRgb(0x000000);
constexpr Colour Maroon = Colour::fromRgb(0x800000);
constexpr Colour Red = Colour::fromRgb(0xFF0000);
constexpr Colour Yellow = Colour::fromRgb(0xFFFF00);
constexpr Colour Green = Colour::fromRgb(0x008000);
constexpr Colour Purple = Colour::fromRgb(0x800080);

class CalculatorTest : public ::testing::Test {
protected:
    void selectBand(int band)
    {
        switch (band) {
        case 1: calc.Button1Click(); break;
        case 2: calc.Button2Click(); break;
        case 3: calc.Button3Click(); break;
        default: calc.Button4Click(); break;
        }
    }
    void enter(int band, const char* digit)
    {
        selectBand(band);
        calc.ButtonClick(digit);
    }
    // Enters each digit of `digits` on bands 1, 2, 3 in turn.
    void enterValue(const std::string& digits)
    {
        for (std::size_t i = 0; i < digits.size(); ++i)
            enter(static_cast<int>(i) + 1, digits.substr(i, 1).c_str());
    }
    std::string result() const { return screen.caption(CaptionLabel::Label44); }

    RecordingDisplay screen;
    Calculator calc{screen};
};

TEST_F(CalculatorTest, TypicalUsePaintsBandsAndShowsKiloOhms)
{
    calc.Button1Click();
    EXPECT_EQ(screen.writes, 0) << "choosing a band changes nothing visible";
    calc.ButtonClick("4");
    EXPECT_EQ(screen.fill(BandShape::Anneau1), Yellow);
    EXPECT_EQ(screen.caption(CaptionLabel::Label1), "4");
    EXPECT_EQ(calc.state().ValueText, "4");
    EXPECT_EQ(result(), "4");

    enter(2, "7");
    EXPECT_EQ(screen.fill(BandShape::Anneau2), Purple);
    EXPECT_EQ(result(), "47");
    enter(3, "0");
    EXPECT_EQ(screen.fill(BandShape::Anneau3), Black);
    EXPECT_EQ(result(), "470");
    EXPECT_FALSE(screen.optionsVisible);

    calc.Button4Click();
    EXPECT_TRUE(screen.optionsVisible);
    calc.RadioButton2Click();
    EXPECT_EQ(screen.fill(BandShape::Anneau4), Maroon);
    EXPECT_EQ(screen.caption(CaptionLabel::Label39), "X 10");
    EXPECT_EQ(result(), "4.70 kOhms");
    EXPECT_FALSE(screen.optionsVisible);
    EXPECT_TRUE(screen.errors.empty());
    EXPECT_EQ(calc.state().ValueText, "470") << "an option reads the value, never changes it";
}

// Each option against a few values: band colour, factor and result (empty when the
// option does not show an incomplete value, and the panel then stays open).
struct ResultCase {
    const char* digits;
    std::size_t option;
    const char* expected;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << '"' << c.digits << "\" with option " << c.option + 1;
}

class ResultTable : public CalculatorTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTable, OptionShowsResult)
{
    const ResultCase& c = GetParam();
    enterValue(c.digits);
    calc.Button4Click();
    calc.chooseOption(c.option);

    const MultiplierOption& option = MultiplierOptions.at(c.option);
    EXPECT_EQ(screen.fill(BandShape::Anneau4), option.bandColour);
    EXPECT_EQ(screen.caption(CaptionLabel::Label39), option.factorText);
    EXPECT_EQ(result(), c.expected);
    EXPECT_EQ(screen.optionsVisible, std::string(c.expected).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ResultTable,
    ::testing::Values(ResultCase{"470", 0, "470.00 Ohms"}, ResultCase{"470", 1, "4.70 kOhms"},
                      ResultCase{"470", 2, "47.00 KOhms"}, ResultCase{"470", 3, "470.00 KOhms"},
                      ResultCase{"100", 0, "100.00 Ohms"}, ResultCase{"100", 1, "1.00 kOhms"},
                      ResultCase{"100", 2, "10.00 KOhms"}, ResultCase{"100", 3, "100.00 KOhms"},
                      ResultCase{"999", 0, "999.00 Ohms"}, ResultCase{"999", 1, "9.99 kOhms"},
                      ResultCase{"999", 2, "99.90 KOhms"}, ResultCase{"999", 3, "999.00 KOhms"},
                      ResultCase{"471", 1, "4.71 kOhms"}, ResultCase{"105", 1, "1.05 kOhms"},
                      ResultCase{"47", 0, "47.00 Ohms"}, ResultCase{"47", 1, ""},
                      ResultCase{"47", 2, ""}, ResultCase{"47", 3, ""},
                      ResultCase{"", 0, "0.00 Ohms"}, ResultCase{"", 1, ""}, ResultCase{"", 2, ""},
                      ResultCase{"", 3, ""}),
    [](const ::testing::TestParamInfo<ResultCase>& info) {
        const std::string digits = info.param.digits;
        return (digits.empty() ? std::string("empty") : "v" + digits) + "_option" +
               std::to_string(info.param.option + 1);
    });

TEST(MultiplierOptions, FactorTextsNameTheFactor)
{
    const char* const factors[] = {"X 1", "X 10", "X 100", "X 1000"};
    for (std::size_t i = 0; i < MultiplierOptions.size(); ++i)
        EXPECT_EQ(MultiplierOptions.at(i).factorText, factors[i]);
}

// Every colour the program paints, against the values of the design rather than the
// tables the program draws them from, so that a slip in a table shows here.
TEST(Colours, AreTheDesignedOnes)
{
    const std::uint32_t digits[] = {0x000000, 0x800000, 0xFF0000, 0xFF8000, 0xFFFF00,
                                    0x008000, 0x000080, 0x800080, 0x808080, 0xFFFFFF};
    const char* const names[] = {"Noir", "Marron", "Rouge", "Orange", "Jaune",
                                 "Vert", "Bleu",   "Violet", "Gris", "Blanc"};
    for (std::size_t d = 0; d < 10; ++d) {
        EXPECT_EQ(DigitColours.at(d).colour.rgb(), digits[d]) << d;
        EXPECT_EQ(DigitColours.at(d).name, names[d]) << d;
        EXPECT_EQ(DigitColours.at(d).digitText, std::string(1, char('0' + d)));
    }
    EXPECT_EQ(Silver.colour.rgb(), 0xD8D8D8U);
    EXPECT_EQ(Gold.colour.rgb(), 0xF5C725U);
    EXPECT_EQ(BandBodyColour.rgb(), 0xFFF1CCU);

    const std::uint32_t multipliers[] = {0x000000, 0x800000, 0xFF0000, 0xFF8000};
    ASSERT_EQ(MultiplierOptions.size(), std::size(multipliers));
    for (std::size_t i = 0; i < MultiplierOptions.size(); ++i)
        EXPECT_EQ(MultiplierOptions.at(i).bandColour.rgb(), multipliers[i]) << i;

    const std::pair<std::uint32_t, const char*> tolerances[] = {
        {0xD8D8D8, "10%"}, {0xF5C725, "5%"},   {0xFF0000, "2%"},
        {0x800000, "1%"},  {0x008000, "0.5%"}, {0x000080, "0.25%"}};
    ASSERT_EQ(Tolerances.size(), std::size(tolerances));
    for (std::size_t i = 0; i < Tolerances.size(); ++i) {
        EXPECT_EQ(Tolerances.at(i).colour.colour.rgb(), tolerances[i].first) << i;
        EXPECT_EQ(Tolerances.at(i).text, tolerances[i].second) << i;
    }

    const std::pair<std::uint32_t, const char*> coefficients[] = {
        {0x000000, "200 ppm"}, {0x800000, "100 ppm"}, {0xFF0000, "50 ppm"}, {0xFFFF00, "25 ppm"},
        {0xFF8000, "15 ppm"},  {0xFFFFFF, "10 ppm"},  {0x008000, "5 ppm"}};
    ASSERT_EQ(TemperatureCoefficients.size(), std::size(coefficients));
    for (std::size_t i = 0; i < TemperatureCoefficients.size(); ++i) {
        EXPECT_EQ(TemperatureCoefficients.at(i).colour.colour.rgb(), coefficients[i].first) << i;
        EXPECT_EQ(TemperatureCoefficients.at(i).text, coefficients[i].second) << i;
    }
}

TEST_F(CalculatorTest, ValueFollowsBandOrderNotClickOrder)
{
    enter(3, "2");
    EXPECT_EQ(result(), "2");
    enter(1, "4");
    EXPECT_EQ(calc.state().ValueText, "42");
    EXPECT_EQ(result(), "42");
    enter(2, "7");
    EXPECT_EQ(calc.state().ValueText, "472");
    EXPECT_EQ(result(), "472");
    EXPECT_EQ(screen.caption(CaptionLabel::Label1), "4");
    EXPECT_EQ(screen.caption(CaptionLabel::Label2), "7");
    EXPECT_EQ(screen.caption(CaptionLabel::Label3), "2");

    calc.Button4Click();
    calc.RadioButton2Click();
    EXPECT_EQ(result(), "4.72 kOhms");
}

TEST_F(CalculatorTest, ZeroIsRefusedOnFirstBandOnly)
{
    enter(2, "3");
    enter(1, "0");
    ASSERT_EQ(screen.errors.size(), 1U);
    EXPECT_EQ(screen.errors[0].caption, "Erreur !");
    EXPECT_EQ(screen.errors[0].text, "Selection du zéro impossible pour le 1er anneau.");
    EXPECT_EQ(screen.fill(BandShape::Anneau1), BandBodyColour);
    EXPECT_EQ(screen.caption(CaptionLabel::Label1), "");
    EXPECT_EQ(calc.state().BandChosen1, 0);
    EXPECT_EQ(calc.state().DigitText, "");
    EXPECT_EQ(calc.state().ValueText, "3");
    EXPECT_EQ(calc.state().DigitColour, Black);
    EXPECT_EQ(result(), "0") << "the refused digit is still echoed";

    calc.ButtonClick("5");
    EXPECT_EQ(screen.fill(BandShape::Anneau1), Green);
    EXPECT_EQ(calc.state().ValueText, "53");
    EXPECT_EQ(calc.state().BandChosen1, 1);

    enter(3, "0");
    EXPECT_EQ(screen.errors.size(), 1U) << "zero is fine on the other bands";
    EXPECT_EQ(calc.state().ValueText, "530");
}

TEST_F(CalculatorTest, ChosenBandKeepsItsDigit)
{
    enter(1, "4");
    enter(2, "7");
    enter(1, "9");
    EXPECT_EQ(screen.fill(BandShape::Anneau1), Yellow);
    EXPECT_EQ(screen.caption(CaptionLabel::Label1), "4");
    EXPECT_EQ(calc.state().ValueText, "47");
    EXPECT_EQ(result(), "9") << "only the echo shows the second digit";
    EXPECT_EQ(calc.state().DigitText, "9");
}

TEST_F(CalculatorTest, DigitWithNoBandOnlyEchoes)
{
    calc.ButtonClick("7");
    EXPECT_EQ(result(), "7");
    EXPECT_EQ(calc.state().DigitColour, Purple);
    EXPECT_EQ(screen.writes, 1);
    EXPECT_EQ(calc.state().ValueText, "");
}

TEST_F(CalculatorTest, DigitWithMultiplierBandResetsFactor)
{
    enterValue("47");
    calc.Button4Click();
    calc.RadioButton3Click();
    EXPECT_EQ(screen.caption(CaptionLabel::Label39), "X 100");
    EXPECT_EQ(screen.fill(BandShape::Anneau4), Red);
    EXPECT_EQ(result(), "");
    EXPECT_TRUE(screen.optionsVisible);

    calc.ButtonClick("5");
    EXPECT_EQ(screen.caption(CaptionLabel::Label39), "X");
    EXPECT_EQ(screen.fill(BandShape::Anneau4), Red) << "the multiplier band keeps its colour";
    EXPECT_EQ(result(), "5");
    EXPECT_EQ(calc.state().ValueText, "47");
}

struct PaintCase {
    const char* digit;
    Colour colour;
};

void PrintTo(const PaintCase& c, std::ostream* out)
{
    *out << "digit " << c.digit;
}

class PaintTable : public CalculatorTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintTable, DigitPaintsItsColour)
{
    enter(2, GetParam().digit);
    EXPECT_EQ(screen.fill(BandShape::Anneau2), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Digits, PaintTable,
                         ::testing::Values(PaintCase{"0", Black},
                                           PaintCase{"3", Colour::fromRgb(0xFF8000)},
                                           PaintCase{"6", Colour::fromRgb(0x000080)},
                                           PaintCase{"8", Colour::fromRgb(0x808080)},
                                           PaintCase{"9", Colour::fromRgb(0xFFFFFF)}),
                         [](const ::testing::TestParamInfo<PaintCase>& info) {
                             return std::string("digit") + info.param.digit;
                         });

TEST_F(CalculatorTest, CaptionThatIsNoDigitPaintsNothing)
{
    enter(1, "4");
    enter(2, "");
    enter(2, "x");
    EXPECT_EQ(calc.state().BandChosen2, 0);
    EXPECT_EQ(calc.state().ValueText, "4");
    EXPECT_EQ(screen.fill(BandShape::Anneau2), BandBodyColour);
}

TEST_F(CalculatorTest, ResultKeepsAPointUnderAFrenchLocale)
{
    const char* const names[] = {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "French_France.1252"};
    const char* set = nullptr;
    for (const char* name : names)
        if ((set = std::setlocale(LC_ALL, name)) != nullptr)
            break;
    ASSERT_NE(set, nullptr) << "a French locale is needed (./test.sh generates fr_FR.UTF-8)";

    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 4.7);
    EXPECT_STREQ(probe, "4,70") << "the locale should write a comma, or this test proves nothing";

    enterValue("471");
    calc.Button4Click();
    calc.RadioButton2Click();
    EXPECT_EQ(result(), "4.71 kOhms");
    EXPECT_EQ(resultText("999", MultiplierOptions[2]), "99.90 KOhms");
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace tintavel
