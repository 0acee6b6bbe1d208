// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_colour.h"

#include "photo_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintavel::photo {
namespace {

// The cube root holds above Epsilon and a straight line below it. Both give 6/29 (about 0.207)
// where they meet, so there is no jump, and 0 gives 16/116, which makes black's lightness 0 in
// toLab.
double labCurve(double t)
{
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

// The median of each channel on its own.
template <typename Colour>
Colour channelMedians(const std::vector<Colour>& colours,
                      const std::array<double Colour::*, 3>& channels)
{
    Colour medians;
    std::vector<double> values;
    values.reserve(colours.size());
    // Each channel is taken apart from the others, so the result can be a colour none of the
    // inputs has: pure red, green and blue together give black.
    for (double Colour::*channel : channels) {
        values.clear();
        for (const Colour& colour : colours)
            values.push_back(colour.*channel);
        medians.*channel = median(values);
    }
    return medians;
}

// The darkest luminance a reference counts as: below any photo's black, so that a gain stays
// finite.
constexpr double DarkestReference = 1e-4;

} // namespace

double toLinear(std::uint8_t channel)
{
    // Built once, on the first call; its 256 entries cover each value a byte can hold, so the
    // index needs no check. Channel 10 (0.039) falls on the straight part, 11 (0.043) on the power
    // curve.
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

Linear fromSrgb(Srgb colour)
{
    // The casts wrap modulo 256, so channels must already lie in 0 to 255: 256 would turn into 0.
    return fromSrgb(static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                    static_cast<std::uint8_t>(colour.b));
}

double luminance(const Linear& c)
{
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

Lab toLab(const Linear& c)
{
    // sRGB to XYZ (D65), relative to the white point.
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    // The luminance weights already sum to 1, so y needs no division by the white point.
    const double y = luminance(c);
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    // Negative channels can make these sums negative; they count as 0. Nothing caps the top, so a
    // colour scaled past white gets a lightness above 100.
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

Linear scaled(const Linear& c, double gain)
{
    // Nothing is clipped, so the ratios between channels hold and luminance grows by exactly the
    // gain.
    return {c.r * gain, c.g * gain, c.b * gain};
}

double gainTo(const Linear& reference, double targetLuminance)
{
    // A reference of luminance 0.1 brought to 0.4 gives a gain of 4; a black one gives 4000
    // instead of a division by zero.
    return targetLuminance / std::max(DarkestReference, luminance(reference));
}

Lab labAt(const Linear& colour, double gain)
{
    return toLab(scaled(colour, gain));
}

Linear medianOf(const std::vector<Linear>& colours)
{
    return channelMedians(colours, {&Linear::r, &Linear::g, &Linear::b});
}

Lab medianOf(const std::vector<Lab>& colours)
{
    return channelMedians(colours, {&Lab::l, &Lab::a, &Lab::b});
}

} // namespace tintavel::photo
