// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_axis.h"

#include "photo_statistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintavel::photo {
namespace {

// The body's two edges across the axis at `centre`: the pair of colour steps, one on either
// side of a middle near the axis, that are both strongest. A shadow cast beside the body or a
// background of the body's own colour blurs one edge into a slope, a glint along the
// lacquer makes a pair too close together; the body's own edges are the pair that stands out
// on both sides.
struct Edges {
    double minus = 0; // the distances from the axis on its negative and positive side
    double plus = 0;
    double strength = 0; // the weaker edge's step
};
std::optional<Edges> edges(const Sampler& sampler, Point centre, Point across, double reach,
                           double narrowest, double widest, const AxisParameters& parameters)
{
    const int out = parameters.stepReach;
    const int n = std::max(2 * out, static_cast<int>(reach));
    std::vector<std::optional<Lab>> line(static_cast<std::size_t>(2 * n + 1));
    for (int k = -n; k <= n; ++k)
        if (const auto c = sampler.at(centre.x + across.x * k, centre.y + across.y * k))
            line[static_cast<std::size_t>(k + n)] = toLab(*c);
    const auto reachOut = static_cast<std::size_t>(out);
    std::vector<double> step(line.size(), 0.0);
    for (std::size_t i = reachOut; i + reachOut < line.size(); ++i)
        if (line[i - reachOut] && line[i + reachOut])
            step[i] = deltaE(*line[i - reachOut], *line[i + reachOut]);
    double best = 0;
    std::optional<Edges> found;
    const int most = static_cast<int>(std::min<double>(widest, n - out));
    const int least = std::max(out, static_cast<int>(narrowest));
    for (int half = least; half <= most; ++half)
        for (int middle = -(n - out - half); middle <= n - out - half; ++middle) {
            // The middle stays within the body: a click off the axis by at most half its width.
            if (std::abs(middle) > half)
                continue;
            const double lower = step[static_cast<std::size_t>(middle - half + n)];
            const double upper = step[static_cast<std::size_t>(middle + half + n)];
            const double both = std::min(lower, upper);
            if (both > best) {
                best = both;
                found = Edges{static_cast<double>(half - middle),
                              static_cast<double>(half + middle), both};
            }
        }
    // Too weak a step on either side is no edge.
    if (best < parameters.leastEdge)
        return std::nullopt;
    return found;
}

// Centres the axis on the body: the outline's middle at places along it, a line fitted
// through them.
bool centre(const Sampler& sampler, Axis& axis, double markedLength, double& edgeStrength,
            const AxisParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const int places = parameters.places;
    std::vector<double> at, offsets, widths, strengths;
    for (int i = 0; i < places; ++i) {
        const double t =
            frame.length * (parameters.placesFrom + parameters.placesOver * i / (places - 1));
        const auto found =
            edges(sampler, along(axis.from, frame.along, t), frame.across,
                  parameters.reach * markedLength, parameters.slimmestBody * markedLength,
                  parameters.stoutestBody * markedLength, parameters);
        if (!found)
            continue;
        at.push_back(t);
        offsets.push_back((found->plus - found->minus) / 2);
        widths.push_back(found->plus + found->minus);
        strengths.push_back(found->strength);
    }
    if (at.size() < parameters.leastOutlines)
        return false;
    const double typical = median(widths);
    // The middles of each half, those of a sound width only (a shadow or a lead widens or
    // narrows an outline); the axis through them.
    std::vector<double> firstHalf, secondHalf, kept;
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (widths[i] < parameters.narrowOutline * typical ||
            widths[i] > parameters.wideOutline * typical)
            continue;
        (at[i] < frame.length / 2 ? firstHalf : secondHalf).push_back(offsets[i]);
        kept.push_back(widths[i]);
    }
    if (firstHalf.size() < parameters.leastPerHalf || secondHalf.size() < parameters.leastPerHalf)
        return false;
    // The halves' middles stand at a quarter and three quarters of the length (roughly: the
    // places run over the middle of it).
    const double first = median(firstHalf);
    const double second = median(secondHalf);
    const double slope = (second - first) / (0.5 * frame.length);
    const double limit = parameters.furthestShift * markedLength;
    const double atStart = std::clamp(first - slope * 0.25 * frame.length, -limit, limit);
    const double atEnd = std::clamp(second + slope * 0.25 * frame.length, -limit, limit);
    axis.from = along(axis.from, frame.across, atStart);
    axis.to = along(axis.to, frame.across, atEnd);
    axis.halfWidth = median(kept) / 2;
    edgeStrength = median(strengths);
    axis.outlineFound = true;
    return true;
}

