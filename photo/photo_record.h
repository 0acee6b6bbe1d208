// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each stage of the reader found on its way, as it found it: for a test to check one
// stage by, for the benchmark to tally, for a developer to read (describe). Places are in the
// pixels the reader was given, and along the body in samples from its first end.

#include "photo_search.h"

#include <string>
#include <vector>

namespace tintavel::photo {

struct Record {
    Point first; // the ends as marked
    Point second;
    Axis axis;
    Profile profile;
    Body body;
    Bands bands;
    Search search; // of the readings weighed, the likeliest only (RecordedHypotheses)
};

// The readings weighed the record keeps, the likeliest.
inline constexpr std::size_t RecordedHypotheses = 12;

// The record as lines of text, for a developer.
std::vector<std::string> describe(const Record& record);

std::string_view nameOf(Fate fate);
std::string_view nameOf(Shortfall part);

} // namespace tintavel::photo
