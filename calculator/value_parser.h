// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resistance.h"
#include "text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tintavel {

// A typed resistance: three significant digits and a power of ten, and the tolerance and
// coefficient where the text gives them.
struct TypedValue {
    int significand = 100;
    int exponent = 0;
    bool rounded = false; // more than three significant digits were typed, not all zeros
    std::optional<std::size_t> tolerance;   // into Tolerances, where typed (EIA-96: 1 %)
    std::optional<std::size_t> coefficient; // into TemperatureCoefficients, where typed
    Notation notation = Notation::Value;
    bool disputedLetter = false; // an EIA-96 code with a letter makers read otherwise
    bool everyBand = false;      // bands 5 and 6 given: no coefficient is five bands
    // The same text read otherwise, as it is less often meant ("47R": 47 ohms, and 3.01 ohms
    // as an EIA-96 code): each a reading of its own, with no others.
    std::vector<TypedValue> others;
};

// The resistance it gives, with the tolerance and coefficient it does not give taken from
// the bands as they are.
Resistance resistanceOf(const TypedValue& value, std::size_t tolerance,
                        std::optional<std::size_t> coefficient);

// Why a typed text is no resistance, quoting what was typed.
struct Refusal {
    Text message;
};

// How the reader's region writes numbers: its decimal sign, and the sign it parts groups of
// thousands with where that is a point or a comma (a space or an apostrophe parts them
// anywhere). A point or comma that is neither reads as a decimal sign.
struct NumberStyle {
    char decimal = ',';
    char group = 0;      // '.' or ','; 0 where the region groups with a space or an apostrophe
    bool indian = false; // groups of two above the thousands: 1,00,000

    // France's (a decimal comma, groups apart by a space) and the United States' (a point,
    // and commas between groups).
    static const NumberStyle DecimalComma;
    static const NumberStyle DecimalPoint;

    friend constexpr bool operator==(const NumberStyle&, const NumberStyle&) = default;
};
inline constexpr NumberStyle NumberStyle::DecimalComma{',', 0, false};
inline constexpr NumberStyle NumberStyle::DecimalPoint{'.', ',', false};

// Reads a resistance as people write it: "4K7", "4k7", "470R", "4R99", "1M5", "10R0", "R47",
// "4.7k", "4,7 k", "0,47k", "4,7 kΩ", "4.7 kOhms", "4700 Ω", "470 ohms", "4 700", "470";
// then maybe its tolerance and coefficient: "4k7 1%", "4,7 kΩ ±0,1 %", "10k 0.25% 25ppm",
// "1R00 ±0.5 % 50 ppm/K"; the tolerance may be the letter of IEC 60062 after the code ("4K7F",
// F for ±1 %, "470RJ"). The codes of surface-mount parts read too ("4701", "472", "66B"):
// where a text reads more than one way, as "47R" and "1002" do, it reads the way people mean
// most often (an RKM code, "E" for the ohm too, before EIA-96 unless it starts with a zero, a
// standard value before another, a number before a code) and keeps the others. A number
// with one separator before exactly three digits ("4.700", "4,700") reads as the region
// writes it, and the other way too; one written with a group separator is never a code.
// Groups are real ones (one to three digits, not a lone zero, then threes; twos above the
// thousands in India), or the text is refused, or reads as a decimal where the separator is
// no comma. Decimal and exact: more than three significant digits are rounded half up to
// three. The range is what a resistor of this kind reaches: 0.100 Ω to 999 MΩ. A lowercase
// "m" is refused, since it means milli; so is a tolerance or coefficient no colour marks, and
// a superscript ("10³"), subscript or circled digit, which is no digit. Line breaks and
// invisible characters are read past, compatibility forms (fullwidth digits) as their plain
// characters; a character no value has is named.
std::variant<TypedValue, Refusal> parseValue(std::string_view typed,
                                             NumberStyle style = NumberStyle::DecimalComma);

// What was typed as a message quotes it: without the blanks around it, cut short when long,
// isolated from the sentence's direction.
std::string quotedAsTyped(std::string_view typed);

// What the value field says once a value has been applied: how a code was read, that it reads
// another way too, that it was rounded; or nothing.
Text noteOn(std::string_view typed, const TypedValue& value);

} // namespace tintavel
