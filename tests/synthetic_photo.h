// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photos of resistors made by the tests: a body with known bands on a background, lit from
// one side so that light falls off across it and along it, blurred, with noise, at any
// angle. Plain C++, 8-bit RGB as the reader takes it.

#include "photo_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tintavel::testing {

struct Rgb {
    double r, g, b;
};

struct SyntheticBand {
    Rgb colour;
    double at;    // the band's middle, as a share of the body's length from its first end
    double width; // as a share of the body's length
};

struct Scene {
    int width = 400;
    int height = 300;
    Rgb background{150, 140, 125};
    Rgb body{225, 200, 155};
    std::vector<SyntheticBand> bands;
    photo::Point first{110, 150};
    photo::Point second{290, 150}; // the body's ends
    double radius = 0.17;          // half the body's thickness, as a share of its length
    double shading = 0.35;         // how much darker the body's sides are than its middle
    double fallOff = 0.0;          // how much darker the second end is than the first
    int blur = 0;                  // the radius of a box blur, in pixels
    double noise = 0;              // the spread of the noise, in levels
    double shadow = 0;             // how much darker the background is where the body's
                                   // shadow falls, on the positive side across it
    double lead = 0;               // half the leads' thickness, as a share of the body's
                                   // length: straight wires out of both ends (none where 0)
    Rgb leadColour{180, 180, 185};
    unsigned seed = 1;
};

// The paints of the code as a catalogue prints them, a little dulled as lacquer is.
inline constexpr Rgb PaintBlack{30, 30, 30};
inline constexpr Rgb PaintBrown{100, 50, 28};
inline constexpr Rgb PaintRed{200, 35, 35};
inline constexpr Rgb PaintOrange{235, 110, 30};
inline constexpr Rgb PaintYellow{235, 205, 45};
inline constexpr Rgb PaintGreen{35, 135, 65};
inline constexpr Rgb PaintBlue{35, 75, 180};
inline constexpr Rgb PaintViolet{125, 55, 145};
inline constexpr Rgb PaintGrey{125, 125, 125};
inline constexpr Rgb PaintWhite{235, 235, 230};
inline constexpr Rgb PaintGold{180, 145, 75};
inline constexpr Rgb PaintSilver{175, 175, 180};

// The bands of a part, evenly spaced from a fifth of its length, the tolerance band apart;
// on six bands, the coefficient after it at the pitch.
inline std::vector<SyntheticBand> bandsOf(const std::vector<Rgb>& colours)
{
    std::vector<SyntheticBand> bands;
    const std::size_t n = colours.size();
    const std::size_t apart = n == 6 ? 4 : n - 1;
    const double width = n > 4 ? 0.065 : 0.08;
    const double pitch = n == 6 ? 0.1 : n == 5 ? 0.12 : 0.14;
    double at = n == 6 ? 0.16 : 0.2;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            at += i == apart ? 1.6 * pitch : pitch;
        bands.push_back({colours[i], at, width});
    }
    return bands;
}

// The scene's body turned about its middle.
inline Scene turned(Scene scene, double degrees)
{
    const double a = degrees * M_PI / 180;
    const photo::Point middle{(scene.first.x + scene.second.x) / 2,
                              (scene.first.y + scene.second.y) / 2};
    for (photo::Point* end : {&scene.first, &scene.second}) {
        const double x = end->x - middle.x, y = end->y - middle.y;
        *end = {middle.x + x * std::cos(a) - y * std::sin(a),
                middle.y + x * std::sin(a) + y * std::cos(a)};
    }
    return scene;
}

