// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_list.h"

#include "standard_values.h"
#include "translatable.h"

#include <algorithm>
#include <variant>

namespace tintavel {
namespace {

//: Why a range of a list of values for labels is none: %1 what was typed ("E7:10-1M"), %2
//: the series there are ("E12, E24, E48, E96, E192").
constexpr Marked UnknownSeries = TINTAVEL_TR("« %1 » : aucune série de ce nom (%2).");
//: Why a range of a list of values for labels is none: %1 what was typed, %2 a range as it
//: is written ("E12:10-1M": the values of E12 from 10 ohms to 1 megaohm).
constexpr Marked UnreadableRange = TINTAVEL_TR("« %1 » : plage illisible (exemple : %2).");
//: Why a range of a list of values for labels gives none: %1 what was typed ("E12:4k8-4k9"),
//: no value of the series lying between its bounds.
constexpr Marked EmptyRange = TINTAVEL_TR("« %1 » : aucune valeur de la série entre ces bornes.");

constexpr std::string_view RangeExample = "E12:10-1M";

// A comma is no break, since it may be a decimal or a thousands sign inside a value. "\r\n" counts
// as two breaks, and split drops the empty piece between them.
bool isListBreak(char c)
{
    return c == ';' || c == '\n' || c == '\r';
}

// A no-break space is left inside its token, so a number grouped with one reaches parseValue
// whole.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The parts are views into `text`, so its characters must outlive them. Empty parts are dropped:
// runs of separators, or some at either end, yield nothing.
std::vector<std::string_view> split(std::string_view text, bool (*apart)(char))
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The loop goes one step past the last character to close the final part; the size test comes
    // first so that text[i] is not read there.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || apart(text[i])) {
            if (i > start)
                parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A colon suffices, because the value parser accepts none in a value; readRange judges the rest.
bool isRange(std::string_view token)
{
    return token.find(':') != std::string_view::npos;
}

bool readsAlone(std::string_view token, NumberStyle style)
{
    return std::holds_alternative<TypedValue>(parseValue(token, style));
}

// Only the first reading's size is kept: "4,7 kΩ ±1 %" becomes 470 × 10^1 ohms at
// DefaultTolerance, and any other readings are dropped.
Resistance valueOf(const TypedValue& typed)
{
    return {typed.significand, typed.exponent, DefaultTolerance, std::nullopt};
}

// Joins tokens `from` up to but not including `to` with single blanks, so a refusal quotes "4k7
// x" with its spacing collapsed.
std::string join(const std::vector<std::string_view>& tokens, std::size_t from, std::size_t to)
{
    std::string joined;
    for (std::size_t i = from; i < to; ++i)
        joined.append(i == from ? "" : " ").append(tokens[i]);
    return joined;
}

void readOne(std::string_view typed, NumberStyle style, ValueList& list)
{
    const auto parsed = parseValue(typed, style);
    if (const auto* value = std::get_if<TypedValue>(&parsed))
        list.values.push_back(valueOf(*value));
    else
        list.refusals.push_back(std::get<Refusal>(parsed).message);
}

Text seriesList()
{
    std::vector<Text> names;
    for (const Series series : AllSeries)
        names.push_back(Text::verbatim(std::string(nameOf(series))));
    return Text::sequence(std::move(names));
}

// Needs a colon in `typed`, which isRange has checked. The form is tested before the series name,
// so "X7:10" is refused as unreadable, not as an unknown series.
void readRange(std::string_view typed, NumberStyle style, ValueList& list)
{
    const Text quote = Text::verbatim(quotedAsTyped(typed));
    const std::size_t colon = typed.find(':');
    const std::string_view bounds = typed.substr(colon + 1);
    const std::size_t dash = bounds.find('-');
    // Exactly one dash is accepted; a negative bound such as "E12:-5-10" brings a second and is
    // refused here.
    if (dash == std::string_view::npos || bounds.find('-', dash + 1) != std::string_view::npos) {
        list.refusals.push_back(
            Text(UnreadableRange, {quote, Text::verbatim(std::string(RangeExample))}));
        return;
    }
    const auto series = seriesNamed(typed.substr(0, colon));
    if (!series) {
        list.refusals.push_back(Text(UnknownSeries, {quote, seriesList()}));
        return;
    }
    const ValueList range =
        readSeriesRange(*series, bounds.substr(0, dash), bounds.substr(dash + 1), style, typed);
    list.values.insert(list.values.end(), range.values.begin(), range.values.end());
    list.refusals.insert(list.refusals.end(), range.refusals.begin(), range.refusals.end());
}

} // namespace

std::optional<Series> seriesNamed(std::string_view name)
{
    const auto same = [name](std::string_view other) {
        // The sizes are compared first because std::equal takes its length from `name` alone. Only
        // the typed side is put in capitals.
        return name.size() == other.size() &&
               std::equal(name.begin(), name.end(), other.begin(), [](char a, char b) {
                   return (a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a) == b;
               });
    };
    for (const Series series : AllSeries)
        if (same(nameOf(series)))
            return series;
    return std::nullopt;
}

ValueList readSeriesRange(Series series, std::string_view from, std::string_view to,
                          NumberStyle style, std::string_view asTyped)
{
    ValueList list;
    const auto low = parseValue(from, style);
    const auto high = parseValue(to, style);
    // Stops at the first bound that fails, so a range with two bad bounds gives one refusal, the
    // lower-placed one in the text.
    for (const auto* bound : {&low, &high})
        if (const auto* refusal = std::get_if<Refusal>(bound)) {
            list.refusals.push_back(refusal->message);
            return list;
        }
    list.values = seriesValues(series, valueOf(std::get<TypedValue>(low)),
                               valueOf(std::get<TypedValue>(high)));
    if (list.values.empty())
        list.refusals.push_back(Text(EmptyRange, {Text::verbatim(quotedAsTyped(asTyped))}));
    return list;
}

// Both bounds need three-digit significands, as parseValue makes them, because their exponents set
// which decades are walked.
std::vector<Resistance> seriesValues(Series series, const Resistance& from, const Resistance& to)
{
    const bool ascending = milliohmsOf(from) <= milliohmsOf(to);
    const Resistance& low = ascending ? from : to;
    const Resistance& high = ascending ? to : from;
    std::vector<Resistance> values;
    // For 10 to 1M the bounds are 100 × 10^-1 and 100 × 10^4, so exponents run from -1 to 4; the
    // comparisons below then drop 120 × 10^4 and above.
    for (int exponent = low.exponent; exponent <= high.exponent; ++exponent)
        for (const int significand : valuesOf(series)) {
            const Resistance value{significand, exponent, DefaultTolerance, std::nullopt};
            if (isResistor(value) && milliohmsOf(value) >= milliohmsOf(low) &&
                milliohmsOf(value) <= milliohmsOf(high))
                values.push_back(value);
        }
    return values;
}

// Each piece is handled alone, so a unit never joins a value across a semicolon or line break.
ValueList readValueList(std::string_view typed, NumberStyle style)
{
    ValueList list;
    for (const std::string_view piece : split(typed, isListBreak)) {
        const std::vector<std::string_view> tokens = split(piece, isBlank);
        std::size_t i = 0;
        while (i < tokens.size()) {
            if (isRange(tokens[i])) {
                readRange(tokens[i], style, list);
                ++i;
                continue;
            }
            // The words after a value that read as none on their own are its unit, tolerance
            // or coefficient, as far as the whole still reads.
            std::size_t end = i + 1;
            // Goes on even when the joined text does not read yet: in "4k7 ±1 %", "4k7 ±1" fails,
            // but adding "%" succeeds and moves `end` to 3.
            for (std::size_t j = i + 1;
                 j < tokens.size() && !isRange(tokens[j]) && !readsAlone(tokens[j], style);) {
                ++j;
                if (readsAlone(join(tokens, i, j), style))
                    end = j;
            }
            readOne(join(tokens, i, end), style, list);
            // `end` is at least i + 1, so the loop advances. Words tried but not taken are read
            // again as the next item: in "4k7 foo 10k", "foo" gets its own refusal.
            i = end;
        }
    }
    return list;
}

} // namespace tintavel
