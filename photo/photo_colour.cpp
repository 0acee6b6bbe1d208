// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_colour.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {
namespace {

double labCurve(double t)
{
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

struct Srgb {
    int r, g, b;
};

// The paints of the bands as a camera sees them in neutral light, lacquered and a little
// duller than the printed code: the reference each measured band is weighed against. Gold
// and silver are metal flake, which reads as a dull ochre and a light grey off the glint.
constexpr std::array<Srgb, BandColourCount> Paints{{
    {25, 25, 25},    // black
    {90, 45, 25},    // brown
    {190, 30, 30},   // red
    {230, 100, 30},  // orange
    {230, 200, 40},  // yellow
    {30, 130, 60},   // green
    {30, 70, 170},   // blue
    {120, 50, 140},  // violet
    {120, 120, 120}, // grey
    {230, 230, 225}, // white
    {170, 135, 70},  // gold
    {170, 170, 175}, // silver
    {235, 130, 160}, // pink
}};

// How far a measured colour may stray from its paint, in lightness and in hue and chroma:
// lightness suffers most from the exposure, the shading round the body and blur.
constexpr double LightnessSpread = 18;
constexpr double ChromaSpread = 16;
// The metals glint and dull by the angle of the light.
constexpr double MetalSpread = 1.4;
// A measure no paint explains keeps a little likelihood for each: a glint, a shadow.
constexpr double Floor = 1e-4;

// The bodies resistors are made in, as their lacquer looks in neutral light: the carbon
// film's beige, the metal film's light blue to turquoise, a deeper blue, teal light and
// dark, green, white, grey and the pink of some power resistors.
constexpr std::array<Srgb, 10> Bodies{{
    {225, 200, 155},
    {115, 185, 225},
    {110, 205, 205},
    {45, 115, 210},
    {65, 150, 150},
    {40, 100, 95},
    {60, 140, 90},
    {240, 240, 232},
    {150, 150, 150},
    {235, 190, 180},
}};
// How far in chromaticity (hundredths) a body seen may be from its kind's paint, a lamp's
// colour and the camera's white balance between them; lightness counts a little, to tell
// a white body from a grey one. The light as it came weighs as a kind this far off.
constexpr double KindSpread = 7;
constexpr double LightnessWeight = 0.08;
constexpr double AsItCame = 0.6;
constexpr double PlainBodyLuminance = 0.45;

// What the camera sees of a band is not its paint alone. A band is blurred into the body
// beside it, which adds the body's light to the band's: the middle of a band w pixels wide
// under a blur b pixels wide keeps about 1 - b/w of its own colour. And the paint is a
// lacquer thin enough that the body shows through it, which filters the body's light by the
// paint's (a yellow band on a blue body looks green). Both are the same for every band of
// a part, and each is weighed: the blurs and translucencies tried, and how likely each is.
constexpr std::array<double, 4> Blurs{0.0, 0.8, 1.6, 2.4};
constexpr std::array<double, 4> BlurWeights{1.0, 1.0, 0.8, 0.5};
constexpr std::array<double, 2> Translucencies{0.0, 0.4};
constexpr std::array<double, 2> TranslucencyWeights{1.0, 0.6};
static_assert(Blurs.size() * Translucencies.size() == WaysPerKind);
// A band keeps at least this share of its colour, however thin.
constexpr double LeastPurity = 0.3;
// Kinds of body that weigh less than this are left out.
constexpr double LeastKind = 0.05;

bool isMetal(std::size_t colour)
{
    return colour == static_cast<std::size_t>(BandColour::Gold) ||
           colour == static_cast<std::size_t>(BandColour::Silver);
}

} // namespace

double toLinear(std::uint8_t channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[channel];
}

Linear fromSrgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return {toLinear(r), toLinear(g), toLinear(b)};
}

