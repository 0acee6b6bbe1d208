// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include "messages.h"
#include "standard_values.h"

#include <array>
#include <charconv>

namespace tintavel {
namespace {

struct DigitBand {
    BandShape shape;
    CaptionLabel label;
    int CalculatorState::*flag;
};

constexpr std::array<DigitBand, 3> DigitBands{{
    {BandShape::Anneau1, CaptionLabel::Label1, &CalculatorState::BandChosen1},
    {BandShape::Anneau2, CaptionLabel::Label2, &CalculatorState::BandChosen2},
    {BandShape::Anneau3, CaptionLabel::Label3, &CalculatorState::BandChosen3},
}};

// ValueText holds only digits, so reading it as a whole number is exact; empty or
// unreadable text reads 0.
long readValue(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

std::optional<std::string> resultText(std::string_view valueText, const MultiplierOption& option)
{
    const long value = readValue(valueText);
    if (value < 100 && !option.shownBelow100)
        return std::nullopt;

    // Work in hundredths: every value divided by 1, 10 or 100 is a whole number of them,
    // and integer formatting never picks up a locale's decimal comma.
    const long hundredths = value * 100 / option.divisor;
    std::string text = std::to_string(hundredths / 100);
    const long cents = hundredths % 100;
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    text += option.suffix;
    return text;
}

void Calculator::selectBand(int band)
{
    state_.SelectedBand = band;
    display_.setArmedBand(band);
}

void Calculator::Button4Click()
{
    selectBand(4);
    display_.setOptionsPanelVisible(true);
}

void Calculator::ButtonClick(std::string_view senderCaption)
{
    state_.DigitText = std::string(senderCaption.substr(0, 1));
    display_.setCaption(CaptionLabel::Label44, state_.DigitText);
    if (const auto colour = digitColour(state_.DigitText))
        state_.DigitColour = colour;

    switch (state_.SelectedBand) {
    case 1:
        if (state_.DigitText == "0") {
            display_.showErrorBox(ZeroOnFirstBand.caption, ZeroOnFirstBand.text);
            state_.DigitText.clear();
            return;
        }
        takeDigit(1);
        break;
    case 2:
    case 3: takeDigit(state_.SelectedBand); break;
    case 4: display_.setCaption(CaptionLabel::Label39, BareFactorText); break;
    default: break;
    }
}

void Calculator::takeDigit(int band)
{
    const DigitBand& target = DigitBands.at(static_cast<std::size_t>(band - 1));
    // A chosen band keeps its colour for the rest of the run; a caption that is no
    // digit has no colour to give.
    if (state_.*target.flag != 0 || !state_.DigitColour || !digitColour(state_.DigitText))
        return;

    display_.setBandFill(target.shape, *state_.DigitColour);
    display_.setCaption(target.label, state_.DigitText);

    // The value follows the resistor, not the order of the clicks: the digit goes
    // after the digits of the chosen bands to its left.
    std::size_t position = 0;
    for (int left = 1; left < band; ++left)
        position += state_.*DigitBands.at(static_cast<std::size_t>(left - 1)).flag;
    state_.ValueText.insert(position, state_.DigitText);

    display_.setCaption(CaptionLabel::Label44, state_.ValueText);
    state_.*target.flag = 1;

    if (state_.ValueText.size() == DigitBands.size())
        display_.setCaption(CaptionLabel::lbl2, standardValueText(state_.ValueText));
}

void Calculator::chooseOption(std::size_t index)
{
    const MultiplierOption& option = MultiplierOptions.at(index);
    display_.setCaption(CaptionLabel::Label44, "");
    display_.setBandFill(BandShape::Anneau4, option.band.colour);
    display_.setCaption(CaptionLabel::Label39, option.factorText);

    const auto text = resultText(state_.ValueText, option);
    if (!text)
        return;
    display_.setCaption(CaptionLabel::Label44, *text);
    display_.setOptionsPanelVisible(false);
    // With the whole resistor drawn, the line can also read it from the other end.
    if (state_.ValueText.size() == DigitBands.size())
        display_.setCaption(CaptionLabel::lbl2, standardValueLine(state_.ValueText, index));
}

bool Calculator::typeValue(std::string_view typed)
{
    const auto parsed = parseValue(typed);
    if (const auto* refused = std::get_if<Refusal>(&parsed)) {
        display_.setCaption(CaptionLabel::lbl5, refused->message);
        return false;
    }
    const auto& value = std::get<TypedValue>(parsed);
    applyValue(value);
    display_.setCaption(CaptionLabel::lbl5, roundingNote(typed, value));
    return true;
}

// As if the program had just started and the user had clicked the three bands with their
// digits, "Multiplicateur" and the option of the multiplier: every band, label and the
// result are written anew, whatever they showed before.
void Calculator::applyValue(const TypedValue& value)
{
    state_ = CalculatorState{};
    constexpr std::array bandButtons{&Calculator::Button1Click, &Calculator::Button2Click,
                                     &Calculator::Button3Click};
    for (std::size_t band = 0; band < bandButtons.size(); ++band) {
        (this->*bandButtons.at(band))();
        ButtonClick(std::string_view(value.digits).substr(band, 1));
    }
    Button4Click();
    display_.setSelectedOption(value.option);
    chooseOption(value.option);
}

} // namespace tintavel
