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
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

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
    if (option != 3 && value < 100)
        return std::nullopt;
    static constexpr std::array<double, 10> ohmsPerUnit{0.001, 0.01, 0.1, 1,   10,
                                                        100,   1e3,  1e4, 1e5, 1e6};
    static constexpr std::array<double, 10> unit{1, 1, 1, 1, 1e3, 1e3, 1e3, 1e6, 1e6, 1e6};
    static constexpr std::array<const char*, 10> suffix{" Ohms",  " Ohms",  " Ohms",  " Ohms",
                                                        " kOhms", " KOhms", " KOhms", " MOhms",
                                                        " MOhms", " MOhms"};
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(option == 0 ? 3 : 2)
        << value * ohmsPerUnit[option] / unit[option] << suffix[option];
    return out.str();
}

// The colours of each role, written out here rather than read from the program's tables.
constexpr std::array<std::uint32_t, 10> DigitCodes{0x000000, 0x800000, 0xFF0000, 0xFF8000,
                                                   0xFFFF00, 0x008000, 0x000080, 0x800080,
                                                   0x808080, 0xFFFFFF};
// Multipliers from pink (10^-3) to blue (10^6).
constexpr std::array<std::uint32_t, 10> MultiplierCodes{0xFF69B4, 0xD8D8D8, 0xF5C725, 0x000000,
                                                        0x800000, 0xFF0000, 0xFF8000, 0xFFFF00,
                                                        0x008000, 0x000080};
// Tolerances, and the series each calls for.
const std::map<std::uint32_t, Series> ToleranceCodes{
    {0xD8D8D8, Series::E12},  {0xF5C725, Series::E24},  {0xFF0000, Series::E48},
    {0x800000, Series::E96},  {0x008000, Series::E192}, {0x000080, Series::E192},
    {0x800080, Series::E192}, {0xFF8000, Series::E192}, {0xFFFF00, Series::E192},
    {0x808080, Series::E192}};
// Coefficients: every digit colour but white.
bool isCoefficientColour(std::uint32_t rgb)
{
    return rgb != 0xFFFFFF &&
           std::find(DigitCodes.begin(), DigitCodes.end(), rgb) != DigitCodes.end();
}

template <typename Codes> int indexIn(const Codes& codes, Colour colour)
{
    const auto at = std::find(codes.begin(), codes.end(), colour.rgb());
    return at == codes.end() ? -1 : int(at - codes.begin());
}

long long milliohms(int value, int exponent)
{
    long long thousandths = value;
    for (int i = -3; i < exponent; ++i)
        thousandths *= 10;
    return thousandths;
}

