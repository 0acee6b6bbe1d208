// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_parser.h"

#include "result_text.h"
#include "tables.h"
#include "translatable.h"

#include <optional>

namespace tintavel {
namespace {

constexpr Marked Empty = TINTAVEL_TR("Tapez une valeur, par exemple 4k7 ou 4,7 kΩ.");
constexpr Marked Unreadable =
    TINTAVEL_TR("« %1 » : valeur illisible (exemples : 4k7, 470R, 4,7 kΩ).");
constexpr Marked Negative = TINTAVEL_TR("« %1 » : valeur négative.");
constexpr Marked Zero = TINTAVEL_TR("« %1 » : valeur nulle.");
constexpr Marked OutOfRange = TINTAVEL_TR("« %1 » : hors de la plage 1 Ω à 999 MΩ.");
constexpr Marked TwoUnits = TINTAVEL_TR("« %1 » : deux unités, une seule suffit.");
constexpr Marked Milli = TINTAVEL_TR("« %1 » : écrivez M pour méga.");
constexpr Marked Rounded = TINTAVEL_TR("« %1 » arrondi à %2.");

// How much of what was typed a message quotes, in characters.
constexpr std::size_t QuoteLimit = 24;

// In the text the parser reads, the ohm sign (U+2126 or the Greek capital omega U+03A9)
// becomes this byte, any kind of space a blank, U+2212 a minus, and any other character
// beyond ASCII this one, which nothing accepts.
constexpr char OhmSign = '\x01';
constexpr char Foreign = '\x02';

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One byte per character: what the parser needs of UTF-8.
std::string simplified(std::string_view typed)
{
    std::string plain;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        std::size_t length = 1;
        while (i + length < typed.size() &&
               isContinuation(static_cast<unsigned char>(typed[i + length])))
            ++length;
        const std::string_view character = typed.substr(i, length);
        i += length;
        if (lead < 0x80)
            plain += static_cast<char>(lead == '\t' ? ' ' : lead);
        else if (character == "\u2126" || character == "\u03A9")
            plain += OhmSign;
        else if (character == "\u00A0" || character == "\u202F" || character == "\u2009")
            plain += ' ';
        else if (character == "\u2212")
            plain += '-';
        else
            plain += Foreign;
    }
    return std::string(trimmed(plain));
}

// What was typed, as a message quotes it: without the blanks around it, and cut short
// (between characters) when long.
std::string quoted(std::string_view typed)
{
    const std::string_view text = trimmed(typed);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i])))
            continue;
        if (characters++ == QuoteLimit)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

Refusal refusal(Marked pattern, std::string_view typed)
{
    return {Text(pattern, {Text::verbatim(quoted(typed))})};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten a letter multiplies by: R 1, k 1000, M a million, G a billion; "m"
// (milli) is read so that it can be refused with a hint.
constexpr int MilliExponent = -3;
std::optional<int> letterExponent(char c)
{
    switch (c) {
    case 'R':
    case 'r': return 0;
    case 'k':
    case 'K': return 3;
    case 'M': return 6;
    case 'G':
    case 'g': return 9;
    case 'm': return MilliExponent;
    default: return std::nullopt;
    }
}

bool startsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (static_cast<char>(text[i] | 0x20) != word[i])
            return false;
    return true;
}

// The length of a unit at the start of `text`: the ohm sign, "ohm" or "ohms".
std::size_t unitLength(std::string_view text)
{
    if (!text.empty() && text.front() == OhmSign)
        return 1;
    if (startsWithNoCase(text, "ohms"))
        return 4;
    if (startsWithNoCase(text, "ohm"))
        return 3;
    return 0;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    char peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    std::string_view rest() const { return text_.substr(at_); }
    void skip(std::size_t n = 1) { at_ += n; }
    void skipBlanks()
    {
        while (peek() == ' ')
            ++at_;
    }
    std::string digits()
    {
        std::string run;
        while (isDigit(peek()))
            run += text_[at_++];
        return run;
    }
    // " 700" after "4": a group of thousands.
    bool atThousandsGroup() const
    {
        return peek() == ' ' && isDigit(peek(1)) && isDigit(peek(2)) && isDigit(peek(3)) &&
               !isDigit(peek(4));
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The number as digits and a power of ten: 4,7k is 47 x 10^2.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool milli = false;
};

struct Reading {
    std::optional<Decimal> number;
    Marked problem; // a message pattern when there is no number
};

Reading read(std::string_view plain)
{
    Reader in(plain);
    if (in.peek() == '-')
        return {std::nullopt, Negative};

    std::string whole = in.digits();
    if (!whole.empty() && whole.size() <= 3)
        while (in.atThousandsGroup()) {
            in.skip();
            whole += in.digits();
        }
    std::string fraction;
    std::optional<int> letter;
    if (in.peek() == '.' || in.peek() == ',') {
        in.skip();
        fraction = in.digits();
    } else if (letterExponent(in.peek()) && isDigit(in.peek(1))) {
        // A letter in place of the decimal point: 4K7, R47, 1M5.
        letter = letterExponent(in.peek());
        in.skip();
        fraction = in.digits();
    }
    if (whole.empty() && fraction.empty())
        return {std::nullopt, Unreadable};

    in.skipBlanks();
    if (!letter && letterExponent(in.peek()) && !unitLength(in.rest())) {
        letter = letterExponent(in.peek());
        in.skip();
        in.skipBlanks();
    }
    if (const std::size_t unit = unitLength(in.rest())) {
        in.skip(unit);
        in.skipBlanks();
    }
    if (!in.atEnd())
        return {std::nullopt,
                letterExponent(in.peek()) || unitLength(in.rest()) ? TwoUnits : Unreadable};

    Decimal number{whole + fraction, -static_cast<int>(fraction.size()), false};
    if (letter == MilliExponent)
        number.milli = true;
    else if (letter)
        number.exponent += *letter;
    return {number, {}};
}

} // namespace

std::variant<TypedValue, Refusal> parseValue(std::string_view typed)
{
    const std::string plain = simplified(typed);
    if (plain.empty())
        return Refusal{Empty};
    const Reading reading = read(plain);
    if (!reading.number)
        return refusal(reading.problem, typed);
    Decimal number = *reading.number;
    if (number.milli)
        return refusal(Milli, typed);

    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return refusal(Zero, typed);
    std::string digits = number.digits.substr(first);
    int exponent = number.exponent;
    bool rounded = false;
    if (digits.size() > 3) {
        // Half up, on the decimal digits themselves.
        rounded = digits.find_first_not_of('0', 3) != std::string::npos;
        const bool up = digits[3] >= '5';
        exponent += static_cast<int>(digits.size() - 3);
        int three = std::stoi(digits.substr(0, 3)) + (up ? 1 : 0);
        if (three == 1000) {
            three = 100;
            ++exponent;
        }
        digits = std::to_string(three);
    } else {
        exponent -= static_cast<int>(3 - digits.size());
        digits.append(3 - digits.size(), '0');
    }

    const int lowest = MultiplierOptions.front().exponent;
    const int highest = MultiplierOptions.back().exponent;
    if (exponent < lowest || exponent > highest)
        return refusal(OutOfRange, typed);
    return TypedValue{digits, static_cast<std::size_t>(exponent - lowest), rounded};
}

Text roundingNote(std::string_view typed, const TypedValue& value)
{
    if (!value.rounded)
        return {};
    return Text(Rounded,
                {Text::verbatim(quoted(typed)),
                 resultText(value.digits, MultiplierOptions.at(value.option)).value_or(Text())});
}

} // namespace tintavel
