// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <utility>

namespace tintavel {
namespace {

std::string asWritten(std::string_view french)
{
    return std::string(french);
}

constexpr std::string_view NoBreakSpace = "\u00A0";

} // namespace

Text Text::verbatim(std::string words)
{
    Text text;
    text.pattern_ = std::move(words);
    return text;
}

Text Text::joined(std::vector<Text> pieces)
{
    Text text;
    text.joined_ = true;
    text.arguments_ = std::move(pieces);
    return text;
}

Text Text::unbroken(Text text)
{
    text.unbroken_ = true;
    return text;
}

Text Text::lowered(Text text)
{
    text.lowered_ = true;
    return text;
}

std::string Text::render(Translate translate) const
{
    std::string filled = fill(translate);
    if (lowered_ && !filled.empty() && filled[0] >= 'A' && filled[0] <= 'Z')
        filled[0] = static_cast<char>(filled[0] - 'A' + 'a');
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

std::string Text::fill(Translate translate) const
{
    if (joined_) {
        std::string whole;
        for (const Text& piece : arguments_)
            whole += piece.render(translate);
        return whole;
    }
    const std::string pattern = marked_ ? translate(pattern_) : pattern_;
    if (arguments_.empty())
        return pattern;
    std::string filled;
    filled.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments_.size()) {
                filled += arguments_[index].render(translate);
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
    return render(asWritten);
}

} // namespace tintavel
