// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window, control by control, as data. Plain C++: no toolkit type appears here.

#include "colour.h"
#include "display.h"
#include "tables.h"
#include "translatable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tintavel {

// Built in table order, so that where two children of one parent overlap, the later row
// is drawn above.
enum class Kind { Panel, Shape, Label, Button, SpeedButton, Option, Memo, Bevel, Edit, Link };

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

// A panel's frame: an outer and an inner bevel, and a one-pixel border outside both.
enum class BevelCut { None, Raised, Lowered };
struct BevelLook {
    BevelCut outer = BevelCut::Raised;
    BevelCut inner = BevelCut::None;
    int bevelWidth = 1;
    bool singleBorder = false;
};

// What a control is to the program beyond its looks: where the core writes, and which
// clicks it routes. `index` says which one: the band or caption (as in display.h), the
// digit, the band button (1 to 4) or the option (a row of MultiplierOptions).
enum class Part {
    None,
    Background, // follows the window's size
    Band,
    Caption,
    DigitButton,
    BandButton,
    Option, // a multiplier
    Reset,
    ValueField,
    Choices,           // the panel of a band's choices; index: as in Choices
    ToleranceChoice,   // index: the row of Tolerances
    CoefficientChoice, // index: coefficientChoiceId() of its coefficient
    ToleranceSwatch,   // a swatch of the reminder; index: the row of Tolerances
    Proposal,          // a reading offered after the series line; index: its place
    Legend,            // the temperature legend on the sixth band, which gives way to its colour
    PhotoButton,       // opens a photo to read the bands from
    LabelsButton,      // opens the sheets of labels
};

struct ControlRow {
    Kind kind;
    std::string_view name;
    std::string_view parent; // empty: the window itself
    int x, y, width, height;
    Numbered text = {}; // edits: the hint shown while they are empty
    FontRole font = {};
    // Fill of shapes and panels; ink of labels and speed buttons.
    std::optional<Colour> colour = {};
    Align align = Align::Centre;
    BevelLook look = {};
    int tabOrder = -1;
    bool hidden = false;
    bool transparent = false; // labels: no background of their own
    bool autoSize = false;    // labels: sized to their text; links: placed in their room
    bool wordWrap = false;    // labels: wrap long text into lines
    // Labels: the widest they may grow about their centre where a language's words are
    // longer than the designed ones; 0 keeps the designed width.
    int room = 0;
    bool shrinkToFit = false;  // a text too wide takes a smaller font rather than be cut
    int maxLength = 0;         // edits: the most characters they take
    bool pressable = false;    // shapes: act on a click (and on Space where they take the focus)
    bool clickThrough = false; // a click goes to what lies below (the legend, to its band)
    // Shapes: what they lie on, where that is not their parent's background.
    std::optional<Colour> backdrop = {};
    // Where the control comes in the keyboard order when not where its panel's order puts
    // it: right after this one.
    std::string_view tabAfter = {};
    Part part = Part::None;
    std::size_t index = 0;
    Caption bandLabel = Caption::FirstDigit; // bands: the label over them
    // What screen readers call the control: a pattern where %1 is `colourName`, %2
    // `detail` and %3 the control's text; empty where the text says enough.
    Marked accessible = {};
    Marked colourName = {};
    Numbered detail = {};
    Marked description = {}; // more for screen readers, read after the name
};

std::span<const ControlRow> formLayout();

// The choices of band 6 by id: none first (a five-band resistor), then each coefficient,
// its row of TemperatureCoefficients plus one.
constexpr std::size_t coefficientChoiceId(std::optional<std::size_t> coefficient)
{
    return coefficient ? *coefficient + 1 : 0;
}
constexpr std::optional<std::size_t> coefficientOfChoice(std::size_t id)
{
    return id > 0 ? std::optional<std::size_t>(id - 1) : std::nullopt;
}

// The window's designed client size and place on the screen.
inline constexpr int FormWidth = 944;
inline constexpr int FormHeight = 545;
inline constexpr int FormLeft = 220;
inline constexpr int FormTop = 130;
inline constexpr FontRole WindowFont{Face::SansSerif, 11, false};

// "Tintavel à 1%" and the credit; the desktop knows the program by its application title,
// which the build gives (TINTAVEL_APPLICATION_TITLE).
//: The window's title.
inline constexpr Marked WindowCaption =
    TINTAVEL_TR("Tintavel à 1% - par l'équipe Tintavel - https://tintavel.example/");

// Text drawn on the window's own colours (the sky-blue background, the temperature band)
// keeps the designed black whatever the desktop's theme, so that it reads on them.
inline constexpr Colour DesignedTextColour = DigitColours[Black].colour;

// "RAZ" from the keyboard: what screen readers and the tooltip say of it.
//: What screen readers call the button "RAZ", which starts afresh: %1 its keys ("Ctrl+N").
inline constexpr Marked ResetName = TINTAVEL_TR("RAZ : recommencer (%1)");
//: The tooltip of the button "RAZ": %1 its keys ("Ctrl+N").
inline constexpr Marked ResetTip = TINTAVEL_TR("Recommencer un calcul (%1)");
//: The tooltip of the button that opens a photo: %1 its keys ("Ctrl+O").
inline constexpr Marked PhotoTip = TINTAVEL_TR(
    "Lire les anneaux sur une photo ; on peut aussi déposer une photo sur la fenêtre, ou la "
    "coller (%1).");

//: The tooltip of the button that opens the sheets of labels: %1 its keys ("Ctrl+P").
inline constexpr Marked LabelsTip = TINTAVEL_TR(
    "Imprimer des étiquettes pour les tiroirs et les sachets, avec les anneaux en couleurs et "
    "les codes CMS (%1).");

// What a screen reader hears for a band once painted, and for the result once shown.
//: What screen readers call a painted band: %1 the band's name ("Anneau 1", "Tolérance"),
//: %2 its colour ("Jaune"), %3 what the colour means there ("4", "X 100", "±1 %").
inline constexpr Marked PaintedBandName = TINTAVEL_TR("%1 : %2, %3");
//: What screen readers call a painted band that means nothing yet: %1 the band's name
//: ("Anneau 1"), %2 its colour ("Jaune").
inline constexpr Marked PaintedBandNameNoDigit = TINTAVEL_TR_IN("%1 : %2", "band");
//: What screen readers call the result once shown: %1 the value with its unit ("4.70
//: kOhms").
inline constexpr Marked ShownResultName = TINTAVEL_TR("Résultat : %1");

} // namespace tintavel
