// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resistance.h"
#include "tables.h"
#include "text.h"

#include <optional>
#include <string_view>

namespace tintavel {

// The result for the digits of a reading and an option, in the option's unit ("4.70 kOhms"),
// or nothing when the option does not show an incomplete value (fewer than three digits).
// Exact, and written with a "." whatever the process locale.
std::optional<Text> resultText(std::string_view digits, const MultiplierOption& option);
// A resistance's, in the unit of its multiplier's option.
Text resultText(const Resistance& resistance);

// A resistance as a label writes it: in ohms, kilo-ohms or mega-ohms with the symbol, no
// needless zeros, on one line: "4.7 kΩ", "0.47 Ω", "1 MΩ".
Text valueText(const Resistance& resistance);

// A tolerance as a reading says it, with its sign: "±1 %".
Text toleranceText(std::size_t tolerance);
// A temperature coefficient: "100 ppm/K".
Text coefficientText(std::size_t coefficient);

// What the tolerance and coefficient bands add to a result: the tolerance, the range it
// allows, each bound exact in the result's unit without needless zeros, and the
// coefficient where there is one: "±1 % : 4.653 kOhms à 4.747 kOhms — 100 ppm/K".
Text rangeText(const Resistance& resistance);

} // namespace tintavel
