// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"
#include "display.h"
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
};

// What the window's clicks do, without the window.
class Calculator {
public:
    explicit Calculator(Display& display) : display_(display) {}

    const CalculatorState& state() const { return state_; }

    // Says which band the next digit is for (1 to 3), or arms the multiplier band (4),
    // which opens the options. Its button shows it until another is pressed.
    void armBand(int band);

    // A digit, 0 to 9, for the armed band.
    void pressDigit(std::size_t digit);

    // Any of the options, by its row in MultiplierOptions.
    void chooseMultiplier(std::size_t option);

    // A value typed in the value field: when it reads as a resistance, it replaces the
    // whole reading; when not, nothing changes but what the field says. True when it read.
    bool applyTypedValue(std::string_view typed);

private:
    void takeDigit(int band, std::size_t digit);
    void applyValue(const TypedValue& value);

    CalculatorState state_;
    Display& display_;
};

} // namespace tintavel
