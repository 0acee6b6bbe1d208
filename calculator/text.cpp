// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <utility>

namespace tintavel {
namespace {

std::string asWritten(const Marked& marked)
{
    return std::string(marked.french);
}

constexpr std::string_view NoBreakSpace = "\u00A0";

// The items joined as a short list of the language ("E24, E96"; in German "E24 und E96"):
// CLDR's narrow form, which in French and English joins with a comma.
// The same for alternatives ("E24 or E96"), in the language's words for "or".
std::string joined(const std::vector<std::string>& items, const std::string& tag,
                   UListFormatterType type)
{
    static std::string formatterTag;
    static UListFormatterType formatterType = ULISTFMT_TYPE_AND;
    static std::unique_ptr<icu::ListFormatter> formatter;
    if (!formatter || formatterTag != tag || formatterType != type) {
        // A list narrow ("E24, E96" in French and English), alternatives in words ("brun ou
        // rouge").
        const UListFormatterWidth width =
            type == ULISTFMT_TYPE_AND ? ULISTFMT_WIDTH_NARROW : ULISTFMT_WIDTH_WIDE;
        UErrorCode status = U_ZERO_ERROR;
        formatter.reset(icu::ListFormatter::createInstance(icu::Locale::forLanguageTag(tag, status),
                                                           type, width, status));
        formatterTag = tag;
        formatterType = type;
        if (U_FAILURE(status))
            formatter.reset();
    }
    std::vector<icu::UnicodeString> unicode;
    for (const std::string& item : items)
        unicode.push_back(icu::UnicodeString::fromUTF8(item));
    icu::UnicodeString list;
    UErrorCode status = U_ZERO_ERROR;
    if (formatter)
        formatter->format(unicode.data(), static_cast<std::int32_t>(unicode.size()), list, status);
    if (!formatter || U_FAILURE(status)) {
        // Without ICU's data: a comma, as the program's own languages join a short list.
        std::string plain;
        for (const std::string& item : items)
            plain += (plain.empty() ? "" : ", ") + item;
        return plain;
    }
    std::string text;
    list.toUTF8String(text);
    return text;
}

} // namespace

Text::Text(const Numbered& numbered) : Text(numbered.pattern)
{
    if (numbered.pattern.french.empty()) {
        *this = number(std::string(numbered.number));
        return;
    }
    for (const std::string_view filled : {numbered.number, numbered.second})
        if (!filled.empty())
            arguments_.push_back(number(std::string(filled)));
}

Text Text::verbatim(std::string words)
{
    Text text;
    text.pattern_ = std::move(words);
    return text;
}

Text Text::number(std::string written)
{
    Text text = verbatim(std::move(written));
    text.number_ = true;
    return text;
}

Text Text::list(std::vector<Text> items)
{
    Text text;
    text.joined_ = Joined::AsList;
    text.arguments_ = std::move(items);
    return text;
}

Text Text::alternatives(std::vector<Text> items)
{
    Text text;
    text.joined_ = Joined::AsAlternatives;
    text.arguments_ = std::move(items);
    return text;
}

Text Text::sequence(std::vector<Text> items)
{
    Text text;
    text.joined_ = Joined::InSequence;
    text.arguments_ = std::move(items);
    return text;
}

Text Text::unbroken(Text text)
{
    text.unbroken_ = true;
    return text;
}

std::string Text::render(const Language& language) const
{
    std::string filled = fill(language);
    if (!unbroken_)
        return filled;
    std::string kept;
    for (const char c : filled) {
        if (c == ' ')
            kept += NoBreakSpace;
        else
            kept += c;
    }
    return kept;
}

std::string Text::fill(const Language& language) const
{
    if (joined_ != Joined::No) {
        std::vector<std::string> items;
        items.reserve(arguments_.size());
        for (const Text& item : arguments_)
            items.push_back(item.render(language));
        if (joined_ == Joined::AsList)
            return joined(items, language.tag, ULISTFMT_TYPE_AND);
        if (joined_ == Joined::AsAlternatives)
            return joined(items, language.tag, ULISTFMT_TYPE_OR);
        std::string sequence;
        for (const std::string& item : items)
            sequence += (sequence.empty() ? "" : ", ") + item;
        return sequence;
    }
    if (number_) {
        std::string written;
        for (const char c : pattern_) {
            if (c == '.')
                written += language.decimalSign;
            else
                written += c;
        }
        return written;
    }
    std::string pattern =
        marked_ ? language.translate(Marked{pattern_, disambiguation_}) : pattern_;
    if (arguments_.empty())
        return pattern;
    std::string filled;
    filled.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments_.size()) {
                filled += arguments_[index].render(language);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::string Text::french() const
{
    return render({asWritten, "fr"});
}

} // namespace tintavel
