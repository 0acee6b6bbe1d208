// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_parser.h"

#include "result_text.h"
#include "smd_codes.h"
#include "standard_values.h"
#include "tables.h"
#include "translatable.h"
#include "unicode.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tintavel {
namespace {

// What the value field says of a text it cannot read, or of how it read one. In each, %1
// is what was typed, quoted and cut to a length, between the language's quotation marks.

//: The value field's message when nothing was typed: %1 and %2 two ways to write a value
//: ("4k7", "4,7 kΩ" or "4.7 kΩ", as the language writes a decimal).
constexpr Marked Empty = TINTAVEL_TR("Tapez une valeur, par exemple %1 ou %2.");
//: The value field's message for a text that reads as no value: %1 what was typed; %2, %3
//: and %4 three ways to write a value ("4k7", "470R", "4,7 kΩ").
constexpr Marked Unreadable = TINTAVEL_TR("« %1 » : valeur illisible (exemples : %2, %3, %4).");
//: The value field's message: %1 what was typed, a negative value.
constexpr Marked Negative = TINTAVEL_TR("« %1 » : valeur négative.");
//: The value field's message: %1 what was typed, a value of zero.
constexpr Marked Zero = TINTAVEL_TR("« %1 » : valeur nulle.");
//: The value field's message for a value no resistor of this kind has: %1 what was typed,
//: %2 and %3 the lowest and highest values with their unit ("0,1 Ω", "999 MΩ").
constexpr Marked OutOfRange = TINTAVEL_TR("« %1 » : hors de la plage %2 à %3.");
//: The value field's message: %1 what was typed, %2 the tolerance typed, a percentage no
//: band colour marks ("3").
constexpr Marked UnknownTolerance = TINTAVEL_TR("« %1 » : aucune couleur ne marque ±%2\u00A0%.");
//: The value field's message: %1 what was typed, %2 the temperature coefficient typed, in
//: ppm/K, that no band colour marks ("30").
constexpr Marked UnknownCoefficient =
    TINTAVEL_TR("« %1 » : aucune couleur ne marque %2\u00A0ppm/K.");
//: The value field's message: %1 what was typed, with two units ("4k7 kΩ").
constexpr Marked TwoUnits = TINTAVEL_TR("« %1 » : deux unités, une seule suffit.");
//: The value field's message for a small m, which means milli: %1 what was typed ("4m7").
constexpr Marked Milli = TINTAVEL_TR("« %1 » : écrivez M pour méga.");
//: The value field's note once a value typed with more than three significant digits is
//: applied: %1 what was typed, %2 the value taken, with its unit ("4.70 kOhms").
constexpr Marked Rounded = TINTAVEL_TR("« %1 » arrondi à %2.");
//: The value field's note once a code typed is applied: %1 what was typed, %2 how it was
//: read ("lu en code EIA-96").
constexpr Marked ReadAsCode = TINTAVEL_TR("« %1 » %2.");
//: The value field's note once a text that reads more than one way is applied: %1 what was
//: typed, %2 how it was read ("lu comme valeur"); the other reading is offered on a button.
constexpr Marked ReadAsOthersOffered = TINTAVEL_TR("« %1 » %2 ; l'autre lecture est proposée.");
//: The value field's note once a number with one separator before three digits and more
//: than three significant digits is applied ("9,934k"): %1 what was typed, %2 how its
//: separator was read ("lu avec séparateur décimal"), %3 the value taken, with its unit
//: ("9.93 kOhms"); the other reading is offered on a button.
constexpr Marked ReadRoundedOthersOffered =
    TINTAVEL_TR("« %1 » %2, arrondi à %3 ; l'autre lecture est proposée.");
//: The value field's note once an EIA-96 code with the letter H is applied: %1 what was
//: typed, %2 the factor H stands for in the standard ("×10"), %3 the standard's number
//: ("60062": IEC 60062), %4 the factor some makers give it ("×10⁷").
constexpr Marked DisputedLetter = TINTAVEL_TR(
    "« %1 » lu en code EIA-96, H valant %2 (CEI %3) ; certains fabricants lui donnent %4.");
//: The value field's message for an EIA-96 code with no such place in the E96 series: %1
//: what was typed, %2 its two digits ("97"), %3 and %4 the first and last places ("01",
//: "96").
constexpr Marked NoSuchIndex = TINTAVEL_TR("« %1 » : %2 n'est pas un rang EIA-96 (de %3 à %4).");
//: The value field's message for a character no value holds: %1 what was typed, %2 the
//: character ("#").
constexpr Marked UnreadableCharacter = TINTAVEL_TR("« %1 » : caractère « %2 » illisible.");
//: The value field's message for a superscript: %1 what was typed, %2 the superscript ("³").
constexpr Marked Exponent =
    TINTAVEL_TR("« %1 » : exposant « %2 » illisible ; écrivez la valeur avec k ou M.");
//: The value field's message for a subscript: %1 what was typed, %2 the subscript ("₂").
constexpr Marked Subscript =
    TINTAVEL_TR("« %1 » : indice « %2 » illisible ; écrivez la valeur en chiffres ordinaires.");
//: The value field's message for a digit in a circle or in brackets: %1 what was typed, %2
//: that digit ("①").
constexpr Marked Enclosed = TINTAVEL_TR(
    "« %1 » : chiffre cerclé « %2 » illisible ; écrivez la valeur en chiffres ordinaires.");
//: The value field's message where the region's comma parts thousands, for a comma that
//: parts no real group ("0,470", "4,7"): %1 what was typed, %2 a number so written
//: ("4,700"), %3 a decimal ("4.7").
constexpr Marked CommaNotDecimal =
    TINTAVEL_TR("« %1 » : la virgule sépare les milliers (%2), le point les décimales (%3).");
//: The value field's message for bytes that are no UTF-8 text: %1 what was typed, %2 the
//: first such byte ("0xFF").
constexpr Marked InvalidByte =
    TINTAVEL_TR("« %1 » : octet %2 illisible (ce n'est pas de l'UTF-8).");

struct MessageNumbers {
    std::string_view decimalExample; // beside "4k7" and "470R"
    std::string_view lowest;
    std::string_view highest;
};

// The numbers the messages give, written as the region writes a decimal: examples of what
// to type.
constexpr MessageNumbers numbersIn(NumberStyle style)
{
    if (style.decimal == '.')
        return {"4.7 kΩ", "0.1 Ω", "999 MΩ"};
    return {"4,7 kΩ", "0,1 Ω", "999 MΩ"};
}

constexpr std::string_view FirstEia96Place = "01";
constexpr std::string_view EiaStandard = "60062";
constexpr std::string_view StandardFactorOfH = "×10";
constexpr std::string_view MakersFactorOfH = "×10⁷";

// How much of what was typed a message quotes: grapheme clusters, and bytes whatever they
// hold.
constexpr std::size_t QuoteLimit = 24;
constexpr std::size_t QuoteBytes = 160;
constexpr std::string_view Ellipsis = "…";
// The quote stands apart from the sentence around it, whatever its direction
// (FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE).
constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";

// In the text the parser reads, the ohm sign becomes this byte, the plus-minus sign that
// one, any kind of space a blank, U+2212 a minus, and any other character beyond ASCII the
// last, which nothing accepts.
constexpr char OhmSign = '\x01';
constexpr char PlusMinus = '\x03';
constexpr char Degree = '\x04';
constexpr char Foreign = '\x02';

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A character as a message names it: itself where it shows on its own, its code where it
// does not (controls, marks that would sit on the quote's punctuation).
std::string named(char32_t codePoint)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    if (unicode::isInvisible(codePoint) || unicode::isMark(codePoint) || codePoint == 0xFFFD) {
        name = "U+";
        int digits = codePoint > 0xFFFF ? 6 : 4;
        while (digits-- > 0)
            name += Hex[(codePoint >> (4 * digits)) & 0xF];
        return name;
    }
    unicode::appendUtf8(name, codePoint);
    return name;
}

