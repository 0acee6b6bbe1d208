// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_text.h"

#include <charconv>
#include <string>

namespace tintavel {
namespace {

// The digits hold only digits, so reading them as a whole number is exact; empty or
// unreadable text reads 0.
long readValue(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

std::optional<Text> resultText(std::string_view digits, const MultiplierOption& option)
{
    const long value = readValue(digits);
    if (value < 100 && !option.shownBelow100)
        return std::nullopt;

    // Work in hundredths: every value divided by 1, 10 or 100 is a whole number of them,
    // and integer formatting never picks up a locale's decimal comma.
    const long hundredths = value * 100 / option.divisor;
    std::string number = std::to_string(hundredths / 100);
    const long cents = hundredths % 100;
    number += '.';
    number += static_cast<char>('0' + cents / 10);
    number += static_cast<char>('0' + cents % 10);
    return Text::joined({Text::verbatim(std::move(number)), Text(option.suffix)});
}

} // namespace tintavel
