// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tintavel::unicode {
namespace {

// The characters a value is written with, once read as their compatibility forms.
bool isValueCharacter(UChar32 c)
{
    return (c >= 0x20 && c < 0x7F) || c == 0x03A9 || c == 0x00B1;
}

struct CloseBreaks {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};

} // namespace

Decoded decodeAt(std::string_view text, std::size_t at)
{
    // A sequence is at most four bytes: the rest of the text is no part of it.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + at);
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - at, 4));
    std::int32_t next = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    // ICU takes the longest ill-formed start as one; each of its bytes is one here.
    if (c < 0)
        return {0xFFFD, 1, false};
    return {static_cast<char32_t>(c), static_cast<std::size_t>(next), true};
}

std::vector<Decoded> decode(std::string_view text)
{
    std::vector<Decoded> characters;
    for (std::size_t at = 0; at < text.size();) {
        characters.push_back(decodeAt(text, at));
        at += characters.back().length;
    }
    return characters;
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
    std::int32_t length = 0;
    UBool failed = false;
    U8_APPEND(bytes.data(), length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), failed);
    if (!failed)
        text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

bool isIgnorable(char32_t codePoint)
{
    switch (codePoint) {
    case 0x0A: // line feed
    case 0x0B: // line tabulation
    case 0x0C: // form feed
    case 0x0D: // carriage return
    case 0x85: // next line
    case 0x2028:
    case 0x2029: return true;
    default: return u_charType(static_cast<UChar32>(codePoint)) == U_FORMAT_CHAR;
    }
}

bool isInvisible(char32_t codePoint)
{
    switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
    }
}

bool isMark(char32_t codePoint)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_SPACING_MARK:
    case U_GCB_ZWJ: return true;
    default: return false;
    }
}

Form formOf(char32_t codePoint)
{
    const auto type =
        u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_DECOMPOSITION_TYPE);
    switch (type) {
    case U_DT_SUPER: return Form::Superscript;
    case U_DT_SUB: return Form::Subscript;
    case U_DT_CIRCLE: return Form::Enclosed;
    default: break;
    }
    // The numbers of the Enclosed Alphanumerics block that decompose without the circle:
    // "(1)" to "(20)" and "1." to "20.".
    constexpr char32_t FirstBracketed = 0x2474;
    constexpr char32_t LastWithFullStop = 0x249B;
    if (codePoint >= FirstBracketed && codePoint <= LastWithFullStop)
        return Form::Enclosed;
    return Form::Plain;
}

std::string compatibilityForm(char32_t codePoint)
{
    if (codePoint < 0x80)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    std::array<UChar, U16_MAX_LENGTH> source{};
    std::int32_t sourceLength = 0;
    UBool failed = false;
    U16_APPEND(source.data(), sourceLength, U16_MAX_LENGTH, static_cast<UChar32>(codePoint),
               failed);
    // The longest compatibility form of a character is eighteen characters.
    std::array<UChar, 32> form{};
    const std::int32_t formLength =
        U_SUCCESS(status) && !failed
            ? unorm2_normalize(nfkc, source.data(), sourceLength, form.data(),
                               static_cast<std::int32_t>(form.size()), &status)
            : 0;
    if (U_FAILURE(status) || formLength == 0 ||
        (formLength == sourceLength &&
         std::equal(form.begin(), form.begin() + formLength, source.begin())))
        return {};
    std::string text;
    for (std::int32_t i = 0; i < formLength;) {
        UChar32 c = 0;
        U16_NEXT(form.data(), i, formLength, c);
        if (!isValueCharacter(c))
            return {};
        appendUtf8(text, static_cast<char32_t>(c));
    }
    return text;
}

std::vector<std::size_t> clusterStarts(const std::vector<char32_t>& characters)
{
    // ICU breaks UTF-16 text: where each character starts there.
    std::vector<UChar> text;
    std::vector<std::size_t> indexAt; // the character each code unit belongs to
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Every character decoded is a code point, or U+FFFD for a byte.
        std::array<UChar, U16_MAX_LENGTH> units{};
        std::int32_t length = 0;
        U16_APPEND_UNSAFE(units.data(), length, static_cast<UChar32>(characters[i]));
        text.insert(text.end(), units.begin(), units.begin() + length);
        indexAt.insert(indexAt.end(), static_cast<std::size_t>(length), i);
    }
    std::vector<std::size_t> starts;
    if (characters.empty())
        return starts;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, CloseBreaks> breaks(ubrk_open(
        UBRK_CHARACTER, "", text.data(), static_cast<std::int32_t>(text.size()), &status));
    if (U_FAILURE(status)) {
        // Without ICU's data, each character stands alone.
        for (std::size_t i = 0; i < characters.size(); ++i)
            starts.push_back(i);
        return starts;
    }
    for (std::int32_t at = ubrk_first(breaks.get());
         at != UBRK_DONE && static_cast<std::size_t>(at) < text.size();
         at = ubrk_next(breaks.get()))
        starts.push_back(indexAt[static_cast<std::size_t>(at)]);
    return starts;
}

} // namespace tintavel::unicode
