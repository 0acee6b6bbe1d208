// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"
#include "text.h"
#include "translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tintavel {

// The code colours by the digit they stand for.
enum CodeDigit : std::size_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White
};

// The ten code colours by digit; the palette of the window draws from the same rows. Each
// has its name as a label and as it stands inside a sentence, and a mark of a letter or two
// that labels print under its band, for readers who do not tell every colour apart.
struct DigitColourRow {
    std::string_view digitText;
    Colour colour;
    Marked name;
    Marked inSentence;
    Marked mark;
};

inline constexpr std::array<DigitColourRow, 10> DigitColours{{
    //: A colour of the code: under its swatch in the palette, and in screen readers' names of
    //: bands and swatches ("Anneau 1 : Noir, 0").
    {"0", Colour::fromRgb(0x000000), TINTAVEL_TR("Noir"),
     //: A colour of the code inside a sentence, for a band ("1er anneau noir, pas marron").
     TINTAVEL_TR("noir"),
     //: The mark of black under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("N", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"1", Colour::fromRgb(0x800000), TINTAVEL_TR("Marron"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("marron"),
     //: The mark of brown under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("M", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"2", Colour::fromRgb(0xFF0000), TINTAVEL_TR("Rouge"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("rouge"),
     //: The mark of red under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("R", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"3", Colour::fromRgb(0xFF8000), TINTAVEL_TR("Orange"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("orange"),
     //: The mark of orange under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("O", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"4", Colour::fromRgb(0xFFFF00), TINTAVEL_TR("Jaune"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("jaune"),
     //: The mark of yellow under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("J", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"5", Colour::fromRgb(0x008000), TINTAVEL_TR("Vert"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("vert"),
     //: The mark of green under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("V", "mark")},
    //: A colour of the code (dark blue): under its swatch, in names of bands and swatches.
    {"6", Colour::fromRgb(0x000080), TINTAVEL_TR("Bleu"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("bleu"),
     //: The mark of dark blue under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("B", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"7", Colour::fromRgb(0x800080), TINTAVEL_TR("Violet"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("violet"),
     //: The mark of violet under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("Vi", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"8", Colour::fromRgb(0x808080), TINTAVEL_TR("Gris"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("gris"),
     //: The mark of grey under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("G", "mark")},
    //: A colour of the code: under its swatch, in names of bands and swatches.
    {"9", Colour::fromRgb(0xFFFFFF), TINTAVEL_TR("Blanc"),
     //: A colour of the code inside a sentence, for a band.
     TINTAVEL_TR("blanc"),
     //: The mark of white under its band on a label: a letter or two, no two colours'
     //: alike.
     TINTAVEL_TR_IN("Bc", "mark")},
}};

// A colour with the names the window gives it, and the mark labels print under its band.
struct NamedColour {
    Colour colour;
    Marked name;
    Marked inSentence;
    Marked mark;

    friend constexpr bool operator==(const NamedColour&, const NamedColour&) = default;
};

constexpr NamedColour codeColour(CodeDigit digit)
{
    return {DigitColours.at(digit).colour, DigitColours.at(digit).name,
            DigitColours.at(digit).inSentence, DigitColours.at(digit).mark};
}

// The two metallic colours and pink, which stand for no digit.
//: A band's colour (the metal): under its swatch in the tolerance reminder, in names.
inline constexpr NamedColour Silver{Colour::fromRgb(0xD8D8D8), TINTAVEL_TR("Argent"),
                                    //: The metal as a band's colour inside a sentence.
                                    TINTAVEL_TR("argent"),
                                    //: The mark of silver under its band on a label: a
                                    //: letter or two, no two colours' alike.
                                    TINTAVEL_TR_IN("A", "mark")};
//: A band's colour (the metal): under its swatch in the tolerance reminder, in names.
inline constexpr NamedColour Gold{Colour::fromRgb(0xF5C725), TINTAVEL_TR("Or"),
                                  //: The metal as a band's colour inside a sentence.
                                  TINTAVEL_TR("or"),
                                  //: The mark of gold under its band on a label: a letter or
                                  //: two, no two colours' alike.
                                  TINTAVEL_TR_IN("Or", "mark")};
//: A band's colour, in the names of the multiplier options and bands.
inline constexpr NamedColour Pink{Colour::fromRgb(0xFF69B4), TINTAVEL_TR("Rose"),
                                  //: The colour of a band inside a sentence.
                                  TINTAVEL_TR("rose"),
                                  //: The mark of pink under its band on a label: a letter or
                                  //: two, no two colours' alike.
                                  TINTAVEL_TR_IN("Rs", "mark")};

// The row of a colour table whose band has this colour, if any; bandOf gives a row's
// band colour.
template <typename Row, std::size_t Size, typename BandOf>
constexpr std::optional<std::size_t> rowOfColour(const std::array<Row, Size>& table, BandOf bandOf,
                                                 Colour colour)
{
    for (std::size_t i = 0; i < Size; ++i)
        if (bandOf(table[i]) == colour)
            return i;
    return std::nullopt;
}

// The digit a code colour stands for; nothing for any other colour.
constexpr std::optional<std::size_t> digitOfColour(Colour colour)
{
    return rowOfColour(
        DigitColours, [](const DigitColourRow& row) { return row.colour; }, colour);
}

//: Over the multiplier band before a multiplier is chosen: the factor, still unknown.
inline constexpr Marked BareFactorText = TINTAVEL_TR("X");
//: Over the multiplier band once a multiplier is chosen; %1 the factor ("10", "1000", "10k").
inline constexpr Marked Factor = TINTAVEL_TR("X %1");

// The options' captions name the decade of the first digit, as the four classic ones do,
// by unit; the result is written in the option's unit.
//: A multiplier option's caption; %1 a number of ohms (0.1, 1, 10).
inline constexpr Marked OhmsDecade = TINTAVEL_TR("X %1 Ohms");
//: A multiplier option's caption as the classic program wrote it, no space before KOhms;
//: %1 a number (1).
inline constexpr Marked KiloOhmsClassicDecade = TINTAVEL_TR("X %1KOhms");
//: A multiplier option's caption; %1 a number of kilo-ohms (10, 100).
inline constexpr Marked KiloOhmsDecade = TINTAVEL_TR("X %1 KOhms");
//: A multiplier option's caption; %1 a number of mega-ohms (1, 10, 100).
inline constexpr Marked MegaOhmsDecade = TINTAVEL_TR("X %1 MOhms");
//: A multiplier option's caption; %1 a number of giga-ohms (1, 10, 100).
inline constexpr Marked GigaOhmsDecade = TINTAVEL_TR("X %1 GOhms");
//: The result in ohms; %1 the number ("470.00").
inline constexpr Marked InOhms = TINTAVEL_TR("%1 Ohms");
//: The result in kilo-ohms, as the classic program wrote it for the factor 10, small k;
//: %1 the number ("4.70").
inline constexpr Marked InKiloOhms = TINTAVEL_TR("%1 kOhms");
//: The result in kilo-ohms, as the classic program wrote it for the factors 100 and 1000,
//: capital K; %1 the number ("47.00").
inline constexpr Marked InKiloOhmsCapital = TINTAVEL_TR("%1 KOhms");
//: The result in mega-ohms; %1 the number ("4.70").
inline constexpr Marked InMegaOhms = TINTAVEL_TR("%1 MOhms");
//: The result in giga-ohms; %1 the number.
inline constexpr Marked InGigaOhms = TINTAVEL_TR("%1 GOhms");

// One row per option, by decade: every multiplier of IEC 60062:2016, pink (x 0.001) to white
// (x 1G).
struct MultiplierOption {
    Numbered caption;
    NamedColour band;
    std::string_view factor; // written over the band: Factor
    int exponent;            // the band multiplies the three digits by ten to this power
    int divisor;             // the value is divided by this before display
    int decimals;            // shown after the point
    bool shownBelow100;      // whether an incomplete value (< 100) is still shown
    Marked unit;             // the result's, with its number

    constexpr Numbered factorText() const { return {Factor, factor}; }
};

// "Ohms" multiplies by one, so its factor reads "X 1" like the others read their factor.
inline constexpr std::array<MultiplierOption, 13> MultiplierOptions{{
    {{OhmsDecade, "0.1"}, Pink, "0.001", -3, 1000, 3, false, InOhms},
    {{OhmsDecade, "1"}, Silver, "0.01", -2, 100, 2, false, InOhms},
    {{OhmsDecade, "10"}, Gold, "0.1", -1, 10, 2, false, InOhms},
    //: The classic program's first multiplier option: the value in ohms as it is.
    {TINTAVEL_TR("Ohms"), codeColour(Black), "1", 0, 1, 2, true, InOhms},
    {{KiloOhmsClassicDecade, "1"}, codeColour(Brown), "10", 1, 100, 2, false, InKiloOhms},
    {{KiloOhmsDecade, "10"}, codeColour(Red), "100", 2, 10, 2, false, InKiloOhmsCapital},
    {{KiloOhmsDecade, "100"}, codeColour(Orange), "1000", 3, 1, 2, false, InKiloOhmsCapital},
    {{MegaOhmsDecade, "1"}, codeColour(Yellow), "10k", 4, 100, 2, false, InMegaOhms},
    {{MegaOhmsDecade, "10"}, codeColour(Green), "100k", 5, 10, 2, false, InMegaOhms},
    {{MegaOhmsDecade, "100"}, codeColour(Blue), "1M", 6, 1, 2, false, InMegaOhms},
    // A colour-banded resistor stops short of a gigaohm: read on the multiplier band, these
    // three say the resistor is read from its wrong end.
    {{GigaOhmsDecade, "1"}, codeColour(Violet), "10M", 7, 100, 2, false, InGigaOhms},
    {{GigaOhmsDecade, "10"}, codeColour(Grey), "100M", 8, 10, 2, false, InGigaOhms},
    {{GigaOhmsDecade, "100"}, codeColour(White), "1G", 9, 1, 2, false, InGigaOhms},
}};

// A typed value finds its option by its power of ten: the options go up a decade each.
constexpr bool decadeByDecade()
{
    for (std::size_t i = 1; i < MultiplierOptions.size(); ++i)
        if (MultiplierOptions[i].exponent != MultiplierOptions[i - 1].exponent + 1)
            return false;
    return true;
}
static_assert(decadeByDecade());

// The four options of the classic program ("Ohms" to "X 100 KOhms") follow the three below
// them.
inline constexpr std::size_t FirstClassicOption = 3;

// The last option a resistor of this kind carries (blue, x 1M): 999 MOhms at most.
inline constexpr std::size_t LastResistorOption = 9;
static_assert(MultiplierOptions[LastResistorOption].exponent == 6);

constexpr bool isResistorOption(std::size_t option)
{
    return option <= LastResistorOption;
}

// The option whose band has this colour, if any.
constexpr std::optional<std::size_t> optionOfColour(Colour colour)
{
    return rowOfColour(
        MultiplierOptions, [](const MultiplierOption& row) { return row.band.colour; }, colour);
}

// The preferred number series of IEC 60063 a tolerance calls for.
enum class Series { E12, E24, E48, E96, E192 };

// How often a tolerance is marked in colour on a five- or six-band resistor. 1 % is by far
// the commonest; 0.5 % to 0.1 % and 2 % are common; gold and silver belong to four-band parts
// and are rare on these; the tightest tolerances are printed on precision parts rather than
// banded, so their colours are the rarest.
enum class Prevalence { Commonest, Common, Rare, Rarest };

//: A tolerance as the reminder and the label over the tolerance band write it; %1 the
//: percentage ("0.25").
inline constexpr Marked ToleranceLabel = TINTAVEL_TR("%1%");
//: A tolerance in a reading, with its sign: the choices of the tolerance band, the range
//: under the result, a copied reading; %1 the percentage ("0.25").
inline constexpr Marked ToleranceReading = TINTAVEL_TR("±%1\u00A0%");

// The tolerance colours of IEC 60062:2016, loosest first: the reminder shows the first six,
// in this order. Grey is 0.01 %: charts older than the 2016 edition give it 0.05 %, which is
// orange's now.
struct Tolerance {
    NamedColour colour;
    std::string_view percent; // the number alone
    int hundredthsOfPercent;  // 100 for 1 %
    Series series;
    Prevalence prevalence;

    // As the reminder writes it ("1%"), and as a reading says it ("±1 %").
    constexpr Numbered label() const { return {ToleranceLabel, percent}; }
    constexpr Numbered reading() const { return {ToleranceReading, percent}; }
};

inline constexpr std::array<Tolerance, 10> Tolerances{{
    {Silver, "10", 1000, Series::E12, Prevalence::Rare},
    {Gold, "5", 500, Series::E24, Prevalence::Rare},
    {codeColour(Red), "2", 200, Series::E48, Prevalence::Common},
    {codeColour(Brown), "1", 100, Series::E96, Prevalence::Commonest},
    {codeColour(Green), "0.5", 50, Series::E192, Prevalence::Common},
    {codeColour(Blue), "0.25", 25, Series::E192, Prevalence::Common},
    {codeColour(Violet), "0.1", 10, Series::E192, Prevalence::Common},
    {codeColour(Orange), "0.05", 5, Series::E192, Prevalence::Rarest},
    {codeColour(Yellow), "0.02", 2, Series::E192, Prevalence::Rarest},
    {codeColour(Grey), "0.01", 1, Series::E192, Prevalence::Rarest},
}};

// The tolerance band at start: brown, 1 %.
inline constexpr std::size_t DefaultTolerance = 3;

// The tolerance whose band has this colour, if any.
constexpr std::optional<std::size_t> toleranceOfColour(Colour colour)
{
    return rowOfColour(
        Tolerances, [](const Tolerance& row) { return row.colour.colour; }, colour);
}

//: A temperature coefficient as the legend on the sixth band and the label over it write
//: it; %1 the number of parts per million and kelvin ("50").
inline constexpr Marked CoefficientLabel = TINTAVEL_TR("%1 ppm");
//: A temperature coefficient in a reading, with its unit: the choices of the sixth band, the
//: range under the result, a copied reading; %1 the number ("50").
inline constexpr Marked CoefficientReading = TINTAVEL_TR("%1\u00A0ppm/K");

// The temperature coefficients of IEC 60062:2016 in ppm/K, largest first, as the legend on
// the sixth band lists them.
struct TemperatureCoefficient {
    NamedColour colour;
    std::string_view number; // ppm/K, as written
    int ppm;

    // As the legend writes it ("50 ppm"), and as a reading says it ("50 ppm/K").
    constexpr Numbered label() const { return {CoefficientLabel, number}; }
    constexpr Numbered reading() const { return {CoefficientReading, number}; }
};

inline constexpr std::array<TemperatureCoefficient, 9> TemperatureCoefficients{{
    {codeColour(Black), "250", 250},
    {codeColour(Brown), "100", 100},
    {codeColour(Red), "50", 50},
    {codeColour(Yellow), "25", 25},
    {codeColour(Green), "20", 20},
    {codeColour(Orange), "15", 15},
    {codeColour(Blue), "10", 10},
    {codeColour(Violet), "5", 5},
    {codeColour(Grey), "1", 1},
}};

//: Over the sixth band while it has no coefficient: the temperature, of a five-band resistor.
inline constexpr Marked BareCoefficientText = TINTAVEL_TR("T°");

// The coefficient whose band has this colour, if any.
constexpr std::optional<std::size_t> coefficientOfColour(Colour colour)
{
    return rowOfColour(
        TemperatureCoefficients,
        [](const TemperatureCoefficient& row) { return row.colour.colour; }, colour);
}

// Band colours easily taken one for the other, as people reading resistors report them.
// A pair counts on a digit band where both colours are digits, on the multiplier band where
// both have an option, on the tolerance band where both mark a tolerance. A proposal from an often
// confused pair comes before one from a pair confused only sometimes.
enum class Likelihood { Often, Sometimes };

struct Confusion {
    Colour one;
    Colour other;
    Likelihood likelihood;
};

inline constexpr std::array Confusions{
    // Under a warm lamp orange pales into yellow.
    Confusion{codeColour(Orange).colour, codeColour(Yellow).colour, Likelihood::Often},
    // A dark brown reads as aubergine, a dark violet as brown.
    Confusion{codeColour(Brown).colour, codeColour(Violet).colour, Likelihood::Often},
    // Neighbours in hue, and lacquer shifts them.
    Confusion{codeColour(Red).colour, codeColour(Orange).colour, Likelihood::Often},
    Confusion{codeColour(Brown).colour, codeColour(Red).colour, Likelihood::Often},
    // Dark brown on a dark or blue body looks black.
    Confusion{codeColour(Black).colour, codeColour(Brown).colour, Likelihood::Sometimes},
    // Violet and blue part only in good light.
    Confusion{codeColour(Violet).colour, codeColour(Blue).colour, Likelihood::Sometimes},
    // A faded violet turns grey.
    Confusion{codeColour(Violet).colour, codeColour(Grey).colour, Likelihood::Sometimes},
    // Blue-green lacquers sit between the two.
    Confusion{codeColour(Blue).colour, codeColour(Green).colour, Likelihood::Sometimes},
    // Grey is hard to see, and white on a pale body reads as grey.
    Confusion{codeColour(Grey).colour, codeColour(White).colour, Likelihood::Sometimes},
    // Metallic paints against their plain neighbours (on the multiplier and tolerance bands).
    Confusion{codeColour(Grey).colour, Silver.colour, Likelihood::Sometimes},
    Confusion{codeColour(Yellow).colour, Gold.colour, Likelihood::Sometimes},
    Confusion{Gold.colour, codeColour(Brown).colour, Likelihood::Sometimes},
    // A light violet looks pink; gold under some lamps looks pale green.
    Confusion{codeColour(Violet).colour, Pink.colour, Likelihood::Sometimes},
    Confusion{Gold.colour, codeColour(Green).colour, Likelihood::Sometimes},
};

} // namespace tintavel
