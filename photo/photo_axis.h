// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first stage: where the body lies. Near the two ends the user marked, the body is found
// as a region unlike what lies beside it (its silhouette: see photo_silhouette.h), its axis
// down the middle of that region and each end at the tip of its cap; where a lead leaves each
// cap, the axis runs through the two leads, which a shadow beside the body does not move.
// Where the body is the colour of what it lies on, its outline is found by its edges instead.
// Marks off the axis, askew, short of the caps or past them by up to a sixth of the length
// move the axis little. A body longer than a few hundred pixels is measured on the photo
// averaged over blocks, so that the work is bounded by the pixels read, not by the marks.
// In: the photo's pixels, read in linear light, compared in CIE Lab. Out: the axis in the
// photo's pixels.

#include "photo_silhouette.h"

namespace tintavel::photo {

struct AxisParameters {
    // A body marked longer than this many pixels is measured on the photo averaged over
    // blocks.
    double longestMeasured = 200;
    // How far each end may move along the axis from the marked one, and the axis across the
    // marked line, as shares of the marked length: a hand's slip and more.
    double furthestEndShift = 0.25;
    double furthestShift = 0.2;
    SilhouetteParameters silhouette;

    // The leads leave the caps on the axis: each is sought from this share of the length past
    // its cap to that one, as a pair of edges at least this many pixels apart and at most this
    // share of the body's half width, its middle within this share of the half width of the
    // axis, shown by this share of the places at least.
    double leadFrom = 0.015;
    double leadTo = 0.06;
    double narrowestLead = 1.5;
    double widestLead = 0.35;
    double leadOffAxis = 0.4;
    double leadShown = 0.6;
    // Where it leaves its cap: followed in towards the cap, from where it was sought, as long
    // as both its edges show within this many pixels and this share of its width of where they
    // were (this many places missing allowed), up to this share of the length into the body;
    // the end moves out to there by this share of the length at most.
    double leadEdgeSlack = 1;
    double leadEdgeShare = 0.25;
    int leadLost = 1;
    double leadInto = 0.1;
    double furthestExit = 0.08;

    // The outline by its edges. A colour step across the body at least this large marks an
    // edge of it (ΔE, the colour `stepReach` pixels out against as many in, which a blurred
    // edge still shows).
    double leastEdge = 8;
    int stepReach = 2; // pixels
    // Outlines are sought this far from the axis, as a share of the marked length.
    double reach = 0.45;
    // A body's half width, as a share of its length: from a slim metal-film part's to a power
    // resistor's caps.
    double slimmestBody = 0.06;
    double stoutestBody = 0.35;
    // The outline is sought at this many places along the marked line, from this share of its
    // length over this share of it; the axis is fitted where at least `leastOutlines` of them
    // show one, and at least `leastPerHalf` in each half of a sound width.
    int places = 24;
    double placesFrom = 0.12;
    double placesOver = 0.76;
    std::size_t leastOutlines = 8;
    std::size_t leastPerHalf = 3;
    // An outline this much narrower or wider than the typical one (a share of its width) is a
    // shadow's, a lead's or a glint's, not the body's.
    double narrowOutline = 0.6;
    double wideOutline = 1.5;
    // The axis is centred this many times: a click well off the axis tilts the first
    // outlines' middles.
    int centrings = 2;
    // Towards a cap the body narrows as the cap rounds off, to the lead's width past it (a
    // lead is a quarter of the body's width or less); a cap may be a little wider than the
    // middle. Shares of the body's half width.
    double capNarrowing = 0.7;
    double capWidening = 1.5;
    // A cap's edges stand out as the body's do, a lead's against the background less: the
    // least step of a cap's edge, as a share of the body's.
    double faintestCapEdge = 0.5;
    // An outline whose middle is off the axis by this share of the body's width or more is
    // no longer the body's.
    double offAxis = 0.5;
    // Each end is sought in steps of the length over this many (a pixel at least), and the
    // search goes on past this share of the length (at least `leastMisses` steps) without an
    // outline.
    double endSteps = 150;
    double missesAllowed = 0.08;
    int leastMisses = 3;

    // Whether the photo has colour: sampled at this many places along the axis and this many
    // on either side of it across the body (at least this many pixels wide, or this share of
    // the length where no outline was found); a spread between the channels of more than this
    // many levels anywhere is colour (a JPEG leaves a few even in grey photos).
    int greyPlacesAlong = 20;
    int greyPlacesAcross = 4;
    double greyLeastHalfWidth = 3;
    double greyHalfWithoutOutline = 0.2;
    int greyLevels = 6;
};

// The axis near the marked ends that runs down the middle of the body, from cap to cap; the
// marked ends themselves, `outlineFound` false, where no body is found near them.
Axis placeAxis(const Sampler& sampler, Point first, Point second,
               const AxisParameters& parameters = {});

// The same on an outline already made (of pixels a finder may have reduced), each end free to
// move along the axis by `freedom` of the length between the rough ends.
Axis refineAxis(const Outline& outline, Point first, Point second, double freedom,
                const AxisParameters& parameters = {});

// How many of the body's ends a lead leaves in line with the axis, 0 to 2.
int leadsShown(const Sampler& sampler, const Axis& axis, const AxisParameters& parameters = {});

// Whether the photo has no colour at all around the body.
bool isGreyScale(const Sampler& sampler, const Axis& axis, const AxisParameters& parameters = {});

} // namespace tintavel::photo
