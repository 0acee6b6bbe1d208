// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tintavel::photo {
namespace {

Point along(Point from, Point direction, double distance)
{
    return {from.x + direction.x * distance, from.y + direction.y * distance};
}

// The unit vectors along the axis and across it.
struct Frame {
    Point along;
    Point across;
    double length;
};

Frame frameOf(Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return {{1, 0}, {0, 1}, 0};
    return {{dx / length, dy / length}, {-dy / length, dx / length}, length};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

Linear medianOf(const std::vector<Linear>& colours)
{
    std::vector<double> r, g, b;
    r.reserve(colours.size());
    g.reserve(colours.size());
    b.reserve(colours.size());
    for (const Linear& c : colours) {
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
    }
    return {median(r), median(g), median(b)};
}

Lab medianLab(const std::vector<Lab>& colours)
{
    std::vector<double> l, a, b;
    for (const Lab& c : colours) {
        l.push_back(c.l);
        a.push_back(c.a);
        b.push_back(c.b);
    }
    return {median(l), median(a), median(b)};
}

// A colour step this large (ΔE, over four pixels) at least marks an edge of the body.
constexpr double MinimumEdge = 8;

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
                           double narrowest, double widest)
{
    const int n = std::max(4, static_cast<int>(reach));
    std::vector<std::optional<Lab>> line(static_cast<std::size_t>(2 * n + 1));
    for (int k = -n; k <= n; ++k)
        if (const auto c = sampler.at(centre.x + across.x * k, centre.y + across.y * k))
            line[static_cast<std::size_t>(k + n)] = toLab(*c);
    // The step at each place: the colour two pixels out against two pixels in, which a blurred
    // edge still shows.
    std::vector<double> step(line.size(), 0.0);
    for (std::size_t i = 2; i + 2 < line.size(); ++i)
        if (line[i - 2] && line[i + 2])
            step[i] = deltaE(*line[i - 2], *line[i + 2]);
    double best = 0;
    std::optional<Edges> found;
    const int most = static_cast<int>(std::min<double>(widest, n - 2));
    const int least = std::max(2, static_cast<int>(narrowest));
    for (int half = least; half <= most; ++half)
        for (int middle = -(n - 2 - half); middle <= n - 2 - half; ++middle) {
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
    if (best < MinimumEdge)
        return std::nullopt;
    return found;
}

// Outlines taken this far from the axis, relative to the marked length.
constexpr double Reach = 0.45;
// A body's half width, relative to its length: from a slim metal-film part's to a power
// resistor's caps.
constexpr double SlimmestBody = 0.06;
constexpr double StoutestBody = 0.35;
// How far the axis and its ends may move from the marked ones, relative to the length: a
// little more than a hand's slip.
constexpr double FurthestShift = 0.15;
constexpr double FurthestEndShift = 0.08;
// An end moves inwards less: a mark past the cap costs only a little lead in the profile,
// one moved into the body a band.
constexpr double FurthestEndTrim = 0.03;

// Centres the axis on the body: the outline's middle at places along it, a line fitted
// through them.
bool centre(const Sampler& sampler, Axis& axis, double markedLength, double& edgeStrength)
{
    const Frame frame = frameOf(axis.from, axis.to);
    constexpr int Places = 24;
    std::vector<double> at, offsets, widths, strengths;
    for (int i = 0; i < Places; ++i) {
        const double t = frame.length * (0.12 + 0.76 * i / (Places - 1));
        const auto found =
            edges(sampler, along(axis.from, frame.along, t), frame.across, Reach * markedLength,
                  SlimmestBody * markedLength, StoutestBody * markedLength);
        if (!found)
            continue;
        at.push_back(t);
        offsets.push_back((found->plus - found->minus) / 2);
        widths.push_back(found->plus + found->minus);
        strengths.push_back(found->strength);
    }
    if (at.size() < Places / 3)
        return false;
    const double typical = median(widths);
    // The middles of each half, those of a sound width only (a shadow or a lead widens or
    // narrows an outline); the axis through them.
    std::vector<double> firstHalf, secondHalf, kept;
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (widths[i] < 0.6 * typical || widths[i] > 1.5 * typical)
            continue;
        (at[i] < frame.length / 2 ? firstHalf : secondHalf).push_back(offsets[i]);
        kept.push_back(widths[i]);
    }
    if (firstHalf.size() < 3 || secondHalf.size() < 3)
        return false;
    // The halves' middles stand at a quarter and three quarters of the length (roughly:
    // the places run from 12 % to 88 %).
    const double first = median(firstHalf);
    const double second = median(secondHalf);
    const double slope = (second - first) / (0.5 * frame.length);
    const double limit = FurthestShift * markedLength;
    const double atStart = std::clamp(first - slope * 0.25 * frame.length, -limit, limit);
    const double atEnd = std::clamp(second + slope * 0.25 * frame.length, -limit, limit);
    axis.from = along(axis.from, frame.across, atStart);
    axis.to = along(axis.to, frame.across, atEnd);
    axis.halfWidth = median(kept) / 2;
    edgeStrength = median(strengths);
    axis.outlineFound = true;
    return true;
}

// Towards a cap the body narrows as the cap rounds off, to the lead's width past it (a lead is
// a quarter of the body's width or less); a cap may be a little wider than the middle. Its
// edges stand out as the body's do, a lead's against the background less.
constexpr double CapNarrowing = 0.5;
constexpr double CapWidening = 1.5;
constexpr double FaintestEdge = 0.5;

// Moves each end to the body's cap: from the middle outwards, as long as the outline is a
// body's (the leads beyond are thin), a few places missing allowed.
void findEnds(const Sampler& sampler, Axis& axis, double markedLength, double edgeStrength)
{
    const Frame frame = frameOf(axis.from, axis.to);
    const double width = 2 * axis.halfWidth;
    const double step = std::max(1.0, frame.length / 150);
    const int allowedMisses = std::max(3, static_cast<int>(0.08 * frame.length / step));
    const auto edgeFrom = [&](double sign) {
        double last = frame.length / 2;
        int misses = 0;
        const double furthest = frame.length / 2 + FurthestEndShift * markedLength;
        for (double d = step; d <= furthest; d += step) {
            const double t = frame.length / 2 + sign * d;
            const auto found =
                edges(sampler, along(axis.from, frame.along, t), frame.across, Reach * markedLength,
                      CapNarrowing * axis.halfWidth, CapWidening * axis.halfWidth);
            const bool body = found && found->strength >= FaintestEdge * edgeStrength &&
                              std::abs(found->plus - found->minus) < 0.5 * width;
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
    const double limit = FurthestEndShift * markedLength;
    const double trim = FurthestEndTrim * markedLength;
    const double newStart = std::clamp(start, -limit, trim);
    const double newEnd = std::clamp(end, frame.length - trim, frame.length + limit);
    if (newEnd - newStart < ClosestEnds)
        return;
    const Point from = along(axis.from, frame.along, newStart);
    axis.to = along(axis.from, frame.along, newEnd);
    axis.from = from;
}

} // namespace

std::optional<Linear> Sampler::at(double x, double y) const
{
    if (!(x >= 0 && y >= 0 && x <= pixels_.width - 1 && y <= pixels_.height - 1))
        return std::nullopt;
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, pixels_.width - 1);
    const int y1 = std::min(y0 + 1, pixels_.height - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    const auto pixel = [this](int px, int py) {
        const std::uint8_t* p = pixels_.data + static_cast<std::size_t>(py) * pixels_.stride +
                                3 * static_cast<std::size_t>(px);
        return Linear{toLinear(p[0]), toLinear(p[1]), toLinear(p[2])};
    };
    const Linear a = pixel(x0, y0), b = pixel(x1, y0), c = pixel(x0, y1), d = pixel(x1, y1);
    const auto mix = [&](double pa, double pb, double pc, double pd) {
        return (pa * (1 - fx) + pb * fx) * (1 - fy) + (pc * (1 - fx) + pd * fx) * fy;
    };
    return Linear{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

double Axis::length() const
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

Axis placeAxis(const Sampler& sampler, Point first, Point second)
{
    Axis axis{first, second};
    const double marked = axis.length();
    if (marked < ClosestEnds)
        return axis;
    // Twice: a click well off the axis tilts the first outline's middles.
    double edgeStrength = 0;
    for (int pass = 0; pass < 2; ++pass)
        if (!centre(sampler, axis, marked, edgeStrength))
            break;
    if (axis.outlineFound)
        findEnds(sampler, axis, marked, edgeStrength);
    return axis;
}

// How far past each end the profile reaches, as a share of the body's length.
constexpr double PastTheEnds = 0.06;

Profile profileAlong(const Sampler& sampler, const Axis& axis)
{
    const Frame frame = frameOf(axis.from, axis.to);
    // The middle of the body, where the shading round it is least.
    const double half =
        axis.outlineFound ? std::max(1.0, 0.6 * axis.halfWidth) : std::max(1.0, 0.1 * frame.length);
    const int across = std::max(2, static_cast<int>(half));
    const int beyond = std::max(2, static_cast<int>(PastTheEnds * frame.length));
    const int count = static_cast<int>(frame.length) + 1;
    Profile profile;
    profile.start = static_cast<std::size_t>(beyond);
    profile.length = frame.length;
    profile.colours.reserve(static_cast<std::size_t>(count + 2 * beyond));
    std::vector<Linear> line;
    Linear last;
    for (int i = -beyond; i < count + beyond; ++i) {
        const Point centre = along(axis.from, frame.along, i);
        line.clear();
        for (int k = -across; k <= across; ++k) {
            const double offset = half * k / across;
            if (const auto c = sampler.at(centre.x + frame.across.x * offset,
                                          centre.y + frame.across.y * offset))
                line.push_back(*c);
        }
        // Past the photo's edge, the last colour seen.
        if (!line.empty())
            last = medianOf(line);
        profile.colours.push_back(last);
    }
    return profile;
}

Linear BodyColour::at(double position) const
{
    return {std::max(1e-4, start.r + slope.r * position),
            std::max(1e-4, start.g + slope.g * position),
            std::max(1e-4, start.b + slope.b * position)};
}

namespace {

// The body's colour from the places between bands: a straight line through each channel.
BodyColour fitBody(const Profile& whole, const std::vector<bool>& gap)
{
    const std::vector<Linear>& profile = whole.colours;
    double n = 0, st = 0, stt = 0;
    Linear sv, stv;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (!gap[i])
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
    if (n < 2)
        return body;
    const double denominator = n * stt - st * st;
    const auto line = [&](double s, double sts, double& start, double& slope) {
        slope = std::abs(denominator) > 1e-9 ? (n * sts - st * s) / denominator : 0;
        start = (s - slope * st) / n;
    };
    line(sv.r, stv.r, body.start.r, body.slope.r);
    line(sv.g, stv.g, body.start.g, body.slope.g);
    line(sv.b, stv.b, body.start.b, body.slope.b);
    return body;
}

// How far each place of the profile is from the body's colour there, both brought to one
// exposure (the body's luminance at a middle grey's), so that a dark photo's bands stand out
// as a bright one's do.
double luminanceOf(const Linear& c)
{
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

constexpr double BodyLuminance = 0.4;

Linear exposed(const Linear& c, double gain)
{
    return {c.r * gain, c.g * gain, c.b * gain};
}

std::vector<double> distances(const Profile& whole, const BodyColour& body)
{
    const std::vector<Linear>& profile = whole.colours;
    std::vector<double> d(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Linear there = body.at(whole.position(i));
        const double gain = BodyLuminance / std::max(1e-4, luminanceOf(there));
        d[i] = deltaE(toLab(exposed(profile[i], gain)), toLab(exposed(there, gain)));
    }
    return d;
}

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
    if (weights == 0)
        return profile.at(std::min(from, profile.size() - 1));
    return {sum.r / weights, sum.g / weights, sum.b / weights};
}

// The share of the profile at either end left out when the body's colour is measured: the
// caps curve away from the light.
constexpr double Margin = 0.05;
// Colours this close (ΔE) count as the same when the body's colour is sought: the commonest
// colour along the body, between its bands.
constexpr double SameColour = 9;
// A band stands out from the body by this much at least (ΔE), and from the dips on either
// side of it by this much and this many times the spread of the body's own colour.
constexpr double LeastDifference = 8;
constexpr double LeastProminence = 6;
constexpr double SpreadsAbove = 3;

// A glint is lighter than the body and greyer: the light of the lamp, not a paint.
constexpr double GlintLighter = 5; // ΔL over the body where it starts to look like one
constexpr double GlintFullyLighter = 20;
constexpr double GlintGrey = 30; // chroma at which it no longer does

double glintLike(const Linear& colour, const Linear& body)
{
    const double gain = BodyLuminance / std::max(1e-4, luminanceOf(body));
    const Lab band = toLab(exposed(colour, gain));
    const Lab beside = toLab(exposed(body, gain));
    const double lighter = std::clamp(
        (band.l - beside.l - GlintLighter) / (GlintFullyLighter - GlintLighter), 0.0, 1.0);
    const double grey = std::clamp(1 - chroma(band) / GlintGrey, 0.0, 1.0);
    return lighter * grey;
}

// How likely a peak is a band: one that barely clears the threshold is a coin toss, one that
// stands out three times over nearly sure; less at an end of the body and for a glint.
constexpr double AtAnEnd = 0.3;
constexpr double GlintDoubt = 0.7;

double realityOf(const Band& band, double threshold)
{
    const double over = band.strength / std::max(1e-6, threshold);
    double reality = 1 - 0.5 * std::exp(-1.5 * std::max(0.0, over - 1));
    if (band.atEnd)
        reality *= AtAnEnd;
    reality *= 1 - GlintDoubt * band.glint;
    return std::clamp(reality, 0.02, 0.98);
}

// The commonest colour along the profile: the sample with the most others close to it.
Lab commonestColour(const std::vector<Lab>& labs, std::size_t from, std::size_t to)
{
    const std::size_t count = to - from + 1;
    const std::size_t stride = std::max<std::size_t>(1, count / 300);
    std::size_t bestNeighbours = 0;
    Lab best = labs[from];
    for (std::size_t i = from; i <= to; i += stride) {
        std::size_t neighbours = 0;
        for (std::size_t j = from; j <= to; j += stride)
            neighbours += deltaE(labs[i], labs[j]) <= SameColour ? 1 : 0;
        if (neighbours > bestNeighbours) {
            bestNeighbours = neighbours;
            best = labs[i];
        }
    }
    std::vector<Lab> close;
    for (std::size_t j = from; j <= to; ++j)
        if (deltaE(labs[j], best) <= SameColour)
            close.push_back(labs[j]);
    return close.empty() ? best : medianLab(close);
}

} // namespace

Bands findBands(const Profile& whole)
{
    Bands bands;
    const std::vector<Linear>& profile = whole.colours;
    const std::size_t n = profile.size();
    if (whole.length < 8)
        return bands;
    // The body's own samples, and those between its caps.
    const std::size_t first = whole.start;
    const std::size_t last = first + static_cast<std::size_t>(std::lround(whole.length));
    const auto lo = first + static_cast<std::size_t>(Margin * whole.length);
    const auto hi = last - static_cast<std::size_t>(Margin * whole.length);
    // At one exposure, as the distances are measured.
    std::vector<Linear> middle(profile.begin() + static_cast<std::ptrdiff_t>(lo),
                               profile.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    const double gain = BodyLuminance / std::max(1e-4, luminanceOf(medianOf(middle)));
    std::vector<Lab> labs(n);
    for (std::size_t i = 0; i < n; ++i)
        labs[i] = toLab(exposed(profile[i], gain));

    // The body is the commonest colour between the caps; then, from the places of that colour,
    // a straight change along it, as light falling off from one end makes.
    const Lab common = commonestColour(labs, lo, hi);
    std::vector<bool> gap(n, false);
    std::vector<double> d(n);
    for (std::size_t i = 0; i < n; ++i)
        gap[i] = i >= lo && i <= hi && deltaE(labs[i], common) <= SameColour;
    bands.body = fitBody(whole, gap);
    for (int pass = 0; pass < 2; ++pass) {
        d = distances(whole, bands.body);
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            gap[i] = i >= lo && i <= hi && d[i] <= SameColour;
            count += gap[i] ? 1 : 0;
        }
        if (count < 4)
            break;
        bands.body = fitBody(whole, gap);
    }
    d = distances(whole, bands.body);
    std::vector<double> between;
    for (std::size_t i = 0; i < n; ++i)
        if (gap[i])
            between.push_back(d[i]);
    const double typical = median(between);
    std::vector<double> deviations;
    for (const double v : between)
        deviations.push_back(std::abs(v - typical));
    const double spread = 1.4826 * median(deviations);
    const double prominent = std::max(LeastProminence, SpreadsAbove * spread);
    bands.threshold = std::max(LeastDifference, typical + SpreadsAbove * spread);

    // Smoothed a little, against noise and the blocks of a compressed photo.
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = (d[i > 0 ? i - 1 : i] + 2 * d[i] + d[i + 1 < n ? i + 1 : i]) / 4;

    // Each band is a peak of the difference from the body that stands out of the dips on
    // either side of it: the lower of its two prominences counts.
    for (std::size_t i = 0; i < n; ++i) {
        const bool peak = (i == 0 || s[i] > s[i - 1]) && (i + 1 == n || s[i] >= s[i + 1]);
        if (!peak || s[i] < bands.threshold)
            continue;
        std::size_t left = i, right = i;
        double leftDip = s[i], rightDip = s[i];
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
        const double rightProminence = right + 1 == n && rightDip == s[i] ? s[i] : s[i] - rightDip;
        if (std::min(leftProminence, rightProminence) < prominent)
            continue;
        // The band reaches as far as the difference stays above half its height over the
        // higher dip.
        const double base = std::max(leftDip, rightDip);
        const double half = base + (s[i] - base) / 2;
        std::size_t from = i, to = i;
        while (from > 0 && s[from - 1] > half)
            --from;
        while (to + 1 < n && s[to + 1] > half)
            ++to;
        Band band;
        double weights = 0, position = 0;
        for (std::size_t k = from; k <= to; ++k) {
            const double w = s[k] - half;
            weights += w;
            position += w * whole.position(k);
        }
        band.centre = weights > 0 ? position / weights : whole.position(i);
        // What lies past the caps is no band.
        if (band.centre < -0.5 || band.centre > whole.length + 0.5)
            continue;
        band.width = static_cast<double>(to - from + 1);
        band.strength = s[i];
        // Its purest colour, where it stands out most: the blur mixes the body into the rest.
        band.colour = averageOf(profile, from, to, s, base + 0.9 * (s[i] - base));
        band.body = bands.body.at(band.centre);
        // One that runs into what lies past the caps is likelier the caps' edge.
        band.atEnd = from <= first || to >= last;
        band.glint = glintLike(band.colour, band.body);
        band.reality = realityOf(band, bands.threshold);
        bands.found.push_back(band);
    }
    return bands;
}

Band bandAt(const Profile& whole, const BodyColour& body, double centre, double width)
{
    const std::vector<Linear>& profile = whole.colours;
    Band band;
    band.centre = centre;
    band.width = width;
    const double half = std::max(0.5, width / 4);
    const double at = centre + static_cast<double>(whole.start);
    const double top = static_cast<double>(profile.size() - 1);
    const auto from = static_cast<std::size_t>(std::clamp(at - half, 0.0, top));
    const auto to = static_cast<std::size_t>(std::clamp(at + half, 0.0, top));
    const std::vector<double> all(profile.size(), 1.0);
    band.colour = averageOf(profile, from, to, all, 0.0);
    band.body = body.at(centre);
    // Measured as the search measures, at one exposure.
    const double gain = BodyLuminance / std::max(1e-4, luminanceOf(band.body));
    band.strength = deltaE(toLab(exposed(band.colour, gain)), toLab(exposed(band.body, gain)));
    return band;
}

// A stretch with no peak in it holds a band less likely than its colour says.
constexpr double NoPeak = 0.5;

Band likeliestBand(const Profile& whole, const BodyColour& body, double from, double to,
                   double width)
{
    const std::vector<double> d = distances(whole, body);
    const double top = static_cast<double>(d.size() - 1);
    const auto first = static_cast<std::size_t>(std::clamp(from + double(whole.start), 0.0, top));
    const auto last = static_cast<std::size_t>(std::clamp(to + double(whole.start), 0.0, top));
    // Smoothed as the search smooths, against a pixel of noise.
    const auto smoothed = [&](std::size_t i) {
        return (d[i > 0 ? i - 1 : i] + 2 * d[i] + d[i + 1 < d.size() ? i + 1 : i]) / 4;
    };
    // A band is a peak, the colour falling back to the body's on both sides of it: the
    // strongest peak inside the stretch, not a slope into a cap's shadow at its edge.
    std::size_t best = first;
    double strongest = -1;
    bool peak = false;
    for (std::size_t i = first; i <= last; ++i) {
        const double here = smoothed(i);
        const bool isPeak =
            i > 0 && i + 1 < d.size() && here > smoothed(i - 1) && here >= smoothed(i + 1);
        if ((isPeak && !peak) || (isPeak == peak && here > strongest)) {
            strongest = here;
            best = i;
            peak = peak || isPeak;
        }
    }
    Band band = bandAt(whole, body, whole.position(best), width);
    if (!peak)
        band.strength *= NoPeak;
    return band;
}

bool isGreyScale(const Sampler& sampler, const Axis& axis)
{
    const Pixels& pixels = sampler.pixels();
    const Frame frame = frameOf(axis.from, axis.to);
    const double half = std::max(3.0, axis.outlineFound ? axis.halfWidth : 0.2 * frame.length);
    int sampled = 0;
    for (int i = 0; i <= 20; ++i)
        for (int j = -4; j <= 4; ++j) {
            const Point p = along(along(axis.from, frame.along, frame.length * i / 20),
                                  frame.across, half * j / 4);
            const int x = static_cast<int>(std::lround(p.x));
            const int y = static_cast<int>(std::lround(p.y));
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
                continue;
            const std::uint8_t* px = pixels.data + static_cast<std::size_t>(y) * pixels.stride +
                                     3 * static_cast<std::size_t>(x);
            const int spread = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
            // A trace of colour anywhere is a colour photo; compression leaves a few levels
            // even in grey ones.
            if (spread > 6)
                return false;
            ++sampled;
        }
    return sampled > 0;
}

} // namespace tintavel::photo
