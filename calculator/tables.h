// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"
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

// The ten code colours by digit; the palette of the window draws from the same rows.
struct DigitColourRow {
    std::string_view digitText;
    Colour colour;
    Marked name;
};

inline constexpr std::array<DigitColourRow, 10> DigitColours{{
    {"0", Colour::fromRgb(0x000000), TINTAVEL_TR("Noir")},
    {"1", Colour::fromRgb(0x800000), TINTAVEL_TR("Marron")},
    {"2", Colour::fromRgb(0xFF0000), TINTAVEL_TR("Rouge")},
    {"3", Colour::fromRgb(0xFF8000), TINTAVEL_TR("Orange")},
    {"4", Colour::fromRgb(0xFFFF00), TINTAVEL_TR("Jaune")},
    {"5", Colour::fromRgb(0x008000), TINTAVEL_TR("Vert")},
    {"6", Colour::fromRgb(0x000080), TINTAVEL_TR("Bleu")},
    {"7", Colour::fromRgb(0x800080), TINTAVEL_TR("Violet")},
    {"8", Colour::fromRgb(0x808080), TINTAVEL_TR("Gris")},
    {"9", Colour::fromRgb(0xFFFFFF), TINTAVEL_TR("Blanc")},
}};

// A colour with the name the window gives it.
struct NamedColour {
    Colour colour;
    Marked name;

    friend constexpr bool operator==(const NamedColour&, const NamedColour&) = default;
};

constexpr NamedColour codeColour(CodeDigit digit)
{
    return {DigitColours.at(digit).colour, DigitColours.at(digit).name};
}

// The two metallic colours, which stand for no digit.
inline constexpr NamedColour Silver{Colour::fromRgb(0xD8D8D8), TINTAVEL_TR("Argent")};
inline constexpr NamedColour Gold{Colour::fromRgb(0xF5C725), TINTAVEL_TR("Or")};

// The digit a code colour stands for; nothing for any other colour.
constexpr std::optional<std::size_t> digitOfColour(Colour colour)
{
    for (std::size_t d = 0; d < DigitColours.size(); ++d)
        if (DigitColours[d].colour == colour)
            return d;
    return std::nullopt;
}

// What the multiplier band reads before any option has written its factor, and after a
// digit has been pressed for it.
inline constexpr Marked BareFactorText = TINTAVEL_TR("X");

// One row per option, in the order the options stand in their panel: every multiplier of a
// 1 % resistor, silver (x 0.01) to blue (x 1M). Each caption names the decade of the first
// digit, as the four classic ones do.
struct MultiplierOption {
    Marked caption;
    NamedColour band;
    Marked factorText;
    int exponent;       // the band multiplies the three digits by ten to this power
    int divisor;        // the value is divided by this before display
    bool shownBelow100; // whether an incomplete value (< 100) is still shown
    Marked suffix;
};

// "Ohms" multiplies by one, so its factor reads "X 1" like the others read their factor.
inline constexpr std::array<MultiplierOption, 9> MultiplierOptions{{
    {TINTAVEL_TR("X 1 Ohms"), Silver, TINTAVEL_TR("X 0.01"), -2, 100, false, TINTAVEL_TR(" Ohms")},
    {TINTAVEL_TR("X 10 Ohms"), Gold, TINTAVEL_TR("X 0.1"), -1, 10, false, TINTAVEL_TR(" Ohms")},
    {TINTAVEL_TR("Ohms"), codeColour(Black), TINTAVEL_TR("X 1"), 0, 1, true, TINTAVEL_TR(" Ohms")},
    {TINTAVEL_TR("X 1KOhms"), codeColour(Brown), TINTAVEL_TR("X 10"), 1, 100, false,
     TINTAVEL_TR(" kOhms")},
    {TINTAVEL_TR("X 10 KOhms"), codeColour(Red), TINTAVEL_TR("X 100"), 2, 10, false,
     TINTAVEL_TR(" KOhms")},
    {TINTAVEL_TR("X 100 KOhms"), codeColour(Orange), TINTAVEL_TR("X 1000"), 3, 1, false,
     TINTAVEL_TR(" KOhms")},
    {TINTAVEL_TR("X 1 MOhms"), codeColour(Yellow), TINTAVEL_TR("X 10k"), 4, 100, false,
     TINTAVEL_TR(" MOhms")},
    {TINTAVEL_TR("X 10 MOhms"), codeColour(Green), TINTAVEL_TR("X 100k"), 5, 10, false,
     TINTAVEL_TR(" MOhms")},
    {TINTAVEL_TR("X 100 MOhms"), codeColour(Blue), TINTAVEL_TR("X 1M"), 6, 1, false,
     TINTAVEL_TR(" MOhms")},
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

// The four options of the classic program ("Ohms" to "X 100 KOhms") follow the two
// below them.
inline constexpr std::size_t FirstClassicOption = 2;

// The option whose band has this colour, if any.
constexpr std::optional<std::size_t> optionOfColour(Colour colour)
{
    for (std::size_t i = 0; i < MultiplierOptions.size(); ++i)
        if (MultiplierOptions[i].band.colour == colour)
            return i;
    return std::nullopt;
}

// The tolerance colours: the reminder shows the first six, in this order; violet and grey
// complete the colours a precision resistor's tolerance band may have.
struct Tolerance {
    NamedColour colour;
    Marked text;              // as the reminder writes it
    std::string_view percent; // the number alone
};

inline constexpr std::array<Tolerance, 8> Tolerances{{
    {Silver, TINTAVEL_TR("10%"), "10"},
    {Gold, TINTAVEL_TR("5%"), "5"},
    {codeColour(Red), TINTAVEL_TR("2%"), "2"},
    {codeColour(Brown), TINTAVEL_TR("1%"), "1"},
    {codeColour(Green), TINTAVEL_TR("0.5%"), "0.5"},
    {codeColour(Blue), TINTAVEL_TR("0.25%"), "0.25"},
    {codeColour(Violet), TINTAVEL_TR("0.1%"), "0.1"},
    {codeColour(Grey), TINTAVEL_TR("0.05%"), "0.05"},
}};

// The tolerance band the drawing shows: brown, 1 %.
inline constexpr std::size_t DrawnTolerance = 3;

// The temperature-coefficient legend on the sixth band, top to bottom.
struct TemperatureCoefficient {
    NamedColour colour;
    Marked text;
};

// As IEC 60062 gives them, in ppm/K.
inline constexpr std::array<TemperatureCoefficient, 7> TemperatureCoefficients{{
    {codeColour(Black), TINTAVEL_TR("250 ppm")},
    {codeColour(Brown), TINTAVEL_TR("100 ppm")},
    {codeColour(Red), TINTAVEL_TR("50 ppm")},
    {codeColour(Yellow), TINTAVEL_TR("25 ppm")},
    {codeColour(Orange), TINTAVEL_TR("15 ppm")},
    {codeColour(Blue), TINTAVEL_TR("10 ppm")},
    {codeColour(Violet), TINTAVEL_TR("5 ppm")},
}};

} // namespace tintavel
