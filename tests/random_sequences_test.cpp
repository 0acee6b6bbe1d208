// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random click sequences through the core, checked against invariants that
// hold whatever the user does. Seeds are fixed so that a failure replays.
#include "calculator.h"
#include "recording_display.h"
#include "standard_values.h"
#include "value_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>

namespace tintavel {
namespace {

constexpr std::array<Band, 3> Bands{Band::First, Band::Second, Band::Third};
constexpr std::array<Caption, 3> BandLabels{Caption::FirstDigit, Caption::SecondDigit,
                                            Caption::ThirdDigit};

// The result worked out another way: the resistance in ohms, then shown in the option's
// unit with iostreams under the classic locale.
std::optional<std::string> expectedResult(const std::string& digits, std::size_t option)
{
    const double value = digits.empty() ? 0.0 : std::stod(digits);
    if (option != 2 && value < 100)
        return std::nullopt;
    static constexpr std::array<double, 9> ohmsPerUnit{0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    static constexpr std::array<double, 9> unit{1, 1, 1, 1e3, 1e3, 1e3, 1e6, 1e6, 1e6};
    static constexpr std::array<const char*, 9> suffix{
        " Ohms", " Ohms", " Ohms", " kOhms", " KOhms", " KOhms", " MOhms", " MOhms", " MOhms"};
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << value * ohmsPerUnit[option] / unit[option]
        << suffix[option];
    return out.str();
}

// Whether the drawn resistor, read from its brown tolerance band, is another standard
// value: worked out from the band colours on screen.
bool readsBackwardsAsAnotherStandardValue(const testing::RecordingDisplay& screen,
                                          std::size_t option)
{
    static constexpr std::array<std::uint32_t, 10> codes{0x000000, 0x800000, 0xFF0000, 0xFF8000,
                                                         0xFFFF00, 0x008000, 0x000080, 0x800080,
                                                         0x808080, 0xFFFFFF};
    const auto digitOf = [](Colour colour) -> int {
        const auto at = std::find(codes.begin(), codes.end(), colour.rgb());
        return at == codes.end() ? -1 : int(at - codes.begin());
    };
    const int d1 = digitOf(screen.fill(Band::First));
    const int d2 = digitOf(screen.fill(Band::Second));
    const int d3 = digitOf(screen.fill(Band::Third));
    const int d4 = digitOf(screen.fill(Band::Multiplier));
    const bool tolerance = d1 == 1 || d1 == 2 || d1 == 5 || d1 == 6 || d1 == 7 || d1 == 8;
    if (d4 < 0 || d2 > 6 || !tolerance)
        return false;
    const int backward = 100 + 10 * d4 + d3;
    const double backwardOhms = backward * std::pow(10.0, d2);
    const double forwardOhms = (100 * d1 + 10 * d2 + d3) * std::pow(10.0, int(option) - 2);
    const bool standard = std::binary_search(E24.begin(), E24.end(), backward) ||
                          std::binary_search(E96.begin(), E96.end(), backward);
    return standard && std::abs(backwardOhms - forwardOhms) > 1e-6 * forwardOhms;
}

// Something a user might type: a number of a few digits, maybe with a decimal comma or
// point, a multiplier letter in its place or after it, a unit; now and then nonsense.
std::string randomValue(std::mt19937& random)
{
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    static const char* const letters[] = {"", "", "R", "k", "K", "M", "m", "G"};
    static const char* const units[] = {"", "", " Ω", "Ω", " ohms", " Ohm"};
    static const char* const oddities[] = {"", "abc", "-", "4 7", "0", "..", "kk"};
    std::string whole = std::to_string(pick(1000));
    if (pick(3) == 0)
        whole.insert(0, "0");
    std::string value = whole;
    const std::string letter = letters[pick(8)];
    const std::string fraction = std::to_string(pick(100));
    switch (pick(4)) {
    case 0: value += (pick(2) ? "," : ".") + fraction + (pick(2) ? " " : "") + letter; break;
    case 1: value += letter + (letter.empty() ? "" : fraction); break;
    default: value += letter; break;
    }
    value += units[pick(6)];
    if (pick(10) == 0)
        value = oddities[pick(7)];
    return value;
}

// Whether every character of `part` appears in `whole` in the same order.
bool isSubsequence(const std::string& part, const std::string& whole)
{
    std::size_t at = 0;
    for (char c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

void runSequence(std::uint32_t seed, int clicks)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    testing::RecordingDisplay screen;
    Calculator calc{screen};
    std::array<std::optional<std::pair<Colour, std::string>>, 3> chosen{};
    std::string previousValue;
    bool panelExpected = false;
    std::size_t errorsExpected = 0;

    for (int step = 0; step < clicks; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int action = std::uniform_int_distribution<int>(0, 24)(random);
        std::optional<std::size_t> option;
        if (action >= 23) {
            // A typed value replaces the reading, or, refused, changes nothing but the
            // field's message: the invariants hold again from the reading it leaves.
            const std::string typed = randomValue(random);
            const testing::RecordingDisplay before = screen;
            calc.applyTypedValue(typed);
            const auto parsed = parseValue(typed);
            if (const auto* value = std::get_if<TypedValue>(&parsed)) {
                ASSERT_EQ(calc.state().ValueText, value->digits) << typed;
                ASSERT_EQ(screen.fill(Band::Multiplier),
                          MultiplierOptions[value->option].band.colour);
                ASSERT_EQ(screen.caption(Caption::Result),
                          expectedResult(value->digits, value->option).value_or("?"));
                ASSERT_EQ(screen.selectedOption, value->option);
                chosen = {};
                previousValue.clear();
                panelExpected = false;
            } else {
                ASSERT_EQ(screen.writes, before.writes + 1) << typed;
                ASSERT_EQ(screen.paints, before.paints);
            }
        } else if (action < 4) {
            calc.armBand(action + 1);
            if (action == 3)
                panelExpected = true;
        } else if (action < 14) {
            const auto digit = static_cast<std::size_t>(action - 4);
            if (calc.state().SelectedBand == 1 && digit == 0)
                ++errorsExpected;
            calc.pressDigit(digit);
        } else {
            option = static_cast<std::size_t>(action - 14);
            calc.chooseMultiplier(*option);
        }

        const CalculatorState& state = calc.state();
        // A chosen band never changes colour or digit again.
        const std::array flags{state.BandChosen1, state.BandChosen2, state.BandChosen3};
        std::string inBandOrder;
        for (std::size_t band = 0; band < 3; ++band) {
            if (flags[band] == 0) {
                ASSERT_EQ(screen.fill(Bands[band]), BandBodyColour);
                ASSERT_EQ(screen.caption(BandLabels[band]), "");
                continue;
            }
            const std::pair now{screen.fill(Bands[band]), screen.caption(BandLabels[band])};
            if (!chosen[band])
                chosen[band] = now;
            ASSERT_EQ(now, *chosen[band]) << "band " << band + 1 << " changed after being chosen";
            const std::string digit = screen.caption(BandLabels[band]);
            ASSERT_EQ(digit.size(), 1U);
            ASSERT_EQ(screen.fill(Bands[band]),
                      DigitColours.at(std::size_t(digit[0] - '0')).colour);
            inBandOrder += digit;
        }
        ASSERT_NE(screen.caption(Caption::FirstDigit), "0") << "zero entered band 1";
        ASSERT_EQ(state.ValueText, inBandOrder);
        ASSERT_LE(state.ValueText.size(), 3U);
        ASSERT_TRUE(isSubsequence(previousValue, state.ValueText)) << "the value lost a digit";
        previousValue = state.ValueText;
        ASSERT_EQ(screen.errors.size(), errorsExpected);

        if (option) {
            const auto expected = expectedResult(state.ValueText, *option);
            ASSERT_EQ(screen.caption(Caption::Result), expected.value_or(""));
            ASSERT_EQ(screen.fill(Band::Multiplier), MultiplierOptions[*option].band.colour);
            if (expected)
                panelExpected = false;
            if (expected && state.ValueText.size() == 3) {
                const bool warns =
                    screen.caption(Caption::SeriesLine).find("l'envers") != std::string::npos;
                ASSERT_EQ(warns, readsBackwardsAsAnotherStandardValue(screen, *option))
                    << state.ValueText << " with option " << *option;
            }
        }
        ASSERT_EQ(screen.optionsVisible, panelExpected);
    }
}

TEST(RandomSequences, KeepTheInvariants)
{
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        runSequence(seed, 40);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace tintavel
