// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tintavel {

// A 24-bit RGB colour; the core stays free of any toolkit's colour type.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour fromRgb(std::uint32_t rgb)
    {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                static_cast<std::uint8_t>(rgb & 0xFF)};
    }

    constexpr std::uint32_t rgb() const
    {
        return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | std::uint32_t{blue};
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The colour of a band that has not been chosen yet.
inline constexpr Colour BandBodyColour = Colour::fromRgb(0xFFF1CC);

} // namespace tintavel
