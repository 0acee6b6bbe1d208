// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the finders of the body measure: its axis; the colour steps across a line (a body's
// edges against what it lies on, a lead's, a shadow's), and the pairs of them an outline may
// be; a photo's pixels averaged over blocks, so that a large body is measured with as few
// samples as a small one. In: the photo's pixels, read in linear light, compared in CIE Lab.

#include "photo_vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tintavel::photo {

// The value `share` of the way up the sorted values (0 the least, 1 the greatest); 0 for none.
inline double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The body's axis from one end to the other, and half its width where its outline was found.
struct Axis {
    Point from;
    Point to;
    double halfWidth = 0; // pixels
    bool outlineFound = false;

    double length() const;
};

// A colour step across a line: where it peaks, in pixels from the place the line was sampled
// about (negative on the negative side of the unit vector across), and how large it is.
struct Edge {
    double at = 0;
    double step = 0;
};

// Two edges about a place, as their distances from it on either side.
struct Section {
    double minus = 0; // on the negative side of the line across, and on its positive side
    double plus = 0;
    double strength = 0; // the weaker edge's step

    double middle() const { return (plus - minus) / 2; }
    double width() const { return plus + minus; }
};

// Where a section is sought: its half width from `narrowest` to `widest`, its middle no
// further than `offCentre` from the place (which always lies between the two edges).
struct SectionSearch {
    double narrowest = 0;
    double widest = 0;
    double offCentre = 1e9;
};

class Outline {
public:
    // A step of `leastEdge` or more, the colour `stepReach` pixels out against as many in, is
    // an edge (a blurred edge still shows one); it weighs a change of lightness by
    // `lightnessWeight` against one of colour (ΔE where 1).
    Outline(const Sampler& sampler, double leastEdge, int stepReach, double lightnessWeight = 1);

    // The edges across `centre` along the unit vector `acrossUnit`, `reach` pixels each side,
    // nearest first; valid until the next call.
    const std::vector<Edge>& edges(Point centre, Point acrossUnit, double reach) const;

    // Of the pairs of those edges that fit `search`, the one whose weaker edge is strongest.
    std::optional<Section> strongest(const SectionSearch& search) const;

    const Sampler& sampler() const { return sampler_; }

private:
    const Sampler& sampler_;
    double leastEdge_;
    int stepReach_;
    double lightnessWeight_;
    // Reused between lines, so that a walk along a body allocates nothing.
    mutable std::vector<Lab> line_;
    mutable std::vector<std::uint8_t> seen_;
    mutable std::vector<double> step_;
    mutable std::vector<Edge> edges_;
};

// A photo's pixels averaged over blocks of `factor` by `factor`, of the part `left, top,
// width, height` (clipped to the photo; a negative size: to its edge); a factor of 1 copies
// nothing.
class Reduced {
public:
    Reduced(const Pixels& pixels, int factor, int left = 0, int top = 0, int width = -1,
            int height = -1);
    Reduced(const Reduced&) = delete;
    Reduced& operator=(const Reduced&) = delete;

    const Pixels& pixels() const { return pixels_; }
    int factor() const { return factor_; }
    // A place in the photo in the reduced pixels, and back.
    Point inside(Point photo) const;
    Point outside(Point reduced) const;
    // An axis found on the reduced pixels, in the photo's.
    Axis outside(const Axis& reduced) const;

private:
    std::vector<std::uint8_t> bytes_;
    Pixels pixels_;
    int factor_ = 1;
    int left_ = 0;
    int top_ = 0;
};

} // namespace tintavel::photo
