// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include "messages.h"
#include "result_text.h"
#include "smd_codes.h"
#include "standard_values.h"
#include "translatable.h"

#include <array>

namespace tintavel {
namespace {

//: A reading as Ctrl+C copies it, to be pasted elsewhere: %1 the value with its unit
//: ("4.70 kOhms"), %2 the tolerance ("±1 %"), %3 the colours of the bands, in order ("Jaune,
//: Violet, Noir, Marron, Marron"), %4 the codes of a surface-mount part of the same value.
constexpr Marked Copied = TINTAVEL_TR("%1 %2 (%3) — %4");
//: A six-band reading as Ctrl+C copies it: %1 the value with its unit, %2 the tolerance,
//: %3 the temperature coefficient ("50 ppm/K"), %4 the colours of the bands, in order, %5
//: the codes of a surface-mount part of the same value.
constexpr Marked CopiedWithCoefficient = TINTAVEL_TR("%1 %2 %3 (%4) — %5");
//: Under the value field once a reading of a photo is taken.
constexpr Marked PhotoReading = TINTAVEL_TR("Lu sur la photo.");
//: Under the value field once a reading of a photo is taken, its other readings offered as
//: buttons beside the result.
constexpr Marked PhotoReadingOthersOffered =
    TINTAVEL_TR("Lu sur la photo ; ses autres lectures sont proposées.");
//: The same where the reader was unsure of the reading taken.
constexpr Marked PhotoReadingUnsure = TINTAVEL_TR("Lu sur la photo, lecture incertaine.");
//: The same, its other readings offered as buttons beside the result.
constexpr Marked PhotoReadingUnsureOthersOffered =
    TINTAVEL_TR("Lu sur la photo, lecture incertaine ; ses autres lectures sont proposées.");
//: The same where the reader names the band to check: %1 its number ("3").
constexpr Marked PhotoReadingCheckBand =
    TINTAVEL_TR("Lu sur la photo, lecture incertaine : vérifiez l'anneau %1.");
//: The same, its other readings offered as buttons beside the result: %1 the band's number.
constexpr Marked PhotoReadingCheckBandOthersOffered = TINTAVEL_TR(
    "Lu sur la photo, lecture incertaine : vérifiez l'anneau %1 ; ses autres lectures sont "
    "proposées.");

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
    state_.DigitColour = row.colour;

