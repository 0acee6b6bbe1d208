// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The second stage: what lies along the body. The colours along the axis, a pixel apart, each
// the median across the middle of the body (which leaves out the glint along a lacquered body
// and the shading at its sides); a little past each end too, so that a band close to a cap
// stands apart from where the cap gives way to what lies around it. In: the photo in linear
// light and the axis. Out: the profile, in linear light.

#include "photo_axis.h"

#include <vector>

namespace tintavel::photo {

struct ProfileParameters {
    // Each sample is the median across this share of the body's half width either side of
    // the axis (at least a pixel), or across this share of the length where no outline was
    // found; of at least `leastAcross` samples either side.
    double middle = 0.6;
    double withoutOutline = 0.1;
    int leastAcross = 2;
    // How far past each end the profile reaches, as a share of the body's length, and in
    // samples at least.
    double pastTheEnds = 0.06;
    int leastPast = 2;
};

struct Profile {
    std::vector<Linear> colours; // a pixel apart, linear light
    std::size_t start = 0;       // the sample at the body's first end
    double length = 0;           // the body's, in samples (a pixel each)

    // A sample's place along the body, 0 at its first end.
    double position(std::size_t sample) const
    {
        return static_cast<double>(sample) - static_cast<double>(start);
    }
};

Profile profileAlong(const Sampler& sampler, const Axis& axis,
                     const ProfileParameters& parameters = {});

} // namespace tintavel::photo
