// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first stage: where the body lies. Near the two ends the user marked, the body's outline
// is found across the marked line, the axis fitted down its middle and each end moved out to
// its cap, so that a click a few pixels off the body or short of a cap moves the axis no more
// than that. In: the photo's pixels, read in linear light, compared in CIE Lab. Out: the axis
// in the photo's pixels.

#include "photo_vocabulary.h"

namespace tintavel::photo {

struct AxisParameters {
    // A colour step across the body at least this large marks an edge of it (ΔE, the colour
    // `stepReach` pixels out against as many in, which a blurred edge still shows).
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
    // How far the axis and its ends may move from the marked ones, as shares of the marked
    // length: a little more than a hand's slip. An end moves inwards less: a mark past the cap
    // costs only a little lead in the profile, one moved into the body a band.
    double furthestShift = 0.15;
    double furthestEndShift = 0.08;
    double furthestEndTrim = 0.03;
    // Towards a cap the body narrows as the cap rounds off, to the lead's width past it (a
    // lead is a quarter of the body's width or less); a cap may be a little wider than the
    // middle. Shares of the body's half width.
    double capNarrowing = 0.5;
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

// The body's axis from one end to the other, and half its width where its outline was found.
struct Axis {
    Point from;
    Point to;
    double halfWidth = 0; // pixels
    bool outlineFound = false;

    double length() const;
};

// The axis near the marked ends that runs down the middle of the body, from cap to cap.
Axis placeAxis(const Sampler& sampler, Point first, Point second,
               const AxisParameters& parameters = {});

// Whether the photo has no colour at all around the body.
bool isGreyScale(const Sampler& sampler, const Axis& axis, const AxisParameters& parameters = {});

} // namespace tintavel::photo