    const int band = state_.SelectedBand;
    // No digit band armed (none, or the multiplier band): nothing takes the digit.
    if (band < 1 || band > static_cast<int>(DigitBands.size())) {
        echoDigit();
        return;
    }
    if (band == 1 && digit == Black) {
        echoDigit();
        display_.showErrorBox(ZeroOnFirstBand);
        state_.DigitText.clear();
        return;
    }
    setDigit(band, digit);
}

// The pressed digit in the result field, only where it shows no reading yet: a digit that
// no band takes never hides what the bands say.
void Calculator::echoDigit()
{
    if (state_.ValueText.empty() && !state_.ResultShown)
        display_.setCaption(Caption::Result, Text::verbatim(state_.DigitText));
}

// A band takes a digit, or another digit in place of its own: the value keeps the band
// order, whatever the order of the clicks.
void Calculator::setDigit(int band, std::size_t digit)
{
    const DigitBand& target = DigitBands.at(static_cast<std::size_t>(band - 1));
    std::size_t position = 0;
    for (int left = 1; left < band; ++left)
        position += static_cast<std::size_t>(
            state_.*DigitBands.at(static_cast<std::size_t>(left - 1)).flag);
    const char digitChar = state_.DigitText.front();
    if (state_.*target.flag == 0) {
        state_.ValueText.insert(position, 1, digitChar);
    } else if (state_.ValueText.at(position) != digitChar) {
        state_.ValueText.at(position) = digitChar;
        forgetTyped();
    }

    display_.paintBand(target.shape, codeColour(static_cast<CodeDigit>(digit)), {});
    display_.setCaption(target.label, Text::verbatim(state_.DigitText));
    state_.*target.flag = 1;
    showReading();
}

// The result field from what the bands say: once the three digits and a multiplier are
// there, the result (none for a multiplier no resistor has); before, the digits so far.
void Calculator::showReading()
{
    if (state_.ValueText.size() == DigitBands.size() && state_.Multiplier) {
        const std::size_t option = *state_.Multiplier;
        if (isResistorOption(option))
            showResult(resultText(state_.ValueText, MultiplierOptions[option]).value_or(Text()),
                       true);
        else
            showResult({}, false);
        display_.showChoices(Choices::Multiplier, false);
    } else {
        showResult(Text::verbatim(state_.ValueText), false);
    }
    rewriteLines();
}

// A band changed by a click: the reading is the bands' now, whatever was typed.
void Calculator::forgetTyped()
{
    typed_ = false;
    typedReadings_.clear();
}

void Calculator::showResult(const Text& result, bool isResult)
{
    state_.ResultShown = isResult;
    display_.setCaption(Caption::Result, result);
}

void Calculator::chooseMultiplier(std::size_t index)
{
    if (index >= MultiplierOptions.size())
        return;
    const MultiplierOption& option = MultiplierOptions[index];
    if (state_.Multiplier != index)
        forgetTyped();
    state_.Multiplier = index;
    display_.paintBand(Band::Multiplier, option.band, {});
    display_.setCaption(Caption::Factor, option.factorText());
    if (state_.ValueText.size() == DigitBands.size()) {
        showReading();
        return;
    }
    // Fewer than three digits: "Ohms" shows them as they are, the others nothing yet and
    // stay open; the result comes with the third digit.
    const auto text = resultText(state_.ValueText, option);
    showResult(text.value_or(Text()), text.has_value());
    if (text)
        display_.showChoices(Choices::Multiplier, false);
}

// The series line, the range, the markings and the proposals, from what the bands now say.
void Calculator::rewriteLines()
{
    if (state_.ValueText.size() != DigitBands.size())
        return;
    const auto whole = bandsReading();
    if (!whole || (!state_.ResultShown && isResistor(*whole))) {
        display_.setCaption(Caption::SeriesLine,
                            standardValueText(state_.ValueText, state_.Tolerance));
        display_.setCaption(Caption::Range, {});
        display_.setCaption(Caption::Markings, {});
        offer({});
        return;
    }
    Advice advice = adviceFor(*whole, typed_, otherReadings());
    display_.setCaption(Caption::SeriesLine, advice.line);
    display_.setCaption(Caption::Range, state_.ResultShown ? rangeText(*whole) : Text());
    display_.setCaption(Caption::Markings, markingsText(*whole));
    offer(std::move(advice.proposals));
}

// The other readings of the text typed, while the bands show one of them.
std::vector<Proposal> Calculator::otherReadings() const
{
    std::vector<Proposal> others;
    for (std::size_t i = 0; i < typedReadings_.size(); ++i) {
        if (i == typedShown_)
            continue;
        Proposal other;
        other.reading = resistanceOf(typedReadings_[i], state_.Tolerance, state_.Coefficient);
        other.kind = Proposal::Kind::OtherReading;
        other.notation = typedReadings_[i].notation;
        other.source = i;
        others.push_back(other);
    }
    return others;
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

void Calculator::setTolerance(std::size_t tolerance)
{
    const Tolerance& row = Tolerances.at(tolerance);
    state_.Tolerance = tolerance;
    display_.showSelected(Choices::Tolerance, tolerance);
    display_.paintBand(Band::Tolerance, row.colour, {});
    display_.setCaption(Caption::Tolerance, row.label());
    display_.showChoices(Choices::Tolerance, false);
}

void Calculator::chooseTolerance(std::size_t tolerance)
{
    if (tolerance >= Tolerances.size())
        return;
    setTolerance(tolerance);
    rewriteLines();
}

void Calculator::armCoefficient()
{
    display_.showChoices(Choices::Tolerance, false);
    display_.showChoices(Choices::Coefficient, true);
}

void Calculator::setCoefficient(std::optional<std::size_t> coefficient)
{
    // Whether there is one before what it is: a compiler may otherwise test the value first,
    // which valgrind reports for an empty optional.
    if (!coefficient) {
        state_.Coefficient.reset();
        display_.showSelected(Choices::Coefficient, std::nullopt);
        display_.unpaintBand(Band::Coefficient);
        display_.setCaption(Caption::Coefficient, BareCoefficientText);
    } else {
        const TemperatureCoefficient& row = TemperatureCoefficients.at(*coefficient);
        state_.Coefficient = coefficient;
        display_.showSelected(Choices::Coefficient, coefficient);
        display_.paintBand(Band::Coefficient, row.colour, coefficientText(*coefficient));
        display_.setCaption(Caption::Coefficient, row.label());
    }
    display_.showChoices(Choices::Coefficient, false);
}

void Calculator::chooseCoefficient(std::optional<std::size_t> coefficient)
{
    if (coefficient && *coefficient >= TemperatureCoefficients.size())
        return;
    setCoefficient(coefficient);
    rewriteLines();
}

void Calculator::dismissChoices(Choices choices)
{
    display_.showChoices(choices, false);
}

bool Calculator::applyTypedValue(std::string_view typed)
{
    const auto parsed = parseValue(typed, numberStyle_);
    if (const auto* refused = std::get_if<Refusal>(&parsed)) {
        display_.setCaption(Caption::ValueMessage, refused->message);
        return false;
    }
    TypedValue meant = std::get<TypedValue>(parsed);
    typed_ = true;
    typedText_ = std::string(typed);
    typedReadings_ = {meant};
    typedReadings_.insert(typedReadings_.end(), meant.others.begin(), meant.others.end());
    typedReadings_.front().others.clear();
    applyTypedReading(0);
    return true;
}

// One reading of the text typed, the others offered beside it.
void Calculator::applyTypedReading(std::size_t index)
{
    typedShown_ = index;
    const TypedValue shown = typedReadings_.at(index);
    applyReading(resistanceOf(shown, state_.Tolerance, state_.Coefficient),
                 shown.tolerance.has_value(), shown.coefficient.has_value() || shown.everyBand);
    if (shown.notation == Notation::Photo) {
        const bool others = typedReadings_.size() > 1;
        const PhotoValue& doubt = photoReadings_.at(index);
        if (doubt.sure)
            display_.setCaption(Caption::ValueMessage,
                                others ? PhotoReadingOthersOffered : PhotoReading);
        else if (doubt.bandToCheck > 0)
            display_.setCaption(
                Caption::ValueMessage,
                Text(others ? PhotoReadingCheckBandOthersOffered : PhotoReadingCheckBand,
                     {Text::number(std::to_string(doubt.bandToCheck))}));
        else
            display_.setCaption(Caption::ValueMessage,
                                others ? PhotoReadingUnsureOthersOffered : PhotoReadingUnsure);
        return;
    }
    TypedValue noted = shown;
    for (std::size_t i = 0; i < typedReadings_.size(); ++i)
        if (i != index)
            noted.others.push_back(typedReadings_[i]);
    display_.setCaption(Caption::ValueMessage, noteOn(typedText_, noted));
}

// Every band and label at once, and the result: the reading replaces whatever the window
// showed, as if its bands had been clicked, the multiplier band last. Bands 5 and 6 are
// written where the reading gives them.
void Calculator::applyReading(const Resistance& reading, bool tolerance, bool coefficient)
{
    state_.SelectedBand = MultiplierBand;
    display_.showArmedBand(MultiplierBand);
    state_.ValueText = digitsOf(reading);
    for (std::size_t band = 0; band < DigitBands.size(); ++band) {
        const DigitBand& target = DigitBands[band];
        const auto digit = static_cast<CodeDigit>(state_.ValueText.at(band) - '0');
        display_.paintBand(target.shape, codeColour(digit), {});
        display_.setCaption(target.label,
                            Text::verbatim(std::string(DigitColours[digit].digitText)));
        state_.*target.flag = 1;
    }
    const std::size_t option = optionFor(reading.exponent);
    state_.Multiplier = option;
    display_.showSelected(Choices::Multiplier, option);
    display_.paintBand(Band::Multiplier, MultiplierOptions.at(option).band, {});
    display_.setCaption(Caption::Factor, MultiplierOptions.at(option).factorText());
    if (tolerance)
        setTolerance(reading.tolerance);
    if (coefficient)
        setCoefficient(reading.coefficient);
    showReading();
}

void Calculator::applyPhotoReadings(const std::vector<PhotoValue>& readings, std::size_t taken)
{
    if (taken >= readings.size())
        return;
    typed_ = true;
    typedText_.clear();
    typedReadings_.clear();
    photoReadings_ = readings;
    for (const PhotoValue& photo : readings) {
        const Resistance& reading = photo.resistance;
        TypedValue value;
        value.significand = reading.significand;
        value.exponent = reading.exponent;
        value.tolerance = reading.tolerance;
        value.coefficient = reading.coefficient;
        value.everyBand = true;
        value.notation = Notation::Photo;
        typedReadings_.push_back(value);
    }
    applyTypedReading(taken);
    display_.showChoices(Choices::Tolerance, false);
    display_.showChoices(Choices::Coefficient, false);
}

bool Calculator::applyProposal(std::size_t index)
{
    if (index >= proposals_.size())
        return false;
    const Proposal chosen = proposals_[index];
    if (chosen.kind == Proposal::Kind::OtherReading && chosen.source < typedReadings_.size() &&
        chosen.source != typedShown_) {
        applyTypedReading(chosen.source);
        // As any proposal taken: the bands read anew, no choices left open.
        display_.showChoices(Choices::Tolerance, false);
        display_.showChoices(Choices::Coefficient, false);
        return true;
    }
    const bool nearest =
        chosen.kind == Proposal::Kind::Below || chosen.kind == Proposal::Kind::Above;
    forgetTyped();
    typed_ = nearest;
    applyReading(chosen.reading, true, true);
    // What the field said was of the value typed, which no longer shows.
    if (nearest)
        display_.setCaption(Caption::ValueMessage, {});
    return true;
}

// The bands' reading, once three digits and a multiplier are there, whether or not it is a
// resistor.
std::optional<Resistance> Calculator::bandsReading() const
{
    if (!state_.Multiplier || state_.ValueText.size() != DigitBands.size())
        return std::nullopt;
    return Resistance{std::stoi(state_.ValueText), exponentOf(*state_.Multiplier), state_.Tolerance,
                      state_.Coefficient};
}

std::optional<Resistance> Calculator::reading() const
{
    if (!state_.ResultShown)
        return std::nullopt;
    return bandsReading();
}

std::optional<Text> Calculator::readingText() const
{
    const auto whole = reading();
    if (!whole)
        return std::nullopt;
    std::vector<Text> colours;
    const auto add = [&colours](const NamedColour& colour) { colours.emplace_back(colour.name); };
    for (const char d : digitsOf(*whole))
        add(codeColour(static_cast<CodeDigit>(d - '0')));
    add(MultiplierOptions[optionFor(whole->exponent)].band);
    add(Tolerances[whole->tolerance].colour);
    if (whole->coefficient)
        add(TemperatureCoefficients[*whole->coefficient].colour);
    if (!whole->coefficient)
        return Text(Copied, {resultText(*whole), toleranceText(whole->tolerance),
                             Text::sequence(std::move(colours)), markingsText(*whole)});
    return Text(CopiedWithCoefficient, {resultText(*whole), toleranceText(whole->tolerance),
                                        coefficientText(*whole->coefficient),
                                        Text::sequence(std::move(colours)), markingsText(*whole)});
}

} // namespace tintavel
