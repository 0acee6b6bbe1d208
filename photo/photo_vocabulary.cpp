// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_vocabulary.h"

#include <algorithm>
#include <cmath>

namespace tintavel::photo {

Frame frameOf(Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return {{1, 0}, {0, 1}, 0};
    return {{dx / length, dy / length}, {-dy / length, dx / length}, length};
}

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

std::string_view englishName(BandColour colour)
{
    switch (colour) {
    case BandColour::Black: return "black";
    case BandColour::Brown: return "brown";
    case BandColour::Red: return "red";
    case BandColour::Orange: return "orange";
    case BandColour::Yellow: return "yellow";
    case BandColour::Green: return "green";
    case BandColour::Blue: return "blue";
    case BandColour::Violet: return "violet";
    case BandColour::Grey: return "grey";
    case BandColour::White: return "white";
    case BandColour::Gold: return "gold";
    case BandColour::Silver: return "silver";
    case BandColour::Pink: return "pink";
    }
    return "black";
}

} // namespace tintavel::photo
