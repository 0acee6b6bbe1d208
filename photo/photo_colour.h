// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour as the photo reader measures it: linear light for averaging and for the light
// falling on the body, CIE Lab for telling one paint from another.

#include "photo_reader.h"

#include <array>
#include <vector>

namespace tintavel::photo {

// Linear-light RGB (sRGB primaries), 0 to 1.
struct Linear {
    double r = 0;
    double g = 0;
    double b = 0;
};

// CIE L*a*b* under D65.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

double toLinear(std::uint8_t channel);
Lab toLab(const Linear& colour);
Linear fromSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b);
double deltaE(const Lab& one, const Lab& other);
double chroma(const Lab& colour);

// How the camera saw the part, the same for all its bands: the kind of body it is (its
// paint in neutral light, which says what the light was; uncertain under a coloured lamp,
// so each plausible kind is weighed, and the light as it came is one more), how far the
// camera's blur spreads a band into the body beside it, and how much of the body shows
// through the lacquer of its bands.
struct Seeing {
    Linear canonical; // the body in neutral light
    double weight = 0;
    double blur = 0;         // pixels
    double translucency = 0; // the share of the body's light that comes through a band
};
std::vector<Seeing> seeingsFor(const Linear& body);
// The ways of seeing a kind of body, in a row of seeingsFor: its blurs and translucencies.
inline constexpr std::size_t WaysPerKind = 8;

// The band as it would look beside a body of that kind in neutral light: each channel in
// proportion to the body's beside it, so that light falling off along the body cancels.
Lab balanced(const Linear& band, const Linear& body, const Linear& canonical);

// How well a band's colour fits each paint under each way of seeing (of seeingsFor): the
// paint, seen through the body's light and blurred into the body at this width (pixels).
using Likelihoods = std::array<double, BandColourCount>;
using Fits = std::vector<Likelihoods>;
Fits fits(const Linear& band, const Linear& body, double width, const std::vector<Seeing>& ways);

// The fits under the way of seeing that explains each paint best, the best 1: for a band on
// its own.
Likelihoods overall(const Fits& fits, const std::vector<Seeing>& ways);

} // namespace tintavel::photo
