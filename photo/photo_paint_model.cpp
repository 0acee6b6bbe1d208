// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_paint_model.h"

#include "photo_format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tintavel::photo {
namespace {

// Where a colour lies between red, green and blue, whatever its brightness: the exposure
// leaves it alone.
Linear chromaticity(const Linear& c)
{
    const double sum = std::max(1e-6, c.r + c.g + c.b);
    return {c.r / sum, c.g / sum, c.b / sum};
}

// One part as the paint model sees it: the ways of seeing its body allows, and each band's
// fit to each paint under each way.
class PaintPart final : public PartColours {
public:
    PaintPart(PaintModelParameters parameters, std::vector<Seeing> ways)
        : parameters_(std::move(parameters)), ways_(std::move(ways))
    {
    }

    std::size_t add(const FoundBand& band) override
    {
        fits_.push_back(fits(band.colour, band.body, band.width, ways_, parameters_));
        likelihoods_.push_back(overall(fits_.back(), ways_));
        std::vector<Lab> seen;
        for (const Seeing& way : ways_)
            seen.push_back(balanced(band.colour, band.body, way.canonical, parameters_));
        seen_.push_back(std::move(seen));
        return fits_.size() - 1;
    }

    Likelihoods likelihoods(std::size_t band) const override { return likelihoods_.at(band); }

    // The bands' fits multiplied under each way of seeing, which all the bands share; the one
    // way that explains them all best. The search asks for sets that begin alike one after
    // the other: the products of the beginning the last set shared are kept.
    ColourEvidence evidence(std::span<const std::size_t> bands,
                            std::span<const BandColour> paints) override
    {
        const std::size_t n = bands.size();
        if (products_.empty()) {
            products_.emplace_back();
            for (const Seeing& way : ways_)
                products_.front().push_back(way.weight);
        }
        if (products_.size() < n + 1)
            products_.resize(n + 1, std::vector<double>(ways_.size()));
        std::size_t same = 0;
        while (same < n && same < lastBands_.size() && lastBands_[same] == bands[same] &&
               lastPaints_[same] == paints[same])
            ++same;
        for (std::size_t i = same; i < n; ++i) {
            const Fits& fit = fits_.at(bands[i]);
            const std::size_t paint = indexOf(paints[i]);
            for (std::size_t v = 0; v < ways_.size(); ++v) {
                double product = products_[i][v] * fit[v][paint];
                for (std::size_t j = 0; j < i; ++j)
                    product *= together(bands[j], paints[j], bands[i], paints[i], v);
                products_[i + 1][v] = product;
            }
        }
        lastBands_.assign(bands.begin(), bands.end());
        lastPaints_.assign(paints.begin(), paints.end());
        ColourEvidence evidence;
        for (std::size_t v = 0; v < ways_.size(); ++v)
            if (products_[n][v] > evidence.weight)
                evidence = {products_[n][v], v};
        return evidence;
    }

    // How likely two bands are these two paints together under one way, beside each on its
    // own: alike bands one paint, different paints in their order.
    double together(std::size_t one, BandColour onePaint, std::size_t other, BandColour otherPaint,
                    std::size_t way) const
    {
        const Lab& a = seen_[one][way];
        const Lab& b = seen_[other][way];
        if (onePaint == otherPaint) {
            const double off = deltaE(a, b) / parameters_.alikeSpread;
            return parameters_.alikeTimes * std::exp(-0.5 * off * off);
        }
        const Lab& pa = references_[onePaint];
        const Lab& pb = references_[otherPaint];
        double factor = 1;
        const std::pair<double, double> axes[] = {
            {a.l - b.l, pa.l - pb.l}, {a.a - b.a, pa.a - pb.a}, {a.b - b.b, pa.b - pb.b}};
        for (const auto& [seen, painted] : axes)
            if (std::abs(painted) >= parameters_.orderLeast && seen * painted < 0 &&
                std::abs(seen) > parameters_.orderMargin)
                factor *= parameters_.outOfOrder;
        return factor;
    }

    std::vector<std::string> notes() const override
    {
        // The kinds of body weighed, each with the weight of all its ways.
        std::string kinds = "kinds of body:";
        const std::size_t perKind = parameters_.blurs.size() * parameters_.translucencies.size() *
                                    parameters_.saturations.size();
        for (std::size_t v = 0; perKind > 0 && v < ways_.size(); v += perKind) {
            double weight = 0;
            for (std::size_t k = v; k < v + perKind && k < ways_.size(); ++k)
                weight += ways_[k].weight;
            kinds += ' ' + describe(toLab(ways_[v].canonical)) + ' ' + fixed(weight, 2);
        }
        return {kinds};
    }

    std::string explanation(std::size_t explanation) const override
    {
        if (explanation >= ways_.size())
            return "none";
        const Seeing& way = ways_[explanation];
        return "a body of " + describe(toLab(way.canonical)) + ", blur " + fixed(way.blur, 1) +
               " px, translucency " + fixed(way.translucency, 1) + ", saturation " +
               fixed(way.saturation, 1);
    }

private:
    PaintModelParameters parameters_;
    std::vector<Seeing> ways_;
    std::vector<Fits> fits_;
    std::vector<std::vector<Lab>> seen_; // each band balanced under each way
    // Each paint in neutral light, in Lab: the order two paints stand in.
    PaintTable<Lab> references_ = [this] {
        PaintTable<Lab> table;
        for (std::size_t i = 0; i < BandColourCount; ++i)
            table.values[i] = toLab(fromSrgb(parameters_.paints.values[i]));
        return table;
    }();
    std::vector<Likelihoods> likelihoods_;
    std::vector<std::size_t> lastBands_;
    std::vector<BandColour> lastPaints_;
    std::vector<std::vector<double>> products_; // the first the ways' own weights
};

} // namespace

