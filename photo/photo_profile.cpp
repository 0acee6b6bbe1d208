// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_profile.h"

#include <algorithm>

namespace tintavel::photo {

// Walks the axis a pixel at a time, from a little before the body's first end to a little past its
// second, and stores one median colour for each step. The samples across the axis reach as far as
// the outline's half width allows, or a share of the length where there is no outline. The stored
// start ties a sample's index to its place on the body.
Profile profileAlong(const Sampler& sampler, const Axis& axis, const ProfileParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    // The middle of the body, where the shading round it is least.
    const double half = axis.outlineFound ? std::max(1.0, parameters.middle * axis.halfWidth)
                                          : std::max(1.0, parameters.withoutOutline * frame.length);
    // About a pixel apart: a reach of 7.8 gives 7 samples either side and the axis itself, 15 in
    // all.
    const int across = std::max(parameters.leastAcross, static_cast<int>(half));
    const int beyond =
        std::max(parameters.leastPast, static_cast<int>(parameters.pastTheEnds * frame.length));
    const int count = static_cast<int>(frame.length) + 1;
    Profile profile;
    profile.start = static_cast<std::size_t>(beyond);
    profile.length = frame.length;
    profile.colours.reserve(static_cast<std::size_t>(count + 2 * beyond));
    std::vector<Linear> line;
    // Kept outside the loop, so that a step with no pixel under it can repeat the colour before
    // it.
    Linear last;
    for (int i = -beyond; i < count + beyond; ++i) {
        const Point centre = along(axis.from, frame.along, i);
        line.clear();
        for (int k = -across; k <= across; ++k) {
            const double offset = half * k / across;
            if (const auto c = sampler.at(centre.x + frame.across.x * offset,
                                          centre.y + frame.across.y * offset))
                line.push_back(*c);
        }
        // Past the photo's edge, the last colour seen.
        if (!line.empty())
            last = medianOf(line);
        profile.colours.push_back(last);
    }
    return profile;
}

} // namespace tintavel::photo
