// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour bands as a notation of a resistance: three digit bands, the multiplier, the
// tolerance and, on six bands, the coefficient.

#include "colour.h"
#include "resistance.h"

#include <optional>
#include <span>
#include <vector>

namespace tintavel {

// Its bands from the first on: five, or six with a coefficient.
std::vector<Colour> bandsOf(const Resistance& resistance);
// The same with their names.
std::vector<NamedColour> namedBandsOf(const Resistance& resistance);

// Its four bands at a tolerance (two digits, the multiplier, the tolerance), where two
// significant digits hold the value: none for 4.75 kOhms.
std::optional<std::vector<NamedColour>> fourBandsOf(const Resistance& resistance,
                                                    std::size_t tolerance);

// What five or six bands read, from the first on: nothing where a band has no meaning in its
// place (gold and silver are no digits, black and white no tolerance, white no coefficient)
// or the first digit is zero.
std::optional<Resistance> resistanceOf(std::span<const Colour> bands);

// The bands read from their other end, where the last band comes first: for five bands,
// bands 5, 4 and 3 give the digits, band 2 the multiplier and band 1 the tolerance; for six,
// band 6, 5 and 4 the digits, band 3 the multiplier, band 2 the tolerance and band 1 the
// coefficient. Nothing where they read so as nothing, or as no resistor of this kind (a
// multiplier of a gigaohm and more).
std::optional<Resistance> readBackwards(const Resistance& resistance);

} // namespace tintavel
