// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding the body with less than its two ends: from one click anywhere on it, or from
// nothing at all. Around a place, at each of a series of scales, what lies around it (the
// median colour on a circle far enough out to miss a body of that scale) is told from what
// departs from it (the body, its bands, the leads, in shadow or not, as photo_silhouette.h
// tells them); the region departing through the place, its thickness from each sample to its
// edge, its thick core (the leads are thin) and that core's long axis give rough ends; the
// smallest scale at which the region fits within its circle is the body's. From rough ends,
// the axis is placed as from marked ones. From nothing, the places tried are those departing
// most from what lies around them, thick enough to be a body, and the part found is the one
// most like a resistor: a rod two to six times as long as it is thick, with a cap at either
// end and a lead out of each. The work is bounded by the photo's pixels: a large photo is read
// averaged over blocks. In: the photo's pixels (8-bit sRGB). Out: axes in its pixels.

#include "photo_axis.h"

#include <optional>
#include <vector>

namespace tintavel::photo {

struct FinderParameters {
    // The scales tried: half widths of a body from this many pixels to this share of the
    // photo's smaller side, each this many times the one before.
    double smallestHalf = 3;
    double largestHalf = 0.12;
    double scaleStep = 1.35;
    // At a scale, the region is read this many half widths around the place, what lies around
    // it on a circle that many out, a sample every this share of a half width (on the photo
    // averaged over blocks where that is more than a pixel).
    double regionReach = 5;
    double aroundReach = 6;
    double sampling = 0.125;
    int aroundSamples = 72;
    // A sample departs where it does by this share of how much the place's neighbourhood (this
    // many half widths about it) departs, and by this much at least, and more than this
    // quantile of the departures on the circle (a grain, a texture).
    double neighbourhood = 0.8;
    double departureShare = 0.4;
    double leastDeparture = 6;
    double textureQuantile = 0.9;
    // Gaps this share of the scale wide or less are closed (a band grey and dark as a shadow,
    // or the colour of what lies around).
    double bridged = 0.4;
    // The region's core: its samples at least this share of its greatest thickness from its
    // edge. A body found at a scale is that thick (its half width within these shares of the
    // scale) and as long as this many half widths or more, this many at most.
    double core = 0.6;
    double thinnest = 0.6;
    double thickest = 1.7;
    double shortest = 2.6;
    double longest = 14;
    // The rough ends stand this share of the half width past the core's ends (the caps round
    // off beyond it); each may move by this share of the rough length as the axis is placed.
    double beyondCore = 0.6;
    // A body found at a larger scale, holding the one found at a smaller (both its ends, this
    // many of its half widths to spare), is taken for it where it stands out at least this
    // share as much, or by this many times what counts as departing there.
    double holdSlack = 0.3;
    double heldOut = 0.6;
    double standsOut = 1.8;
    double freedom = 0.3;
    // From nothing: the photo averaged down to at most this many pixels a side, in blocks of
    // this many, what lies around a sample the median of the blocks this many blocks either
    // way (a small part's surroundings, then a close-up's); a sample departs from it by this
    // many times this quantile of all the departures; the thickest places of the departing
    // regions, this many samples thick at least, each this many thicknesses from a heavier
    // one, this many at most, tried at the scales within this factor of their thickness.
    int seedSide = 256;
    int seedBlock = 8;
    std::vector<int> seedSurroundings{4, 9};
    double seedQuantile = 0.8;
    double seedMargin = 1.5;
    double thinnestSeed = 2;
    double seedApart = 2;
    std::size_t seeds = 10;
    double seedScales = 2.2;
    // A part found is weighed by how like a resistor's body it is: at least this many pixels
    // long; as long as this many times its thickness, typically (a spread of this much in the
    // ratio's logarithm); standing out from what lies around it (by this many times what
    // counts as departing, for about two thirds of its weight); leads out of its ends (none
    // leaving this share of its weight). Under this, no part is found.
    double shortestPart = 20;
    double typicalAspect = 3;
    double aspectSpread = 0.45;
    double standingOut = 1.5;
    double withoutLeads = 0.5;
    double leastConfidence = 0.15;
    // From a click where no body grows from the place itself: the likeliest part whose body
    // holds the click, within this share of its half width more.
    double clickSlack = 0.5;
    AxisParameters axis;
};

// The part found from nothing, and how likely it is a resistor's body at all, 0 to 1.
struct FoundPart {
    Axis axis;
    double confidence = 0;
};

// The body through `click` (any place on it), its axis and both ends; where none grows from
// the click itself, the likeliest part the photo shows whose body holds it; none where no body
// is found there.
std::optional<Axis> axisThrough(const Pixels& pixels, Point click,
                                const FinderParameters& parameters = {});

// The likeliest resistor's body in the whole photo; none where none is found.
std::optional<FoundPart> findPart(const Pixels& pixels, const FinderParameters& parameters = {});

} // namespace tintavel::photo
