// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a resistor's bands from a photo: the pixels and the two ends of the body the user
// marked in; out, the readings that fit what the camera saw, best first, each with its
// colours, direction and confidence, the bands the reader was unsure of, and what each stage
// found on the way. The stages, each in a file of its own and each knowing only those before
// it: the axis, the profile along it, the body's colour, the bands found, the colour model,
// the priors, the search over band sets, the result.

#include "photo_colour_model.h"
#include "photo_result.h"

namespace tintavel::photo {

// Each stage's parameters, today's values by default.
struct Parameters {
    AxisParameters axis;
    ProfileParameters profile;
    BodyParameters body;
    BandParameters bands;
    PriorParameters priors;
    SearchParameters search;
    ResultParameters result;
};

// The shortest body whose bands a photo can show, in pixels.
inline constexpr int ShortestBody = 30;

// Reads the resistor whose body lies between the two ends (in pixels, either first; a few
// pixels off the body's axis or short of an end cap is as good), with today's colour model.
// Any two points are taken: ends off the pixels (or no numbers at all), or further apart than
// a body the pixels could hold, are answered NoBody before any stage runs, so that the work,
// which grows with the square of the length, stays within the pixels'. Read again under a
// constraint (the first reading's band set, a paint fixed at one of its places, the band
// count), every reading returned keeps to it.
Result read(const Pixels& pixels, Point first, Point second, const Constraint& constraint = {});
Result read(const Pixels& pixels, Point first, Point second, const Parameters& parameters,
            const ColourModel& model, const Constraint& constraint = {});

} // namespace tintavel::photo
