// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables.h"
#include "translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tintavel {

// A resistance as every notation writes it (the colour bands, a typed value, the codes
// printed on surface-mount parts): three significant digits and a power of ten, with the
// tolerance and the temperature coefficient (none on a five-band resistor).
struct Resistance {
    int significand = 100; // 100 to 999
    int exponent = 0;      // the resistance is significand x 10^exponent ohms
    std::size_t tolerance = DefaultTolerance;
    std::optional<std::size_t> coefficient;

    friend bool operator==(const Resistance&, const Resistance&) = default;
};

// The powers of ten a multiplier band writes: pink (10^-3) to white (10^9); a resistor of
// this kind stops at blue (10^6, 999 MOhms).
inline constexpr int LowestExponent = MultiplierOptions.front().exponent;
inline constexpr int HighestExponent = MultiplierOptions.back().exponent;
inline constexpr int HighestResistorExponent = MultiplierOptions[LastResistorOption].exponent;

// Whether it is a resistance at all, and one a resistor of this kind has.
bool isValid(const Resistance& resistance);
bool isResistor(const Resistance& resistance);

// The notations a resistance is written in, where one text may read in more than one: a
// value as people type it (a number, an RKM code, a unit, the letter code of IEC 60062) and
// the codes printed on surface-mount parts; a number with one separator before three
// readings of a photo.
enum class Notation { Value, ThreeDigitCode, FourDigitCode, Eia96, Decimal, Thousands, Photo };

// How a text was read in each: "1002 lu en code CMS à 4 chiffres".
inline constexpr std::array<Marked, 7> ReadAs{
    //: Said of a proposal for a typed text that reads more than one way: the text read as a
    //: value ("1002" as 1002 ohms).
    TINTAVEL_TR("lu comme valeur"),
    //: Said of a proposal for a typed text: the text read as a surface-mount resistor's
    //: three-digit code ("472": 47 x 10^2 ohms).
    TINTAVEL_TR("lu en code CMS à 3 chiffres"),
    //: Said of a proposal for a typed text: the text read as a surface-mount resistor's
    //: four-digit code ("1002": 100 x 10^2 ohms).
    TINTAVEL_TR("lu en code CMS à 4 chiffres"),
    //: Said of a proposal for a typed text: the text read as an EIA-96 code ("01C").
    TINTAVEL_TR("lu en code EIA-96"),
    //: Said of a typed number with one separator before three digits ("4.700"), and of the
    //: proposal so read: its separator taken as the decimal sign (4.7).
    TINTAVEL_TR("lu avec séparateur décimal"),
    //: Said of a typed number with one separator before three digits ("4.700"), and of the
    //: proposal so read: its separator taken as the separator of thousands (4700).
    TINTAVEL_TR("lu avec séparateur de milliers"),
    //: Said of a proposal after a photo's reading is taken: another way the bands on the
    //: photo read.
    TINTAVEL_TR("autre lecture de la photo")};

constexpr Marked readAs(Notation notation)
{
    return ReadAs.at(static_cast<std::size_t>(notation));
}

// Its three digits as text, "470".
std::string digitsOf(const Resistance& resistance);

// Its value in thousandths of an ohm, exactly (up to 999 x 10^9 ohms).
long long milliohmsOf(const Resistance& resistance);

// The option of the multiplier band that writes a power of ten, and back.
std::size_t optionFor(int exponent);
int exponentOf(std::size_t option);

} // namespace tintavel
