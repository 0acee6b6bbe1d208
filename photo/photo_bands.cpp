// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_bands.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

// The departures smoothed a little, against noise and the blocks of a compressed photo: one
// sample with its neighbours, weighed 1, 2, 1.
double smoothedAt(const std::vector<double>& d, std::size_t i)
{
    // At either end the sample stands in for its missing neighbour, so the weights still add up to
    // 4: a first sample of 10 beside a 2 gives (10 + 20 + 2) / 4 = 8.
    return (d[i > 0 ? i - 1 : i] + 2 * d[i] + d[i + 1 < d.size() ? i + 1 : i]) / 4;
}

std::vector<double> smoothed(const std::vector<double>& d)
{
    std::vector<double> s(d.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        s[i] = smoothedAt(d, i);
    return s;
}

// A plain mean in linear light: `weightOf` only chooses which samples count, those reaching
// `least`, and must be as long as the profile. Both ends are included, and `to` may lie past the
// profile.
Linear averageOf(const std::vector<Linear>& profile, std::size_t from, std::size_t to,
                 const std::vector<double>& weightOf, double least)
{
    Linear sum;
    double weights = 0;
    for (std::size_t i = from; i <= to && i < profile.size(); ++i) {
        if (weightOf[i] < least)
            continue;
        sum.r += profile[i].r;
        sum.g += profile[i].g;
        sum.b += profile[i].b;
        weights += 1;
    }
    // With no sample chosen there is nothing to divide by, so the colour at `from` stands in.
    if (weights == 0)
        return profile.at(std::min(from, profile.size() - 1));
    return {sum.r / weights, sum.g / weights, sum.b / weights};
}

// Two ramps multiplied, so a band must be both lighter and greyer to score. With the defaults, one
// 12.5 lighter than the body at chroma 15 gives 0.5 * 0.5 = 0.25.
double glintLike(const Linear& colour, const Linear& body, double exposure,
                 const BandParameters& parameters)
{
    const double gain = gainTo(body, exposure);
    const Lab band = labAt(colour, gain);
    const Lab beside = labAt(body, gain);
    const double lighter = std::clamp((band.l - beside.l - parameters.glintLighter) /
                                          (parameters.glintFullyLighter - parameters.glintLighter),
                                      0.0, 1.0);
    const double grey = std::clamp(1 - chroma(band) / parameters.glintGrey, 0.0, 1.0);
    return lighter * grey;
}

double realityOf(const FoundBand& band, double threshold, const BandParameters& parameters)
{
    // How many thresholds high the peak is. With the defaults a strength at the threshold gives
    // 0.5, and at twice the threshold 1 - 0.5 * exp(-1.5), about 0.89; at an end of the body that
    // falls to about 0.27.
    const double over = band.strength / std::max(1e-6, threshold);
    double reality =
        1 - parameters.atThreshold * std::exp(-parameters.doubtFalls * std::max(0.0, over - 1));
    if (band.atEnd)
        reality *= parameters.atAnEnd;
    reality *= 1 - parameters.glintDoubt * band.glint;
    return std::clamp(reality, parameters.leastSure, parameters.surest);
}

} // namespace

