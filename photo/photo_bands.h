// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fourth stage: the bands found. Bands are the stretches whose colour departs from the
// body's, found as peaks of that departure by their prominence; each with how likely it is a
// band at all (one lighter and greyer than the body looks like a glint, one that runs into a
// cap like the cap's edge). And, for the search, a band where one may have been missed. In:
// the profile (linear light) and the body's departures (ΔE at one brightness). Out: bands
// with their colour and the body's beside them in linear light, places in samples along the
// body.

#include "photo_body.h"

#include <vector>

namespace tintavel::photo {

struct BandParameters {
    // A band stands out from the body by this much at least (ΔE), and from the dips on either
    // side of it by this much and by `spreadsAbove` times the spread of the body's own colour.
    double leastDifference = 8;
    double leastProminence = 6;
    double spreadsAbove = 3;
    // A band's colour is its purest: the average where its departure comes within this share
    // of its height over the higher dip (the blur mixes the body into the rest). It reaches
    // as far as the departure stays above `reachesTo` of that height.
    double purest = 0.9;
    double reachesTo = 0.5;
    // A peak whose middle lies further than this past a cap (samples) is no band.
    double pastTheCaps = 0.5;
    // A glint is lighter than the body and greyer: the light of the lamp, not a paint. It
    // starts to look like one this much lighter than the body (ΔL), fully this much, and no
    // longer at this chroma.
    double glintLighter = 5;
    double glintFullyLighter = 20;
    double glintGrey = 30;
    // How likely a peak is a band: one that barely clears the threshold is a coin toss (this
    // likely), one that stands out more nearly sure, the doubt falling by this factor with
    // each threshold it stands out by; less, by these factors, at an end of the body and for
    // a glint; never surer than `surest` nor less sure than `leastSure`.
    double atThreshold = 0.5;
    double doubtFalls = 1.5;
    double atAnEnd = 0.3;
    // A band whose middle lies this near an end (a share of the length) counts as at the end
    // too: the cap's edge and the shading where it rounds off, which paint seldom is.
    double capZone = 0.06;
    double glintDoubt = 0.7;
    double leastSure = 0.02;
    double surest = 0.98;
    // The most bands a body shows; beyond, the weakest go.
    std::size_t mostFound = 7;
    // A band sought where one was missed is measured over this share of its width about its
    // middle (half a sample either side at least); one in a stretch with no peak in it is
    // less likely than its colour says, its strength times this.
    double soughtMiddle = 0.5;
    double noPeak = 0.5;
};

struct Bands {
    std::vector<FoundBand> found; // along the body from its first end
    double threshold = 0;         // the departure a band stands out by, ΔE
    double prominence = 0;        // and from the dips beside it, ΔE
};

Bands findBands(const Profile& profile, const Body& body, const BandParameters& parameters = {});

// A band of this width at this place: the colour there and the body's beside it.
FoundBand bandAt(const Profile& profile, const Body& body, double centre, double width,
                 const BandParameters& parameters = {});
// The same where, between `from` and `to` along the body, the colour stands out of the
// body's most: the strongest peak there, or the strongest place where there is none.
FoundBand likeliestBand(const Profile& profile, const Body& body, double from, double to,
                        double width, const BandParameters& parameters = {});

} // namespace tintavel::photo