std::vector<Seeing> seeingsFor(const Linear& body, const PaintModelParameters& parameters)
{
    const Linear seen = chromaticity(body);
    const double seenLightness = toLab(body).l;
    std::vector<std::pair<Linear, double>> kinds;
    for (const Srgb& kind : parameters.bodies) {
        const Linear paint = fromSrgb(kind);
        const Linear hue = chromaticity(paint);
        const double distance =
            100 * std::hypot(seen.r - hue.r, seen.g - hue.g, seen.b - hue.b) +
            parameters.lightnessWeight * std::abs(seenLightness - toLab(paint).l);
        kinds.emplace_back(paint, std::exp(-0.5 * (distance / parameters.kindSpread) *
                                           (distance / parameters.kindSpread)));
    }
    kinds.emplace_back(scaled(body, gainTo(body, parameters.plainBodyLuminance)),
                       parameters.asItCame);
    double total = 0;
    for (const auto& [paint, weight] : kinds)
        total += weight;
    std::vector<Seeing> ways;
    double all = 0;
    for (const auto& [paint, weight] : kinds) {
        if (weight / total < parameters.leastKind)
            continue;
        for (const Weighed& blur : parameters.blurs)
            for (const Weighed& translucency : parameters.translucencies)
                for (const Weighed& saturation : parameters.saturations) {
                    const double w = weight * blur.weight * translucency.weight * saturation.weight;
                    ways.push_back({paint, w, blur.value, translucency.value, saturation.value});
                    all += w;
                }
    }
    for (Seeing& way : ways)
        way.weight /= all;
    return ways;
}

Lab balanced(const Linear& band, const Linear& body, const Linear& canonical,
             const PaintModelParameters& parameters)
{
    // Von Kries: each channel in proportion to the body's beside it (a channel darker than
    // any photo's black counts as that dark).
    const auto channel = [&parameters](double measured, double beside, double canonicalChannel) {
        return std::clamp(measured / std::max(beside, 1e-4) * canonicalChannel, 0.0,
                          parameters.brightest);
    };
    return toLab({channel(band.r, body.r, canonical.r), channel(band.g, body.g, canonical.g),
                  channel(band.b, body.b, canonical.b)});
}

Fits fits(const Linear& band, const Linear& body, double width, const std::vector<Seeing>& ways,
          const PaintModelParameters& parameters)
{
    PaintTable<Linear> paints;
    for (std::size_t i = 0; i < BandColourCount; ++i)
        paints.values[i] = fromSrgb(parameters.paints.values[i]);
    Fits all(ways.size());
    for (std::size_t v = 0; v < ways.size(); ++v) {
        const Seeing& way = ways[v];
        const Lab measured = balanced(band, body, way.canonical, parameters);
        const Linear& plainBody = way.canonical;
        const double purity =
            std::clamp(1 - way.blur / std::max(1.0, width), parameters.leastPurity, 1.0);
        for (std::size_t i = 0; i < BandColourCount; ++i) {
            const double spread = parameters.spreadTimes.values[i];
            const Linear& paint = paints.values[i];
            // The body's light through the paint (reflectances multiply), then the blur.
            const double t = parameters.opaque.values[i] ? 0.0 : way.translucency;
            const auto through = [t](double paintChannel, double bodyChannel) {
                return std::pow(paintChannel, 1 - t) * std::pow(bodyChannel, t);
            };
            Linear painted{through(paint.r, plainBody.r), through(paint.g, plainBody.g),
                           through(paint.b, plainBody.b)};
            if (way.saturation != 1) {
                // The paint's chroma scaled about the grey of its luminance.
                const double grey = luminance(painted);
                painted = {std::max(0.0, grey + way.saturation * (painted.r - grey)),
                           std::max(0.0, grey + way.saturation * (painted.g - grey)),
                           std::max(0.0, grey + way.saturation * (painted.b - grey))};
            }
            const Lab expected = toLab({purity * painted.r + (1 - purity) * plainBody.r,
                                        purity * painted.g + (1 - purity) * plainBody.g,
                                        purity * painted.b + (1 - purity) * plainBody.b});
            const double dl = (measured.l - expected.l) / (parameters.lightnessSpread * spread);
            const double dc = std::hypot(measured.a - expected.a, measured.b - expected.b) /
                              (parameters.chromaSpread * spread);
            all[v][i] = std::exp(-0.5 * (dl * dl + dc * dc)) + parameters.floor;
        }
    }
    return all;
}

Likelihoods overall(const Fits& fits, const std::vector<Seeing>& ways)
{
    // The way that explains each paint best: a paint that fits many ways a little (a metal,
    // whose look varies) gathers no more for it.
    Likelihoods total{};
    for (std::size_t v = 0; v < fits.size(); ++v)
        for (std::size_t i = 0; i < total.size(); ++i)
            total[i] = std::max(total[i], ways[v].weight * fits[v][i]);
    const double best = *std::max_element(total.begin(), total.end());
    for (double& fit : total)
        fit /= best;
    return total;
}

PaintModel::PaintModel(PaintModelParameters parameters) : parameters_(std::move(parameters)) {}

std::unique_ptr<PartColours> PaintModel::part(const Profile& profile, const Body& body) const
{
    return std::make_unique<PaintPart>(parameters_,
                                       seeingsFor(body.colour.at(profile.length / 2), parameters_));
}

const ColourModel& paintModel()
{
    static const PaintModel model;
    return model;
}

} // namespace tintavel::photo
