// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour as the photo reader measures it: linear light for averaging and for the light
// falling on the body, CIE Lab for telling one colour from another. Two colours are compared
// at one brightness: both scaled by the gain that brings a reference (the body beside them)
// to a chosen luminance, then taken to Lab, so that a dark photo's differences count as a
// bright one's do.

#include <cstdint>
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

// An 8-bit sRGB colour, as the tables of paints and bodies write one.
struct Srgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

double toLinear(std::uint8_t channel);
Linear fromSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b);
Linear fromSrgb(Srgb colour);
// The luminance (CIE Y) of a colour, white 1.
double luminance(const Linear& colour);
Lab toLab(const Linear& colour);
double deltaE(const Lab& one, const Lab& other);
double chroma(const Lab& colour);

Linear scaled(const Linear& colour, double gain);
// The gain that brings `reference` to `targetLuminance`; a reference darker than any photo
// shows counts as that dark.
double gainTo(const Linear& reference, double targetLuminance);
// A colour at that gain, in Lab: one brightness, then Lab.
Lab labAt(const Linear& colour, double gain);

// The median of each channel on its own.
Linear medianOf(const std::vector<Linear>& colours);
Lab medianOf(const std::vector<Lab>& colours);

} // namespace tintavel::photo
