// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_result.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The first reading's bands along the body from its first end, each with the paints its set's
// other readings give it (by their share of the set's evidence), then those its colour fits
// best that its place allows.
std::vector<ReadBand> bandsOf(const Record& record, const Hypothesis& best,
                              const ResultParameters& parameters)
{
    const Search& search = record.search;
    const BandSet& set = search.sets[best.set];
    const std::size_t n = set.bands.size();
    std::vector<std::array<double, BandColourCount>> shares(n);
    for (const Hypothesis& h : search.hypotheses)
        if (h.set == best.set)
            for (std::size_t i = 0; i < n; ++i)
                shares[i][indexOf(h.colours[i])] += h.weight;
    const std::vector<Role> roles = rolesOf(static_cast<int>(n));
    const double length = std::max(1.0, record.profile.length);
    std::vector<ReadBand> bands;
    for (std::size_t i = 0; i < n; ++i) {
        const SearchedBand& searched = search.bands[set.bands[i]];
        ReadBand band{
            searched.band.centre / length, searched.band.width / length, best.colours[i], {}};
        std::vector<std::pair<double, BandColour>> others;
        for (std::size_t c = 0; c < BandColourCount; ++c)
            if (paintAt(c) != best.colours[i] && shares[i][c] > 0)
                others.emplace_back(shares[i][c], paintAt(c));
        std::sort(others.begin(), others.end(), std::greater<>());
        for (const auto& [share, colour] : others)
            if (band.otherwise.size() < parameters.otherPaints)
                band.otherwise.push_back(colour);
        std::vector<std::pair<double, BandColour>> fits;
        for (std::size_t c = 0; c < BandColourCount; ++c)
            if (rolePrior(roles[i], paintAt(c), static_cast<int>(n)) > 0)
                fits.emplace_back(searched.paints[c], paintAt(c));
        std::sort(fits.begin(), fits.end(), std::greater<>());
        for (const auto& [fit, colour] : fits)
            if (band.otherwise.size() < parameters.otherPaints && colour != band.colour &&
                std::find(band.otherwise.begin(), band.otherwise.end(), colour) ==
                    band.otherwise.end())
                band.otherwise.push_back(colour);
        bands.push_back(std::move(band));
    }
    if (set.reversed)
        std::reverse(bands.begin(), bands.end());
    return bands;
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
    double shared = 0;
    for (auto& [sum, h] : ranked) {
        sum = std::pow(sum / total, parameters.evidencePower);
        shared += sum;
    }
    for (const auto& [sum, h] : ranked) {
        const double confidence = sum / shared;
        if (!result.readings.empty() && (confidence < parameters.leastConfidence ||
                                         result.readings.size() == parameters.mostReadings))
            break;
        // Reversed: read from the second end marked, as the axis runs from the first.
        result.readings.push_back(
            {h->resistance, h->bandCount, h->colours, h->reversed, confidence});
    }
    const Hypothesis& best = *ranked.front().second;
    result.unsure = doubtsOf(search, best, parameters);
    result.bands = bandsOf(result.record, best, parameters);
    judge(search, best);
}

} // namespace tintavel::photo
