// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The body as a region of the photo, in a frame along a rough line down it: at each place
// along the line and on each side of it, what lies beside the body (the median of a band
// beyond it, a shadow there included) and every sample that departs from that more than what
// lies beside it departs from itself (a grain, a texture) is the body's; a sample darker than
// what lies beside it is compared with that in shadow. The body's width at each place is the
// run of such samples through the line; the axis runs through the middles of those widths,
// each end where the width has narrowed to the cap's tip. A body the colour of what it lies on
// has no silhouette. In: the photo's pixels, compared in CIE Lab.

#include "photo_outline.h"

#include <optional>
#include <utility>

namespace tintavel::photo {

struct SilhouetteParameters {
    // The photo is read a pixel a sample, this share of the line's length past either end.
    double margin = 0.35;
    // What lies beside the body at each place on each side: the median of the band from this
    // many half widths of the body to that many out, over this share of the length along it
    // either way.
    double besideFrom = 1.5;
    double besideTo = 2.2;
    double besideStretch = 0.04;
    // The half width guessed where none is known, as a share of the line's length.
    double guessedHalf = 0.22;
    // The body's middle (this share of its half width either side of the line, from this share
    // of its length to that one) departs from what lies beside it by its contrast, typically;
    // a sample departing by this share of that or more (and by this much at least) is the
    // body's. A body whose contrast is less than `leastContrast` has no silhouette.
    double middleWidth = 0.5;
    double middleFrom = 0.25;
    double middleTo = 0.75;
    double departureShare = 0.4;
    double leastDeparture = 6;
    double leastContrast = 12;
    // A colour darker than what lies beside it is compared with that in shadow, its lightness
    // counting this share of the difference (a shadow's colour is what lies beside it, dimmed).
    double shadowLightness = 0.1;
    // What lies beside the body departs from its own median (a grain, a texture) by this
    // quantile of its departures, which the body must pass too; where that is more than this
    // share of the body's contrast, the body has no silhouette.
    double textureQuantile = 0.9;
    double mostTexture = 0.7;
    // Across the line, a run of this share of the length or less of what lies beside is no
    // gap between the body's edges (a glint on a white background, a band its colour).
    double gap = 0.03;
    // The axis through the middles of the widths from this share of the length to that one,
    // those unlike the typical width by more than this share of it left out; fitted this many
    // times, each in a frame along the axis found the time before, and no more turned from
    // the rough line than this.
    double fitFrom = 0.2;
    double fitTo = 0.8;
    double unlikeWidth = 0.35;
    int passes = 2;
    double mostTurn = 0.4; // radians
    // The body goes on as long as its width is more than this share of its typical one, across
    // a gap of at most this share of the length where the body's width resumes (a band the
    // colour of what lies beside it); it ends where the width crosses that share.
    double tip = 0.45;
    double endGap = 0.2;
};

// How unlike `beside` a colour is (ΔE). Darker, it is compared with `beside` in shadow (light
// dimmed in every channel alike, which in Lab scales L* + 16, a* and b* together), its
// lightness counting only `shadowLightness` of the difference: a shadow's colour is what it
// falls on, dimmed; a body's is not.
double departureFrom(const Lab& colour, const Lab& beside, double shadowLightness);

// The axis of the body along the rough line from `first` to `second` (a pixel a sample: the
// caller reduces a large photo first), its half width guessed where `halfWidth` is 0; none
// where the body cannot be told from what lies beside it.
std::optional<Axis> silhouetteAxis(const Sampler& sampler, Point first, Point second,
                                   double halfWidth = 0,
                                   const SilhouetteParameters& parameters = {});

// Where the body along `axis` (its half width known) ends either way, along the axis from its
// first end, from the middle of the stretch `from` to `to` along it where its width is typical.
std::optional<std::pair<double, double>>
silhouetteEnds(const Sampler& sampler, const Axis& axis, double from, double to,
               const SilhouetteParameters& parameters = {});

} // namespace tintavel::photo
