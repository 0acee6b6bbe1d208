// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lists of values as people type them for a sheet of labels: "4k7 10k 1M5 0R47", or the
// values of a series between two bounds, "E12:10-1M".

#include "resistance.h"
#include "tables.h"
#include "text.h"
#include "value_parser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintavel {

// What a list reads as: its values in the order typed, and why each text that is none is
// none, quoting it.
struct ValueList {
    std::vector<Resistance> values;
    std::vector<Text> refusals;
};

// Values apart by spaces, semicolons or line breaks, each read as the value field reads one;
// a unit, tolerance or coefficient written apart stays with the value before it ("4,7 kΩ",
// "4k7 ±1 %"), and a number that reads on its own starts a value of its own ("4 700" is
// two). A range SERIES:FROM-TO ("E12:10-1M") gives the values of the series from one bound
// to the other, both included. The tolerance and coefficient of what is typed are read past.
ValueList readValueList(std::string_view typed, NumberStyle style = NumberStyle::DecimalComma);

// A range as the labels dialog gives it: the series, and its bounds as typed; `asTyped` the
// range as its messages quote it.
ValueList readSeriesRange(Series series, std::string_view from, std::string_view to,
                          NumberStyle style, std::string_view asTyped);

// The values of a series between two bounds, in either order, both included, lowest first.
std::vector<Resistance> seriesValues(Series series, const Resistance& from, const Resistance& to);

// The series a name stands for, "E12" to "E192" (any case).
std::optional<Series> seriesNamed(std::string_view name);

// The series of the preferred numbers, finest last.
inline constexpr std::array<Series, 5> AllSeries{Series::E12, Series::E24, Series::E48, Series::E96,
                                                 Series::E192};

} // namespace tintavel