Bands findBands(const Profile& whole, const Body& body, const BandParameters& parameters)
{
    Bands bands;
    // An unmeasured body has no departures to index, so this must come before anything reads them.
    if (!body.measured)
        return bands;
    const std::vector<Linear>& profile = whole.colours;
    const std::size_t n = profile.size();
    const std::size_t first = whole.start;
    const std::size_t last = first + static_cast<std::size_t>(std::lround(whole.length));
    bands.prominence = std::max(parameters.leastProminence, parameters.spreadsAbove * body.spread);
    // With the defaults, a typical departure of 2 and a spread of 3 ask for max(8, 2 + 9) = 11
    // here and max(6, 9) = 9 of prominence; on an even body the fixed minimums rule.
    bands.threshold =
        std::max(parameters.leastDifference, body.typical + parameters.spreadsAbove * body.spread);
    const std::vector<double> s = smoothed(body.departures);

    // Each band is a peak of the departure that stands out of the dips on either side of it:
    // the lower of its two prominences counts.
    for (std::size_t i = 0; i < n; ++i) {
        // Strictly above the left neighbour but only level with the right, so a flat top counts
        // once, at its first sample. A flat step on a rising slope passes too, but its prominence
        // comes out as 0 below.
        const bool peak = (i == 0 || s[i] > s[i - 1]) && (i + 1 == n || s[i] >= s[i + 1]);
        if (!peak || s[i] < bands.threshold)
            continue;
        std::size_t left = i, right = i;
        double leftDip = s[i], rightDip = s[i];
        // Each walk goes on over samples no higher than the peak and stops at a higher one or the
        // profile's end, keeping the lowest value passed.
        while (left > 0 && s[left - 1] <= s[i]) {
            --left;
            leftDip = std::min(leftDip, s[left]);
        }
        while (right + 1 < n && s[right + 1] <= s[i]) {
            ++right;
            rightDip = std::min(rightDip, s[right]);
        }
        // At an end of the profile there is no dip beyond: the peak's own height counts.
        const double leftProminence = left == 0 && leftDip == s[i] ? s[i] : s[i] - leftDip;
        // Reaching the end is not enough: only if nothing lower was passed on the way is the full
        // height used; otherwise the dip found there counts.
        const double rightProminence = right + 1 == n && rightDip == s[i] ? s[i] : s[i] - rightDip;
        if (std::min(leftProminence, rightProminence) < bands.prominence)
            continue;
        // A peak of 20 between dips of 2 and 6 has a base of 6: with the defaults it reaches as
        // far as the departure stays above 13, and its colour comes from samples at 18.6 or more.
        const double base = std::max(leftDip, rightDip);
        const double half = base + (s[i] - base) * parameters.reachesTo;
        std::size_t from = i, to = i;
        while (from > 0 && s[from - 1] > half)
            --from;
        while (to + 1 < n && s[to + 1] > half)
            ++to;
        FoundBand band;
        double weights = 0, position = 0;
        for (std::size_t k = from; k <= to; ++k) {
            // Weighing by the excess over `half` places the centre between samples and gives those
            // at the rim little pull.
            const double w = s[k] - half;
            weights += w;
            position += w * whole.position(k);
        }
        // The weights are zero when a peak at the profile's end has no dip beyond it: base and
        // half then equal its height, and the peak's own place is used.
        band.centre = weights > 0 ? position / weights : whole.position(i);
        if (band.centre < -parameters.pastTheCaps ||
            band.centre > whole.length + parameters.pastTheCaps)
            continue;
        band.width = static_cast<double>(to - from + 1);
        band.strength = s[i];
        band.colour = averageOf(profile, from, to, s, base + parameters.purest * (s[i] - base));
        band.body = body.colour.at(band.centre);
        // One that runs into what lies past the caps, or lies where they round off, is
        // likelier the caps' edge.
        band.atEnd = from <= first || to >= last ||
                     band.centre < parameters.capZone * whole.length ||
                     band.centre > (1 - parameters.capZone) * whole.length;
        band.glint = glintLike(band.colour, band.body, body.exposure, parameters);
        // Last, because it reads the strength, `atEnd` and the glint set above.
        band.reality = realityOf(band, bands.threshold, parameters);
        bands.found.push_back(band);
    }
    // Taking out one weakest at a time, rather than sorting by strength, keeps the rest in order
    // along the body.
    while (bands.found.size() > parameters.mostFound) {
        const auto weakest = std::min_element(
            bands.found.begin(), bands.found.end(),
            [](const FoundBand& a, const FoundBand& b) { return a.strength < b.strength; });
        bands.found.erase(weakest);
    }
    return bands;
}

