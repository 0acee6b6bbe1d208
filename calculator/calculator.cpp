// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include "messages.h"
#include "result_text.h"
#include "standard_values.h"

#include <array>

namespace tintavel {
namespace {

struct DigitBand {
    Band shape;
    Caption label;
    int CalculatorState::*flag;
};

constexpr std::array<DigitBand, 3> DigitBands{{
    {Band::First, Caption::FirstDigit, &CalculatorState::BandChosen1},
    {Band::Second, Caption::SecondDigit, &CalculatorState::BandChosen2},
    {Band::Third, Caption::ThirdDigit, &CalculatorState::BandChosen3},
}};

} // namespace

void Calculator::armBand(int band)
{
    if (band < 1 || band > MultiplierBand)
        return;
    state_.SelectedBand = band;
    display_.showArmedBand(band);
    if (band == MultiplierBand)
        display_.showOptions(true);
}

void Calculator::pressDigit(std::size_t digit)
{
    if (digit >= DigitColours.size())
        return;
    const DigitColourRow& row = DigitColours[digit];
    state_.DigitText = std::string(row.digitText);
    display_.setCaption(Caption::Result, Text::verbatim(state_.DigitText));
    state_.DigitColour = row.colour;

    switch (state_.SelectedBand) {
    case 1:
        if (digit == Black) {
            display_.showErrorBox(ZeroOnFirstBand);
            state_.DigitText.clear();
            return;
        }
        takeDigit(1, digit);
        break;
    case 2:
    case 3: takeDigit(state_.SelectedBand, digit); break;
    case MultiplierBand: display_.setCaption(Caption::Factor, BareFactorText); break;
    default: break;
    }
}

void Calculator::takeDigit(int band, std::size_t digit)
{
    const DigitBand& target = DigitBands.at(static_cast<std::size_t>(band - 1));
    // A chosen band keeps its colour for the rest of the run.
    if (state_.*target.flag != 0)
        return;

    const DigitColourRow& row = DigitColours.at(digit);
    display_.paintBand(target.shape, {row.colour, row.name});
    display_.setCaption(target.label, Text::verbatim(state_.DigitText));

    // The value follows the resistor, not the order of the clicks: the digit goes
    // after the digits of the chosen bands to its left.
    std::size_t position = 0;
    for (int left = 1; left < band; ++left)
        position += static_cast<std::size_t>(
            state_.*DigitBands.at(static_cast<std::size_t>(left - 1)).flag);
    state_.ValueText.insert(position, state_.DigitText);

    display_.setCaption(Caption::Result, Text::verbatim(state_.ValueText));
    state_.*target.flag = 1;

    if (state_.ValueText.size() == DigitBands.size())
        display_.setCaption(Caption::SeriesLine, standardValueText(state_.ValueText));
}

void Calculator::chooseMultiplier(std::size_t index)
{
    if (index >= MultiplierOptions.size())
        return;
    const MultiplierOption& option = MultiplierOptions[index];
    display_.setCaption(Caption::Result, {});
    display_.paintBand(Band::Multiplier, option.band);
    display_.setCaption(Caption::Factor, option.factorText);

    const auto text = resultText(state_.ValueText, option);
    if (!text)
        return;
    display_.setCaption(Caption::Result, *text);
    display_.showOptions(false);
    // With the whole resistor drawn, the line can also read it from the other end.
    if (state_.ValueText.size() == DigitBands.size())
        display_.setCaption(Caption::SeriesLine, standardValueLine(state_.ValueText, index));
}

bool Calculator::applyTypedValue(std::string_view typed)
{
    const auto parsed = parseValue(typed);
    if (const auto* refused = std::get_if<Refusal>(&parsed)) {
        display_.setCaption(Caption::ValueMessage, refused->message);
        return false;
    }
    const auto& value = std::get<TypedValue>(parsed);
    applyValue(value);
    display_.setCaption(Caption::ValueMessage, roundingNote(typed, value));
    return true;
}

// As if the program had just started and the user had clicked the three bands with their
// digits, "Multiplicateur" and the option of the multiplier: every band, label and the
// result are written anew, whatever they showed before.
void Calculator::applyValue(const TypedValue& value)
{
    state_ = CalculatorState{};
    for (int band = 1; band <= 3; ++band) {
        armBand(band);
        pressDigit(
            static_cast<std::size_t>(value.digits.at(static_cast<std::size_t>(band - 1)) - '0'));
    }
    armBand(MultiplierBand);
    display_.showSelectedOption(value.option);
    chooseMultiplier(value.option);
}

} // namespace tintavel
