// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_values.h"

#include "result_text.h"
#include "tables.h"
#include "translatable.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tintavel {
namespace {

constexpr Marked InE24AndE96 = TINTAVEL_TR("Valeur normalisée (E24, E96)");
constexpr Marked InE96 = TINTAVEL_TR("Valeur normalisée (E96)");
constexpr Marked InE24 = TINTAVEL_TR("Valeur normalisée (E24)");
constexpr Marked Between = TINTAVEL_TR("Valeur hors séries : %1 ou %2 ?");
// Should it take two lines, the break falls before the backward value.
constexpr Marked Backwards = TINTAVEL_TR("%1 — à l'envers\u00A0: %2, %3\u00A0?");
constexpr Marked Percent = TINTAVEL_TR("%1\u00A0%");

// The first value of the next decade, which follows the last of each series.
constexpr int NextDecade = 1000;

template <std::size_t N> bool holds(const std::array<int, N>& series, int value)
{
    return std::binary_search(series.begin(), series.end(), value);
}

// The member of either series closest to `value` on one side of it, the next decade's
// first value included: `before(a, b)` says that a lies on that side of b.
template <typename Before> std::optional<int> nearest(int value, Before before)
{
    std::optional<int> best;
    const auto consider = [&](int v) {
        if (before(v, value) && (!best || before(*best, v)))
            best = v;
    };
    std::for_each(E24.begin(), E24.end(), consider);
    std::for_each(E96.begin(), E96.end(), consider);
    consider(NextDecade);
    return best;
}

// Three digits, and nothing else.
std::optional<int> threeDigitValue(std::string_view digits)
{
    if (digits.size() != 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

// The resistance in hundredths of an ohm, exactly: up to 999 x 10^6 x 100.
long long hundredthsOfOhm(int value, int exponent)
{
    long long hundredths = value;
    for (int i = -2; i < exponent; ++i)
        hundredths *= 10;
    return hundredths;
}

} // namespace

bool isStandardValue(std::string_view threeDigits)
{
    const auto value = threeDigitValue(threeDigits);
    return value && (holds(E24, *value) || holds(E96, *value));
}

std::optional<BackwardReading> readBackwards(std::string_view threeDigits, std::size_t option)
{
    if (!threeDigitValue(threeDigits) || option >= MultiplierOptions.size())
        return std::nullopt;
    const auto first = digitOfColour(Tolerances[DrawnTolerance].colour.colour);
    const auto second = digitOfColour(MultiplierOptions[option].band.colour);
    if (!first || !second)
        return std::nullopt;
    const Colour bandTwo = DigitColours.at(static_cast<std::size_t>(threeDigits[1] - '0')).colour;
    const Colour bandOne = DigitColours.at(static_cast<std::size_t>(threeDigits[0] - '0')).colour;
    const auto multiplier = optionOfColour(bandTwo);
    const auto tolerance =
        std::find_if(Tolerances.begin(), Tolerances.end(),
                     [&](const Tolerance& t) { return t.colour.colour == bandOne; });
    if (!multiplier || tolerance == Tolerances.end())
        return std::nullopt;
    std::string digits{static_cast<char>('0' + *first), static_cast<char>('0' + *second),
                       threeDigits[2]};
    return BackwardReading{std::move(digits), *multiplier,
                           static_cast<std::size_t>(tolerance - Tolerances.begin())};
}

Text standardValueLine(std::string_view threeDigits, std::size_t option)
{
    Text line = standardValueText(threeDigits);
    const auto backward = readBackwards(threeDigits, option);
    if (!backward || !isStandardValue(backward->digits))
        return line;
    const MultiplierOption& backwardOption = MultiplierOptions.at(backward->option);
    if (hundredthsOfOhm(*threeDigitValue(backward->digits), backwardOption.exponent) ==
        hundredthsOfOhm(*threeDigitValue(threeDigits), MultiplierOptions.at(option).exponent))
        return line;
    const Tolerance& tolerance = Tolerances.at(backward->tolerance);
    return Text(Backwards,
                {std::move(line),
                 Text::unbroken(resultText(backward->digits, backwardOption).value_or(Text())),
                 Text(Percent, {Text::verbatim(std::string(tolerance.percent))})});
}

Text standardValueText(std::string_view threeDigits)
{
    const auto digits = threeDigitValue(threeDigits);
    if (!digits)
        return {};
    const int value = *digits;

    const bool inE24 = holds(E24, value);
    const bool inE96 = holds(E96, value);
    if (inE24 && inE96)
        return InE24AndE96;
    if (inE96)
        return InE96;
    if (inE24)
        return InE24;

    // Every three digits from 100 up lie between two standard values.
    const auto below = nearest(value, std::less<>{});
    const auto above = nearest(value, std::greater<>{});
    return Text(Between, {Text::verbatim(std::to_string(below.value_or(value))),
                          Text::verbatim(std::to_string(above.value_or(value)))});
}

} // namespace tintavel
