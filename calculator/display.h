// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages.h"
#include "tables.h"
#include "text.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tintavel {

// The bands the core paints, from the first. A band's number, as its button, the armed band
// (CalculatorState::SelectedBand, 0 for none) and what the program says of it count them, is
// its place plus one.
enum class Band { First, Second, Third, Multiplier, Tolerance, Coefficient };
inline constexpr std::size_t BandCount = 6;
constexpr int numberOf(Band band)
{
    return static_cast<int>(band) + 1;
}

// The captions the core writes.
enum class Caption {
    FirstDigit,   // over band 1
    SecondDigit,  // over band 2
    ThirdDigit,   // over band 3
    Factor,       // over the multiplier band
    Tolerance,    // over the tolerance band
    Result,       // the value in its unit
    Range,        // what the tolerance allows, and the coefficient
    SeriesLine,   // whether the digits form a standard value
    ValueMessage, // what the value field says of the last value typed
    Markings,     // the codes a surface-mount part of the same value is marked with
    Coefficient,  // over the coefficient band
};
inline constexpr std::size_t CaptionCount = 11;

// The choices that open for a band: the multipliers, the tolerances, the coefficients.
enum class Choices { Multiplier, Tolerance, Coefficient };

// The band buttons, as the core arms them.
inline constexpr int NoBand = 0;
inline constexpr int MultiplierBand = numberOf(Band::Multiplier);

// A reading offered after the series line, for the user to take with one action.
struct ProposalView {
    Text text; // as shown
    Text name; // as a screen reader says it
};

// Everything the calculator may change on screen; the window implements it with
// widgets, the tests with a recorder.
class Display {
public:
    virtual ~Display() = default;

    // A band takes a colour, which comes with its name and, where the label over the band
    // does not say it, what it means there ("50 ppm/K").
    virtual void paintBand(Band band, const NamedColour& colour, const Text& meaning) = 0;
    // A band goes back to how it looked at start (the sixth, without a coefficient).
    virtual void unpaintBand(Band band) = 0;
    virtual void setCaption(Caption caption, const Text& text) = 0;
    virtual void showChoices(Choices choices, bool visible) = 0;
    // Shows a choice as the selected one without choosing it again (a typed value selects
    // the option of its multiplier); nothing for no coefficient.
    virtual void showSelected(Choices choices, std::optional<std::size_t> choice) = 0;
    // The readings offered after the series line, in their order, replacing those shown
    // before; none takes them away.
    virtual void showProposals(const std::vector<ProposalView>& proposals) = 0;
    // Shows which band button is armed: 1 to 3 the digit bands, 4 the multiplier band.
    virtual void showArmedBand(int band) = 0;
    // Modal: returns once the user has closed the box.
    virtual void showErrorBox(const Message& message) = 0;
};

} // namespace tintavel
