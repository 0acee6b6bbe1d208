// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fifth stage, behind a seam: what paint each band is. A colour model is told of one part
// (its profile and its body) and of the bands measured on it, found or sought, and says how
// likely each paint is for each band, and how well a whole set of bands, each given a paint,
// is explained together. The search weighs band sets by it and knows nothing of how it
// explains them: one model may balance the light on kinds of body, another fit the camera's
// transform over the body and all its bands together, or read the bands against each other.
// In: bands' colours and the body's beside them, linear light. Out: likelihoods, relative
// within one part.

#include "photo_body.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tintavel::photo {

// How well a set of bands' paints explain what was measured: a weight, comparable between
// every set and every choice of paints on one part, and the model's own explanation of it
// (which it can describe).
struct ColourEvidence {
    double weight = 0;
    std::size_t explanation = 0;
};

// A colour model's view of one part.
class PartColours {
public:
    virtual ~PartColours() = default;

    // A band measured on the part: found, or sought where the search may have missed one.
    // Returns the number the band goes by from then on.
    virtual std::size_t add(const FoundBand& band) = 0;

    // How likely each paint is for a band, the likeliest 1: in the light of the body and of
    // the bands added so far.
    virtual Likelihoods likelihoods(std::size_t band) const = 0;

    // How well `paints` (one a band, in the same order) explain `bands` together.
    virtual ColourEvidence evidence(std::span<const std::size_t> bands,
                                    std::span<const BandColour> paints) = 0;

    // For a developer: what the model takes the part to be, and what an explanation says.
    virtual std::vector<std::string> notes() const = 0;
    virtual std::string explanation(std::size_t explanation) const = 0;
};

class ColourModel {
public:
    virtual ~ColourModel() = default;
    virtual std::unique_ptr<PartColours> part(const Profile& profile, const Body& body) const = 0;
};

} // namespace tintavel::photo
