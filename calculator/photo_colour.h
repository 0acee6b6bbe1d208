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

// The light on a band, balanced on the body's own colour: each band is seen beside the body
// (the body where it lies, so that light falling off along the body cancels), and the kind
// of body it is says what the light was. Which kind is uncertain under a coloured lamp, so
// each plausible kind is weighed: its paint in neutral light, and how well it explains the
// body seen. One weighs the light as it came, at a usual exposure.
struct BodyKind {
    Linear canonical;
    double weight = 0;
};
std::vector<BodyKind> kindsFor(const Linear& body);

// The band as it would look beside a body of that kind in neutral light.
Lab balanced(const Linear& band, const Linear& body, const Linear& canonical);

// How well a band's colour fits each paint, seen through the blur that mixes a band of this
// width (pixels) with the body beside it and through the lacquer the body shows through,
// weighed over the kinds of body: relative likelihoods, the best 1.
using Likelihoods = std::array<double, BandColourCount>;
Likelihoods likelihoods(const Linear& band, const Linear& body, double width,
                        const std::vector<BodyKind>& kinds);

} // namespace tintavel::photo
