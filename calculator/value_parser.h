// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tintavel {

// A typed resistance as the bands show it: three significant digits and a multiplier.
struct TypedValue {
    std::string digits; // "470"
    std::size_t option; // into MultiplierOptions
    bool rounded;       // more than three significant digits were typed, not all zeros
};

// Why a typed text is no resistance, quoting what was typed.
struct Refusal {
    Text message;
};

// Reads a resistance as people write it: "4K7", "4k7", "470R", "4R99", "1M5", "10R0",
// "4.7k", "4,7 k", "0,47k", "4,7 kΩ", "4.7 kOhms", "4700 Ω", "470 ohms", "4 700", "470".
// Decimal and exact: more than three significant digits are rounded half up to three. The
// range is what the multipliers reach: 1.00 Ω to 999 MΩ. A lowercase "m" is refused, since
// it means milli.
std::variant<TypedValue, Refusal> parseValue(std::string_view typed);

// What the value field says once a value has been applied: nothing, or that it was rounded.
Text roundingNote(std::string_view typed, const TypedValue& value);

} // namespace tintavel
