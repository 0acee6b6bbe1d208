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
    int SelectedBand = 0;              // 0 none, 1 to 3 the digit bands, 4 the multiplier band
    std::string DigitText;             // the last digit pressed
    std::optional<Colour> DigitColour; // its colour, once a digit has been pressed
    std::string ValueText;             // the chosen bands' digits, in band order
    int BandChosen1 = 0;
    int BandChosen2 = 0;
    int BandChosen3 = 0;
};

// The result text for a value and an option, or nothing when the option does not
// show an incomplete value. Exact and independent of the process locale.
std::optional<std::string> resultText(std::string_view valueText, const MultiplierOption& option);

// The click handlers of the window, without the window.
class Calculator {
public:
    explicit Calculator(Display& display) : display_(display) {}

    const CalculatorState& state() const { return state_; }

    // The band the next digit is for; its button shows it until another is pressed.
    void Button1Click() { selectBand(1); }
    void Button2Click() { selectBand(2); }
    void Button3Click() { selectBand(3); }
    void Button4Click();

    // A digit button was pressed; its caption tells the digit.
    void ButtonClick(std::string_view senderCaption);

    // The four classic options, "Ohms" to "X 100 KOhms".
    void RadioButton1Click() { chooseOption(FirstClassicOption); }
    void RadioButton2Click() { chooseOption(FirstClassicOption + 1); }
    void RadioButton3Click() { chooseOption(FirstClassicOption + 2); }
    void RadioButton4Click() { chooseOption(FirstClassicOption + 3); }

    // Any of the options, by its row in MultiplierOptions.
    void chooseOption(std::size_t index);

    // A value typed in the value field: when it reads as a resistance, it replaces the
    // whole reading; when not, nothing changes but what the field says. True when it read.
    bool typeValue(std::string_view typed);

private:
    void selectBand(int band);
    void takeDigit(int band);
    void applyValue(const TypedValue& value);

    CalculatorState state_;
    Display& display_;
};

} // namespace tintavel
