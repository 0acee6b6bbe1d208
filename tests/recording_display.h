// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "display.h"
#include "tables.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tintavel::testing {

// A display that remembers every write, for tests of the core without a window. Texts are
// kept as the core builds them and read back in French.
class RecordingDisplay : public Display {
public:
    void paintBand(Band band, const NamedColour& colour) override
    {
        paints[band] = colour;
        ++writes;
    }
    void setCaption(Caption caption, const Text& text) override
    {
        texts[caption] = text;
        captions[caption] = text.french();
        ++writes;
    }
    void showOptions(bool visible) override
    {
        optionsVisible = visible;
        ++writes;
    }
    void showSelectedOption(std::size_t option) override
    {
        selectedOption = option;
        ++writes;
    }
    void showArmedBand(int band) override
    {
        armedBand = band;
        ++writes;
    }
    void showErrorBox(const Message& message) override
    {
        errors.push_back({std::string(message.caption.french), std::string(message.text.french)});
        ++writes;
    }

    // What the screen would show now; a band never painted has its body colour.
    Colour fill(Band band) const
    {
        const auto it = paints.find(band);
        return it == paints.end() ? BandBodyColour : it->second.colour;
    }
    std::string colourName(Band band) const
    {
        const auto it = paints.find(band);
        return it == paints.end() ? std::string() : std::string(it->second.name.french);
    }
    std::string caption(Caption caption) const
    {
        const auto it = captions.find(caption);
        if (it != captions.end())
            return it->second;
        return caption == Caption::Factor ? std::string(BareFactorText.french) : "";
    }

    struct ErrorBox {
        std::string caption;
        std::string text;
    };

    std::map<Band, NamedColour> paints;
    std::map<Caption, Text> texts;
    std::map<Caption, std::string> captions;
    bool optionsVisible = false;
    std::optional<std::size_t> selectedOption;
    int armedBand = NoBand;
    std::vector<ErrorBox> errors;
    int writes = 0;
};

// Arms bands 1, 2, 3 in turn, each followed by its digit of `digits`.
inline void enterBands(Calculator& calc, std::string_view digits)
{
    for (std::size_t band = 0; band < digits.size() && band < 3; ++band) {
        calc.armBand(static_cast<int>(band) + 1);
        calc.pressDigit(static_cast<std::size_t>(digits[band] - '0'));
    }
}

} // namespace tintavel::testing
