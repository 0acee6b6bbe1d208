// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_reader.h"

#include "photo_paint_model.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

// The record keeps the likeliest readings weighed, each with the model's explanation in
// words.
void keepLikeliest(Search& search, const PartColours& colours)
{
    // Indices are sorted rather than the hypotheses, which are heavier to move about; only those
    // kept are moved, once each, into the new list.
    std::vector<std::size_t> order(search.hypotheses.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::size_t kept = std::min(order.size(), RecordedHypotheses);
    const auto likelier = [&search](std::size_t a, std::size_t b) {
        const double wa = search.hypotheses[a].weight, wb = search.hypotheses[b].weight;
        // Equal weights fall back on the index, since partial_sort does not keep the order of
        // equals; the same search then gives the same record.
        return wa > wb || (wa == wb && a < b);
    };
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      likelier);
    std::vector<Hypothesis> likeliest;
    for (std::size_t i = 0; i < kept; ++i) {
        likeliest.push_back(std::move(search.hypotheses[order[i]]));
        // The model's explanation arrives as a value only the model can read; it is put into words
        // here for the readings kept, not for all those weighed.
        likeliest.back().seenAs = colours.explanation(likeliest.back().explanation);
    }
    search.hypotheses = std::move(likeliest);
}

// Whether the stages can work between these ends: pixels there are, the ends are numbers on
// them (a pixel's slack for rounding), and a body of that length, as slim as the axis looks
// for, fits in them.
bool workable(const Pixels& pixels, Point first, Point second, const AxisParameters& axis)
{
    // A row must have room for three values a pixel.
    if (pixels.width <= 0 || pixels.height <= 0 || !pixels.data ||
        pixels.stride < 3 * static_cast<std::size_t>(pixels.width))
        return false;
    const auto on = [&](Point p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -1 && p.y >= -1 &&
               p.x <= pixels.width + 1 && p.y <= pixels.height + 1;
    };
    if (!on(first) || !on(second))
        return false;
    const double length = std::hypot(second.x - first.x, second.y - first.y);
    // The slimmest body covers its length times a width of twice slimmestBody times that length.
    // Were slimmestBody 0.05, a length of 1000 would need 100000 pixels, which 400 by 300 can
    // hold. The product is taken in double, so that large photos do not overflow an int.
    return 2 * axis.slimmestBody * length * length <=
           static_cast<double>(pixels.width) * static_cast<double>(pixels.height);
}

} // namespace

Result read(const Pixels& pixels, Point first, Point second, const Constraint& constraint)
{
    return read(pixels, first, second, Parameters{}, paintModel(), constraint);
}

Result read(const Pixels& pixels, Point first, Point second, const Parameters& parameters,
            const ColourModel& model, const Constraint& constraint)
{
    Result result;
    // A reference into the result, so that a return at any stage hands back what the stages before
    // it found.
    Record& record = result.record;
    record.first = first;
    record.second = second;
    if (!workable(pixels, first, second, parameters.axis)) {
        result.failure = Failure::NoBody;
        return result;
    }
    const Sampler sampler(pixels);

    record.axis = placeAxis(sampler, first, second, parameters.axis);
    // Set before the length is tested, so that a body too short still reports its length.
    result.bodyLength = static_cast<int>(std::lround(record.axis.length()));
    if (record.axis.length() < ShortestBody) {
        result.failure = Failure::TooShort;
        return result;
    }
    if (isGreyScale(sampler, record.axis, parameters.axis)) {
        result.failure = Failure::GreyScale;
        return result;
    }
    record.profile = profileAlong(sampler, record.axis, parameters.profile);
    record.body = findBody(record.profile, parameters.body);
    record.bands = findBands(record.profile, record.body, parameters.bands);
    // Two are enough to go on, though a reading has at least four: the search can add bands that
    // were not found.
    if (record.bands.found.size() < 2) {
        result.failure = Failure::NoBands;
        return result;
    }

    // The same object must serve the search and keepLikeliest, which asks it to explain the
    // hypotheses the search weighed with it.
    const auto colours = model.part(record.profile, record.body);
    record.search = search(record.profile, record.body, record.bands, *colours, parameters.bands,
                           parameters.priors, parameters.search, constraint);
    // Comes before keepLikeliest, so that the result is drawn from the hypotheses of the whole
    // search and not from the shortened list.
    conclude(result, parameters.result);
    keepLikeliest(record.search, *colours);
    return result;
}

} // namespace tintavel::photo
