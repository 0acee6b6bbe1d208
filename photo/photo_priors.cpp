// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_priors.h"

#include "standard_values.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

// Weighs paints and band places by how common they are, and turns a row of paints into a
// resistance. rolesOf lays out the places in reading order and rolePrior weighs one paint at one
// of them, while countPrior, geometryPrior and seriesPrior weigh a reading as a whole. The
// multiplier is looked up in one place for both rolePrior and resistanceOf, so a paint without one
// weighs 0 and gives no resistance. The weights are relative and depend on the arguments alone.
std::optional<int> powerOf(BandColour colour)
{
    const auto option = optionOfColour(namedColour(colour).colour);
    if (!option || !isResistorOption(*option))
        return std::nullopt;
    return exponentOf(*option);
}

double tolerancePrior(BandColour colour, int bandCount, const PriorParameters& parameters)
{
    // On four bands the table answers for a paint that stands for no tolerance too: by default it
    // weighs 0.005, not 0, and resistanceOf is what refuses it.
    if (bandCount == 4)
        return parameters.fourBandTolerance[colour];
    const auto tolerance = toleranceOfColour(namedColour(colour).colour);
    if (!tolerance)
        return 0.0;
    if (colour == BandColour::Gold)
        return parameters.fiveBandGold;
    // The prevalence serves as an index, so its enumerators must keep the order of byPrevalence.
    return parameters.byPrevalence.at(static_cast<std::size_t>(Tolerances[*tolerance].prevalence));
}

double coefficientPrior(BandColour colour, const PriorParameters& parameters)
{
    if (!coefficientOfColour(namedColour(colour).colour))
        return 0.0;
    return parameters.coefficient[colour];
}

} // namespace

std::vector<Role> rolesOf(int bandCount)
{
    std::vector<Role> roles{Role::FirstDigit, Role::Digit};
    if (bandCount >= 5)
        roles.push_back(Role::Digit);
    roles.push_back(Role::Multiplier);
    roles.push_back(Role::Tolerance);
    if (bandCount == 6)
        roles.push_back(Role::Coefficient);
    return roles;
}

double rolePrior(Role role, BandColour colour, int bandCount, const PriorParameters& parameters)
{
    switch (role) {
    case Role::FirstDigit: return digitOf(colour) && colour != BandColour::Black ? 1.0 : 0.0;
    case Role::Digit: return digitOf(colour) ? 1.0 : 0.0;
    case Role::Multiplier: {
        // The decade of the value, ten ohms and up on four bands (two digits), a hundred on
        // five; the table starts at 0.01 Ω.
        const auto power = powerOf(colour);
        if (!power)
            return 0.0;
        // A power of 2 on four bands gives 2 + 1 + 2 = 5, the decade of 1 kΩ; on five or six bands
        // it gives 6, that of 10 kΩ.
        const int decade = *power + (bandCount == 4 ? 1 : 2) + 2;
        if (decade < 0 || decade >= static_cast<int>(parameters.decades.size()))
            return 0.0;
        return parameters.decades[static_cast<std::size_t>(decade)];
    }
    case Role::Tolerance: return tolerancePrior(colour, bandCount, parameters);
    case Role::Coefficient: return coefficientPrior(colour, parameters);
    }
    return 0.0;
}

double countPrior(int bandCount, const PriorParameters& parameters)
{
    return bandCount == 4   ? parameters.bandCount[0]
           : bandCount == 5 ? parameters.bandCount[1]
                            : parameters.bandCount[2];
}

double geometryPrior(const std::vector<double>& centres, const PriorParameters& parameters)
{
    const std::size_t n = centres.size();
    if (n < 4)
        return 1;
    std::vector<double> gaps;
    // Absolute, so that places falling along the body give the same gaps as places rising.
    for (std::size_t i = 0; i + 1 < n; ++i)
        gaps.push_back(std::abs(centres[i + 1] - centres[i]));
    // The gap before the tolerance band, and those at the pitch.
    const std::size_t apart = n == 6 ? n - 3 : n - 2;
    std::vector<double> regular;
    for (std::size_t i = 0; i < gaps.size(); ++i)
        if (i != apart)
            regular.push_back(gaps[i]);
    std::vector<double> sorted = regular;
    std::sort(sorted.begin(), sorted.end());
    // The median, so that one odd gap does not move the pitch; of an even number of gaps, the
    // upper of the middle two.
    const double pitch = sorted[sorted.size() / 2];
    if (pitch <= 0)
        return 0;
    double weight = 1;
    for (const double gap : regular) {
        const double off = (gap - pitch) / (parameters.pitchSpread * pitch);
        weight *= std::exp(-0.5 * off * off);
    }
    // In logarithms a gap too wide by some factor costs as much as one too narrow by it. At a
    // pitch of 20 a gap of 34 is 1.7 pitches, the ratio is 0 and the factor its highest, 0.25 + 1.
    const double ratio =
        std::log(gaps[apart] / pitch / parameters.apartBy) / parameters.apartSpread;
    return weight * (parameters.notApart + std::exp(-0.5 * ratio * ratio));
}

double seriesPrior(const Resistance& resistance, const PriorParameters& parameters)
{
    return isStandardValue(digitsOf(resistance), resistance.tolerance) ? 1.0 : parameters.offSeries;
}

std::optional<Resistance> resistanceOf(const std::vector<BandColour>& colours)
{
    const int n = static_cast<int>(colours.size());
    // Needs four to six paints, with a digit for each of the first two or three, as digitOf is
    // dereferenced unchecked.
    const int digits = n == 4 ? 2 : 3;
    int significand = 0;
    for (int i = 0; i < digits; ++i)
        significand =
            significand * 10 + static_cast<int>(*digitOf(colours[static_cast<std::size_t>(i)]));
    const auto power = powerOf(colours[static_cast<std::size_t>(digits)]);
    const auto tolerance =
        toleranceOfColour(namedColour(colours[static_cast<std::size_t>(digits + 1)]).colour);
    if (!power || !tolerance)
        return std::nullopt;
    Resistance resistance;
    // Two digits are padded to three, so that both layouts give one form: 47 with a power of 2
    // becomes 470 with an exponent of 1.
    resistance.significand = digits == 2 ? significand * 10 : significand;
    resistance.exponent = digits == 2 ? *power - 1 : *power;
    resistance.tolerance = *tolerance;
    if (n == 6)
        resistance.coefficient =
            coefficientOfColour(namedColour(colours[static_cast<std::size_t>(5)]).colour);
    if (!isResistor(resistance) || (n == 6 && !resistance.coefficient))
        return std::nullopt;
    return resistance;
}

} // namespace tintavel::photo