class SyntheticPhoto {
public:
    explicit SyntheticPhoto(const Scene& scene) : scene_(scene)
    {
        const std::size_t w = static_cast<std::size_t>(scene.width);
        const std::size_t h = static_cast<std::size_t>(scene.height);
        std::vector<Rgb> image(w * h);
        const double dx = scene.second.x - scene.first.x;
        const double dy = scene.second.y - scene.first.y;
        const double length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) {
                // Four samples a pixel, against jagged edges.
                Rgb sum{0, 0, 0};
                for (const double ox : {0.25, 0.75})
                    for (const double oy : {0.25, 0.75}) {
                        const double px = double(x) + ox - scene.first.x;
                        const double py = double(y) + oy - scene.first.y;
                        const double along = (px * ux + py * uy) / length;
                        const double across = (-px * uy + py * ux) / length;
                        const Rgb c = colourAt(along, across);
                        sum.r += c.r / 4;
                        sum.g += c.g / 4;
                        sum.b += c.b / 4;
                    }
                image[y * w + x] = sum;
            }
        for (int pass = 0; pass < 2 && scene.blur > 0; ++pass)
            image = boxBlur(image, w, h, scene.blur);
        std::mt19937 random(scene.seed);
        std::normal_distribution<double> noise(0, scene.noise > 0 ? scene.noise : 1);
        bytes_.resize(w * h * 3);
        for (std::size_t i = 0; i < w * h; ++i) {
            const double n = scene.noise > 0 ? noise(random) : 0;
            bytes_[3 * i] = level(image[i].r + n);
            bytes_[3 * i + 1] = level(image[i].g + n);
            bytes_[3 * i + 2] = level(image[i].b + n);
        }
    }

    photo::Pixels pixels() const
    {
        return {scene_.width, scene_.height, static_cast<std::size_t>(scene_.width) * 3,
                bytes_.data()};
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    // The body: a rounded rod, its caps a little thicker; lit from the front, its sides
    // darker.
    Rgb colourAt(double along, double across) const
    {
        const double capBulge = 0.025;
        double radius = scene_.radius;
        if (along < 0.12 || along > 0.88)
            radius += capBulge;
        const double end = std::min(along, 1 - along);
        if (end < 0 || std::abs(across) > radius ||
            (end < radius && std::hypot(radius - end, across) > radius)) {
            // The leads, in line with the axis, their sides a little darker.
            if (scene_.lead > 0 && end < radius && std::abs(across) <= scene_.lead) {
                const double side = std::abs(across) / scene_.lead;
                const double light = 1 - 0.3 * side * side;
                return {scene_.leadColour.r * light, scene_.leadColour.g * light,
                        scene_.leadColour.b * light};
            }
            // The shadow: as wide as the body, dark near it and lighter further out.
            if (scene_.shadow > 0 && end > 0 && across > 0 && across < 2 * radius) {
                const double dark = scene_.shadow * (1 - (across - radius) / radius);
                return {scene_.background.r * (1 - dark), scene_.background.g * (1 - dark),
                        scene_.background.b * (1 - dark)};
            }
            return scene_.background;
        }
        Rgb colour = scene_.body;
        for (const SyntheticBand& band : scene_.bands)
            if (std::abs(along - band.at) <= band.width / 2)
                colour = band.colour;
        const double side = std::abs(across) / radius;
        const double light = (1 - scene_.shading * side * side) * (1 - scene_.fallOff * along);
        return {colour.r * light, colour.g * light, colour.b * light};
    }

    static std::vector<Rgb> boxBlur(const std::vector<Rgb>& image, std::size_t w, std::size_t h,
                                    int radius)
    {
        std::vector<Rgb> out(image.size());
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) {
                Rgb sum{0, 0, 0};
                int count = 0;
                for (int oy = -radius; oy <= radius; ++oy)
                    for (int ox = -radius; ox <= radius; ++ox) {
                        const long sx = long(x) + ox, sy = long(y) + oy;
                        if (sx < 0 || sy < 0 || sx >= long(w) || sy >= long(h))
                            continue;
                        const Rgb& c = image[std::size_t(sy) * w + std::size_t(sx)];
                        sum.r += c.r;
                        sum.g += c.g;
                        sum.b += c.b;
                        ++count;
                    }
                out[y * w + x] = {sum.r / count, sum.g / count, sum.b / count};
            }
        return out;
    }

    static std::uint8_t level(double value)
    {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }

    Scene scene_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace tintavel::testing
