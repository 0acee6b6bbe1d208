// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The seventh stage: the search over band sets. Every set of 4, 5 and 6 bands is read both
// ways: the bands found, one or two of them left out (a glint, a cap's edge), and up to two
// the search missed, sought where the colour stands out most in the stretch the spacing
// leaves for them. Each set is weighed by how likely its bands are (found, left out, added),
// its band count and the spacing of its bands; the likeliest ones then by the paints the
// colour model gives their bands, each paint's prior in its place and the series. In: the
// bands found, the colour model's view of the part. Out: every reading weighed, each with
// the parts of its weight.

#include "photo_bands.h"
#include "photo_colour_model.h"
#include "photo_priors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tintavel::photo {

struct SearchParameters {
    // Where a band may have been missed, beside a set's bands (in pitches, the least gap
    // between them): a tolerance band apart, this far beyond the last or before the first
    // (gold on a beige body is faint); a band at the pitch, this far beyond either; one in a
    // gap this many pitches wide or more, this near its middle. Each is this likely to have
    // been missed, times how far it stands out (its departure over the threshold, this many
    // times, between `faintest` and 1).
    double apartFrom = 1.2;
    double apartTo = 2.6;
    double missedApart = 0.3;
    double nextFrom = 0.7;
    double nextTo = 1.3;
    double wideGap = 1.7;
    double inGap = 0.3;
    double missed = 0.12;
    double faintBand = 1.4;
    double faintest = 0.2;
    // A band sought this near another (in pitches) is that one; none is sought nearer the
    // caps than these shares of the length.
    double clearBy = 0.6;
    double soughtFrom = 0.02;
    double soughtTo = 0.98;
    // A second missed band is sought only in sets of this many bands found or fewer.
    std::size_t fewFound = 3;
    // The paints weighed in each place: the likeliest ones, this many at most, none that fits
    // less than this share as well as the likeliest.
    std::size_t coloursPerBand = 4;
    double leastPaintShare = 0.15;
    // A set this much less likely than the likeliest, before its paints are weighed, is not
    // worth weighing.
    double unlikelySet = 0.01;

    // Sets laid out as parts are printed: the digits and the multiplier at one pitch through
    // two bands found (each as likely a band as this at least, and not at an end), 1 to
    // `mostPitchesBetween` pitches apart, the pitch at least this share of the length; the
    // tolerance band these many pitches beyond either end of them, a coefficient band a
    // pitch further on six bands. Each place takes a band found within this share of the
    // pitch, or one sought within this share either side, this likely to have been missed
    // (times how far it stands out, as for the other bands sought). A band found and left
    // out of a set weighs what it is not: the rest of its likelihood.
    double patternFrom = 0.5;
    int mostPitchesBetween = 4;
    double leastPitch = 0.05;
    std::vector<double> patternGaps{1.0, 1.3, 1.6, 2.0, 2.5};
    double patternSnap = 0.3;
    double patternSeek = 0.3;
    double missedInPattern = 0.3;
    // Two bands sought this near each other (samples) are one band.
    double sameSought = 1.5;
};

// What a second reading keeps of the first: the band set (its bands' middles as shares of
// the body's length from its first end), paints fixed at some of its places (by their index
// there), and the band count every reading must have.
struct Constraint {
    std::vector<double> places;
    std::vector<std::pair<std::size_t, BandColour>> fixed;
    std::optional<int> bandCount;
};

// A reading weighed: the paints of a set of bands in reading order, and its weight's parts.
struct Hypothesis {
    std::vector<BandColour> colours; // from the first band on
    Resistance resistance;
    int bandCount = 0;
    bool reversed = false;       // the first band lies at the body's second end
    std::size_t set = 0;         // in Search::sets
    double colourFit = 0;        // the colour model's evidence for these paints on these bands
    std::size_t explanation = 0; // the model's, for the record
    double paintPriors = 1;      // each paint in its place
    double series = 1;           // whether the value is in its series
    double weight = 0;           // all of it with its set's weight, band count and geometry
    std::string seenAs;          // the model's explanation in words, where the record keeps it
};

// What became of a set of bands.
enum class Fate {
    First,     // its reading is the first one
    Weighed,   // its readings were weighed, others came first
    Unlikely,  // left out before its paints: far less likely than the likeliest set
    NoReading, // no paints in its places make a resistor
};

// The part of a set's weight that fell furthest short of the first reading's set's.
enum class Shortfall { None, Taken, Missed, Count, Geometry, Colours, Paints, Series };

struct BandSet {
    std::vector<std::size_t> bands; // in Search::bands, in reading order
    bool reversed = false;
    // The bands found, each taken as a band or left out as none, as likely as it looks; the
    // bands added where the search missed one, each as likely as that is; the two together.
    double taken = 1;
    double missed = 1;
    double weight = 1;
    double count = 1;    // how common its band count is
    double geometry = 1; // how its bands lie along the body
    Fate fate = Fate::Weighed;
    double evidence = 0;            // its readings' weights, summed
    std::optional<Hypothesis> best; // its likeliest reading
    Shortfall lostBy = Shortfall::None;
    double lostByFactor = 1; // that part, as a share of the first reading's set's
};

// A band the search weighed, found or sought, and its paints as the colour model sees them.
struct SearchedBand {
    FoundBand band;
    Likelihoods paints{};
    std::size_t id = 0; // the colour model's number for it
};

struct Search {
    std::vector<SearchedBand> bands; // those found first, as found; then those sought
    std::vector<std::string> model;  // the colour model's notes on the part
    std::vector<BandSet> sets;
    std::vector<Hypothesis> hypotheses; // in the order weighed
    double total = 0;                   // their weights summed
};

Search search(const Profile& profile, const Body& body, const Bands& bands, PartColours& colours,
              const BandParameters& bandParameters = {}, const PriorParameters& priors = {},
              const SearchParameters& parameters = {}, const Constraint& constraint = {});

} // namespace tintavel::photo
