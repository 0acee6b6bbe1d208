// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translatable.h"

namespace tintavel {

// Every text the program shows in an error box, in one place.
struct Message {
    Marked caption;
    Marked text;
};

inline constexpr Marked ErrorCaption = TINTAVEL_TR("Erreur !");
inline constexpr Message ZeroOnFirstBand{
    ErrorCaption, TINTAVEL_TR("Selection du zéro impossible pour le 1er anneau.")};
inline constexpr Message RestartFailed{ErrorCaption,
                                       TINTAVEL_TR("Impossible de relancer le programme.")};

} // namespace tintavel