// The strength here is the departure of the averaged colour, not a smoothed peak as in
// `findBands`; `atEnd`, `glint` and `reality` are left as a new band has them. The profile must
// not be empty.
FoundBand bandAt(const Profile& whole, const Body& body, double centre, double width,
                 const BandParameters& parameters)
{
    const std::vector<Linear>& profile = whole.colours;
    FoundBand band;
    band.centre = centre;
    band.width = width;
    band.sought = true;
    const double half = std::max(0.5, parameters.soughtMiddle * width / 2);
    const double at = centre + static_cast<double>(whole.start);
    const double top = static_cast<double>(profile.size() - 1);
    // Clamped before the cast, since a negative number cannot be turned into an index. A centre of
    // 10 in a profile starting at 4, with a width of 6, spans 12.5 to 15.5 and so samples 12 to
    // 15.
    const auto from = static_cast<std::size_t>(std::clamp(at - half, 0.0, top));
    const auto to = static_cast<std::size_t>(std::clamp(at + half, 0.0, top));
    const std::vector<double> all(profile.size(), 1.0);
    band.colour = averageOf(profile, from, to, all, 0.0);
    band.body = body.colour.at(centre);
    band.strength = departure(band.colour, band.body, body.exposure);
    return band;
}

FoundBand likeliestBand(const Profile& whole, const Body& body, double from, double to,
                        double width, const BandParameters& parameters)
{
    const std::vector<double>& d = body.departures;
    const double top = static_cast<double>(d.size() - 1);
    const auto first = static_cast<std::size_t>(std::clamp(from + double(whole.start), 0.0, top));
    const auto last = static_cast<std::size_t>(std::clamp(to + double(whole.start), 0.0, top));
    // A band is a peak, the colour falling back to the body's on both sides of it: the
    // strongest peak inside the stretch, not a slope into a cap's shadow at its edge.
    std::size_t best = first;
    // Below any departure, so the first sample is taken whatever its value.
    double strongest = -1;
    bool peak = false;
    for (std::size_t i = first; i <= last; ++i) {
        const double here = smoothedAt(d, i);
        // The neighbours may lie outside the stretch, so a slope cut off by its edge is not taken
        // for a peak. The profile's own end samples never count as one here.
        const bool isPeak = i > 0 && i + 1 < d.size() && here > smoothedAt(d, i - 1) &&
                            here >= smoothedAt(d, i + 1);
        // The first peak replaces any slope, even a higher one: after a slope at 12, a peak of 9
        // wins. From then on only a higher peak does.
        if ((isPeak && !peak) || (isPeak == peak && here > strongest)) {
            strongest = here;
            best = i;
            peak = peak || isPeak;
        }
    }
    // Its middle: where the departure stays above half its height over the lowest of the
    // stretch, weighed by how far above it is (a band's top is flat where it is wider than
    // the blur).
    double lowest = strongest;
    for (std::size_t i = first; i <= last; ++i)
        lowest = std::min(lowest, smoothedAt(d, i));
    const double half = lowest + (strongest - lowest) / 2;
    std::size_t left = best, right = best;
    // Unlike in `findBands`, the walk stops at the stretch's bounds, so the centre cannot be drawn
    // outside them.
    while (left > first && smoothedAt(d, left - 1) > half)
        --left;
    while (right < last && smoothedAt(d, right + 1) > half)
        ++right;
    double weights = 0, position = 0;
    for (std::size_t k = left; k <= right; ++k) {
        const double w = smoothedAt(d, k) - half;
        weights += w;
        position += w * whole.position(k);
    }
    // In a level stretch `half` equals the height itself and the weights are zero, so the best
    // sample's place serves.
    const double centre = weights > 0 ? position / weights : whole.position(best);
    FoundBand band = bandAt(whole, body, centre, width, parameters);
    if (!peak)
        band.strength *= parameters.noPeak;
    return band;
}

} // namespace tintavel::photo
