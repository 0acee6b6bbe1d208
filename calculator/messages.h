// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tintavel {

// Every text the program shows in an error box, in one place.
struct Message {
    std::string_view caption;
    std::string_view text;
};

inline constexpr std::string_view ErrorCaption = TINTAVEL_TR("Erreur !");
inline constexpr Message ZeroOnFirstBand{
    ErrorCaption, TINTAVEL_TR("Selection du zéro impossible pour le 1er anneau.")};
inline constexpr Message RestartFailed{ErrorCaption,
                                       TINTAVEL_TR("Impossible de relancer le programme.")};

// A text with its %1, %2 ... replaced by `values` in order, so that whole sentences, not
// pieces of them, are what a translator sees.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace tintavel