// What the parser reads of a typed text: one byte a character, and the first character no
// value has, if any.
struct Plain {
    std::string text;
    std::optional<Marked> problem; // with the character or byte it names
    std::string culprit;           // isolated where it is a character
};

// The characters a value is written with: ASCII letters and digits, blanks, and these (the
// apostrophe parts groups of thousands in Switzerland).
constexpr std::string_view Punctuation = ".,-+%/'";

bool isReadable(char32_t codePoint)
{
    const auto isAsciiAlnum = [](char32_t c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return isAsciiAlnum(codePoint) ||
           (codePoint < 0x80 &&
            Punctuation.find(static_cast<char>(codePoint)) != std::string_view::npos);
}

void take(Plain& plain, char32_t codePoint)
{
    if (codePoint == '\t' || codePoint == ' ')
        plain.text += ' ';
    else if (isReadable(codePoint))
        plain.text += static_cast<char>(codePoint);
    else if (codePoint == 0x03A9)
        plain.text += OhmSign;
    else if (codePoint == 0x00B1)
        plain.text += PlusMinus;
    else if (codePoint == 0x00B0)
        plain.text += Degree;
    else if (codePoint == 0x2212)
        plain.text += '-';
    else if (codePoint == 0x2019) // the typographic apostrophe, as the Swiss part groups
        plain.text += '\'';
    else if (const unicode::Form form = unicode::formOf(codePoint); form != unicode::Form::Plain) {
        plain.text += Foreign;
        if (!plain.problem) {
            plain.problem = form == unicode::Form::Superscript ? Exponent
                            : form == unicode::Form::Subscript ? Subscript
                                                               : Enclosed;
            plain.culprit = std::string(FirstStrongIsolate) + named(codePoint) +
                            std::string(PopDirectionalIsolate);
        }
    } else if (const std::string form = unicode::compatibilityForm(codePoint); !form.empty())
        for (const unicode::Decoded& c : unicode::decode(form))
            take(plain, c.codePoint);
    else {
        plain.text += Foreign;
        if (!plain.problem) {
            plain.problem = UnreadableCharacter;
            plain.culprit = std::string(FirstStrongIsolate) + named(codePoint) +
                            std::string(PopDirectionalIsolate);
        }
    }
}

// Line breaks and format characters go; compatibility forms (fullwidth digits, the ohm
// sign) read as their plain characters.
Plain simplified(std::string_view typed)
{
    Plain plain;
    for (std::size_t at = 0; at < typed.size();) {
        const unicode::Decoded c = unicode::decodeAt(typed, at);
        if (!c.valid) {
            plain.text += Foreign;
            if (plain.problem != InvalidByte) {
                static constexpr char Hex[] = "0123456789ABCDEF";
                const auto byte = static_cast<unsigned char>(typed[at]);
                plain.problem = InvalidByte;
                plain.culprit = std::string("0x") + Hex[byte >> 4] + Hex[byte & 0xF];
            }
        } else if (!unicode::isIgnorable(c.codePoint)) {
            take(plain, c.codePoint);
        }
        at += c.length;
    }
    plain.text = std::string(trimmed(plain.text));
    return plain;
}

bool isBlank(char32_t codePoint)
{
    return codePoint == ' ' || codePoint == '\t' || unicode::compatibilityForm(codePoint) == " " ||
           unicode::isIgnorable(codePoint);
}

// How a quote shows a character: controls as their pictures (U+2400 on), invalid bytes as
// U+FFFD, whatever else draws nothing (direction marks, separators) by its code in brackets,
// so that nothing in a quote is unseen or turns the sentence around.
void show(std::string& quote, const unicode::Decoded& c)
{
    if (!c.valid)
        unicode::appendUtf8(quote, 0xFFFD);
    else if (c.codePoint < 0x20)
        unicode::appendUtf8(quote, 0x2400 + c.codePoint);
    else if (c.codePoint == 0x7F)
        unicode::appendUtf8(quote, 0x2421);
    else if (unicode::isInvisible(c.codePoint))
        quote.append("[").append(named(c.codePoint)).append("]");
    else
        unicode::appendUtf8(quote, c.codePoint);
}

// What was typed, as a message quotes it: without the blanks and line breaks around it,
// cut short at the end of a grapheme cluster when long, and isolated.
std::string quoted(std::string_view typed)
{
    std::vector<unicode::Decoded> characters = unicode::decode(typed);
    const auto blank = [](const unicode::Decoded& c) { return c.valid && isBlank(c.codePoint); };
    while (!characters.empty() && blank(characters.back()))
        characters.pop_back();
    const auto first = std::find_if_not(characters.begin(), characters.end(), blank);
    characters.erase(characters.begin(), first);

    std::vector<char32_t> codePoints;
    for (const unicode::Decoded& c : characters)
        codePoints.push_back(c.codePoint);
    std::vector<std::size_t> starts = unicode::clusterStarts(codePoints);
    starts.push_back(codePoints.size());

    std::string quote;
    bool cut = false;
    for (std::size_t cluster = 0; cluster + 1 < starts.size(); ++cluster) {
        std::string shown;
        for (std::size_t i = starts[cluster]; i < starts[cluster + 1]; ++i)
            show(shown, characters[i]);
        if (cluster == QuoteLimit || quote.size() + shown.size() > QuoteBytes) {
            // A cluster longer than a quote on its own shows its first character.
            if (quote.empty())
                show(quote, characters[starts[cluster]]);
            cut = true;
            break;
        }
        quote += shown;
    }
    if (cut)
        quote += Ellipsis;
    std::string isolated(FirstStrongIsolate);
    isolated.append(quote).append(PopDirectionalIsolate);
    return isolated;
}

// The message quoting what was typed, with the examples or bounds it gives.
Refusal refusal(Marked pattern, std::string_view typed, NumberStyle style)
{
    const MessageNumbers numbers = numbersIn(style);
    std::vector<Text> arguments{Text::verbatim(quoted(typed))};
    if (pattern == Unreadable)
        for (const std::string_view example :
             {std::string_view("4k7"), std::string_view("470R"), numbers.decimalExample})
            arguments.push_back(Text::verbatim(std::string(example)));
    if (pattern == OutOfRange)
        for (const std::string_view bound : {numbers.lowest, numbers.highest})
            arguments.push_back(Text::verbatim(std::string(bound)));
    return {Text(pattern, std::move(arguments))};
}

// A place in E96 as a code writes it: "07".
std::string twoDigits(int place)
{
    return place < 10 ? '0' + std::to_string(place) : std::to_string(place);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten a letter multiplies by: R 1 (and E, as schematics write the ohm: "4E7",
// "10E"), k 1000, M a million, G a billion; "m" (milli) is read so that it can be refused
// with a hint.
constexpr int MilliExponent = -3;
std::optional<int> letterExponent(char c)
{
    switch (c) {
    case 'R':
    case 'r':
    case 'E': return 0;
    case 'k':
    case 'K': return 3;
    case 'M': return 6;
    case 'G':
    case 'g': return 9;
    case 'm': return MilliExponent;
    default: return std::nullopt;
    }
}

// The tolerance letters of IEC 60062 written after a resistance code ("4K7F"), in hundredths
// of a percent.
std::optional<int> toleranceLetter(char c)
{
    switch (c) {
    case 'L': return 1;
    case 'P': return 2;
    case 'W': return 5;
    case 'B': return 10;
    case 'C': return 25;
    case 'D': return 50;
    case 'F': return 100;
    case 'G': return 200;
    case 'J': return 500;
    case 'K': return 1000;
    case 'M': return 2000;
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
    bool afterBlank() const { return at_ > 0 && text_[at_ - 1] == ' '; }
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
    // " 700" after "4": a group of thousands; not " 100 ppm", nor " 100 %".
    bool atThousandsGroup() const
    {
        if (!(peek() == ' ' && isDigit(peek(1)) && isDigit(peek(2)) && isDigit(peek(3)) &&
              !isDigit(peek(4))))
            return false;
        std::size_t after = 4;
        while (peek(after) == ' ')
            ++after;
        return peek(after) != '%' && !startsWithNoCase(rest().substr(after), "ppm");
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
    Marked problem = {};    // a message pattern when there is no number
    std::string which = {}; // the tolerance or coefficient no colour marks
    std::optional<std::size_t> tolerance = {};
    std::optional<std::size_t> coefficient = {};
};

Reading failed(Marked problem)
{
    Reading reading;
    reading.problem = problem;
    return reading;
}

// A number as written: digits, maybe a point or comma and more digits.
std::optional<std::string> number(Reader& in)
{
    std::string text = in.digits();
    if ((in.peek() == '.' || in.peek() == ',') && isDigit(in.peek(1))) {
        in.skip();
        text += '.' + in.digits();
    }
    if (text.empty())
        return std::nullopt;
    return text;
}

// A decimal number in hundredths, where it is a whole number of them.
std::optional<long long> hundredths(std::string_view text)
{
    const std::size_t point = text.find('.');
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.size() > 2 || text.size() > 12)
        return std::nullopt;
    long long value = 0;
    for (const char c : text.substr(0, point))
        value = value * 10 + (c - '0');
    for (std::size_t i = 0; i < 2; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return value;
}

// The tolerance of so many hundredths of a percent, or the problem that no colour marks it.
void setTolerance(Reading& reading, long long hundredthsOfPercent, std::string written)
{
    for (std::size_t i = 0; i < Tolerances.size(); ++i)
        if (Tolerances[i].hundredthsOfPercent == hundredthsOfPercent)
            reading.tolerance = i;
    if (!reading.tolerance) {
        reading.problem = UnknownTolerance;
        reading.which = std::move(written);
    }
}

// A tolerance ("±0,1 %", "1%") or a coefficient ("50 ppm/K", "25ppm") after the value, each
// at most once; false where what follows is neither.
bool readBand(Reader& in, Reading& reading)
{
    Reader start = in;
    const bool signed_ =
        in.peek() == PlusMinus || in.rest().substr(0, 3) == "+/-" || in.rest().substr(0, 2) == "+-";
    if (signed_) {
        in.skip(in.peek() == PlusMinus ? 1 : in.peek(1) == '/' ? 3 : 2);
        in.skipBlanks();
    }
    const auto written = number(in);
    if (!written) {
        in = start;
        return false;
    }
    in.skipBlanks();
    if (in.peek() == '%' && !reading.tolerance) {
        in.skip();
        setTolerance(reading, hundredths(*written).value_or(-1), *written);
        return true;
    }
    if (!signed_ && startsWithNoCase(in.rest(), "ppm") && !reading.coefficient) {
        in.skip(3);
        if (startsWithNoCase(in.rest(), "/k"))
            in.skip(2);
        else if (in.rest().substr(0, 2) == std::string{'/', Degree} &&
                 (in.peek(2) == 'C' || in.peek(2) == 'c'))
            in.skip(3);
        const auto value = hundredths(*written);
        for (std::size_t i = 0; value && i < TemperatureCoefficients.size(); ++i)
            if (TemperatureCoefficients[i].ppm * 100LL == *value)
                reading.coefficient = i;
        if (!reading.coefficient) {
            reading.problem = UnknownCoefficient;
            reading.which = *written;
        }
        return true;
    }
    in = start;
    return false;
}

Reading read(std::string_view plain)
{
    Reader in(plain);
    if (in.peek() == '-')
        return failed(Negative);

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
        return failed(Unreadable);

    in.skipBlanks();
    if (!letter && letterExponent(in.peek()) && !unitLength(in.rest())) {
        letter = letterExponent(in.peek());
        in.skip();
        in.skipBlanks();
    }
    Reading reading;
    // The letter code's tolerance, right after a code with its letter: F in "4K7F", J in
    // "470RJ".
    if (const auto letterTolerance = toleranceLetter(in.peek());
        letterTolerance && letter && !in.afterBlank() &&
        (in.peek(1) == ' ' || in.peek(1) == '\0')) {
        in.skip();
        in.skipBlanks();
        setTolerance(reading, *letterTolerance, std::to_string(*letterTolerance / 100));
        if (!reading.which.empty())
            return reading;
    }
    if (const std::size_t unit = unitLength(in.rest())) {
        in.skip(unit);
        in.skipBlanks();
    }
    while (!in.atEnd() && readBand(in, reading)) {
        if (!reading.which.empty())
            return reading;
        in.skipBlanks();
    }
    if (!in.atEnd())
        return failed(letterExponent(in.peek()) || unitLength(in.rest()) ? TwoUnits : Unreadable);

    Decimal value{whole + fraction, -static_cast<int>(fraction.size()), false};
    if (letter == MilliExponent)
        value.milli = true;
    else if (letter)
        value.exponent += *letter;
    reading.number = value;
    return reading;
}

// A number as typed: digits with separators between them ("4.700", "1,234.5", "1'000").
bool isSeparator(char c)
{
    return c == '.' || c == ',' || c == '\'';
}

// Whether digits parted by a separator form groups of thousands: one to three digits first,
// not starting with a zero, then groups of three; in India also twos above the last three
// (1,00,000).
bool realGroups(const std::vector<std::string>& groups, bool indian)
{
    if (groups.size() < 2 || groups.front().empty() || groups.front().size() > 3 ||
        groups.front().front() == '0')
        return false;
    const auto allOf = [&](std::size_t size) {
        return std::all_of(groups.begin() + 1, groups.end() - 1,
                           [size](const std::string& g) { return g.size() == size; });
    };
    if (groups.back().size() != 3)
        return false;
    if (allOf(3))
        return true;
    return indian && groups.front().size() <= 2 && allOf(2);
}

std::string joinedDigits(const std::vector<std::string>& groups)
{
    std::string digits;
    for (const std::string& group : groups)
        digits += group;
    return digits;
}

// A number of the text read through its separators: digits and a "." for the decimal sign,
// and where it reads two ways, the other way.
struct SeparatedNumber {
    std::string primary;
    Notation how = Notation::Value;
    std::optional<std::string> other;
    std::optional<Marked> problem; // where it reads no way
};

SeparatedNumber separated(const std::vector<std::string>& groups, const std::string& separators,
                          NumberStyle style)
{
    SeparatedNumber number;
    if (separators.empty()) {
        number.primary = groups.front();
        return number;
    }
    const char last = separators.back();
    const bool oneKind = separators.find_first_not_of(separators.front()) == std::string::npos;
    const std::vector<std::string> whole(groups.begin(), groups.end() - 1);
    if (!oneKind) {
        // Groups, then the decimal sign once, last: "1.234,5", "1'234.5".
        const std::string before = separators.substr(0, separators.size() - 1);
        if (last == '\'' || before.find_first_not_of(before.front()) != std::string::npos ||
            !realGroups(whole, style.indian)) {
            number.problem = Unreadable;
            return number;
        }
        number.primary = joinedDigits(whole) + '.' + groups.back();
        return number;
    }
    const bool canGroup = realGroups(groups, style.indian);
    if (separators.size() > 1 || last == '\'') {
        // Only groups have more than one separator of a kind, or an apostrophe.
        if (canGroup)
            number.primary = joinedDigits(groups);
        else
            number.problem = last == ',' && style.decimal == '.' ? CommaNotDecimal : Unreadable;
        return number;
    }
    // One point or comma: where it parts real groups the region's way, it reads so; and
    // before exactly three digits, it reads the other way too.
    bool grouping = last == style.group && last != style.decimal;
    if (grouping && !canGroup) {
        if (last == ',') {
            number.problem = CommaNotDecimal;
            return number;
        }
        grouping = false; // a point is a decimal point wherever it parts no group
    }
    const std::string asDecimal = groups.front() + '.' + groups.back();
    const std::string asGroups = joinedDigits(groups);
    number.primary = grouping ? asGroups : asDecimal;
    if (canGroup) {
        number.how = grouping ? Notation::Thousands : Notation::Decimal;
        number.other = grouping ? asDecimal : asGroups;
    }
    return number;
}

// The text with its numbers read through their separators; where its first number reads
// two ways, the text read the other way too.
struct Separated {
    std::string text;
    Notation how = Notation::Value;
    std::optional<std::string> other;
    std::optional<Marked> problem;
};

Separated withoutSeparators(std::string_view text, NumberStyle style)
{
    Separated result;
    // Where the first number stands in the text read, and how it reads the other way.
    std::optional<std::pair<std::size_t, std::size_t>> firstAt;
    std::optional<std::string> firstOther;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            result.text += text[i++];
            continue;
        }
        std::vector<std::string> groups{""};
        std::string separators;
        while (i < text.size()) {
            if (isDigit(text[i])) {
                groups.back() += text[i++];
            } else if (isSeparator(text[i]) && i + 1 < text.size() && isDigit(text[i + 1])) {
                separators += text[i++];
                groups.emplace_back();
            } else {
                break;
            }
        }
        const SeparatedNumber number = separated(groups, separators, style);
        if (number.problem) {
            result.problem = number.problem;
            return result;
        }
        if (!firstAt) {
            firstAt = std::pair(result.text.size(), number.primary.size());
            firstOther = number.other;
            result.how = number.how;
        }
        result.text += number.primary;
    }
    if (firstOther) {
        result.other = result.text;
        result.other->replace(firstAt->first, firstAt->second, *firstOther);
    }
    return result;
}

// The text read as a value: a number, an RKM code, a unit, the letter code.
std::variant<TypedValue, Refusal> readAsValue(std::string_view text, std::string_view typed,
                                              NumberStyle style)
{
    const Reading reading = read(text);
    if (!reading.which.empty())
        return Refusal{
            Text(reading.problem, {Text::verbatim(quoted(typed)), Text::verbatim(reading.which)})};
    if (!reading.number)
        return refusal(reading.problem, typed, style);
    Decimal number = *reading.number;
    if (number.milli)
        return refusal(Milli, typed, style);

    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return refusal(Zero, typed, style);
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

    if (exponent < LowestExponent || exponent > HighestResistorExponent)
        return refusal(OutOfRange, typed, style);
    TypedValue value;
    value.significand = std::stoi(digits);
    value.exponent = exponent;
    value.rounded = rounded;
    value.tolerance = reading.tolerance;
    value.coefficient = reading.coefficient;
    return value;
}

TypedValue fromCode(const CodeRead& code)
{
    TypedValue value;
    value.significand = code.resistance.significand;
    value.exponent = code.resistance.exponent;
    value.notation = code.notation;
    value.disputedLetter = code.disputedLetter;
    // EIA-96 marks 1 % parts.
    if (code.notation == Notation::Eia96)
        value.tolerance = code.resistance.tolerance;
    return value;
}

long long milliohmsOf(const TypedValue& value)
{
    return tintavel::milliohmsOf(resistanceOf(value, DefaultTolerance, std::nullopt));
}

// Which readings of a text come first, by how it is written: an RKM code ("4K7", "17R",
// "10E") as one, before a code of surface-mount parts whose letters below ten ohms are rare
// on parts; a text led by a zero ("01E") as a code, since no one writes a value so.
enum class Written { Plainly, AsRkmCode, LedByZero };

Written howWritten(std::string_view text)
{
    if (text.size() > 1 && text.front() == '0' && isDigit(text[1]))
        return Written::LedByZero;
    const bool letter = std::any_of(text.begin(), text.end(), [](char c) {
        const auto exponent = letterExponent(c);
        return exponent && *exponent != MilliExponent;
    });
    return letter ? Written::AsRkmCode : Written::Plainly;
}

// What people mean more often, of two readings of one text: as it is written (above); then
// a standard value, written out exactly, before another; between equals, the notation that
// comes first (a value, then the codes).
bool meantBefore(const TypedValue& a, const TypedValue& b, Written written)
{
    const bool aValue = a.notation == Notation::Value;
    if (written != Written::Plainly && aValue != (b.notation == Notation::Value))
        return aValue == (written == Written::AsRkmCode);
    const auto likely = [](const TypedValue& v) {
        return !v.rounded && isStandardValue(std::to_string(v.significand),
                                             v.tolerance.value_or(DefaultTolerance));
    };
    return likely(a) && !likely(b);
}

Notation otherThan(Notation separator)
{
    return separator == Notation::Decimal ? Notation::Thousands : Notation::Decimal;
}

} // namespace

std::string quotedAsTyped(std::string_view typed)
{
    return quoted(typed);
}

Resistance resistanceOf(const TypedValue& value, std::size_t tolerance,
                        std::optional<std::size_t> coefficient)
{
    return {value.significand, value.exponent, value.tolerance.value_or(tolerance),
            value.coefficient ? value.coefficient : coefficient};
}

std::variant<TypedValue, Refusal> parseValue(std::string_view typed, NumberStyle style)
{
    const Plain plain = simplified(typed);
    if (plain.text.empty())
        return Refusal{Text(Empty, {Text::verbatim("4k7"),
                                    Text::verbatim(std::string(numbersIn(style).decimalExample))})};
    // A character no value has, or a byte that is no text: that, whatever else is wrong.
    if (plain.problem)
        return Refusal{
            Text(*plain.problem, {Text::verbatim(quoted(typed)), Text::verbatim(plain.culprit)})};
    const Separated numbers = withoutSeparators(plain.text, style);
    if (numbers.problem == CommaNotDecimal)
        return Refusal{Text(CommaNotDecimal, {Text::verbatim(quoted(typed)),
                                              Text::verbatim("4,700"), Text::verbatim("4.7")})};
    if (numbers.problem)
        return refusal(*numbers.problem, typed, style);

    // A number with a separator before three digits: the region's reading, then the other;
    // it is no code.
    const auto asValue = readAsValue(numbers.text, typed, style);
    if (numbers.other) {
        std::vector<TypedValue> readings;
        for (const auto& [text, how] : {std::pair{numbers.text, numbers.how},
                                        std::pair{*numbers.other, otherThan(numbers.how)}}) {
            auto reading = readAsValue(text, typed, style);
            if (auto* value = std::get_if<TypedValue>(&reading)) {
                value->notation = how;
                readings.push_back(*value);
            }
        }
        if (readings.empty())
            return std::get<Refusal>(asValue);
        if (readings.size() == 1)
            readings.front().notation = Notation::Value;
        TypedValue meant = readings.front();
        meant.others.assign(readings.begin() + 1, readings.end());
        return meant;
    }

    // Every reading the text has, a value first, then the codes whose form it has, as typed:
    // a separator makes no code.
    std::vector<TypedValue> readings;
    if (const auto* value = std::get_if<TypedValue>(&asValue))
        readings.push_back(*value);
    for (const auto code : {readFourDigitCode(plain.text), readThreeDigitCode(plain.text)})
        if (code)
            readings.push_back(fromCode(*code));
    const auto eia = readEia96Code(plain.text);
    if (const auto* code = std::get_if<CodeRead>(&eia))
        readings.push_back(fromCode(*code));
    if (readings.empty()) {
        if (const auto* none = std::get_if<NoSuchEia96Index>(&eia))
            return Refusal{Text(NoSuchIndex, {Text::verbatim(quoted(typed)),
                                              Text::verbatim(twoDigits(none->index)),
                                              Text::verbatim(std::string(FirstEia96Place)),
                                              Text::verbatim(std::to_string(E96.size()))})};
        return std::get<Refusal>(asValue);
    }

    const Written written = howWritten(plain.text);
    std::stable_sort(readings.begin(), readings.end(),
                     [written](const TypedValue& a, const TypedValue& b) {
                         return meantBefore(a, b, written);
                     });
    TypedValue meant = readings.front();
    std::vector<long long> values{milliohmsOf(meant)};
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const long long value = milliohmsOf(readings[i]);
        if (std::find(values.begin(), values.end(), value) != values.end())
            continue;
        values.push_back(value);
        meant.others.push_back(readings[i]);
    }
    return meant;
}

Text noteOn(std::string_view typed, const TypedValue& value)
{
    Text quote = Text::verbatim(quoted(typed));
    if (value.disputedLetter)
        return Text(DisputedLetter,
                    {std::move(quote), Text::verbatim(std::string(StandardFactorOfH)),
                     Text::verbatim(std::string(EiaStandard)),
                     Text::verbatim(std::string(MakersFactorOfH))});
    if (!value.others.empty() && value.rounded)
        return Text(ReadRoundedOthersOffered,
                    {std::move(quote), readAs(value.notation),
                     resultText(resistanceOf(value, DefaultTolerance, std::nullopt))});
    if (!value.others.empty())
        return Text(ReadAsOthersOffered, {std::move(quote), readAs(value.notation)});
    if (value.notation != Notation::Value)
        return Text(ReadAsCode, {std::move(quote), readAs(value.notation)});
    if (!value.rounded)
        return {};
    return Text(Rounded, {std::move(quote),
                          resultText(resistanceOf(value, DefaultTolerance, std::nullopt))});
}

} // namespace tintavel