Lab toLab(const Linear& c)
{
    // sRGB to XYZ (D65), relative to the white point.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const double fx = labCurve(std::max(0.0, x));
    const double fy = labCurve(std::max(0.0, y));
    const double fz = labCurve(std::max(0.0, z));
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double deltaE(const Lab& one, const Lab& other)
{
    return std::hypot(one.l - other.l, one.a - other.a, one.b - other.b);
}

double chroma(const Lab& colour)
{
    return std::hypot(colour.a, colour.b);
}

namespace {

// Where a colour lies between red, green and blue, whatever its brightness: the exposure
// leaves it alone.
Linear chromaticity(const Linear& c)
{
    const double sum = std::max(1e-6, c.r + c.g + c.b);
    return {c.r / sum, c.g / sum, c.b / sum};
}

double luminance(const Linear& c)
{
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

} // namespace

std::vector<Seeing> seeingsFor(const Linear& body)
{
    const Linear seen = chromaticity(body);
    const double seenLightness = toLab(body).l;
    std::vector<std::pair<Linear, double>> kinds;
    for (const Srgb& kind : Bodies) {
        const Linear paint =
            fromSrgb(static_cast<std::uint8_t>(kind.r), static_cast<std::uint8_t>(kind.g),
                     static_cast<std::uint8_t>(kind.b));
        const Linear hue = chromaticity(paint);
        const double distance = 100 * std::hypot(seen.r - hue.r, seen.g - hue.g, seen.b - hue.b) +
                                LightnessWeight * std::abs(seenLightness - toLab(paint).l);
        kinds.emplace_back(paint,
                           std::exp(-0.5 * (distance / KindSpread) * (distance / KindSpread)));
    }
    // The light as it came, the camera's white balance trusted.
    const double gain = PlainBodyLuminance / std::max(1e-6, luminance(body));
    kinds.emplace_back(Linear{body.r * gain, body.g * gain, body.b * gain}, AsItCame);
    double total = 0;
    for (const auto& [paint, weight] : kinds)
        total += weight;
    std::vector<Seeing> ways;
    double all = 0;
    for (const auto& [paint, weight] : kinds) {
        if (weight / total < LeastKind)
            continue;
        for (std::size_t b = 0; b < Blurs.size(); ++b)
            for (std::size_t t = 0; t < Translucencies.size(); ++t) {
                const double w = weight * BlurWeights[b] * TranslucencyWeights[t];
                ways.push_back({paint, w, Blurs[b], Translucencies[t]});
                all += w;
            }
    }
    for (Seeing& way : ways)
        way.weight /= all;
    return ways;
}

Lab balanced(const Linear& band, const Linear& body, const Linear& canonical)
{
    // Von Kries: each channel in proportion to the body's beside it.
    const auto channel = [](double measured, double beside, double canonicalChannel) {
        return std::clamp(measured / std::max(beside, 1e-4) * canonicalChannel, 0.0, 1.2);
    };
    return toLab({channel(band.r, body.r, canonical.r), channel(band.g, body.g, canonical.g),
                  channel(band.b, body.b, canonical.b)});
}

Fits fits(const Linear& band, const Linear& body, double width, const std::vector<Seeing>& ways)
{
    Fits all(ways.size());
    for (std::size_t v = 0; v < ways.size(); ++v) {
        const Seeing& way = ways[v];
        const Lab measured = balanced(band, body, way.canonical);
        const Linear& plainBody = way.canonical;
        const double purity = std::clamp(1 - way.blur / std::max(1.0, width), LeastPurity, 1.0);
        for (std::size_t i = 0; i < Paints.size(); ++i) {
            const double spread = isMetal(i) ? MetalSpread : 1.0;
            const Linear paint = fromSrgb(static_cast<std::uint8_t>(Paints[i].r),
                                          static_cast<std::uint8_t>(Paints[i].g),
                                          static_cast<std::uint8_t>(Paints[i].b));
            // The body's light through the paint (reflectances multiply), then the blur.
            const double t = way.translucency;
            const auto through = [t](double paintChannel, double bodyChannel) {
                return std::pow(paintChannel, 1 - t) * std::pow(bodyChannel, t);
            };
            const Linear painted{through(paint.r, plainBody.r), through(paint.g, plainBody.g),
                                 through(paint.b, plainBody.b)};
            const Lab expected = toLab({purity * painted.r + (1 - purity) * plainBody.r,
                                        purity * painted.g + (1 - purity) * plainBody.g,
                                        purity * painted.b + (1 - purity) * plainBody.b});
            const double dl = (measured.l - expected.l) / (LightnessSpread * spread);
            const double dc = std::hypot(measured.a - expected.a, measured.b - expected.b) /
                              (ChromaSpread * spread);
            all[v][i] = std::exp(-0.5 * (dl * dl + dc * dc)) + Floor;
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

} // namespace tintavel::photo
