// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_values.h"

#include "calculator.h"
#include "messages.h"
#include "tables.h"
#include "translatable.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

namespace tintavel {
namespace {

template <std::size_t N> bool holds(const std::array<int, N>& series, int value)
{
    return std::binary_search(series.begin(), series.end(), value);
}

// The member of either series closest to `value` on one side of it: `before(a, b)` says
// that a lies on that side of b.
template <typename Before> std::optional<int> nearest(int value, Before before)
{
    std::optional<int> best;
    const auto consider = [&](int v) {
        if (before(v, value) && (!best || before(*best, v)))
            best = v;
    };
    std::for_each(E24.begin(), E24.end(), consider);
    std::for_each(E96.begin(), E96.end(), consider);
    return best;
}

std::optional<int> threeDigitValue(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.size() != 3 || error != std::errc{} || end != digits.data() + 3)
        return std::nullopt;
    return value;
}

// The resistance in hundredths of an ohm, exactly: up to 999 x 10^6 x 100.
long long hundredthsOfOhm(int value, int exponent)
{
    long long hundredths = value;
    for (int i = -2; i < exponent; ++i)
        hundredths *= 10;
    return hundredths;
}

// A value and its unit stay on one line, as French typography wants: the spaces become
// no-break spaces, and "1%" reads "1 %".
constexpr std::string_view NoBreakSpace = "\u00A0";

std::string keptTogether(std::string_view text)
{
    std::string kept;
    for (const char c : text) {
        if (c == ' ')
            kept += NoBreakSpace;
        else if (c == '%')
            kept += std::string(NoBreakSpace) + c;
        else
            kept += c;
    }
    return kept;
}

} // namespace

bool isStandardValue(std::string_view threeDigits)
{
    const auto value = threeDigitValue(threeDigits);
    return value && (holds(E24, *value) || holds(E96, *value));
}

std::optional<BackwardReading> readBackwards(std::string_view threeDigits, std::size_t option)
{
    if (!threeDigitValue(threeDigits))
        return std::nullopt;
    const auto first = digitOfColour(Tolerances[DrawnTolerance].colour.colour);
    const auto second = digitOfColour(MultiplierOptions.at(option).band.colour);
    const auto bandTwo = digitColour(threeDigits.substr(1, 1));
    const auto bandOne = digitColour(threeDigits.substr(0, 1));
    if (!first || !second || !bandTwo || !bandOne)
        return std::nullopt;
    const auto multiplier = optionOfColour(*bandTwo);
    const auto tolerance =
        std::find_if(Tolerances.begin(), Tolerances.end(),
                     [&](const Tolerance& t) { return t.colour.colour == *bandOne; });
    if (!multiplier || tolerance == Tolerances.end())
        return std::nullopt;
    std::string digits{static_cast<char>('0' + *first), static_cast<char>('0' + *second),
                       threeDigits[2]};
    return BackwardReading{std::move(digits), *multiplier, tolerance->text};
}

std::string standardValueLine(std::string_view threeDigits, std::size_t option)
{
    std::string line = standardValueText(threeDigits);
    const auto backward = readBackwards(threeDigits, option);
    if (!backward || !isStandardValue(backward->digits))
        return line;
    const MultiplierOption& backwardOption = MultiplierOptions.at(backward->option);
    if (hundredthsOfOhm(*threeDigitValue(backward->digits), backwardOption.exponent) ==
        hundredthsOfOhm(*threeDigitValue(threeDigits), MultiplierOptions.at(option).exponent))
        return line;
    // Should it take two lines, the break falls before the backward value.
    return fillIn(TINTAVEL_TR("%1 — à l'envers\u00A0: %2, %3\u00A0?"),
                  {line, keptTogether(resultText(backward->digits, backwardOption).value_or("")),
                   keptTogether(backward->tolerance)});
}

std::string standardValueText(std::string_view threeDigits)
{
    const auto digits = threeDigitValue(threeDigits);
    if (!digits)
        return {};
    const int value = *digits;

    const bool inE24 = holds(E24, value);
    const bool inE96 = holds(E96, value);
    if (inE24 && inE96)
        return TINTAVEL_TR("Valeur normalisée (E24, E96)");
    if (inE96)
        return TINTAVEL_TR("Valeur normalisée (E96)");
    if (inE24)
        return TINTAVEL_TR("Valeur normalisée (E24)");

    // Below 100 there is nothing; above 976 nothing but 976.
    const auto below = nearest(value, std::less<>{});
    const auto above = nearest(value, std::greater<>{});
    if (below && above)
        return fillIn(TINTAVEL_TR("Valeur hors séries : %1 ou %2 ?"),
                      {std::to_string(*below), std::to_string(*above)});
    return fillIn(TINTAVEL_TR("Valeur hors séries : %1 ?"),
                  {std::to_string(below ? *below : *above)});
}

} // namespace tintavel
