// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words every stage of the photo reader speaks: the pixels of a photo and places in it,
// the paints a band may be, and a band as a stage finds it along the body.

#include "photo_colour.h"
#include "tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace tintavel::photo {

// The pixels of a photo: 8-bit sRGB, three bytes a pixel (red, green, blue), rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::size_t stride = 0; // bytes from the start of a row to the next
    const std::uint8_t* data = nullptr;
};

// A place in the photo, in pixels from its top left corner.
struct Point {
    double x = 0;
    double y = 0;
};

// The point `distance` pixels from `from` in the unit `direction`.
constexpr Point along(Point from, Point direction, double distance)
{
    return {from.x + direction.x * distance, from.y + direction.y * distance};
}

// The unit vectors along a line from one point to another and across it, and its length.
struct Frame {
    Point along;
    Point across;
    double length = 0;
};
Frame frameOf(Point from, Point to);

// The closest two marked ends may be, in pixels.
inline constexpr double ClosestEnds = 8;

// Reads a photo in linear light between its pixels.
class Sampler {
public:
    explicit Sampler(const Pixels& pixels) : pixels_(pixels) {}
    std::optional<Linear> at(double x, double y) const;
    const Pixels& pixels() const { return pixels_; }

private:
    Pixels pixels_;
};

// The paints a band may be: the ten code colours, each its digit, then the two metals and
// pink.
enum class BandColour : std::uint8_t {
    Black = tintavel::Black,
    Brown = tintavel::Brown,
    Red = tintavel::Red,
    Orange = tintavel::Orange,
    Yellow = tintavel::Yellow,
    Green = tintavel::Green,
    Blue = tintavel::Blue,
    Violet = tintavel::Violet,
    Grey = tintavel::Grey,
    White = tintavel::White,
    Gold,
    Silver,
    Pink
};
inline constexpr std::size_t BandColourCount = static_cast<std::size_t>(BandColour::Pink) + 1;

constexpr std::size_t indexOf(BandColour colour)
{
    return static_cast<std::size_t>(colour);
}

constexpr BandColour paintAt(std::size_t index)
{
    return static_cast<BandColour>(index);
}

// The digit a code colour stands for.
constexpr std::optional<CodeDigit> digitOf(BandColour colour)
{
    if (colour > BandColour::White)
        return std::nullopt;
    return static_cast<CodeDigit>(indexOf(colour));
}

// The paint as the rest of the program knows it: its colour in the tables and its names.
constexpr NamedColour namedColour(BandColour colour)
{
    switch (colour) {
    case BandColour::Gold: return Gold;
    case BandColour::Silver: return Silver;
    case BandColour::Pink: return Pink;
    case BandColour::Black:
    case BandColour::Brown:
    case BandColour::Red:
    case BandColour::Orange:
    case BandColour::Yellow:
    case BandColour::Green:
    case BandColour::Blue:
    case BandColour::Violet:
    case BandColour::Grey:
    case BandColour::White: break;
    }
    return codeColour(*digitOf(colour));
}

// Its name in the command's output ("black").
std::string_view englishName(BandColour colour);

// A value for each paint, looked up by the paint.
template <typename T> struct PaintTable {
    std::array<T, BandColourCount> values{};

    constexpr const T& operator[](BandColour colour) const { return values[indexOf(colour)]; }
    constexpr T& operator[](BandColour colour) { return values[indexOf(colour)]; }
};

// A table from the paints it names, every other paint taking `otherwise`.
template <typename T>
constexpr PaintTable<T> byPaint(std::initializer_list<std::pair<BandColour, T>> rows,
                                T otherwise = T{})
{
    PaintTable<T> table;
    table.values.fill(otherwise);
    for (const auto& [colour, value] : rows)
        table[colour] = value;
    return table;
}

// How likely a band is each paint, the likeliest 1.
using Likelihoods = std::array<double, BandColourCount>;

// A band as a stage finds it along the body: where, how wide, how far from the body's colour,
// its colour and the body's beside it, how likely it is a band at all.
struct FoundBand {
    double centre = 0;   // its middle, in samples along the body from its first end
    double width = 0;    // in samples
    double strength = 0; // its colour's departure from the body's, in ΔE at one brightness
    Linear colour;       // its purest colour, linear light
    Linear body;         // the body's colour beside it, linear light
    bool atEnd = false;  // touches an end of the profile, where the cap's shadow lies
    // How much it looks like a glint rather than paint, 0 to 1: lighter than the body and
    // greyer than it.
    double glint = 0;
    // How likely it is a band at all, 0 to 1, from the above and how far it stands out.
    double reality = 1;
    // Not a peak the stage found but the likeliest place in a stretch where the spacing of the
    // others leaves room for a band the search missed.
    bool sought = false;
};

} // namespace tintavel::photo
