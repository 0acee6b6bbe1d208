// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_result.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace tintavel::photo {
namespace {

// The bands of the best reading's set whose colour is in doubt.
std::vector<Doubt> doubtsOf(const Search& search, const Hypothesis& best,
                            const ResultParameters& parameters)
{
    std::vector<Doubt> unsure;
    std::vector<std::array<double, BandColourCount>> shares(best.colours.size());
    double setTotal = 0;
    for (const Hypothesis& h : search.hypotheses) {
        if (h.set != best.set)
            continue;
        setTotal += h.weight;
        for (std::size_t i = 0; i < h.colours.size(); ++i)
            shares[i][indexOf(h.colours[i])] += h.weight;
    }
    for (std::size_t i = 0; i < shares.size() && setTotal > 0; ++i) {
        const double own = shares[i][indexOf(best.colours[i])] / setTotal;
        if (own >= parameters.sureShare)
            continue;
        Doubt doubt{static_cast<int>(i) + 1, best.colours[i], {}};
        std::vector<std::pair<double, BandColour>> others;
        for (std::size_t c = 0; c < BandColourCount; ++c)
            if (paintAt(c) != best.colours[i] && shares[i][c] / setTotal >= parameters.otherShare)
                others.emplace_back(shares[i][c], paintAt(c));
        std::sort(others.begin(), others.end(), std::greater<>());
        for (const auto& [share, colour] : others)
            doubt.otherwise.push_back(colour);
        if (!doubt.otherwise.empty())
            unsure.push_back(std::move(doubt));
    }
    return unsure;
}

// For each set but the first reading's, the part of its weight that fell furthest short of
// that set's, where one did.
void judge(Search& search, const Hypothesis& first)
{
    BandSet& winner = search.sets[first.set];
    winner.fate = Fate::First;
    const BandSet reference = winner;
    for (std::size_t s = 0; s < search.sets.size(); ++s) {
        if (s == first.set)
            continue;
        BandSet& set = search.sets[s];
        std::vector<std::pair<Shortfall, double>> parts{
            {Shortfall::Taken, set.taken / reference.taken},
            {Shortfall::Missed, set.missed / reference.missed},
            {Shortfall::Geometry, set.geometry / reference.geometry}};
        // A set left out before its paints was weighed by these alone.
        if (set.fate != Fate::Unlikely)
            parts.emplace_back(Shortfall::Count, set.count / reference.count);
        if (set.best) {
            parts.emplace_back(Shortfall::Colours, set.best->colourFit / first.colourFit);
            parts.emplace_back(Shortfall::Paints, set.best->paintPriors / first.paintPriors);
            parts.emplace_back(Shortfall::Series, set.best->series / first.series);
        }
        const auto furthest =
            std::min_element(parts.begin(), parts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        if (furthest->second < 1) {
            set.lostBy = furthest->first;
            set.lostByFactor = furthest->second;
        }
    }
}

} // namespace

void conclude(Result& result, const ResultParameters& parameters)
{
    Search& search = result.record.search;
    const double total = search.total;
    if (search.hypotheses.empty() || total <= 0) {
        result.failure = Failure::NoBands;
        return;
    }
    // One reading a value, however many ways the bands give it: their evidence summed, the
    // likeliest way's colours (and so its tolerance and coefficient) shown; a band whose colour
    // is in doubt, as the tolerance band between gold and silver, is named as unsure.
    using Key = std::pair<long long, bool>;
    std::map<Key, std::pair<double, const Hypothesis*>> readings;
    for (const Hypothesis& h : search.hypotheses) {
        const Key key{milliohmsOf(h.resistance), h.bandCount == 4};
        auto& [sum, best] = readings[key];
        sum += h.weight;
        if (!best || h.weight > best->weight)
            best = &h;
    }
    std::vector<std::pair<double, const Hypothesis*>> ranked;
    for (const auto& [key, entry] : readings)
        ranked.push_back(entry);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [sum, h] : ranked) {
        const double confidence = sum / total;
        if (!result.readings.empty() && (confidence < parameters.leastConfidence ||
                                         result.readings.size() == parameters.mostReadings))
            break;
        // Reversed: read from the second end marked, as the axis runs from the first.
        result.readings.push_back(
            {h->resistance, h->bandCount, h->colours, h->reversed, confidence});
    }
    const Hypothesis& best = *ranked.front().second;
    result.unsure = doubtsOf(search, best, parameters);
    judge(search, best);
}

} // namespace tintavel::photo
