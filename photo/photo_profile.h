// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the body lies in the photo and what lies along it: the axis found near the ends the
// user marked, the colours sampled along it across most of the body's width, and the bands
// told apart from the body between them.

#include "photo_colour.h"
#include "photo_reader.h"

#include <optional>
#include <vector>

namespace tintavel::photo {

// Reads the photo in linear light between its pixels.
class Sampler {
public:
    explicit Sampler(const Pixels& pixels) : pixels_(pixels) {}
    std::optional<Linear> at(double x, double y) const;
    const Pixels& pixels() const { return pixels_; }

private:
    Pixels pixels_;
};

// The body's axis from one end to the other, and half its width where its outline was found.
struct Axis {
    Point from;
    Point to;
    double halfWidth = 0;
    bool outlineFound = false;

    double length() const;
};

// The axis near the marked ends that runs down the middle of the body, from cap to cap: a
// click a few pixels off the body or short of an end cap moves it no more than that.
Axis placeAxis(const Sampler& sampler, Point first, Point second);

// The colours along the axis, a pixel apart, each the median across the middle of the body
// (which leaves out the glint along a lacquered body and the shading at its sides); a little
// past each end too, so that a band close to a cap stands apart from where the cap gives way
// to what lies around it.
struct Profile {
    std::vector<Linear> colours;
    std::size_t start = 0; // the sample at the body's first end
    double length = 0;     // the body's, in samples (a pixel each)

    // A sample's place along the body, 0 at its first end.
    double position(std::size_t sample) const
    {
        return static_cast<double>(sample) - static_cast<double>(start);
    }
};
Profile profileAlong(const Sampler& sampler, const Axis& axis);

// A band told apart from the body: where it lies along the profile, how wide and how far
// from the body's colour it is, its colour and the body's beside it.
struct Band {
    double centre = 0;
    double width = 0;
    double strength = 0; // colour difference from the body, in ΔE
    Linear colour;
    Linear body;
    bool atEnd = false; // touches an end of the profile, where the cap's shadow lies
    // How much it looks like a glint rather than paint, 0 to 1: lighter than the body and
    // greyer than it.
    double glint = 0;
    // How likely it is a band at all, from the above and how far it stands out.
    double reality = 1;
};

// The body's colour along it: light falling off from one end to the other is a straight
// change of each channel.
struct BodyColour {
    Linear start; // at the first end
    Linear slope; // a pixel further along
    Linear at(double position) const;
};

struct Bands {
    std::vector<Band> found;
    BodyColour body;
    double threshold = 0; // the difference from the body a band stands out by
};

// The bands on the body, their places along it from its first end.
Bands findBands(const Profile& profile);

// A band where the search may have missed one: the colour there and the body's beside it.
Band bandAt(const Profile& profile, const BodyColour& body, double centre, double width);
// The same where, between `from` and `to` along the body, the colour stands out of the
// body's most.
Band likeliestBand(const Profile& profile, const BodyColour& body, double from, double to,
                   double width);

// Whether the photo has no colour at all around the body.
bool isGreyScale(const Sampler& sampler, const Axis& axis);

} // namespace tintavel::photo
