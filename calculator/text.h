// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace tintavel {

// A marked pattern with the numbers it is filled with ("X %1 KOhms" and "10"; "ex. %1, %2"
// and two values), so that no number stands in a catalogue, where a slip would change it.
struct Numbered {
    Marked pattern;
    std::string_view number = {};
    std::string_view second = {};

    constexpr Numbered(Marked marked = {}, std::string_view filled = {}, // NOLINT: implicit
                       std::string_view alsoFilled = {})
        : pattern(marked), number(filled), second(alsoFilled)
    {
    }

    // The number alone, no words about it: a digit.
    static constexpr Numbered alone(std::string_view number) { return {Marked{}, number}; }
};

// A text for the user as the core builds it: a pattern, marked for translation or taken
// as it stands, whose %1 to %9 are filled with texts of their own. Whoever shows it
// translates the pattern and every marked argument first, then fills the placeholders, so
// that translators see whole sentences and numbers never pass through a translation.
class Text {
public:
    Text() = default;
    Text(Marked pattern) // NOLINT: implicit
        : pattern_(pattern.french), disambiguation_(pattern.disambiguation), marked_(true)
    {
    }
    Text(Marked pattern, std::vector<Text> arguments)
        : pattern_(pattern.french), disambiguation_(pattern.disambiguation), marked_(true),
          arguments_(std::move(arguments))
    {
    }
    Text(const Numbered& numbered); // NOLINT: implicit

    // Words no translation applies to: digits, a code, what the user typed.
    static Text verbatim(std::string words);
    // A number written with a "." for its decimal sign ("4.70"), shown with the sign of the
    // language it is shown in.
    static Text number(std::string written);
    // Items of a short list ("E24, E96"), joined as the language joins them.
    static Text list(std::vector<Text> items);
    // Items in their order, each in its place (the colours of the bands): a comma between
    // each two, in every language.
    static Text sequence(std::vector<Text> items);
    // Items of which one holds ("brown or red"), joined as the language joins them.
    static Text alternatives(std::vector<Text> items);
    // The text kept on one line: its spaces become no-break spaces once it is translated,
    // so that a value stays with its unit.
    static Text unbroken(Text text);

    // The language a text is shown in: its marked parts translated, lists joined as it
    // joins them (`tag` as BCP 47 writes it, "fr"), and numbers written with the decimal
    // sign of the reader's region.
    struct Language {
        std::string (*translate)(const Marked& marked);
        std::string tag;
        std::string decimalSign = ".";
    };

    // The text with every marked part translated and every placeholder filled, in one pass:
    // a %1 inside an argument stays as it is.
    std::string render(const Language& language) const;
    // As the sources write it.
    std::string french() const;

    bool empty() const { return pattern_.empty() && arguments_.empty(); }
    friend bool operator==(const Text&, const Text&) = default;

private:
    std::string fill(const Language& language) const;

    std::string pattern_;
    std::string disambiguation_;
    bool marked_ = false;
    enum class Joined { No, AsList, InSequence, AsAlternatives }; // the arguments, no pattern
    Joined joined_ = Joined::No;
    bool number_ = false;
    bool unbroken_ = false;
    std::vector<Text> arguments_;
};

} // namespace tintavel
