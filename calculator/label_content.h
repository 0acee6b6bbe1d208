// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a label for a drawer or a bag of resistors of one value carries, from the codecs of
// the notations: the value, its colour bands on four and five bands, and the codes printed
// on surface-mount parts.

#include "resistance.h"
#include "tables.h"
#include "text.h"

#include <optional>
#include <string>
#include <vector>

namespace tintavel {

// The tolerances a label shows the bands at: 5 % on four bands, 1 % on five.
inline constexpr std::size_t FourBandTolerance = 1;
inline constexpr std::size_t FiveBandTolerance = DefaultTolerance;
static_assert(Tolerances[FourBandTolerance].hundredthsOfPercent == 500);
static_assert(Tolerances[FiveBandTolerance].hundredthsOfPercent == 100);

struct LabelContent {
    Resistance resistance;              // at 1 %, no coefficient
    Text value;                         // "4.7 kΩ"
    std::vector<NamedColour> fiveBands; // at 1 %, the tolerance band last
    // At 5 %, where two significant digits hold the value; empty otherwise.
    std::vector<NamedColour> fourBands;
    // The codes of surface-mount parts, where the value has one: R for the point below ten
    // ohms ("4R7"), EIA-96 for values of E96.
    std::optional<std::string> threeDigitCode;
    std::optional<std::string> fourDigitCode;
    std::optional<std::string> eia96Code;

    // The codes as the label's small lines write them: "CMS : 4701, 472" and "EIA-96 : 66B";
    // empty where there is none.
    Text smdLine() const;
    Text eia96Line() const;
};

// The label of a resistor's value; its tolerance and coefficient are not the label's: it
// shows the bands at 5 % and 1 %.
LabelContent labelFor(const Resistance& resistance);

} // namespace tintavel
