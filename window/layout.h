#pragma once

#include "controls.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tintavel {

// The window, control by control, as data: built in this order, so that where two
// children of one parent overlap, the later row is drawn above.
enum class Kind { Panel, Shape, Label, Button, SpeedButton, Option, Memo, Bevel };

enum class Face {
    Window,    // the window's own font
    SansSerif, // the classic dialog face
    Arial,
    ArialBlack,
};

struct FontRole {
    Face face = Face::Window;
    int pixels = 0; // 0: the window font's size
    bool bold = false;
};

enum class Align { Centre, Left, Right };

inline constexpr std::int32_t NoColour = -1;

struct ControlRow {
    Kind kind;
    std::string_view name;
    std::string_view parent; // empty: the window itself
    int x, y, width, height;
    std::string_view text = {};
    FontRole font = {};
    // Fill of shapes and panels; ink of labels and speed buttons.
    std::int32_t colour = NoColour;
    Align align = Align::Centre;
    BevelPanel::Look look = {};
    int tabOrder = -1;
    bool hidden = false;
    bool transparent = false;         // labels: no background of their own
    bool autoSize = false;            // labels: sized to their text
    bool fillsParent = false;         // follows the parent's size
    std::string_view accessible = {}; // name for screen readers where the text says too little
};

std::span<const ControlRow> formLayout();

// The window's designed client size and place on the screen.
inline constexpr int FormWidth = 944;
inline constexpr int FormHeight = 545;
inline constexpr int FormLeft = 220;
inline constexpr int FormTop = 130;
inline constexpr FontRole WindowFont{Face::SansSerif, 11, false};

// "Tintavel à 1%" and the credit; the desktop names the program differently (ApplicationTitle).
inline constexpr std::string_view WindowCaption =
    "Tintavel à 1% - par l'équipe Tintavel - https://tintavel.example/";
inline constexpr std::string_view ApplicationTitle = "Tintavel a 1%";

} // namespace tintavel
