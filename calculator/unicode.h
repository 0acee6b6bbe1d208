// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the value parser needs of Unicode, from ICU: UTF-8 read strictly, the characters to
// ignore, the compatibility forms, and where grapheme clusters end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintavel::unicode {

// One character of a UTF-8 text, or one byte that is no part of a valid sequence.
struct Decoded {
    char32_t codePoint; // U+FFFD for an invalid byte
    std::size_t length; // bytes it takes
    bool valid;
};

// The character at `at`: overlong forms, surrogates, code points past U+10FFFF, stray
// continuation bytes and cut sequences are invalid, one byte each.
Decoded decodeAt(std::string_view text, std::size_t at);

// A whole text, character by character.
std::vector<Decoded> decode(std::string_view text);

void appendUtf8(std::string& text, char32_t codePoint);

// Line breaks and format characters (zero-width spaces, the byte-order mark, soft hyphens,
// direction marks): no part of a value, wherever they are.
bool isIgnorable(char32_t codePoint);

// Characters that draw nothing of their own: controls, format characters, separators.
bool isInvisible(char32_t codePoint);

// Characters drawn on the one before them: combining marks, joiners.
bool isMark(char32_t codePoint);

// Forms whose compatibility form is a plain character they do not mean: superscripts ("³"),
// subscripts ("₂"), and digits in a circle or brackets or with a full stop ("①", "⑴", "⒈").
enum class Form { Plain, Superscript, Subscript, Enclosed };
Form formOf(char32_t codePoint);

// The compatibility form (NFKC) of a character when it is written with the characters of a
// value (ASCII, Ω, ±): "4" for a fullwidth four, "kΩ" for U+33C0. Empty otherwise.
std::string compatibilityForm(char32_t codePoint);

// Where each grapheme cluster of `characters` begins (the extended clusters of UAX #29):
// the indexes into `characters`, the first being 0.
std::vector<std::size_t> clusterStarts(const std::vector<char32_t>& characters);

} // namespace tintavel::unicode
