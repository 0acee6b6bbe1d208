#pragma once

#include <string_view>

namespace tintavel {

// Every text the program shows in an error box, in one place.
struct Message {
    std::string_view caption;
    std::string_view text;
};

inline constexpr Message ZeroOnFirstBand{"Erreur !",
                                         "Selection du zéro impossible pour le 1er anneau."};
inline constexpr Message RestartFailed{"Erreur !", "Impossible de relancer le programme."};

} // namespace tintavel
