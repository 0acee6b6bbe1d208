// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include "messages.h"
#include "result_text.h"
#include "standard_values.h"
#include "translatable.h"

#include <array>

namespace tintavel {
namespace {

constexpr Marked Copied = TINTAVEL_TR("%1 %2 (%3)");
constexpr Marked CopiedWithCoefficient = TINTAVEL_TR("%1 %2 %3 (%4)");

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
        display_.showChoices(Choices::Multiplier, true);
}

void Calculator::pressDigit(std::size_t digit)
{
    if (digit >= DigitColours.size())
        return;
    const DigitColourRow& row = DigitColours[digit];
    state_.DigitText = std::string(row.digitText);
    showResult(Text::verbatim(state_.DigitText));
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
    display_.paintBand(target.shape, {row.colour, row.name}, {});
    display_.setCaption(target.label, Text::verbatim(state_.DigitText));

    // The value follows the resistor, not the order of the clicks: the digit goes
    // after the digits of the chosen bands to its left.
    std::size_t position = 0;
    for (int left = 1; left < band; ++left)
        position += static_cast<std::size_t>(
            state_.*DigitBands.at(static_cast<std::size_t>(left - 1)).flag);
    state_.ValueText.insert(position, state_.DigitText);

    showResult(Text::verbatim(state_.ValueText));
    state_.*target.flag = 1;

    if (state_.ValueText.size() == DigitBands.size())
        display_.setCaption(Caption::SeriesLine,
                            standardValueText(state_.ValueText, state_.Tolerance));
}

// The result field, and the range under it while it shows a result.
void Calculator::showResult(std::optional<Text> result)
{
    const bool wasShown = state_.ResultShown;
    state_.ResultShown = false;
    display_.setCaption(Caption::Result, result.value_or(Text()));
    if (!wasShown)
        return;
    display_.setCaption(Caption::Range, {});
    if (!proposals_.empty()) {
        offer({});
        display_.setCaption(Caption::SeriesLine,
                            standardValueText(state_.ValueText, state_.Tolerance));
    }
}

void Calculator::chooseMultiplier(std::size_t index)
{
    if (index >= MultiplierOptions.size())
        return;
    const MultiplierOption& option = MultiplierOptions[index];
    state_.Multiplier = index;
    showResult(std::nullopt);
    display_.paintBand(Band::Multiplier, option.band, {});
    display_.setCaption(Caption::Factor, option.factorText);

    const auto text = resultText(state_.ValueText, option);
    if (!text)
        return;
    display_.setCaption(Caption::Result, *text);
    state_.ResultShown = true;
    display_.showChoices(Choices::Multiplier, false);
    rewriteLines();
}

// The series line and the range, from what the bands now say.
void Calculator::rewriteLines()
{
    if (state_.ValueText.size() != DigitBands.size())
        return;
    if (const auto whole = reading()) {
        std::vector<Proposal> offered =
            typed_ ? nearestProposals(*whole) : misreadProposals(*whole);
        display_.setCaption(Caption::SeriesLine,
                            offered.empty() ? standardValueLine(*whole)
                                            : proposalsIntroduction(*whole, offered.front().kind));
        display_.setCaption(Caption::Range, rangeText(whole->digits, whole->option,
                                                      whole->tolerance, whole->coefficient)
                                                .value_or(Text()));
        offer(std::move(offered));
        return;
    }
    display_.setCaption(Caption::SeriesLine, standardValueText(state_.ValueText, state_.Tolerance));
    offer({});
}

void Calculator::offer(std::vector<Proposal> proposals)
{
    if (proposals.empty() && proposals_.empty())
        return;
    proposals_ = std::move(proposals);
    std::vector<ProposalView> views;
    for (const Proposal& proposal : proposals_)
        views.push_back({proposalText(proposal), proposalName(proposal)});
    display_.showProposals(views);
}

void Calculator::armTolerance()
{
    display_.showChoices(Choices::Coefficient, false);
    display_.showChoices(Choices::Tolerance, true);
}

void Calculator::chooseTolerance(std::size_t tolerance)
{
    if (tolerance >= Tolerances.size())
        return;
    const Tolerance& row = Tolerances[tolerance];
    state_.Tolerance = tolerance;
    display_.showSelected(Choices::Tolerance, tolerance);
    display_.paintBand(Band::Tolerance, row.colour, {});
    display_.setCaption(Caption::Tolerance, row.text);
    display_.showChoices(Choices::Tolerance, false);
    rewriteLines();
}

void Calculator::armCoefficient()
{
    display_.showChoices(Choices::Tolerance, false);
    display_.showChoices(Choices::Coefficient, true);
}

void Calculator::chooseCoefficient(std::optional<std::size_t> coefficient)
{
    // Whether there is one before what it is: a compiler may otherwise test the value first,
    // which valgrind reports for an empty optional.
    if (!coefficient) {
        state_.Coefficient.reset();
        display_.showSelected(Choices::Coefficient, std::nullopt);
        display_.unpaintBand(Band::Coefficient);
    } else if (*coefficient < TemperatureCoefficients.size()) {
        state_.Coefficient = coefficient;
        display_.showSelected(Choices::Coefficient, coefficient);
        display_.paintBand(Band::Coefficient, TemperatureCoefficients[*coefficient].colour,
                           coefficientText(*coefficient));
    } else {
        return;
    }
    display_.showChoices(Choices::Coefficient, false);
    rewriteLines();
}

void Calculator::dismissChoices(Choices choices)
{
    display_.showChoices(choices, false);
}

bool Calculator::applyTypedValue(std::string_view typed)
{
    const auto parsed = parseValue(typed);
    if (const auto* refused = std::get_if<Refusal>(&parsed)) {
        display_.setCaption(Caption::ValueMessage, refused->message);
        return false;
    }
    const auto& value = std::get<TypedValue>(parsed);
    typed_ = true;
    applyValue(value);
    display_.setCaption(Caption::ValueMessage, roundingNote(typed, value));
    return true;
}

// As if the program had just started and the user had clicked the three bands with their
// digits, "Multiplicateur" and the option of the multiplier, then chosen the tolerance and
// coefficient the value gives: every band, label and the result are written anew, whatever
// they showed before. Bands 5 and 6 the value does not give stay as they are.
void Calculator::applyValue(const TypedValue& value)
{
    const CalculatorState before = state_;
    state_ = CalculatorState{};
    state_.Tolerance = before.Tolerance;
    state_.Coefficient = before.Coefficient;
    for (int band = 1; band <= 3; ++band) {
        armBand(band);
        pressDigit(
            static_cast<std::size_t>(value.digits.at(static_cast<std::size_t>(band - 1)) - '0'));
    }
    armBand(MultiplierBand);
    display_.showSelected(Choices::Multiplier, value.option);
    chooseMultiplier(value.option);
    if (value.tolerance)
        chooseTolerance(*value.tolerance);
    if (value.coefficient)
        chooseCoefficient(value.coefficient);
}

bool Calculator::applyProposal(std::size_t index)
{
    if (index >= proposals_.size())
        return false;
    const Proposal chosen = proposals_[index];
    applyValue({chosen.reading.digits, chosen.reading.option, false, chosen.reading.tolerance,
                chosen.reading.coefficient});
    // What the field said was of the value typed, which no longer shows.
    if (chosen.kind == Proposal::Kind::Below || chosen.kind == Proposal::Kind::Above)
        display_.setCaption(Caption::ValueMessage, {});
    return true;
}

std::optional<Reading> Calculator::reading() const
{
    if (!state_.ResultShown || !state_.Multiplier || state_.ValueText.size() != DigitBands.size())
        return std::nullopt;
    return Reading{state_.ValueText, *state_.Multiplier, state_.Tolerance, state_.Coefficient};
}

std::optional<Text> Calculator::readingText() const
{
    const auto whole = reading();
    if (!whole)
        return std::nullopt;
    std::vector<Text> colours;
    const auto add = [&colours](const NamedColour& colour) {
        if (!colours.empty())
            colours.push_back(Text::verbatim(", "));
        colours.emplace_back(colour.name);
    };
    for (const char d : whole->digits)
        add(codeColour(static_cast<CodeDigit>(d - '0')));
    add(MultiplierOptions[whole->option].band);
    add(Tolerances[whole->tolerance].colour);
    if (whole->coefficient)
        add(TemperatureCoefficients[*whole->coefficient].colour);
    Text result = resultText(whole->digits, MultiplierOptions[whole->option]).value_or(Text());
    if (!whole->coefficient)
        return Text(Copied, {std::move(result), toleranceText(whole->tolerance),
                             Text::joined(std::move(colours))});
    return Text(CopiedWithCoefficient,
                {std::move(result), toleranceText(whole->tolerance),
                 coefficientText(*whole->coefficient), Text::joined(std::move(colours))});
}

} // namespace tintavel
