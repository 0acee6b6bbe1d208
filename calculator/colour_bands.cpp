// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_bands.h"

#include <algorithm>

namespace tintavel {

std::vector<NamedColour> namedBandsOf(const Resistance& resistance)
{
    std::vector<NamedColour> bands;
    for (const char d : digitsOf(resistance))
        bands.push_back(codeColour(static_cast<CodeDigit>(d - '0')));
    bands.push_back(MultiplierOptions.at(optionFor(resistance.exponent)).band);
    bands.push_back(Tolerances.at(resistance.tolerance).colour);
    if (resistance.coefficient)
        bands.push_back(TemperatureCoefficients.at(*resistance.coefficient).colour);
    return bands;
}

std::vector<Colour> bandsOf(const Resistance& resistance)
{
    std::vector<Colour> bands;
    for (const NamedColour& band : namedBandsOf(resistance))
        bands.push_back(band.colour);
    return bands;
}

std::optional<std::vector<NamedColour>> fourBandsOf(const Resistance& resistance,
                                                    std::size_t tolerance)
{
    // Two digits a decade up: 470 x 10 is 47 x 100.
    if (!isResistor(resistance) || resistance.significand % 10 != 0 ||
        resistance.exponent + 1 > HighestExponent)
        return std::nullopt;
    const std::string digits = digitsOf(resistance);
    return std::vector<NamedColour>{codeColour(static_cast<CodeDigit>(digits[0] - '0')),
                                    codeColour(static_cast<CodeDigit>(digits[1] - '0')),
                                    MultiplierOptions.at(optionFor(resistance.exponent + 1)).band,
                                    Tolerances.at(tolerance).colour};
}

std::optional<Resistance> resistanceOf(std::span<const Colour> bands)
{
    if (bands.size() != 5 && bands.size() != 6)
        return std::nullopt;
    Resistance read;
    read.significand = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto digit = digitOfColour(bands[i]);
        if (!digit)
            return std::nullopt;
        read.significand = read.significand * 10 + static_cast<int>(*digit);
    }
    const auto option = optionOfColour(bands[3]);
    const auto tolerance = toleranceOfColour(bands[4]);
    if (read.significand < 100 || !option || !tolerance)
        return std::nullopt;
    read.exponent = exponentOf(*option);
    read.tolerance = *tolerance;
    if (bands.size() == 6) {
        read.coefficient = coefficientOfColour(bands[5]);
        if (!read.coefficient)
            return std::nullopt;
    }
    return read;
}

std::optional<Resistance> readBackwards(const Resistance& resistance)
{
    if (!isValid(resistance))
        return std::nullopt;
    std::vector<Colour> bands = bandsOf(resistance);
    std::reverse(bands.begin(), bands.end());
    const auto backward = resistanceOf(bands);
    if (!backward || !isResistor(*backward))
        return std::nullopt;
    return backward;
}

} // namespace tintavel
