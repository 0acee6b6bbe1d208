// SPDX-License-Identifier: GPL-3.0-or-later
// What the value parser promises, on any bytes at all. Built with -DTINTAVEL_FUZZ=ON (clang)
// it is a libFuzzer target (tools/fuzz.sh); otherwise a program that checks the promises on
// the files and folders it is given, the seed corpus under CTest.
#include "result_text.h"
#include "smd_codes.h"
#include "tables.h"
#include "unicode.h"
#include "value_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace tintavel;

// However long or strange the text, a refusal stays a line of a few words.
constexpr std::size_t LongestMessage = 400;

void promise(bool kept, const char* what, std::string_view typed)
{
    if (kept)
        return;
    std::fprintf(stderr, "broken promise: %s, for %zu bytes:", what, typed.size());
    for (const char c : typed.substr(0, 64))
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

// A refusal shows on one line, drawn left to right as its language is: no control, no
// line or paragraph break, no direction mark, embedding or override; the quotes' isolates
// come in pairs, each closed after it opens.
bool readsAsOneLine(std::string_view message)
{
    int open = 0;
    for (const unicode::Decoded& c : unicode::decode(message)) {
        const char32_t cp = c.codePoint;
        if (!c.valid || cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            return false;
        if (cp == 0x200E || cp == 0x200F || cp == 0x061C || (cp >= 0x202A && cp <= 0x202E) ||
            cp == 0x2066 || cp == 0x2067)
            return false;
        if (cp == 0x2068)
            ++open;
        if (cp == 0x2069 && --open < 0)
            return false;
    }
    return open == 0;
}

// What a text gives, to compare two readings of it.
std::string outcome(const std::variant<TypedValue, Refusal>& parsed)
{
    const auto* value = std::get_if<TypedValue>(&parsed);
    if (!value)
        return std::get<Refusal>(parsed).message.french();
    std::string text;
    const auto describe = [&text](const TypedValue& v) {
        text += std::to_string(v.significand) + 'e' + std::to_string(v.exponent) + ' ' +
                std::to_string(static_cast<int>(v.notation)) + (v.rounded ? " rounded " : " ") +
                std::to_string(v.tolerance ? int(*v.tolerance) : -1) + ' ' +
                std::to_string(v.coefficient ? int(*v.coefficient) : -1) + ';';
    };
    describe(*value);
    for (const TypedValue& other : value->others)
        describe(other);
    return text;
}

// Whether a text reads as this resistance, one way or another.
bool readsAs(std::string_view text, NumberStyle style, const Resistance& resistance)
{
    const auto parsed = parseValue(text, style);
    const auto* value = std::get_if<TypedValue>(&parsed);
    if (!value)
        return false;
    const auto same = [&](const TypedValue& v) {
        return v.significand == resistance.significand && v.exponent == resistance.exponent;
    };
    return same(*value) || std::any_of(value->others.begin(), value->others.end(), same);
}

void checkPromises(std::string_view typed, NumberStyle style)
{
    const auto parsed = parseValue(typed, style);
    const auto again = parseValue(typed, style);
    promise(outcome(parsed) == outcome(again), "the same text reads or is refused alike", typed);
    if (const auto* value = std::get_if<TypedValue>(&parsed)) {
        std::vector<TypedValue> readings{*value};
        readings.insert(readings.end(), value->others.begin(), value->others.end());
        std::vector<long long> values;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const TypedValue* v = &readings[i];
            promise(i == 0 || v->others.empty(), "another reading has no others of its own", typed);
            const Resistance resistance = resistanceOf(*v, DefaultTolerance, std::nullopt);
            promise(isResistor(resistance), "three digits and a power a resistor has", typed);
            promise(std::find(values.begin(), values.end(), milliohmsOf(resistance)) ==
                        values.end(),
                    "each reading another value", typed);
            values.push_back(milliohmsOf(resistance));
            // The result as the window shows it, and each marking of the value, read back
            // as the same value.
            promise(readsAs(resultText(resistance).french(), style, resistance),
                    "the shown result reads back as the same value", typed);
            for (const auto& code :
                 {fourDigitCode(resistance), threeDigitCode(resistance), eia96Code(resistance)})
                promise(!code || readsAs(*code, style, resistance),
                        "each marking reads back as the same value", typed);
        }
        return;
    }
    const std::string message = std::get<Refusal>(parsed).message.french();
    promise(message.size() <= LongestMessage, "a refusal stays short", typed);
    promise(readsAsOneLine(message), "a refusal reads as one line, left to right", typed);
}

// A message's decimals with a comma: the examples and bounds a refusal gives are written as
// the language writes a decimal ("4,7 kΩ", "4.7 kΩ").
std::string decimalsAlike(std::string text)
{
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = ',';
    return text;
}

// Each promise in the numbers of France, the United States, Germany and India; and where no
// comma is written, France and the United States read a text alike.
void checkPromises(std::string_view typed)
{
    checkPromises(typed, NumberStyle::DecimalComma);
    checkPromises(typed, NumberStyle::DecimalPoint);
    checkPromises(typed, NumberStyle{',', '.', false});
    checkPromises(typed, NumberStyle{'.', ',', true});
    if (typed.find(',') == std::string_view::npos)
        promise(decimalsAlike(outcome(parseValue(typed, NumberStyle::DecimalComma))) ==
                    decimalsAlike(outcome(parseValue(typed, NumberStyle::DecimalPoint))),
                "without a comma, the languages read alike", typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkPromises(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

#ifndef TINTAVEL_LIBFUZZER
int main(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    int inputs = 0;
    const auto check = [&inputs](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        checkPromises(bytes);
        ++inputs;
    };
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i]))
                check(entry.path());
        } else {
            check(argv[i]);
        }
    }
    std::printf("%d inputs keep the parser's promises\n", inputs);
    return inputs > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
#endif
