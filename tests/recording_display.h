// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "display.h"
#include "tables.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tintavel::testing {

// A display that remembers every write, for tests of the core without a window.
class RecordingDisplay : public Display {
public:
    struct ErrorBox {
        std::string caption;
        std::string text;
    };

    void setBandFill(BandShape band, Colour colour) override
    {
        fills[band] = colour;
        ++writes;
    }
    void setCaption(CaptionLabel label, std::string_view text) override
    {
        captions[label] = std::string(text);
        ++writes;
    }
    void setOptionsPanelVisible(bool visible) override
    {
        optionsVisible = visible;
        ++writes;
    }
    void setSelectedOption(std::size_t option) override
    {
        selectedOption = option;
        ++writes;
    }
    void setArmedBand(int band) override
    {
        armedBand = band;
        ++writes;
    }
    void showErrorBox(std::string_view caption, std::string_view text) override
    {
        errors.push_back({std::string(caption), std::string(text)});
        ++writes;
    }

    // What the screen would show now; a band never painted has its body colour.
    Colour fill(BandShape band) const
    {
        const auto it = fills.find(band);
        return it == fills.end() ? BandBodyColour : it->second;
    }
    std::string caption(CaptionLabel label) const
    {
        const auto it = captions.find(label);
        if (it != captions.end())
            return it->second;
        return label == CaptionLabel::Label39 ? std::string(BareFactorText) : "";
    }

    std::map<BandShape, Colour> fills;
    std::map<CaptionLabel, std::string> captions;
    bool optionsVisible = false;
    std::optional<std::size_t> selectedOption;
    int armedBand = 0;
    std::vector<ErrorBox> errors;
    int writes = 0;
};

// Clicks bands 1, 2, 3 in turn, each followed by its digit of `digits`.
inline void enterBands(Calculator& calc, std::string_view digits)
{
    constexpr std::array bandButtons{&Calculator::Button1Click, &Calculator::Button2Click,
                                     &Calculator::Button3Click};
    for (std::size_t band = 0; band < digits.size() && band < bandButtons.size(); ++band) {
        (calc.*bandButtons.at(band))();
        calc.ButtonClick(digits.substr(band, 1));
    }
}

} // namespace tintavel::testing
