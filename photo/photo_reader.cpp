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
    std::vector<std::size_t> order(search.hypotheses.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::size_t kept = std::min(order.size(), RecordedHypotheses);
    const auto likelier = [&search](std::size_t a, std::size_t b) {
        const double wa = search.hypotheses[a].weight, wb = search.hypotheses[b].weight;
        return wa > wb || (wa == wb && a < b);
    };
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(),
                      likelier);
    std::vector<Hypothesis> likeliest;
    for (std::size_t i = 0; i < kept; ++i) {
        likeliest.push_back(std::move(search.hypotheses[order[i]]));
        likeliest.back().seenAs = colours.explanation(likeliest.back().explanation);
    }
    search.hypotheses = std::move(likeliest);
}

} // namespace

Result read(const Pixels& pixels, Point first, Point second)
{
    return read(pixels, first, second, Parameters{}, paintModel());
}

Result read(const Pixels& pixels, Point first, Point second, const Parameters& parameters,
            const ColourModel& model)
{
    Result result;
    Record& record = result.record;
    record.first = first;
    record.second = second;
    const Sampler sampler(pixels);

    record.axis = placeAxis(sampler, first, second, parameters.axis);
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
    if (record.bands.found.size() < 2) {
        result.failure = Failure::NoBands;
        return result;
    }

    const auto colours = model.part(record.profile, record.body);
    record.search = search(record.profile, record.body, record.bands, *colours, parameters.bands,
                           parameters.priors, parameters.search);
    conclude(result, parameters.result);
    keepLikeliest(record.search, *colours);
    return result;
}

} // namespace tintavel::photo
