// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_outline.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

// The most pixels a line is sampled on either side of its place: a body is measured on a
// reduced photo long before it is this wide.
constexpr int MostReach = 1000;

// Only the lightness difference is weighed, and before it is squared, so a weight of 0.5 leaves a
// quarter of its square. For differences of 10, 3 and 4 the step is about 11.2 at weight 1 and 5
// at weight 0.
double weighedStep(const Lab& x, const Lab& y, double lightnessWeight)
{
    const double dl = lightnessWeight * (x.l - y.l), da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace

// A reach of 0 would set each sample against itself and show no step, hence at least 1. The
// sampler is held by reference and must outlive this object.
Outline::Outline(const Sampler& sampler, double leastEdge, int stepReach, double lightnessWeight)
    : sampler_(sampler), leastEdge_(leastEdge), stepReach_(std::max(1, stepReach)),
      lightnessWeight_(lightnessWeight)
{
}

// Fills the shared buffers and leaves its result in `edges_`, which `strongest` reads: call this
// first for each line, and don't share one Outline between threads.
const std::vector<Edge>& Outline::edges(Point centre, Point acrossUnit, double reach) const
{
    const int out = stepReach_;
    const int n = std::clamp(static_cast<int>(std::ceil(reach)), 2 * out + 1, MostReach);
    const std::size_t size = static_cast<std::size_t>(2 * n + 1);
    line_.resize(size);
    // `line_` keeps colours of earlier lines; these flags tell which samples belong to this one.
    seen_.assign(size, 0);
    for (int k = -n; k <= n; ++k)
        if (const auto c = sampler_.at(centre.x + acrossUnit.x * k, centre.y + acrossUnit.y * k)) {
            line_[static_cast<std::size_t>(k + n)] = toLab(*c);
            seen_[static_cast<std::size_t>(k + n)] = 1;
        }
    const auto reachOut = static_cast<std::size_t>(out);
    // Where either sample falls outside the photo the step stays 0, so the photo's border doesn't
    // pass for an edge.
    step_.assign(size, 0.0);
    for (std::size_t i = reachOut; i + reachOut < size; ++i)
        if (seen_[i - reachOut] && seen_[i + reachOut])
            step_[i] = weighedStep(line_[i - reachOut], line_[i + reachOut], lightnessWeight_);
    // The edges are the steps' peaks, each placed between samples where the peak's top lies.
    edges_.clear();
    for (std::size_t i = reachOut + 1; i + reachOut + 1 < size; ++i) {
        const double s = step_[i];
        // The uneven comparisons count a flat top once, at its last sample: of 4, 9, 9, 5 the
        // second 9 is kept.
        if (s < leastEdge_ || s < step_[i - 1] || s <= step_[i + 1])
            continue;
        const double before = step_[i - 1], after = step_[i + 1];
        const double curvature = before - 2 * s + after;
        // The top of the parabola through the three steps: for 9, 9, 5 the curvature is -4 and the
        // shift -0.5, midway between the equal samples.
        const double shift =
            curvature < 0 ? std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5) : 0.0;
        edges_.push_back({static_cast<double>(i) - n + shift, s});
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return std::abs(a.at) < std::abs(b.at); });
    return edges_;
}

// An edge at exactly 0 may serve on either side; a `narrowest` above 0 keeps it from pairing with
// itself.
std::optional<Section> Outline::strongest(const SectionSearch& search) const
{
    std::optional<Section> best;
    for (const Edge& low : edges_) {
        if (low.at > 0)
            continue;
        for (const Edge& high : edges_) {
            if (high.at < 0)
                continue;
            const double strength = std::min(low.step, high.step);
            // On equal strength the earlier pair stays, and the edges come nearest first.
            if (best && strength <= best->strength)
                continue;
            // Edges at -6 and 10 give a half width of 8 and a middle 2 off the place.
            const double half = (high.at - low.at) / 2;
            if (half < search.narrowest || half > search.widest ||
                std::abs(high.at + low.at) / 2 > search.offCentre)
                continue;
            best = Section{-low.at, high.at, strength};
        }
    }
    return best;
}

Reduced::Reduced(const Pixels& pixels, int factor, int left, int top, int width, int height)
    : factor_(std::max(1, factor))
{
    left_ = std::clamp(left, 0, std::max(0, pixels.width - 1));
    top_ = std::clamp(top, 0, std::max(0, pixels.height - 1));
    // Measured from the unclipped `left`, so a part over the border is cut, not moved: left -5 and
    // width 20 end at 15.
    const int right = width < 0 ? pixels.width : std::clamp(left + width, left_, pixels.width);
    const int bottom = height < 0 ? pixels.height : std::clamp(top + height, top_, pixels.height);
    // Whole blocks only: 103 pixels by a factor of 4 give 25 columns, the last 3 pixels left out.
    const int w = (right - left_) / factor_;
    const int h = (bottom - top_) / factor_;
    if (factor_ == 1) {
        // A view into the caller's pixels, with their stride; they must outlive this object.
        pixels_ = {right - left_, bottom - top_, pixels.stride,
                   pixels.data ? pixels.data + static_cast<std::size_t>(top_) * pixels.stride +
                                     3 * static_cast<std::size_t>(left_)
                               : nullptr};
        return;
    }
    const std::size_t stride = 3 * static_cast<std::size_t>(w);
    bytes_.assign(stride * static_cast<std::size_t>(std::max(0, h)), 0);
    std::vector<unsigned> sums(stride);
    const unsigned area = static_cast<unsigned>(factor_ * factor_);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int dy = 0; dy < factor_; ++dy) {
            const std::uint8_t* row =
                pixels.data + static_cast<std::size_t>(top_ + y * factor_ + dy) * pixels.stride +
                3 * static_cast<std::size_t>(left_);
            for (int x = 0; x < w; ++x)
                for (int dx = 0; dx < factor_; ++dx) {
                    const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x * factor_ + dx);
                    unsigned* s = &sums[3 * static_cast<std::size_t>(x)];
                    s[0] += p[0];
                    s[1] += p[1];
                    s[2] += p[2];
                }
        }
        std::uint8_t* out = bytes_.data() + static_cast<std::size_t>(y) * stride;
        // Half the area is added to round to nearest: a sum of 10 over 4 pixels gives 3.
        for (std::size_t i = 0; i < stride; ++i)
            out[i] = static_cast<std::uint8_t>((sums[i] + area / 2) / area);
    }
    // Points into this object's own `bytes_`, which a plain copy would leave pointing at the
    // other's.
    pixels_ = {w, h, stride, bytes_.data()};
}

// Whole coordinates are pixel centres, so a block's centre lies `half` past its first pixel: by a
// factor of 4 from left 0, photo 5.5 becomes 1.
Point Reduced::inside(Point photo) const
{
    const double half = (factor_ - 1) / 2.0;
    return {(photo.x - left_ - half) / factor_, (photo.y - top_ - half) / factor_};
}

Point Reduced::outside(Point reduced) const
{
    const double half = (factor_ - 1) / 2.0;
    return {reduced.x * factor_ + left_ + half, reduced.y * factor_ + top_ + half};
}

// The ends are shifted and scaled, but the half width, being a length, is only scaled.
Axis Reduced::outside(const Axis& reduced) const
{
    return {outside(reduced.from), outside(reduced.to), reduced.halfWidth * factor_,
            reduced.outlineFound};
}

double Axis::length() const
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace tintavel::photo
