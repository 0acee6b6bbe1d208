// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The third stage: the body's colour along it. The commonest colour between the caps is the
// body's; from the places of that colour, a straight change of each channel along the body,
// as light falling off from one end makes. Then how far each place departs from it, and how
// much the body's own colour wanders between its bands. In: the profile, linear light. Out:
// the body's colour in linear light; departures in ΔE, each place and the body's colour there
// brought to one brightness first (`exposure`).

#include "photo_profile.h"

#include <vector>

namespace tintavel::photo {

struct BodyParameters {
    // A profile shorter than this (samples) holds no body to measure.
    double shortest = 8;
    // The share of the profile at either end left out when the body's colour is measured: the
    // caps curve away from the light.
    double margin = 0.05;
    // Colours this close (ΔE) count as the same when the body's colour is sought.
    double sameColour = 9;
    // The commonest colour is sought among about this many samples at most.
    std::size_t commonestSamples = 300;
    // The body's fit is taken again this many times from the places that depart little from
    // the last one, as long as at least `leastBetween` samples do.
    int refits = 2;
    std::size_t leastBetween = 4;
    // Colours are compared with the body's at one brightness: the body's luminance brought to
    // a middle grey's, so that a dark photo's bands stand out as a bright one's do.
    double exposure = 0.4;
};

// The body's colour along it: light falling off from one end to the other is a straight
// change of each channel.
struct BodyColour {
    Linear start; // at the first end
    Linear slope; // a pixel further along
    Linear at(double position) const;
};

struct Body {
    bool measured = false; // the profile was long enough to measure a body on
    BodyColour colour;
    std::size_t from = 0; // the samples between the caps its colour is measured over
    std::size_t to = 0;
    std::vector<bool> between;      // the samples where the body shows, between its bands
    std::vector<double> departures; // each sample's from the body's colour there, ΔE
    // The departures between the bands: their median and robust spread, the noise of the
    // body's colour (ΔE).
    double typical = 0;
    double spread = 0;
    double exposure = 0; // the luminance colours are brought to before they are compared
};

Body findBody(const Profile& profile, const BodyParameters& parameters = {});

// How far a colour departs from the body's beside it: both at the brightness that brings the
// body's to `exposure`, in ΔE.
double departure(const Linear& colour, const Linear& beside, double exposure);

} // namespace tintavel::photo
