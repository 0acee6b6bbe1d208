// Thousands of random click sequences through the core, checked against invariants that
// hold whatever the user does. Seeds are fixed so that a failure replays.
#include "calculator.h"
#include "recording_display.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace tintavel {
namespace {

constexpr std::array<BandShape, 3> Bands{BandShape::Anneau1, BandShape::Anneau2,
                                         BandShape::Anneau3};
constexpr std::array<CaptionLabel, 3> BandLabels{CaptionLabel::Label1, CaptionLabel::Label2,
                                                 CaptionLabel::Label3};

// The result worked out another way: the resistance in ohms, then shown in the option's
// unit with iostreams under the classic locale.
std::optional<std::string> expectedResult(const std::string& digits, std::size_t option)
{
    const double value = digits.empty() ? 0.0 : std::stod(digits);
    if (option != 0 && value < 100)
        return std::nullopt;
    static constexpr std::array<double, 4> ohmsPerUnit{1, 10, 100, 1000}; // the band's factor
    static constexpr std::array<double, 4> unit{1, 1000, 1000, 1000}; // shown in ohms or kilo-ohms
    static constexpr std::array<const char*, 4> suffix{" Ohms", " kOhms", " KOhms", " KOhms"};
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << value * ohmsPerUnit[option] / unit[option]
        << suffix[option];
    return out.str();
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
        const int action = std::uniform_int_distribution<int>(0, 17)(random);
        std::optional<std::size_t> option;
        if (action < 4) {
            (calc.*std::array{&Calculator::Button1Click, &Calculator::Button2Click,
                              &Calculator::Button3Click, &Calculator::Button4Click}[action])();
            if (action == 3)
                panelExpected = true;
        } else if (action < 14) {
            const std::string digit(1, static_cast<char>('0' + action - 4));
            if (calc.state().SelectedBand == 1 && digit == "0")
                ++errorsExpected;
            calc.ButtonClick(digit);
        } else {
            option = static_cast<std::size_t>(action - 14);
            calc.chooseOption(*option);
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
            ASSERT_EQ(screen.fill(Bands[band]), digitColour(digit));
            inBandOrder += digit;
        }
        ASSERT_NE(screen.caption(CaptionLabel::Label1), "0") << "zero entered band 1";
        ASSERT_EQ(state.ValueText, inBandOrder);
        ASSERT_LE(state.ValueText.size(), 3U);
        ASSERT_TRUE(isSubsequence(previousValue, state.ValueText)) << "the value lost a digit";
        previousValue = state.ValueText;
        ASSERT_EQ(screen.errors.size(), errorsExpected);

        if (option) {
            const auto expected = expectedResult(state.ValueText, *option);
            ASSERT_EQ(screen.caption(CaptionLabel::Label44), expected.value_or(""));
            ASSERT_EQ(screen.fill(BandShape::Anneau4), MultiplierOptions[*option].bandColour);
            if (expected)
                panelExpected = false;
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
