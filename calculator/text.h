// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace tintavel {

// A text for the user as the core builds it: a pattern, marked for translation or taken
// as it stands, whose %1 to %9 are filled with texts of their own. Whoever shows it
// translates the pattern and every marked argument first, then fills the placeholders, so
// that translators see whole sentences and numbers never pass through a translation.
class Text {
public:
    Text() = default;
    Text(Marked pattern) : pattern_(pattern.french), marked_(true) {} // NOLINT: implicit
    Text(Marked pattern, std::vector<Text> arguments)
        : pattern_(pattern.french), marked_(true), arguments_(std::move(arguments))
    {
    }

    // Words no translation applies to: digits, a value, what the user typed.
    static Text verbatim(std::string words);
    // Pieces shown one after the other, each translated on its own.
    static Text joined(std::vector<Text> pieces);
    // The text kept on one line: its spaces become no-break spaces once it is translated,
    // so that a value stays with its unit.
    static Text unbroken(Text text);
    // The text begun with a small letter once translated, to stand inside a sentence ("bleu"
    // for "Bleu"); a first letter outside ASCII stays as it is.
    static Text lowered(Text text);

    // Gives a marked text in the user's language.
    using Translate = std::string (*)(std::string_view french);

    // The text with every marked part translated and every placeholder filled, in one pass:
    // a %1 inside an argument stays as it is.
    std::string render(Translate translate) const;
    // As the sources write it.
    std::string french() const;

    bool empty() const { return pattern_.empty() && arguments_.empty(); }
    friend bool operator==(const Text&, const Text&) = default;

private:
    std::string fill(Translate translate) const;

    std::string pattern_;
    bool marked_ = false;
    bool joined_ = false; // the arguments one after the other, no pattern
    bool unbroken_ = false;
    bool lowered_ = false;
    std::vector<Text> arguments_;
};

} // namespace tintavel
