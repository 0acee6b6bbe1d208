// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as a developer reads them in the reader's notes, with a "." whatever the locale.

#include "photo_colour.h"

#include <charconv>
#include <string>

namespace tintavel::photo {

inline std::string fixed(double value, int decimals)
{
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(text, end) : std::string("?");
}

// "Lab(62 12 40)".
inline std::string describe(const Lab& c)
{
    return "Lab(" + fixed(c.l, 0) + ' ' + fixed(c.a, 0) + ' ' + fixed(c.b, 0) + ')';
}

} // namespace tintavel::photo
