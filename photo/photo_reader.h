// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a resistor's bands from a photo: the pixels and the two ends of the body the user
// marked in; out, the readings that fit what the camera saw, best first, each with its
// colours, direction and confidence, and the bands the reader was unsure of.

#include "resistance.h"
#include "tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintavel::photo {

// The pixels of a photo: 8-bit sRGB, three bytes a pixel (red, green, blue), rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::size_t stride = 0; // bytes from the start of a row to the next
    const std::uint8_t* data = nullptr;
};

struct Point {
    double x = 0;
    double y = 0;
};

// The colours a band may be painted in.
enum class BandColour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink
};
inline constexpr std::size_t BandColourCount = 13;

// Its name in the command's output ("black"), and as the window names it.
std::string_view englishName(BandColour colour);
NamedColour namedColour(BandColour colour);

// One way of reading the resistor. Four-band parts read with two digits (a significand of
// 470 for yellow violet), a multiplier and a tolerance (gold, silver, or the one a five-band
// part has); six-band parts with a coefficient.
struct Reading {
    Resistance resistance;
    int bandCount = 5;
    std::vector<BandColour> colours; // from the first band on
    bool reversed = false;           // the first band lies at the second end marked
    double confidence = 0;           // the share of the evidence it takes, 0 to 1

    long long milliohms() const { return milliohmsOf(resistance); }
};

// A band of the best reading the reader was unsure of: what it read, and the colours it may
// be instead, likeliest first.
struct Doubt {
    int band = 1; // from 1, in the best reading's order
    BandColour read = BandColour::Black;
    std::vector<BandColour> otherwise;
};

// Why no reading is possible.
enum class Failure { None, TooShort, GreyScale, NoBands };

struct Result {
    Failure failure = Failure::None;
    int bodyLength = 0;            // in pixels, from end to end as found
    std::vector<Reading> readings; // best first
    std::vector<Doubt> unsure;
};

// The shortest body whose bands a photo can show, in pixels.
inline constexpr int ShortestBody = 30;
// The closest two ends may be.
inline constexpr double ClosestEnds = 8;

// What the reader found on its way, a line a step, for a developer to look at.
using Trace = std::vector<std::string>;

// Reads the resistor whose body lies between the two ends (in pixels, either first; a few
// pixels off the body's axis or short of an end cap is as good).
Result read(const Pixels& pixels, Point first, Point second, Trace* trace = nullptr);

} // namespace tintavel::photo