// Whether the drawn resistor, read from its other end, is another value standard for its
// own tolerance: worked out from the band colours on screen.
bool readsBackwardsAsAnotherStandardValue(const testing::RecordingDisplay& screen)
{
    std::vector<Colour> bands{screen.fill(Band::First), screen.fill(Band::Second),
                              screen.fill(Band::Third), screen.fill(Band::Multiplier),
                              screen.fill(Band::Tolerance)};
    const bool sixBands = screen.paints.count(Band::Coefficient) > 0;
    if (sixBands)
        bands.push_back(screen.fill(Band::Coefficient));
    const int forward = 100 * indexIn(DigitCodes, bands[0]) + 10 * indexIn(DigitCodes, bands[1]) +
                        indexIn(DigitCodes, bands[2]);
    const long long forwardValue = milliohms(forward, indexIn(MultiplierCodes, bands[3]) - 3);
    std::reverse(bands.begin(), bands.end());
    const int d1 = indexIn(DigitCodes, bands[0]);
    const int d2 = indexIn(DigitCodes, bands[1]);
    const int d3 = indexIn(DigitCodes, bands[2]);
    const int multiplier = indexIn(MultiplierCodes, bands[3]);
    const auto tolerance = ToleranceCodes.find(bands[4].rgb());
    if (d1 < 1 || d2 < 0 || d3 < 0 || multiplier < 0 || tolerance == ToleranceCodes.end() ||
        (sixBands && !isCoefficientColour(bands[5].rgb())))
        return false;
    const int backward = 100 * d1 + 10 * d2 + d3;
    const auto in = [backward](Series series) {
        const auto values = valuesOf(series);
        return std::binary_search(values.begin(), values.end(), backward);
    };
    const Series series = tolerance->second;
    const bool standard =
        in(series) || (series != Series::E12 && series != Series::E24 && in(Series::E24));
    return standard && milliohms(backward, multiplier - 3) != forwardValue;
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
    static const char* const tolerances[] = {"", "", " 1%", " ±0,1 %", " 3%", "0.25%"};
    static const char* const coefficients[] = {"", "", " 50ppm", " 30 ppm", " 1 ppm/K"};
    value += tolerances[pick(6)];
    value += coefficients[pick(5)];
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

    bool toleranceOpen = false;
    bool coefficientOpen = false;

    for (int step = 0; step < clicks; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int action = std::uniform_int_distribution<int>(0, 30)(random);
        bool rewritesLines = false;
        if (action >= 28) {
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
                ASSERT_EQ(screen.selected[Choices::Multiplier],
                          std::optional<std::size_t>(value->option));
                chosen = {};
                previousValue.clear();
                panelExpected = false;
                toleranceOpen = toleranceOpen && !value->tolerance;
                coefficientOpen = coefficientOpen && !value->coefficient;
                rewritesLines = true;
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
        } else if (action < 24) {
            const auto option = static_cast<std::size_t>(action - 14);
            calc.chooseMultiplier(option);
            const auto expected = expectedResult(calc.state().ValueText, option);
            ASSERT_EQ(screen.caption(Caption::Result), expected.value_or(""));
            ASSERT_EQ(screen.fill(Band::Multiplier), MultiplierOptions[option].band.colour);
            if (expected)
                panelExpected = false;
            rewritesLines = expected.has_value();
        } else if (action == 24 || action == 26) {
            (calc.*(action == 24 ? &Calculator::armTolerance : &Calculator::armCoefficient))();
            toleranceOpen = action == 24;
            coefficientOpen = action == 26;
        } else if (action == 25) {
            calc.chooseTolerance(std::uniform_int_distribution<std::size_t>(0, 9)(random));
            toleranceOpen = false;
            rewritesLines = true;
        } else {
            const auto pick = std::uniform_int_distribution<std::size_t>(0, 9)(random);
            calc.chooseCoefficient(pick < 9 ? std::optional<std::size_t>(pick) : std::nullopt);
            coefficientOpen = false;
            rewritesLines = true;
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

        // Bands 5 and 6 show what the state holds; the range shows with a whole result.
        ASSERT_EQ(screen.fill(Band::Tolerance), Tolerances.at(state.Tolerance).colour.colour);
        ASSERT_EQ(screen.caption(Caption::Tolerance), Tolerances.at(state.Tolerance).text.french);
        ASSERT_EQ(screen.paints.count(Band::Coefficient) > 0, state.Coefficient.has_value());
        const bool whole = state.ResultShown && state.ValueText.size() == 3;
        ASSERT_EQ(!screen.caption(Caption::Range).empty(), whole);
        if (rewritesLines && whole) {
            // Outside its series, the other end is one of the proposals, unless a band
            // explains the same value; the line says it where there are none.
            const bool warns =
                screen.caption(Caption::SeriesLine).find("l'envers") != std::string::npos;
            const bool proposesIt =
                std::any_of(screen.proposals.begin(), screen.proposals.end(), [](const auto& p) {
                    return p.text.find("l'envers") != std::string::npos;
                });
            const bool backwards = readsBackwardsAsAnotherStandardValue(screen);
            if (screen.proposals.empty())
                ASSERT_EQ(warns, backwards)
                    << state.ValueText << " with option " << *state.Multiplier;
            else
                ASSERT_TRUE(!warns && (!proposesIt || backwards)) << state.ValueText;
            ASSERT_LE(screen.proposals.size(), MaxProposals);
        }
        ASSERT_EQ(screen.visible(Choices::Tolerance), toleranceOpen);
        ASSERT_EQ(screen.visible(Choices::Coefficient), coefficientOpen);
        ASSERT_EQ(screen.optionsVisible(), panelExpected);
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