// Moves each end to the body's cap: from the middle outwards, as long as the outline is a
// body's (the leads beyond are thin), a few places missing allowed.
void findEnds(const Sampler& sampler, Axis& axis, double markedLength, double edgeStrength,
              const AxisParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const double width = 2 * axis.halfWidth;
    const double step = std::max(1.0, frame.length / parameters.endSteps);
    const int allowedMisses = std::max(
        parameters.leastMisses, static_cast<int>(parameters.missesAllowed * frame.length / step));
    const auto edgeFrom = [&](double sign) {
        double last = frame.length / 2;
        int misses = 0;
        const double furthest = frame.length / 2 + parameters.furthestEndShift * markedLength;
        for (double d = step; d <= furthest; d += step) {
            const double t = frame.length / 2 + sign * d;
            const auto found =
                edges(sampler, along(axis.from, frame.along, t), frame.across,
                      parameters.reach * markedLength, parameters.capNarrowing * axis.halfWidth,
                      parameters.capWidening * axis.halfWidth, parameters);
            const bool body = found &&
                              found->strength >= parameters.faintestCapEdge * edgeStrength &&
                              std::abs(found->plus - found->minus) < parameters.offAxis * width;
            if (body) {
                last = t;
                misses = 0;
            } else if (++misses > allowedMisses) {
                break;
            }
        }
        return last + sign * step / 2;
    };
    const double start = edgeFrom(-1);
    const double end = edgeFrom(+1);
    const double limit = parameters.furthestEndShift * markedLength;
    const double trim = parameters.furthestEndTrim * markedLength;
    const double newStart = std::clamp(start, -limit, trim);
    const double newEnd = std::clamp(end, frame.length - trim, frame.length + limit);
    if (newEnd - newStart < ClosestEnds)
        return;
    const Point from = along(axis.from, frame.along, newStart);
    axis.to = along(axis.from, frame.along, newEnd);
    axis.from = from;
}

} // namespace

double Axis::length() const
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

Axis placeAxis(const Sampler& sampler, Point first, Point second, const AxisParameters& parameters)
{
    Axis axis{first, second};
    const double marked = axis.length();
    if (marked < ClosestEnds)
        return axis;
    double edgeStrength = 0;
    for (int pass = 0; pass < parameters.centrings; ++pass)
        if (!centre(sampler, axis, marked, edgeStrength, parameters))
            break;
    if (axis.outlineFound)
        findEnds(sampler, axis, marked, edgeStrength, parameters);
    return axis;
}

bool isGreyScale(const Sampler& sampler, const Axis& axis, const AxisParameters& parameters)
{
    const Pixels& pixels = sampler.pixels();
    const Frame frame = frameOf(axis.from, axis.to);
    const double half = std::max(
        parameters.greyLeastHalfWidth,
        axis.outlineFound ? axis.halfWidth : parameters.greyHalfWithoutOutline * frame.length);
    const int alongCount = parameters.greyPlacesAlong;
    const int acrossCount = parameters.greyPlacesAcross;
    int sampled = 0;
    for (int i = 0; i <= alongCount; ++i)
        for (int j = -acrossCount; j <= acrossCount; ++j) {
            const Point p = along(along(axis.from, frame.along, frame.length * i / alongCount),
                                  frame.across, half * j / acrossCount);
            const int x = static_cast<int>(std::lround(p.x));
            const int y = static_cast<int>(std::lround(p.y));
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
                continue;
            const std::uint8_t* px = pixels.data + static_cast<std::size_t>(y) * pixels.stride +
                                     3 * static_cast<std::size_t>(x);
            const int spread = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
            if (spread > parameters.greyLevels)
                return false;
            ++sampled;
        }
    return sampled > 0;
}

} // namespace tintavel::photo
