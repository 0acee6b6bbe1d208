// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"
#include "display.h"
#include "proposals.h"
#include "resistance.h"
#include "standard_values.h"
#include "tables.h"
#include "value_parser.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintavel {

struct CalculatorState {
    int SelectedBand = NoBand;         // 1 to 3 the digit bands, 4 the multiplier band
    std::string DigitText;             // the last digit pressed
    std::optional<Colour> DigitColour; // its colour, once a digit has been pressed
    std::string ValueText;             // the chosen bands' digits, in band order
    int BandChosen1 = 0;
    int BandChosen2 = 0;
    int BandChosen3 = 0;
    // The other bands: the option band 4 shows, the tolerance of band 5 and the coefficient
    // of band 6 (none on a five-band resistor); and whether the result field shows a result.
    std::optional<std::size_t> Multiplier;
    std::size_t Tolerance = DefaultTolerance;
    std::optional<std::size_t> Coefficient;
    bool ResultShown = false;
};

// A reading of a photo as the main window takes it: its value, and whether the reader was sure
// of it, with the band to check where it names one (from 1, in the reading's order).
struct PhotoValue {
    Resistance resistance;
    bool sure = true;
    int bandToCheck = 0; // none named
};

// What the window's clicks do, without the window.
class Calculator {
public:
    explicit Calculator(Display& display) : display_(display) {}

    const CalculatorState& state() const { return state_; }

    // Says which band the next digit is for (1 to 3), or arms the multiplier band (4),
    // which opens the options. Its button shows it until another is pressed.
    void armBand(int band);

    // A digit, 0 to 9, for the armed band: it takes the digit, or, chosen already, takes
    // the new one instead. With no digit band armed, it is only echoed, and only where the
    // result field shows no reading yet.
    void pressDigit(std::size_t digit);

    // Any of the options, by its row in MultiplierOptions, the one shown selected included.
    // Its result shows once the three digit bands have theirs.
    void chooseMultiplier(std::size_t option);

    // Opens the choices of the tolerance band, or of the coefficient band (closing the
    // other), and takes one: the band is painted and the reading says what it adds.
    void armTolerance();
    void chooseTolerance(std::size_t tolerance);
    void armCoefficient();
    void chooseCoefficient(std::optional<std::size_t> coefficient);

    // Closes choices without taking any.
    void dismissChoices(Choices choices);

    // How typed values write their numbers: as the reader's region does.
    void setNumberStyle(NumberStyle style) { numberStyle_ = style; }

    // A value typed in the value field, or a code printed on a surface-mount part: when it
    // reads as a resistance, it replaces the whole reading (and the tolerance and
    // coefficient bands where it gives them), and its other readings, if any, are offered;
    // when not, nothing changes but what the field says. True when it read.
    bool applyTypedValue(std::string_view typed);

    // The readings of a photo, best first: the one taken replaces the whole reading as a
    // typed value does (its tolerance, and its coefficient or five bands), and the others are
    // offered after the series line; the line under the value field says whether the reader
    // was sure of the one shown, or which band to check.
    void applyPhotoReadings(const std::vector<PhotoValue>& readings, std::size_t taken);

    // Takes one of the readings offered after the series line, as a typed value would: every
    // band, label and the result anew. False where none is offered at that place.
    bool applyProposal(std::size_t index);
    // The readings offered: where a reading is no standard value, those the user may hold
    // instead; where a typed value is none, the standard values next to it.
    const std::vector<Proposal>& proposals() const { return proposals_; }

    // The whole reading, once a result of three digits shows.
    std::optional<Resistance> reading() const;
    // It as one line a user can paste, with its markings: "4.70 kOhms ±1 % 100 ppm/K (Jaune,
    // Violet, Noir, Marron, Marron, Marron) — CMS : 4701 ou 472 ; pas de code EIA-96 (hors
    // E96)".
    std::optional<Text> readingText() const;

private:
    void setDigit(int band, std::size_t digit);
    void echoDigit();
    void applyReading(const Resistance& reading, bool tolerance, bool coefficient);
    void applyTypedReading(std::size_t index);
    void forgetTyped();
    std::optional<Resistance> bandsReading() const;
    std::vector<Proposal> otherReadings() const;
    void setTolerance(std::size_t tolerance);
    void setCoefficient(std::optional<std::size_t> coefficient);
    void showReading();
    void showResult(const Text& result, bool isResult);
    void rewriteLines();
    void offer(std::vector<Proposal> proposals);

    CalculatorState state_;
    Display& display_;
    std::vector<Proposal> proposals_;
    bool typed_ = false; // the digits came from the value field
    // The last text typed, its readings and the one shown, while the bands show it.
    std::string typedText_;
    std::vector<TypedValue> typedReadings_;
    std::size_t typedShown_ = 0;
    // Of a photo's readings, as sure as the reader was of each.
    std::vector<PhotoValue> photoReadings_;
    NumberStyle numberStyle_ = NumberStyle::DecimalComma;
};

} // namespace tintavel
