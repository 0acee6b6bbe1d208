#include "standard_values.h"

#include "messages.h"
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

} // namespace

std::string standardValueText(std::string_view threeDigits)
{
    int value = 0;
    const auto [end, error] =
        std::from_chars(threeDigits.data(), threeDigits.data() + threeDigits.size(), value);
    if (threeDigits.size() != 3 || error != std::errc{} || end != threeDigits.data() + 3)
        return {};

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
