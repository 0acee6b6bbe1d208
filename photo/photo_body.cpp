// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_body.h"

#include "photo_statistics.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

// The body's colour from the places between bands: a straight line through each channel.
BodyColour fitBody(const Profile& whole, const std::vector<bool>& between)
{
    // Least squares from running sums, one pass for all three channels. Red of 0.2 at place 0 and
    // 0.4 at place 2 gives a denominator of 4, a slope of 0.1 and a start of 0.2.
    const std::vector<Linear>& profile = whole.colours;
    double n = 0, st = 0, stt = 0;
    Linear sv, stv;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (!between[i])
            continue;
        const double t = whole.position(i);
        n += 1;
        st += t;
        stt += t * t;
        sv.r += profile[i].r;
        sv.g += profile[i].g;
        sv.b += profile[i].b;
        stv.r += t * profile[i].r;
        stv.g += t * profile[i].g;
        stv.b += t * profile[i].b;
    }
    BodyColour body;
    // One sample cannot fix a line, so the colour is returned as it was made.
    if (n < 2)
        return body;
    const double denominator = n * stt - st * st;
    const auto line = [&](double s, double sts, double& start, double& slope) {
        // With all samples at practically one place the slope is undetermined; zero makes the
        // start their mean. The slope has to be set first, as the start is worked out from it.
        slope = std::abs(denominator) > 1e-9 ? (n * sts - st * s) / denominator : 0;
        start = (s - slope * st) / n;
    };
    line(sv.r, stv.r, body.start.r, body.slope.r);
    line(sv.g, stv.g, body.start.g, body.slope.g);
    line(sv.b, stv.b, body.start.b, body.slope.b);
    return body;
}

std::vector<double> departuresFrom(const Profile& whole, const BodyColour& body, double exposure)
{
    std::vector<double> d(whole.colours.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = departure(whole.colours[i], body.at(whole.position(i)), exposure);
    return d;
}

// The commonest colour between `from` and `to`: the sample with the most others close to it,
// and the median of those.
Lab commonestColour(const std::vector<Lab>& labs, std::size_t from, std::size_t to,
                    const BodyParameters& parameters)
{
    const std::size_t count = to - from + 1;
    // Every candidate is compared with every other, so long bodies are thinned out first: 350
    // samples with `commonestSamples` at 100 are taken in steps of 3. `from` must not lie past
    // `to`, or the count wraps round.
    const std::size_t stride = std::max<std::size_t>(1, count / parameters.commonestSamples);
    std::size_t bestNeighbours = 0;
    Lab best = labs[from];
    for (std::size_t i = from; i <= to; i += stride) {
        std::size_t neighbours = 0;
        for (std::size_t j = from; j <= to; j += stride)
            neighbours += deltaE(labs[i], labs[j]) <= parameters.sameColour ? 1 : 0;
        // Only a larger count replaces the best, so among equals the one nearest `from` is kept.
        if (neighbours > bestNeighbours) {
            bestNeighbours = neighbours;
            best = labs[i];
        }
    }
    std::vector<Lab> close;
    // Every sample is gathered here, not just those at the stride, so the median rests on all that
    // are close.
    for (std::size_t j = from; j <= to; ++j)
        if (deltaE(labs[j], best) <= parameters.sameColour)
            close.push_back(labs[j]);
    return close.empty() ? best : medianOf(close);
}

} // namespace

Linear BodyColour::at(double position) const
{
    // Light falling off never takes a channel below what a photo's black holds.
    constexpr double Darkest = 1e-4;
    return {std::max(Darkest, start.r + slope.r * position),
            std::max(Darkest, start.g + slope.g * position),
            std::max(Darkest, start.b + slope.b * position)};
}

// Both colours get the gain worked out from `beside`, so a band darker than the body stays darker,
// while the fall of light along the body cancels out. Swapping the two colours can change the
// result.
double departure(const Linear& colour, const Linear& beside, double exposure)
{
    const double gain = gainTo(beside, exposure);
    return deltaE(labAt(colour, gain), labAt(beside, gain));
}

Body findBody(const Profile& whole, const BodyParameters& parameters)
{
    Body body;
    body.exposure = parameters.exposure;
    // `measured` is still false here, which is what `findBands` checks before using the body.
    if (whole.length < parameters.shortest)
        return body;
    body.measured = true;
    const std::vector<Linear>& profile = whole.colours;
    const std::size_t n = profile.size();
    // The body's own samples, and those between its caps.
    const std::size_t first = whole.start;
    const std::size_t last = first + static_cast<std::size_t>(std::lround(whole.length));
    // Both bounds are inside the stretch. For a start of 5, a length of 100 and a margin of 0.1,
    // `last` is 105 and the stretch runs from 15 to 95.
    const std::size_t lo = first + static_cast<std::size_t>(parameters.margin * whole.length);
    const std::size_t hi = last - static_cast<std::size_t>(parameters.margin * whole.length);
    body.from = lo;
    body.to = hi;
    // At one brightness, the middle's.
    const std::vector<Linear> middle(profile.begin() + static_cast<std::ptrdiff_t>(lo),
                                     profile.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    // No line is fitted yet to say how the light falls, so one gain serves the whole profile in
    // this first choice.
    const double gain = gainTo(medianOf(middle), parameters.exposure);
    std::vector<Lab> labs(n);
    for (std::size_t i = 0; i < n; ++i)
        labs[i] = labAt(profile[i], gain);

    const Lab common = commonestColour(labs, lo, hi, parameters);
    std::vector<bool>& between = body.between;
    between.assign(n, false);
    for (std::size_t i = 0; i < n; ++i)
        between[i] = i >= lo && i <= hi && deltaE(labs[i], common) <= parameters.sameColour;
    body.colour = fitBody(whole, between);
    // Each pass judges the samples against the fitted line instead of one common colour, so those
    // that differed only by the fall of light can come back in and bands can drop out.
    for (int pass = 0; pass < parameters.refits; ++pass) {
        const std::vector<double> d = departuresFrom(whole, body.colour, parameters.exposure);
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            between[i] = i >= lo && i <= hi && d[i] <= parameters.sameColour;
            count += between[i] ? 1 : 0;
        }
        // Too few samples would make a poor line, so the last one fitted is kept.
        if (count < parameters.leastBetween)
            break;
        body.colour = fitBody(whole, between);
    }
    // Worked out afresh, since the last refit moved the line. They cover the whole profile, past
    // the caps too, so that they share its indices.
    body.departures = departuresFrom(whole, body.colour, parameters.exposure);
    std::vector<double> noise;
    for (std::size_t i = 0; i < n; ++i)
        if (between[i])
            noise.push_back(body.departures[i]);
    // Only samples between bands count, so strong bands do not raise the threshold `findBands`
    // derives from these two.
    body.typical = median(noise);
    body.spread = robustSpread(noise, body.typical);
    return body;
}

} // namespace tintavel::photo
