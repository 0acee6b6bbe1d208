// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sixth stage: what is likely before anything is seen. What each place of a reading may
// be (no black first digit, gold and silver only as multiplier or tolerance), how common each
// multiplier, tolerance and coefficient is on parts of that band count, how many bands parts
// have, how their bands lie along the body (digits and multiplier at one pitch, the tolerance
// band set apart), and whether a value is in the series its tolerance calls for. In: paints
// and band places. Out: weights, relative.

#include "photo_vocabulary.h"
#include "resistance.h"

#include <array>
#include <optional>
#include <vector>

namespace tintavel::photo {

struct PriorParameters {
    // How common a value is by its decade, in the drawers of the people who read parts:
    // assortments run from 1 Ω (or 10 Ω) to 1 MΩ or 10 MΩ, each decade about as full, fewer
    // of the ohms and of the megohms; below 1 Ω and above 10 MΩ few. From the decade of
    // 0.01 Ω to that of 1 GΩ. The multiplier band says the decade with the band count (a blue
    // one is tens of megohms on four bands, hundreds on five). A prior that weighs, never one
    // that overrules: a band that measures green stays green against a gold that fits it
    // worse.
    std::array<double, 11> decades{0.01, 0.1, 0.7, 1.0, 1.0, 1.0, 1.0, 0.8, 0.6, 0.3, 0.03};
    // Four-band parts are 5 % (gold) nearly always, then 10 %, a few 1 % and 2 %; any other
    // paint on their tolerance band this rarely.
    PaintTable<double> fourBandTolerance = byPaint<double>(
        {
            {BandColour::Gold, 1.0},
            {BandColour::Silver, 0.15},
            {BandColour::Brown, 0.08},
            {BandColour::Red, 0.04},
        },
        0.005);
    // Five- and six-band parts by how common their tolerance is on banded parts (commonest,
    // common, rare, rarest), as the backward warning weighs them; 5 % ones are made too.
    std::array<double, 4> byPrevalence{1.0, 0.15, 0.04, 0.01};
    double fiveBandGold = 0.15;
    // Coefficients: 100 ppm/K (brown) the commonest, then 50 (red), 25 (yellow) and 250
    // (black); the others this rarely.
    PaintTable<double> coefficient = byPaint<double>(
        {
            {BandColour::Brown, 1.0},
            {BandColour::Red, 0.6},
            {BandColour::Yellow, 0.3},
            {BandColour::Black, 0.3},
        },
        0.15);
    // How many bands a part has: four, five, six.
    std::array<double, 3> bandCount{0.5, 0.45, 0.05};
    // A value off the series its tolerance calls for is rarely made: most such readings are a
    // band misread.
    double offSeries = 0.04;
    // How a set of bands lies on a body: the digit bands and the multiplier are printed at
    // one pitch (each gap off it by this share of it is a standard deviation), the tolerance
    // band stands apart by a wider gap (about this many pitches, its logarithm spreading by
    // this much), and a coefficient band follows it at the pitch again. Some parts' tolerance
    // band does not stand apart: they weigh this much beside the others.
    double pitchSpread = 0.25;
    double apartBy = 1.7;
    double apartSpread = 0.35;
    double notApart = 0.25;
};

// The band counts a reading may have.
inline constexpr std::size_t FewestBands = 4;
inline constexpr std::size_t MostBands = 6;

// What a band's place makes of it.
enum class Role { FirstDigit, Digit, Multiplier, Tolerance, Coefficient };
std::vector<Role> rolesOf(int bandCount);

double rolePrior(Role role, BandColour colour, int bandCount,
                 const PriorParameters& parameters = {});
double countPrior(int bandCount, const PriorParameters& parameters = {});
// The bands' places along the body, in reading order.
double geometryPrior(const std::vector<double>& centres, const PriorParameters& parameters = {});
// 1 for a value in its series, `offSeries` for one off it.
double seriesPrior(const Resistance& resistance, const PriorParameters& parameters = {});

// The value the paints read as, from the first band on; none where they are no resistor.
std::optional<Resistance> resistanceOf(const std::vector<BandColour>& colours);

} // namespace tintavel::photo
