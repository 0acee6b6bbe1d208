#pragma once

#include "colour.h"

#include <array>
#include <optional>
#include <string_view>

namespace tintavel {

// The ten code colours by digit; the palette of the window draws from the same rows.
struct DigitColourRow {
    std::string_view digitText;
    Colour colour;
    std::string_view name;
};

inline constexpr std::array<DigitColourRow, 10> DigitColours{{
    {"0", Colour::fromRgb(0x000000), "Noir"},
    {"1", Colour::fromRgb(0x800000), "Marron"},
    {"2", Colour::fromRgb(0xFF0000), "Rouge"},
    {"3", Colour::fromRgb(0xFF8000), "Orange"},
    {"4", Colour::fromRgb(0xFFFF00), "Jaune"},
    {"5", Colour::fromRgb(0x008000), "Vert"},
    {"6", Colour::fromRgb(0x000080), "Bleu"},
    {"7", Colour::fromRgb(0x800080), "Violet"},
    {"8", Colour::fromRgb(0x808080), "Gris"},
    {"9", Colour::fromRgb(0xFFFFFF), "Blanc"},
}};

// Whole-text lookup: anything but "0" to "9" finds nothing.
constexpr std::optional<Colour> digitColour(std::string_view digitText)
{
    for (const auto& row : DigitColours)
        if (row.digitText == digitText)
            return row.colour;
    return std::nullopt;
}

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
    {"Ohms", Colour::fromRgb(0x000000), "X 1", 1, true, " Ohms"},
    {"X 1KOhms", Colour::fromRgb(0x800000), "X 10", 100, false, " kOhms"},
    {"X 10 KOhms", Colour::fromRgb(0xFF0000), "X 100", 10, false, " KOhms"},
    {"X 100 KOhms", Colour::fromRgb(0xFF8000), "X 1000", 1, false, " KOhms"},
}};

} // namespace tintavel
