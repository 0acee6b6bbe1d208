// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The robust measures the stages take of what they sample: a median, and the spread about it
// that a few outliers (a band among the body's samples, a lead among the outlines) leave alone.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tintavel::photo {

// The middle value (the upper one of an even count); 0 for none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median absolute deviation from `centre`, scaled to a normal distribution's standard
// deviation (the factor makes the two agree on normal noise).
inline double robustSpread(const std::vector<double>& values, double centre)
{
    constexpr double NormalConsistency = 1.4826;
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (const double v : values)
        deviations.push_back(std::abs(v - centre));
    return NormalConsistency * median(deviations);
}

} // namespace tintavel::photo
