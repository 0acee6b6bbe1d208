// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_text.h"

#include "translatable.h"

#include <array>
#include <charconv>
#include <string>

namespace tintavel {
namespace {

//: Under the result: what the tolerance allows; %1 the tolerance ("±1 %"), %2 and %3 the
//: lowest and highest values with their unit ("4.653 kOhms").
constexpr Marked Range = TINTAVEL_TR("%1 : %2 à %3");
//: Under the result, for a six-band resistor: %1 the tolerance ("±1 %"), %2 and %3 the
//: lowest and highest values with their unit, %4 the temperature coefficient ("50 ppm/K").
constexpr Marked RangeAndCoefficient = TINTAVEL_TR("%1 : %2 à %3 — %4");

// A value as labels write it, by the power of a thousand its unit stands for.
struct SymbolUnit {
    Marked pattern;
    long long milliohms; // in one of the unit
};
constexpr std::array<SymbolUnit, 3> SymbolUnits{{
    //: A resistor's value on a label, in ohms with the symbol: %1 the number ("470", "0.47").
    {TINTAVEL_TR("%1 Ω"), 1'000},
    //: A resistor's value on a label, in kilo-ohms: %1 the number ("4.7").
    {TINTAVEL_TR("%1 kΩ"), 1'000'000},
    //: A resistor's value on a label, in mega-ohms: %1 the number ("1.5").
    {TINTAVEL_TR("%1 MΩ"), 1'000'000'000},
}};

// The digits hold only digits, so reading them as a whole number is exact; empty or
// unreadable text reads 0.
long long readValue(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

long long tenTo(int power)
{
    long long result = 1;
    while (power-- > 0)
        result *= 10;
    return result;
}

// `units` / 10^`decimals`, written out: with all the decimals, or without the zeros that
// end them (and the point where none is left).
std::string decimal(long long units, int decimals, bool trimmed)
{
    std::string text = std::to_string(units / tenTo(decimals));
    std::string fraction = std::to_string(units % tenTo(decimals));
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    if (trimmed)
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    return text;
}

// The value in units of the option's last decimal: a whole number, since every divisor
// divides the digits times ten to the decimals.
std::optional<long long> shownUnits(std::string_view digits, const MultiplierOption& option)
{
    const long long value = readValue(digits);
    if (value < 100 && !option.shownBelow100)
        return std::nullopt;
    return value * tenTo(option.decimals) / option.divisor;
}

Text withUnit(std::string number, const MultiplierOption& option)
{
    return Text(option.unit, {Text::number(std::move(number))});
}

} // namespace

std::optional<Text> resultText(std::string_view digits, const MultiplierOption& option)
{
    // Whole units and integer formatting: no locale's decimal comma.
    const auto units = shownUnits(digits, option);
    if (!units)
        return std::nullopt;
    return withUnit(decimal(*units, option.decimals, false), option);
}

Text resultText(const Resistance& resistance)
{
    return *resultText(digitsOf(resistance), MultiplierOptions.at(optionFor(resistance.exponent)));
}

Text valueText(const Resistance& resistance)
{
    const long long milliohms = milliohmsOf(resistance);
    const SymbolUnit* unit = &SymbolUnits.front();
    for (const SymbolUnit& larger : SymbolUnits)
        if (milliohms >= larger.milliohms)
            unit = &larger;
    // Thousandths of an ohm are exact in the unit's decimals: three for each step up.
    int decimals = 3;
    for (long long step = unit->milliohms; step > 1'000; step /= 1'000)
        decimals += 3;
    return Text::unbroken(Text(unit->pattern, {Text::number(decimal(milliohms, decimals, true))}));
}

Text toleranceText(std::size_t tolerance)
{
    return Tolerances.at(tolerance).reading();
}

Text coefficientText(std::size_t coefficient)
{
    return TemperatureCoefficients.at(coefficient).reading();
}

Text rangeText(const Resistance& resistance)
{
    const MultiplierOption& multiplier = MultiplierOptions.at(optionFor(resistance.exponent));
    const long long units = *shownUnits(digitsOf(resistance), multiplier);
    // Tolerances are whole hundredths of a percent: the bounds are exact in four more
    // decimals.
    const long long spread = Tolerances.at(resistance.tolerance).hundredthsOfPercent;
    const int decimals = multiplier.decimals + 4;
    const auto bound = [&](long long factor) {
        return Text::unbroken(withUnit(decimal(units * factor, decimals, true), multiplier));
    };
    Text low = bound(10000 - spread);
    Text high = bound(10000 + spread);
    if (!resistance.coefficient)
        return Text(Range, {toleranceText(resistance.tolerance), std::move(low), std::move(high)});
    return Text(RangeAndCoefficient, {toleranceText(resistance.tolerance), std::move(low),
                                      std::move(high), coefficientText(*resistance.coefficient)});
}

} // namespace tintavel
