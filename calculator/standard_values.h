// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tintavel {

// The preferred values of IEC 60063 as three significant digits.
inline constexpr std::array<int, 24> E24{100, 110, 120, 130, 150, 160, 180, 200,
                                         220, 240, 270, 300, 330, 360, 390, 430,
                                         470, 510, 560, 620, 680, 750, 820, 910};

inline constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// What the three digits of a reading say about the series: which series hold them, or the
// nearest standard values below and above when none does (past the last value of a
// decade, the first of the next: 998 lies between 976 and 1000).
Text standardValueText(std::string_view threeDigits);

// Whether three digits form a value of E24 or E96.
bool isStandardValue(std::string_view threeDigits);

// The drawn resistor read from its other end: the tolerance band (brown) as the first
// digit, the multiplier band as the second, band 3 as the third, band 2 as the multiplier
// and band 1 as the tolerance. Nothing when a band read that way means nothing (a gold or
// silver second digit, a multiplier or tolerance colour that does not exist).
struct BackwardReading {
    std::string digits;
    std::size_t option;    // into MultiplierOptions
    std::size_t tolerance; // into Tolerances
};
std::optional<BackwardReading> readBackwards(std::string_view threeDigits, std::size_t option);

// The line once a result is shown: standardValueText, and a warning when the resistor,
// read backwards, is another standard value, one a user could solder the wrong way round.
Text standardValueLine(std::string_view threeDigits, std::size_t option);

} // namespace tintavel
