// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_axis.h"

#include "photo_statistics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tintavel::photo {
namespace {

// Where the lead leaves the cap at the axis's first end or its second: just past it, the pair
// of edges near the axis, a lead's width apart, that most places along it show (a vote over
// its middle and width, each place giving each bin its strongest pair); its middle across the
// axis. None where no lead shows there (bent away at once, or the colour of what lies around).
struct Lead {
    double middle = 0; // across the axis
    double width = 0;
};

std::optional<Lead> leadAt(const Outline& outline, const Axis& axis, bool second,
                           const AxisParameters& parameters)
{
    constexpr double Bin = 1; // pixels
    const Frame frame = frameOf(axis.from, axis.to);
    const double offAxis = parameters.leadOffAxis * axis.halfWidth;
    const double widest = 2 * parameters.widestLead * axis.halfWidth;
    const double reach = offAxis + widest + 4;
    const Point end = second ? axis.to : axis.from;
    const double sign = second ? 1 : -1;
    const double from = std::max(1.0, parameters.leadFrom * frame.length);
    const double to = std::max(from + 2, parameters.leadTo * frame.length);
    const int middles = 2 * static_cast<int>(std::ceil(offAxis / Bin)) + 3;
    const int widths = static_cast<int>(std::ceil(widest / Bin)) + 3;
    std::vector<double> total(static_cast<std::size_t>(middles * widths), 0.0);
    std::vector<double> current(total.size(), 0.0);
    std::vector<int> voter(total.size(), -1);
    int places = 0;
    for (double d = from; d <= to; d += 1, ++places) {
        const std::vector<Edge>& edges =
            outline.edges(along(end, frame.along, sign * d), frame.across, reach);
        for (const Edge& low : edges)
            for (const Edge& high : edges) {
                const double width = high.at - low.at;
                const double middle = (high.at + low.at) / 2;
                if (width < parameters.narrowestLead || width > widest ||
                    std::abs(middle) > offAxis)
                    continue;
                // A pair counts in its bins and the next ones down, so that a bin's edge splits
                // no agreement.
                const int mi = static_cast<int>(std::floor(middle / Bin)) + middles / 2;
                const int wi = static_cast<int>(std::floor(width / Bin));
                for (const int m : {mi, mi - 1})
                    for (const int w : {wi, wi - 1}) {
                        if (m < 0 || m >= middles || w < 0 || w >= widths)
                            continue;
                        const auto bin = static_cast<std::size_t>(m * widths + w);
                        if (voter[bin] != places) {
                            total[bin] += current[bin];
                            current[bin] = 0;
                            voter[bin] = places;
                        }
                        current[bin] = std::max(current[bin], std::min(low.step, high.step));
                    }
            }
    }
    std::size_t best = 0;
    for (std::size_t bin = 0; bin < total.size(); ++bin) {
        total[bin] += current[bin];
        if (total[bin] > total[best])
            best = bin;
    }
    if (total[best] < parameters.leadShown * places * parameters.leastEdge)
        return std::nullopt;
    const int m = static_cast<int>(best) / widths;
    const int w = static_cast<int>(best) % widths;
    return Lead{(m - middles / 2 + 1) * Bin, (w + 1) * Bin};
}

// Where a lead in line with the axis leaves its cap: from just past the end, followed in while
// both its edges show near where they were; along the axis from the end, outwards.
double exitOf(const Outline& outline, const Axis& axis, bool second, const Lead& lead,
              const AxisParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const Point end = second ? axis.to : axis.from;
    const double sign = second ? 1 : -1;
    const double near = parameters.leadEdgeSlack + parameters.leadEdgeShare * lead.width;
    const double reach = std::abs(lead.middle) + lead.width + near + 4;
    const double from = std::max(1.0, parameters.leadFrom * frame.length);
    double exit = from;
    int lost = 0;
    for (double d = from; d >= -parameters.leadInto * frame.length; d -= 1) {
        bool low = false, high = false;
        for (const Edge& e :
             outline.edges(along(end, frame.along, sign * d), frame.across, reach)) {
            low = low || std::abs(e.at - (lead.middle - lead.width / 2)) <= near;
            high = high || std::abs(e.at - (lead.middle + lead.width / 2)) <= near;
        }
        if (low && high) {
            exit = d;
            lost = 0;
        } else if (++lost > parameters.leadLost) {
            break;
        }
    }
    return exit;
}

// The axis of the body's silhouette; through the leads where both show; each end no further
// from the marked one than `freedom` of the marked length.
std::optional<Axis> bySilhouette(const Outline& outline, Point first, Point second, double freedom,
                                 const AxisParameters& parameters)
{
    const Sampler& sampler = outline.sampler();
    auto found = silhouetteAxis(sampler, first, second, 0, parameters.silhouette);
    if (!found)
        return std::nullopt;
    Axis axis = *found;
    const Frame frame = frameOf(axis.from, axis.to);
    const auto a = leadAt(outline, axis, false, parameters);
    const auto b = leadAt(outline, axis, true, parameters);
    if (a && b) {
        Axis through = axis;
        through.from = along(axis.from, frame.across, a->middle);
        through.to = along(axis.to, frame.across, b->middle);
        const double length = through.length();
        const SilhouetteParameters& s = parameters.silhouette;
        if (const auto ends =
                silhouetteEnds(sampler, through, s.fitFrom * length, s.fitTo * length, s)) {
            const Frame onto = frameOf(through.from, through.to);
            const Point start = through.from;
            through.from = along(start, onto.along, ends->first);
            through.to = along(start, onto.along, ends->second);
            axis = through;
        }
    }
    // Each end out to where its lead leaves the cap, which a rounded or tapering cap hides
    // from the width alone.
    for (const bool second : {false, true}) {
        const auto lead = leadAt(outline, axis, second, parameters);
        if (!lead)
            continue;
        const double exit = exitOf(outline, axis, second, *lead, parameters);
        const double length = axis.length();
        if (exit <= 0 || exit > parameters.furthestExit * length)
            continue;
        const Frame onto = frameOf(axis.from, axis.to);
        if (second)
            axis.to = along(axis.to, onto.along, exit);
        else
            axis.from = along(axis.from, onto.along, -exit);
    }
    // No further than the freedom given from the marks, along the axis and across it.
    const double marked = std::hypot(second.x - first.x, second.y - first.y);
    const Frame onto = frameOf(axis.from, axis.to);
    const auto alongAxis = [&](Point p) {
        return (p.x - axis.from.x) * onto.along.x + (p.y - axis.from.y) * onto.along.y;
    };
    const auto acrossMarks = [&](Point p) {
        const Frame marks = frameOf(first, second);
        return std::abs((p.x - first.x) * marks.across.x + (p.y - first.y) * marks.across.y);
    };
    double start = 0, end = onto.length;
    double markStart = alongAxis(first), markEnd = alongAxis(second);
    if (markStart > markEnd)
        std::swap(markStart, markEnd);
    start = std::clamp(start, markStart - freedom * marked, markStart + freedom * marked);
    end = std::clamp(end, markEnd - freedom * marked, markEnd + freedom * marked);
    if (end - start < ClosestEnds)
        return std::nullopt;
    const Point origin = axis.from;
    axis.from = along(origin, onto.along, start);
    axis.to = along(origin, onto.along, end);
    if (acrossMarks(axis.from) > parameters.furthestShift * marked ||
        acrossMarks(axis.to) > parameters.furthestShift * marked)
        return std::nullopt;
    return axis;
}

// The outline by its edges: at places along the axis, the pair of colour steps, one on either
// side of a middle near the axis, that are both strongest.
std::optional<Section> edgesAt(const Outline& outline, Point centre, Point across, double reach,
                               double narrowest, double widest)
{
    outline.edges(centre, across, reach);
    return outline.strongest({narrowest, widest, widest});
}

// Centres the axis on the body: the outline's middle at places along it, a line fitted
// through them.
bool centre(const Outline& outline, Axis& axis, double markedLength, double& edgeStrength,
            const AxisParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const int places = parameters.places;
    std::vector<double> at, offsets, widths, strengths;
    for (int i = 0; i < places; ++i) {
        const double t =
            frame.length * (parameters.placesFrom + parameters.placesOver * i / (places - 1));
        const auto found =
            edgesAt(outline, along(axis.from, frame.along, t), frame.across,
                    parameters.reach * markedLength, parameters.slimmestBody * markedLength,
                    parameters.stoutestBody * markedLength);
        if (!found)
            continue;
        at.push_back(t);
        offsets.push_back(found->middle());
        widths.push_back(found->width());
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
void findEnds(const Outline& outline, Axis& axis, double markedLength, double edgeStrength,
              double freedom, const AxisParameters& parameters)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const double width = 2 * axis.halfWidth;
    const double step = std::max(1.0, frame.length / parameters.endSteps);
    const int allowedMisses = std::max(
        parameters.leastMisses, static_cast<int>(parameters.missesAllowed * frame.length / step));
    const double limit = freedom * markedLength;
    const auto edgeFrom = [&](double sign) {
        double last = frame.length / 2;
        int misses = 0;
        const double furthest = frame.length / 2 + limit;
        for (double d = step; d <= furthest; d += step) {
            const double t = frame.length / 2 + sign * d;
            const auto found =
                edgesAt(outline, along(axis.from, frame.along, t), frame.across,
                        parameters.reach * markedLength, parameters.capNarrowing * axis.halfWidth,
                        parameters.capWidening * axis.halfWidth);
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
    const double newStart = std::clamp(edgeFrom(-1), -limit, limit);
    const double newEnd = std::clamp(edgeFrom(+1), frame.length - limit, frame.length + limit);
    if (newEnd - newStart < ClosestEnds)
        return;
    const Point from = along(axis.from, frame.along, newStart);
    axis.to = along(axis.from, frame.along, newEnd);
    axis.from = from;
}

Axis byEdges(const Outline& outline, Point first, Point second, double freedom,
             const AxisParameters& parameters)
{
    Axis axis{first, second};
    const double marked = axis.length();
    double edgeStrength = 0;
    for (int pass = 0; pass < parameters.centrings; ++pass)
        if (!centre(outline, axis, marked, edgeStrength, parameters))
            break;
    if (axis.outlineFound)
        findEnds(outline, axis, marked, edgeStrength, freedom, parameters);
    return axis;
}

} // namespace

Axis refineAxis(const Outline& outline, Point first, Point second, double freedom,
                const AxisParameters& parameters)
{
    if (std::hypot(second.x - first.x, second.y - first.y) < ClosestEnds)
        return {first, second};
    if (auto axis = bySilhouette(outline, first, second, freedom, parameters))
        return *axis;
    return byEdges(outline, first, second, freedom, parameters);
}

Axis placeAxis(const Sampler& sampler, Point first, Point second, const AxisParameters& parameters)
{
    const Pixels& pixels = sampler.pixels();
    const double marked = std::hypot(second.x - first.x, second.y - first.y);
    // Ends that are no numbers, or further apart than the photo is across, hold no body in it.
    if (!std::isfinite(marked) || marked > std::hypot(pixels.width, pixels.height))
        return {first, second};
    const int factor = static_cast<int>(std::ceil(marked / parameters.longestMeasured));
    if (factor <= 1) {
        const Outline outline(sampler, parameters.leastEdge, parameters.stepReach);
        return refineAxis(outline, first, second, parameters.furthestEndShift, parameters);
    }
    // A large body measured on the part around it, reduced.
    const double margin = (parameters.reach + parameters.furthestEndShift) * marked + 4;
    const auto clamped = [](double value, int most) {
        return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(most)));
    };
    const int left = clamped(std::floor(std::min(first.x, second.x) - margin), pixels.width);
    const int top = clamped(std::floor(std::min(first.y, second.y) - margin), pixels.height);
    const int right = clamped(std::ceil(std::max(first.x, second.x) + margin), pixels.width);
    const int bottom = clamped(std::ceil(std::max(first.y, second.y) + margin), pixels.height);
    const Reduced reduced(sampler.pixels(), factor, left, top, right - left, bottom - top);
    const Sampler small(reduced.pixels());
    const Outline outline(small, parameters.leastEdge, parameters.stepReach);
    const Axis axis = refineAxis(outline, reduced.inside(first), reduced.inside(second),
                                 parameters.furthestEndShift, parameters);
    if (!axis.outlineFound)
        return {first, second};
    return reduced.outside(axis);
}

int leadsShown(const Sampler& sampler, const Axis& axis, const AxisParameters& parameters)
{
    const Outline outline(sampler, parameters.leastEdge, parameters.stepReach);
    return (leadAt(outline, axis, false, parameters) ? 1 : 0) +
           (leadAt(outline, axis, true, parameters) ? 1 : 0);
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
