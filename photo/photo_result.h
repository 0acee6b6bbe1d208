// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last stage: the result. One reading a value, however many ways the bands give it: their
// evidence summed, the likeliest way's colours (and so its tolerance and coefficient) shown,
// its share of all the evidence its confidence; the bands of the first reading whose colour
// is in doubt; and why each other band set lost to the first reading's. In: every reading the
// search weighed. Out: the readings, best first.

#include "photo_record.h"
#include "resistance.h"

#include <vector>

namespace tintavel::photo {

struct ResultParameters {
    // Readings below this share of the evidence are not worth showing, nor more than these.
    double leastConfidence = 0.01;
    std::size_t mostReadings = 8;
    // A band whose colour takes less than this share of its set's evidence is one to name
    // as unsure, with the colours that take at least `otherShare`.
    double sureShare = 0.8;
    double otherShare = 0.08;
    // The evidence the search weighs is no probability: each reading's is raised to this
    // power before the readings share it, so that the first reading's share is the chance it
    // is the part's value (measured on the development and training photos, whole value
    // series held out: bench/photo.sh).
    double evidencePower = 1.4;
    // Each band of the first reading offers this many other paints at most, the likeliest.
    std::size_t otherPaints = 3;
};

// A first reading at least this confident was right about nine times in ten where it was
// measured; one less sure names the band to check.
inline constexpr double SureConfidence = 0.85;

// One way of reading the resistor. Four-band parts read with two digits (a significand of
// 470 for yellow violet), a multiplier and a tolerance (gold, silver, or the one a five-band
// part has); six-band parts with a coefficient.
struct Reading {
    Resistance resistance;
    int bandCount = 5;
    std::vector<BandColour> colours; // from the first band on
    bool reversed = false;           // the first band lies at the second end marked
    double confidence = 0;           // the share of the evidence it takes, 0 to 1

    long long milliohms() const { return milliohmsOf(resistance); }
};

// A band of the best reading the reader was unsure of: what it read, and the colours it may
// be instead, likeliest first.
struct Doubt {
    int band = 1; // from 1, in the best reading's order
    BandColour read = BandColour::Black;
    std::vector<BandColour> otherwise;
};

// A band of the first reading, as it lies on the body from its first end: its middle and
// width as shares of the body's length, its paint, and the likeliest other paints.
struct ReadBand {
    double place = 0;
    double width = 0;
    BandColour colour = BandColour::Black;
    std::vector<BandColour> otherwise;
};

// Why no reading is possible. NoBody: the ends lie off the pixels (or are no numbers), or
// further apart than a body the photo could hold.
enum class Failure { None, TooShort, GreyScale, NoBands, NoBody };

struct Result {
    Failure failure = Failure::None;
    int bodyLength = 0;            // in pixels, from end to end as found
    std::vector<Reading> readings; // best first
    std::vector<Doubt> unsure;
    std::vector<ReadBand> bands; // the first reading's, from the body's first end
    Record record;               // what each stage found on the way
};

// The readings and doubts from the search in the result's record, and why each band set lost;
// no bands where the search weighed no reading.
void conclude(Result& result, const ResultParameters& parameters = {});

} // namespace tintavel::photo
