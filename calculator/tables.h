#pragma once

#include "colour.h"
#include "translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tintavel {

// The code colours by the digit they stand for.
enum CodeDigit : std::size_t { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

// The ten code colours by digit; the palette of the window draws from the same rows.
struct DigitColourRow {
    std::string_view digitText;
    Colour colour;
    std::string_view name;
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
    std::string_view name;
};

constexpr NamedColour codeColour(CodeDigit digit)
{
    return {DigitColours.at(digit).colour, DigitColours.at(digit).name};
}

// The two metallic colours, which stand for no digit.
inline constexpr NamedColour Silver{Colour::fromRgb(0xD8D8D8), TINTAVEL_TR("Argent")};
inline constexpr NamedColour Gold{Colour::fromRgb(0xF5C725), TINTAVEL_TR("Or")};

// Whole-text lookup: anything but "0" to "9" finds nothing.
constexpr std::optional<Colour> digitColour(std::string_view digitText)
{
    for (const auto& row : DigitColours)
        if (row.digitText == digitText)
            return row.colour;
    return std::nullopt;
}

// The name of a code or metallic colour; empty for any other.
constexpr std::string_view colourName(Colour colour)
{
    for (const auto& row : DigitColours)
        if (row.colour == colour)
            return row.name;
    for (const NamedColour& metal : {Silver, Gold})
        if (metal.colour == colour)
            return metal.name;
    return {};
}

// What the multiplier band reads before any option has written its factor, and after a
// digit has been pressed for it.
inline constexpr std::string_view BareFactorText = TINTAVEL_TR("X");

// One row per option, in the order the options stand in their panel.
struct MultiplierOption {
    std::string_view caption;
    Colour bandColour;
    std::string_view factorText;
    int divisor;        // the value is divided by this before display
    bool shownBelow100; // whether an incomplete value (< 100) is still shown
    std::string_view suffix;
};

// "Ohms" multiplies by one, so its factor reads "X 1" like the others read their factor.
inline constexpr std::array<MultiplierOption, 4> MultiplierOptions{{
    {TINTAVEL_TR("Ohms"), DigitColours[Black].colour, TINTAVEL_TR("X 1"), 1, true, TINTAVEL_TR(" Ohms")},
    {TINTAVEL_TR("X 1KOhms"), DigitColours[Brown].colour, TINTAVEL_TR("X 10"), 100, false,
     TINTAVEL_TR(" kOhms")},
    {TINTAVEL_TR("X 10 KOhms"), DigitColours[Red].colour, TINTAVEL_TR("X 100"), 10, false,
     TINTAVEL_TR(" KOhms")},
    {TINTAVEL_TR("X 100 KOhms"), DigitColours[Orange].colour, TINTAVEL_TR("X 1000"), 1, false,
     TINTAVEL_TR(" KOhms")},
}};

// The tolerance colours of the reminder, in its order.
struct Tolerance {
    NamedColour colour;
    std::string_view text;
};

inline constexpr std::array<Tolerance, 6> Tolerances{{
    {Silver, TINTAVEL_TR("10%")},
    {Gold, TINTAVEL_TR("5%")},
    {codeColour(Red), TINTAVEL_TR("2%")},
    {codeColour(Brown), TINTAVEL_TR("1%")},
    {codeColour(Green), TINTAVEL_TR("0.5%")},
    {codeColour(Blue), TINTAVEL_TR("0.25%")},
}};

// The temperature-coefficient legend on the sixth band, top to bottom.
struct TemperatureCoefficient {
    NamedColour colour;
    std::string_view text;
};

inline constexpr std::array<TemperatureCoefficient, 7> TemperatureCoefficients{{
    {codeColour(Black), TINTAVEL_TR("200 ppm")},
    {codeColour(Brown), TINTAVEL_TR("100 ppm")},
    {codeColour(Red), TINTAVEL_TR("50 ppm")},
    {codeColour(Yellow), TINTAVEL_TR("25 ppm")},
    {codeColour(Orange), TINTAVEL_TR("15 ppm")},
    {codeColour(White), TINTAVEL_TR("10 ppm")},
    {codeColour(Green), TINTAVEL_TR("5 ppm")},
}};

} // namespace tintavel
