// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_finder.h"

#include "photo_statistics.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace tintavel::photo {
namespace {

// A grid of flags, `width` a row, closed: grown by `by` samples, then shrunk as much (a filter
// of the greatest, then of the least, each along the rows and the columns).
void close(std::vector<std::uint8_t>& flags, int width, int by)
{
    const int height = static_cast<int>(flags.size()) / width;
    std::vector<std::uint8_t> out(flags.size());
    const auto pass = [&](bool grow, bool rows) {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                std::uint8_t v = grow ? 0 : 1;
                for (int d = -by; d <= by; ++d) {
                    const int a = rows ? i + d : i, b = rows ? j : j + d;
                    // Past the grid's edge, nothing grows in and nothing is worn away.
                    if (a < 0 || b < 0 || a >= width || b >= height)
                        continue;
                    const std::uint8_t f = flags[static_cast<std::size_t>(b * width + a)];
                    v = grow ? std::max(v, f) : std::min(v, f);
                }
                out[static_cast<std::size_t>(j * width + i)] = v;
            }
        flags.swap(out);
    };
    pass(true, true);
    pass(true, false);
    pass(false, true);
    pass(false, false);
}

// Each flagged sample's distance to the nearest unflagged one or the grid's edge, in samples
// (a chamfer of 1 and 1.4); 0 where unflagged.
std::vector<double> distances(const std::vector<std::uint8_t>& in, int width)
{
    const int height = static_cast<int>(in.size()) / width;
    std::vector<double> distance(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        distance[i] = in[i] ? 1e9 : 0;
    const auto at = [width](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(i);
    };
    const auto relax = [&](int i, int j, int a, int b, double by) {
        const double from = a < 0 || b < 0 || a >= width || b >= height ? 0 : distance[at(a, b)];
        distance[at(i, j)] = std::min(distance[at(i, j)], from + by);
    };
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (in[at(i, j)]) {
                relax(i, j, i - 1, j, 1);
                relax(i, j, i, j - 1, 1);
                relax(i, j, i - 1, j - 1, M_SQRT2);
                relax(i, j, i + 1, j - 1, M_SQRT2);
            }
    for (int j = height - 1; j >= 0; --j)
        for (int i = width - 1; i >= 0; --i)
            if (in[at(i, j)]) {
                relax(i, j, i + 1, j, 1);
                relax(i, j, i, j + 1, 1);
                relax(i, j, i + 1, j + 1, M_SQRT2);
                relax(i, j, i - 1, j + 1, M_SQRT2);
            }
    return distance;
}

// The photo and its copies averaged over blocks of 2, 4, 8 and so on, each made from the one
// before when it is first needed.
class Pyramid {
public:
    explicit Pyramid(const Pixels& pixels) : base_(pixels) {}

    const Pixels& level(int k)
    {
        while (static_cast<int>(levels_.size()) < k) {
            const Pixels& below = levels_.empty() ? base_ : levels_.back()->pixels();
            if (below.width < 2 || below.height < 2)
                break;
            levels_.push_back(std::make_unique<Reduced>(below, 2));
        }
        return k == 0 || levels_.empty()
                   ? base_
                   : levels_[std::min<std::size_t>(k, levels_.size()) - 1]->pixels();
    }
    const Pixels& photo() const { return base_; }

private:
    Pixels base_;
    std::vector<std::unique_ptr<Reduced>> levels_;
};

// A body found about a place: its rough ends, its half width, how much it departs from what
// lies around it.
struct Blob {
    Point first;
    Point second;
    double halfWidth = 0;
    double departure = 0; // its core's, as a multiple of what counts as departing there
};

// Whether one blob lies on another's body, both its ends (`slack` half widths of the larger
// to spare: a band's ends lie at the body's edges).
bool holds(const Blob& larger, const Blob& smaller, double slack)
{
    const Frame frame = frameOf(larger.first, larger.second);
    const double spare = slack * larger.halfWidth;
    for (const Point place : {smaller.first, smaller.second}) {
        const double dx = place.x - larger.first.x, dy = place.y - larger.first.y;
        const double t = dx * frame.along.x + dy * frame.along.y;
        const double s = dx * frame.across.x + dy * frame.across.y;
        if (t < -spare || t > frame.length + spare || std::abs(s) > larger.halfWidth + spare)
            return false;
    }
    return true;
}

// The region departing from what lies around `place` at one scale (a body's half width, in
// the photo's pixels), and the body it is where it is one.
std::optional<Blob> blobAt(Pyramid& pyramid, Point place, double scale,
                           const FinderParameters& parameters)
{
    const double wanted = parameters.sampling * scale;
    int k = 0;
    while (k < 16 && (2 << k) <= wanted)
        ++k;
    const Pixels& pixels = pyramid.level(k);
    const double block = std::pow(2.0, k);
    const Sampler sampler(pixels);
    // Places in the photo in the copy's pixels, and back.
    const auto inCopy = [block](Point p) {
        return Point{(p.x - (block - 1) / 2) / block, (p.y - (block - 1) / 2) / block};
    };
    const auto inPhoto = [block](Point p) {
        return Point{p.x * block + (block - 1) / 2, p.y * block + (block - 1) / 2};
    };
    const Point centre = inCopy(place);
    const double step = std::max(1.0, wanted / block); // the copy's pixels a sample
    const double sample = step * block;                // the photo's pixels a sample
    const SilhouetteParameters& silhouette = parameters.axis.silhouette;

    // What lies around: the median on the circle, and how much it departs from itself.
    std::vector<Lab> ring;
    const double radius = parameters.aroundReach * scale / block;
    for (int i = 0; i < parameters.aroundSamples; ++i) {
        const double angle = 2 * M_PI * i / parameters.aroundSamples;
        if (const auto c = sampler.at(centre.x + radius * std::cos(angle),
                                      centre.y + radius * std::sin(angle)))
            ring.push_back(toLab(*c));
    }
    if (2 * ring.size() < static_cast<std::size_t>(parameters.aroundSamples))
        return std::nullopt;
    const Lab around = medianOf(ring);
    std::vector<double> ringDepartures;
    for (const Lab& c : ring)
        ringDepartures.push_back(departureFrom(c, around, silhouette.shadowLightness));
    const double texture = quantile(ringDepartures, parameters.textureQuantile);

    // The region: each sample's departure from what lies around.
    const int reach = static_cast<int>(std::ceil(parameters.regionReach * scale / sample));
    const int side = 2 * reach + 1;
    const auto index = [side](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(side) +
               static_cast<std::size_t>(i);
    };
    std::vector<double> departure(static_cast<std::size_t>(side * side), -1.0);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (const auto c =
                    sampler.at(centre.x + (i - reach) * step, centre.y + (j - reach) * step))
                departure[index(i, j)] =
                    departureFrom(toLab(*c), around, silhouette.shadowLightness);
    // How much the place's neighbourhood departs sets how much is a departure: over a body's
    // width about it, so that a band clicked on does not set it.
    const int within = std::max(1, static_cast<int>(parameters.neighbourhood * scale / sample));
    std::vector<double> nearby;
    for (int j = reach - within; j <= reach + within; ++j)
        for (int i = reach - within; i <= reach + within; ++i)
            if (departure[index(i, j)] >= 0 &&
                (i - reach) * (i - reach) + (j - reach) * (j - reach) <= within * within)
                nearby.push_back(departure[index(i, j)]);
    const int near = std::max(1, static_cast<int>(parameters.thinnest * scale / 2 / sample));
    const double local = median(nearby);
    const double threshold =
        std::max({parameters.leastDeparture, parameters.departureShare * local, texture});
    if (local < threshold)
        return std::nullopt;

    // A band darker than the body and as grey as a shadow, or the colour of what lies around,
    // does not split it: the departing samples closed over a few samples.
    std::vector<std::uint8_t> departs(departure.size(), 0);
    for (std::size_t i = 0; i < departure.size(); ++i)
        departs[i] = departure[i] >= threshold ? 1 : 0;
    close(departs, side,
          std::max(1, static_cast<int>(std::lround(parameters.bridged * scale / sample))));
    // The region through the place (its nearest departing sample), four-connected.
    std::vector<std::uint8_t> in(departure.size(), 0);
    std::optional<std::pair<int, int>> seed;
    double seedDistance = 1e9;
    for (int j = reach - near; j <= reach + near; ++j)
        for (int i = reach - near; i <= reach + near; ++i)
            if (departs[index(i, j)]) {
                const double d = std::hypot(i - reach, j - reach);
                if (d < seedDistance) {
                    seedDistance = d;
                    seed = std::pair(i, j);
                }
            }
    if (!seed)
        return std::nullopt;
    std::deque<std::pair<int, int>> queue{*seed};
    in[index(seed->first, seed->second)] = 1;
    while (!queue.empty()) {
        const auto [i, j] = queue.front();
        queue.pop_front();
        for (const auto& [di, dj] :
             {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
            const int a = i + di, b = j + dj;
            if (a < 0 || b < 0 || a >= side || b >= side || in[index(a, b)] ||
                !departs[index(a, b)])
                continue;
            in[index(a, b)] = 1;
            queue.emplace_back(a, b);
        }
    }
    // Each sample's distance to the region's edge.
    const std::vector<double> distance = distances(in, side);
    const double thickest = *std::max_element(distance.begin(), distance.end());
    const double halfWidth = thickest * sample;
    if (halfWidth < parameters.thinnest * scale || halfWidth > parameters.thickest * scale)
        return std::nullopt;
    // The core, whose long axis is the body's; it must lie within the region read.
    double sx = 0, sy = 0, n = 0;
    std::vector<double> cores;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (distance[index(i, j)] >= parameters.core * thickest) {
                if (i == 0 || j == 0 || i == side - 1 || j == side - 1)
                    return std::nullopt;
                sx += i;
                sy += j;
                ++n;
                cores.push_back(departure[index(i, j)]);
            }
    const double mx = sx / n, my = sy / n;
    double sxx = 0, syy = 0, sxy = 0;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (distance[index(i, j)] >= parameters.core * thickest) {
                sxx += (i - mx) * (i - mx);
                syy += (j - my) * (j - my);
                sxy += (i - mx) * (j - my);
            }
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const Point along{std::cos(angle), std::sin(angle)};
    double low = 1e9, high = -1e9;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (distance[index(i, j)] >= parameters.core * thickest) {
                const double t = (i - mx) * along.x + (j - my) * along.y;
                low = std::min(low, t);
                high = std::max(high, t);
            }
    const double beyond = parameters.beyondCore * halfWidth;
    const double length = (high - low) * sample + 2 * beyond;
    if (length < parameters.shortest * halfWidth || length > parameters.longest * halfWidth)
        return std::nullopt;
    const Point middle = inPhoto({centre.x + (mx - reach) * step, centre.y + (my - reach) * step});
    Blob blob;
    blob.first = photo::along(middle, along, low * sample - beyond);
    blob.second = photo::along(middle, along, high * sample + beyond);
    blob.halfWidth = halfWidth;
    blob.departure = median(cores) / threshold;
    return blob;
}

// The scales tried, smallest first.
std::vector<double> scalesFor(const Pixels& pixels, const FinderParameters& parameters)
{
    std::vector<double> scales;
    const double largest = parameters.largestHalf * std::min(pixels.width, pixels.height);
    for (double s = parameters.smallestHalf; s <= largest; s *= parameters.scaleStep)
        scales.push_back(s);
    return scales;
}

// The axis placed from a blob's rough ends.
Axis placed(const Pixels& pixels, const Blob& blob, const FinderParameters& parameters)
{
    AxisParameters axisParameters = parameters.axis;
    axisParameters.furthestEndShift = parameters.freedom;
    axisParameters.furthestShift = parameters.freedom;
    const Axis axis = placeAxis(Sampler(pixels), blob.first, blob.second, axisParameters);
    if (axis.outlineFound)
        return axis;
    return {blob.first, blob.second, blob.halfWidth, true};
}

// The body about a place over `scales`, smallest first: a body found is replaced by one at a
// larger scale that holds it and stands out nearly as much, or clearly (a band is a rod as
// well, on the body's colour around it; a patch of a grain or a shadow holding the body stands
// out far less than it does, and barely).
std::optional<Blob> bodyAt(Pyramid& pyramid, Point place, const std::vector<double>& scales,
                           const FinderParameters& parameters)
{
    std::optional<Blob> found;
    for (const double scale : scales) {
        const auto blob = blobAt(pyramid, place, scale, parameters);
        if (!blob)
            continue;
        if (!found ||
            (holds(*blob, *found, parameters.holdSlack) && blob->halfWidth > found->halfWidth &&
             blob->departure >=
                 std::min(parameters.heldOut * found->departure, parameters.standsOut)))
            found = blob;
    }
    return found;
}

// Places likely on a body, likeliest first: on the photo averaged down to a few hundred
// pixels a side, the samples departing from the median of the blocks around them (two sizes
// of surroundings: a small part and a close-up), at the thickest of each departing region.
struct Seed {
    Point at;      // in the photo's pixels
    double half;   // the region's thickness there, in the photo's pixels
    double weight; // its thickness times its departure
};

std::vector<Seed> seedsOf(Pyramid& pyramid, const FinderParameters& parameters)
{
    const Pixels& photo = pyramid.photo();
    int k = 0;
    while (std::max(photo.width, photo.height) / (1 << k) > parameters.seedSide && k < 16)
        ++k;
    const Pixels& pixels = pyramid.level(k);
    const double block = std::pow(2.0, k);
    const int w = pixels.width, h = pixels.height;
    const Sampler sampler(pixels);
    std::vector<Lab> lab(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lab[static_cast<std::size_t>(y * w + x)] = toLab(*sampler.at(x, y));
    const int cell = parameters.seedBlock;
    const int bw = (w + cell - 1) / cell, bh = (h + cell - 1) / cell;
    std::vector<Lab> blocks(static_cast<std::size_t>(bw * bh));
    std::vector<Lab> colours;
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            colours.clear();
            for (int y = by * cell; y < std::min(h, (by + 1) * cell); ++y)
                for (int x = bx * cell; x < std::min(w, (bx + 1) * cell); ++x)
                    colours.push_back(lab[static_cast<std::size_t>(y * w + x)]);
            blocks[static_cast<std::size_t>(by * bw + bx)] = medianOf(colours);
        }
    const double shadow = parameters.axis.silhouette.shadowLightness;
    std::vector<Seed> seeds;
    for (const int around : parameters.seedSurroundings) {
        std::vector<Lab> background(blocks.size());
        for (int by = 0; by < bh; ++by)
            for (int bx = 0; bx < bw; ++bx) {
                colours.clear();
                for (int y = std::max(0, by - around); y <= std::min(bh - 1, by + around); ++y)
                    for (int x = std::max(0, bx - around); x <= std::min(bw - 1, bx + around); ++x)
                        colours.push_back(blocks[static_cast<std::size_t>(y * bw + x)]);
                background[static_cast<std::size_t>(by * bw + bx)] = medianOf(colours);
            }
        std::vector<double> departure(lab.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                departure[static_cast<std::size_t>(y * w + x)] = departureFrom(
                    lab[static_cast<std::size_t>(y * w + x)],
                    background[static_cast<std::size_t>((y / cell) * bw + x / cell)], shadow);
        const double threshold =
            std::max(parameters.leastDeparture,
                     parameters.seedMargin * quantile(departure, parameters.seedQuantile));
        std::vector<std::uint8_t> departs(lab.size());
        for (std::size_t i = 0; i < lab.size(); ++i)
            departs[i] = departure[i] >= threshold ? 1 : 0;
        close(departs, w, 1);
        const std::vector<double> distance = distances(departs, w);
        // The thickest samples, each the greatest in its neighbourhood.
        const int near = 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = distance[static_cast<std::size_t>(y * w + x)];
                if (d < parameters.thinnestSeed)
                    continue;
                bool greatest = true;
                for (int dy = -near; dy <= near && greatest; ++dy)
                    for (int dx = -near; dx <= near && greatest; ++dx) {
                        const int a = x + dx, b = y + dy;
                        if ((dx || dy) && a >= 0 && b >= 0 && a < w && b < h) {
                            const double o = distance[static_cast<std::size_t>(b * w + a)];
                            greatest = o < d || (o == d && (dy > 0 || (dy == 0 && dx > 0)));
                        }
                    }
                if (greatest)
                    seeds.push_back({{x * block + (block - 1) / 2, y * block + (block - 1) / 2},
                                     d * block,
                                     d * departure[static_cast<std::size_t>(y * w + x)]});
            }
    }
    std::sort(seeds.begin(), seeds.end(),
              [](const Seed& a, const Seed& b) { return a.weight > b.weight; });
    // One seed a region: none within the thickness of a heavier one.
    std::vector<Seed> kept;
    for (const Seed& seed : seeds) {
        bool apart = true;
        for (const Seed& k2 : kept)
            apart = apart && std::hypot(seed.at.x - k2.at.x, seed.at.y - k2.at.y) >
                                 parameters.seedApart * std::max(seed.half, k2.half);
        if (apart)
            kept.push_back(seed);
        if (kept.size() >= parameters.seeds)
            break;
    }
    return kept;
}

// How much a found axis looks like a resistor's body, 0 to 1: a rod about three times as long
// as it is thick, standing out from what lies around it, a lead out of each end.
double likeness(const Pixels& pixels, const Axis& axis, const Blob& blob,
                const FinderParameters& parameters)
{
    const double length = axis.length();
    if (length < parameters.shortestPart || axis.halfWidth <= 0)
        return 0;
    const double aspect = std::log(length / (2 * axis.halfWidth) / parameters.typicalAspect);
    const double shape =
        std::exp(-0.5 * aspect * aspect / (parameters.aspectSpread * parameters.aspectSpread));
    const double standing = 1 - std::exp(-(blob.departure - 1) / parameters.standingOut);
    const int leads = leadsShown(Sampler(pixels), axis, parameters.axis);
    const double led = parameters.withoutLeads + (1 - parameters.withoutLeads) * leads / 2.0;
    return shape * std::max(0.0, standing) * led;
}

// Whether a place lies on an axis' body: between its ends, within its half width and this
// share more of it.
bool onBody(const Axis& axis, Point place, double slack)
{
    const double length = axis.length();
    if (length <= 0)
        return false;
    const double ux = (axis.to.x - axis.from.x) / length, uy = (axis.to.y - axis.from.y) / length;
    const double dx = place.x - axis.from.x, dy = place.y - axis.from.y;
    const double along = dx * ux + dy * uy, across = std::abs(-dx * uy + dy * ux);
    return along >= 0 && along <= length && across <= (1 + slack) * axis.halfWidth;
}

// The likeliest part about the seeds of the photo, of those `wanted` accepts.
template <typename Wanted>
std::optional<FoundPart> likeliestPart(const Pixels& pixels, Pyramid& pyramid,
                                       const FinderParameters& parameters, Wanted wanted)
{
    const std::vector<double> scales = scalesFor(pixels, parameters);
    std::optional<FoundPart> best;
    for (const Seed& seed : seedsOf(pyramid, parameters)) {
        // The scales about the seed's thickness.
        std::vector<double> near;
        for (const double s : scales)
            if (s >= seed.half / parameters.seedScales && s <= seed.half * parameters.seedScales)
                near.push_back(s);
        const auto blob = bodyAt(pyramid, seed.at, near, parameters);
        if (!blob)
            continue;
        const Axis axis = placed(pixels, *blob, parameters);
        if (!wanted(axis))
            continue;
        const double confidence = likeness(pixels, axis, *blob, parameters);
        if (!best || confidence > best->confidence)
            best = FoundPart{axis, confidence};
    }
    if (!best || best->confidence < parameters.leastConfidence)
        return std::nullopt;
    return best;
}

} // namespace

std::optional<Axis> axisThrough(const Pixels& pixels, Point click,
                                const FinderParameters& parameters)
{
    if (pixels.width < 2 || pixels.height < 2 || !pixels.data)
        return std::nullopt;
    Pyramid pyramid(pixels);
    if (const auto found = bodyAt(pyramid, click, scalesFor(pixels, parameters), parameters))
        return placed(pixels, *found, parameters);
    // Nothing grows from the click itself (a band or a glint the colour of what lies around, a
    // body barely apart from it): the likeliest part the photo shows whose body holds it.
    const auto part = likeliestPart(pixels, pyramid, parameters, [&](const Axis& axis) {
        return onBody(axis, click, parameters.clickSlack);
    });
    if (!part)
        return std::nullopt;
    return part->axis;
}

std::optional<FoundPart> findPart(const Pixels& pixels, const FinderParameters& parameters)
{
    if (pixels.width < 2 || pixels.height < 2 || !pixels.data)
        return std::nullopt;
    Pyramid pyramid(pixels);
    return likeliestPart(pixels, pyramid, parameters, [](const Axis&) { return true; });
}

} // namespace tintavel::photo
