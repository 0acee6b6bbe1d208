// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"

#include <cstddef>
#include <string_view>

namespace tintavel {

// The band shapes the calculator paints.
enum class BandShape { Anneau1, Anneau2, Anneau3, Anneau4 };
inline constexpr std::size_t BandShapeCount = 4;

// The labels whose caption the calculator writes.
enum class CaptionLabel {
    Label1,  // digit of band 1
    Label2,  // digit of band 2
    Label3,  // digit of band 3
    Label39, // factor above the multiplier band
    Label44, // result
    lbl2,    // whether the three digits form a standard value
    lbl5,    // what the value field says of the last value typed
};
inline constexpr std::size_t CaptionLabelCount = 7;

// Everything the calculator may change on screen; the window implements it with
// widgets, the tests with a recorder.
class Display {
public:
    virtual ~Display() = default;

    virtual void setBandFill(BandShape band, Colour colour) = 0;
    virtual void setCaption(CaptionLabel label, std::string_view text) = 0;
    virtual void setOptionsPanelVisible(bool visible) = 0;
    // Shows an option as the selected one without choosing it again (a typed value selects
    // the option of its multiplier).
    virtual void setSelectedOption(std::size_t option) = 0;
    // Shows which band button is armed: 1 to 3 the digit bands, 4 the multiplier band.
    virtual void setArmedBand(int band) = 0;
    // Modal: returns once the user has closed the box.
    virtual void showErrorBox(std::string_view caption, std::string_view text) = 0;
};

} // namespace tintavel
