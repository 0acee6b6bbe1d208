#include "layout.h"

#include "tables.h"

#include <array>

namespace tintavel {
namespace {

using Look = BevelPanel::Look;
constexpr auto Raised = BevelCut::Raised;
constexpr auto Lowered = BevelCut::Lowered;
constexpr auto NoCut = BevelCut::None;

constexpr FontRole Sans11Bold{Face::SansSerif, 11, true};
constexpr FontRole Sans13Bold{Face::SansSerif, 13, true};
constexpr FontRole Sans16Bold{Face::SansSerif, 16, true};

constexpr Look Sunken2{Lowered, Lowered, 2, false};
constexpr Look Lead{Lowered, Raised, 1, false};

constexpr std::int32_t digitColour(std::size_t digit)
{
    return static_cast<std::int32_t>(DigitColours.at(digit).colour.rgb());
}
constexpr std::string_view digitName(std::size_t digit)
{
    return DigitColours.at(digit).name;
}

constexpr std::int32_t BandBody = static_cast<std::int32_t>(BandBodyColour.rgb());

constexpr ControlRow panel(std::string_view name, int x, int y, int w, int h, Look look,
                           std::int32_t colour, int tab, std::string_view accessible,
                           bool hidden = false)
{
    ControlRow row{Kind::Panel, name, {}, x, y, w, h};
    row.accessible = accessible;
    row.look = look;
    row.colour = colour;
    row.tabOrder = tab;
    row.hidden = hidden;
    return row;
}

constexpr ControlRow shape(std::string_view name, std::string_view parent, int x, int y, int w,
                           int h, std::int32_t fill, std::string_view accessible)
{
    ControlRow row{Kind::Shape, name, parent, x, y, w, h};
    row.colour = fill;
    row.accessible = accessible;
    return row;
}

constexpr ControlRow label(std::string_view name, std::string_view parent, int x, int y, int w,
                           int h, std::string_view text, FontRole font, Align align = Align::Centre)
{
    ControlRow row{Kind::Label, name, parent, x, y, w, h, text, font};
    row.align = align;
    return row;
}

// Legend labels lie on the temperature band and let it show through.
constexpr ControlRow legend(std::string_view name, int x, int y, std::string_view text)
{
    ControlRow row = label(name, "Panel1", x, y, 56, 18, text, Sans11Bold, Align::Right);
    row.transparent = true;
    return row;
}

constexpr ControlRow control(Kind kind, std::string_view name, std::string_view parent, int x,
                             int y, int w, int h, std::string_view text, FontRole font = {},
                             int tab = -1)
{
    ControlRow row{Kind::Button, name, parent, x, y, w, h, text, font};
    row.kind = kind;
    row.tabOrder = tab;
    return row;
}

constexpr ControlRow digitButton(std::string_view name, std::size_t digit, int x,
                                 std::string_view accessible)
{
    ControlRow row = control(Kind::SpeedButton, name, "Panel2", x, 87, 36, 31,
                             DigitColours.at(digit).digitText, Sans16Bold);
    row.accessible = accessible;
    return row;
}

constexpr std::string_view Instructions = "Cliquez sur le bouton \"Anneau1\" puis sur le bouton\n"
                                          "correspondant à la couleur \"0\", \"1\", \"2\"...\n"
                                          "Faites la même chose avec \"Anneau2\" et \"Anneau3\"\n"
                                          "Enfin, cliquez sur le bouton \"Multiplicateur\" et \n"
                                          "choisissez\n"
                                          "le facteur de multiplication.";

constexpr ControlRow title()
{
    ControlRow row =
        label("Label38", "Panel7", 155, 14, 609, 23, "Aide-mémoire Tintavel à 1% à 5 ou 6 bandes",
              {Face::ArialBlack, 16, false});
    row.autoSize = true;
    return row;
}

constexpr ControlRow result()
{
    ControlRow row = label("Label44", "Panel7", 568, 463, 248, 46, "", {Face::Arial, 32, true});
    row.colour = 0x0000FF;
    row.accessible = "Résultat";
    return row;
}

constexpr ControlRow resultFrame()
{
    ControlRow row = control(Kind::Bevel, "bvl1", "Panel7", 555, 440, 276, 86, "");
    row.accessible = "Cadre du résultat";
    return row;
}

constexpr ControlRow instructions()
{
    ControlRow row =
        control(Kind::Memo, "mmo1", "Panel7", 40, 440, 326, 86, Instructions, Sans11Bold, 4);
    row.accessible = "Mode d'emploi";
    return row;
}

constexpr ControlRow resetButton()
{
    ControlRow row = control(Kind::SpeedButton, "RAZ1", "Panel7", 857, 450, 56, 56, "RAZ",
                             {Face::Arial, 21, true});
    row.colour = 0xFF0000;
    row.accessible = "RAZ : recommencer";
    return row;
}

constexpr ControlRow background()
{
    ControlRow row = panel("Panel7", 0, 0, FormWidth, FormHeight, {Lowered, Raised, 3, false},
                           0xA6CAF0, 6, "Aide-mémoire");
    row.fillsParent = true;
    return row;
}

constexpr std::array Layout{
    // The window's children.
    background(),
    panel("Panel4", 690, 303, 96, 11, Lead, 0xC0C0C0, 3, "Patte droite"),
    panel("Panel3", 45, 308, 96, 11, Lead, 0xC0C0C0, 2, "Patte gauche"),
    panel("Panel1", 136, 231, 561, 153, {Raised, NoCut, 1, true}, NoColour, 0, "Résistance"),
    panel("Panel2", 136, 45, 561, 128, Sunken2, NoColour, 1, "Couleurs"),
    panel("Panel5", 730, 45, 176, 200, Sunken2, NoColour, 4, "Rappel des tolérances"),
    panel("Panel6", 411, 440, 106, 88, Sunken2, NoColour, 5, "Multiplicateur", true),

    // On the sky-blue background.
    title(),
    label("Label39", "Panel7", 420, 207, 86, 17, "X", Sans16Bold),
    label("Label40", "Panel7", 525, 205, 61, 22, "1%", Sans16Bold),
    label("Label41", "Panel7", 625, 207, 49, 17, "T°", Sans16Bold),
    result(),
    label("Label1", "Panel7", 173, 206, 41, 25, "", Sans16Bold),
    label("Label2", "Panel7", 259, 206, 41, 25, "", Sans16Bold),
    label("Label3", "Panel7", 353, 206, 41, 25, "", Sans16Bold),
    label("lbl1", "Panel7", 708, 356, 209, 21, "6eme bande = coefficient de température", {},
          Align::Left),
    resultFrame(),
    resetButton(),
    control(Kind::Button, "Button1", "Panel7", 160, 393, 66, 31, "Anneau 1", {}, 0),
    control(Kind::Button, "Button2", "Panel7", 250, 393, 66, 31, "Anneau 2", {}, 1),
    control(Kind::Button, "Button3", "Panel7", 340, 393, 66, 31, "Anneau 3", {}, 2),
    control(Kind::Button, "Button4", "Panel7", 423, 393, 81, 31, "Multiplicateur", {}, 3),
    instructions(),
    label("lbl2", "Panel7", 555, 395, 276, 40, "", {Face::Window, 0, true}),

    // The resistor body: six bands, then the temperature legend on the last one.
    shape("Anneau1", "Panel1", 30, -1, 49, 150, BandBody, "Anneau 1"),
    shape("Anneau2", "Panel1", 120, -1, 49, 150, BandBody, "Anneau 2"),
    shape("Anneau3", "Panel1", 210, -1, 49, 150, BandBody, "Anneau 3"),
    shape("Anneau4", "Panel1", 300, -1, 49, 150, BandBody, "Multiplicateur"),
    shape("Anneau5", "Panel1", 390, -5, 49, 153, 0x800000, "Tolérance : Marron, 1%"),
    shape("Anneau6", "Panel1", 465, -5, 86, 153, 0xC0DCC0, "Coefficient de température"),
    shape("Shape10", "Panel1", 472, 17, 14, 14, 0x000000, "Noir : 200 ppm"),
    shape("Shape11", "Panel1", 472, 34, 14, 14, 0x800000, "Marron : 100 ppm"),
    shape("Shape12", "Panel1", 472, 51, 14, 14, 0xFF0000, "Rouge : 50 ppm"),
    shape("Shape13", "Panel1", 472, 68, 14, 14, 0xFFFF00, "Jaune : 25 ppm"),
    shape("Shape14", "Panel1", 472, 85, 14, 14, 0xFF8000, "Orange : 15 ppm"),
    shape("Shape15", "Panel1", 472, 102, 14, 14, NoColour, "Blanc : 10 ppm"),
    shape("Shape16", "Panel1", 472, 118, 14, 14, 0x008000, "Vert : 5 ppm"),
    legend("Label4", 490, 18, "200 ppm"),
    legend("Label5", 490, 35, "100 ppm"),
    legend("Label6", 490, 52, "50 ppm"),
    legend("Label7", 490, 69, "25 ppm"),
    legend("Label8", 490, 86, "15 ppm"),
    legend("Label9", 490, 101, "10 ppm"),
    legend("Label10", 488, 114, "5 ppm"),

    // The palette: swatches, their names, the title, the digit buttons.
    shape("Shape0", "Panel2", 12, 27, 37, 37, digitColour(0), "Noir : 0"),
    shape("Shape2", "Panel2", 124, 27, 37, 37, digitColour(2), "Rouge : 2"),
    shape("Shape1", "Panel2", 68, 27, 37, 37, digitColour(1), "Marron : 1"),
    shape("Shape3", "Panel2", 180, 27, 37, 37, digitColour(3), "Orange : 3"),
    shape("Shape4", "Panel2", 236, 27, 37, 37, digitColour(4), "Jaune : 4"),
    shape("Shape5", "Panel2", 292, 27, 37, 37, digitColour(5), "Vert : 5"),
    shape("Shape6", "Panel2", 348, 27, 37, 37, digitColour(6), "Bleu : 6"),
    shape("Shape7", "Panel2", 404, 27, 37, 37, digitColour(7), "Violet : 7"),
    shape("Shape8", "Panel2", 460, 27, 37, 37, digitColour(8), "Gris : 8"),
    shape("Shape9", "Panel2", 516, 27, 37, 37, digitColour(9), "Blanc : 9"),
    label("Label11", "Panel2", 8, 67, 41, 17, digitName(0), Sans13Bold),
    label("Label12", "Panel2", 56, 67, 57, 17, digitName(1), Sans13Bold),
    label("Label13", "Panel2", 120, 67, 49, 17, digitName(2), Sans13Bold),
    label("Label14", "Panel2", 173, 67, 57, 17, digitName(3), Sans13Bold),
    label("Label15", "Panel2", 233, 67, 48, 17, digitName(4), Sans13Bold),
    label("Label16", "Panel2", 288, 67, 41, 17, digitName(5), Sans13Bold),
    label("Label17", "Panel2", 348, 67, 41, 17, digitName(6), Sans13Bold),
    label("Label18", "Panel2", 393, 67, 53, 17, digitName(7), Sans13Bold),
    label("Label19", "Panel2", 458, 67, 41, 17, digitName(8), Sans13Bold),
    label("Label20", "Panel2", 510, 67, 44, 17, digitName(9), Sans13Bold),
    label("Label28", "Panel2", 230, 5, 151, 18, "Couleurs", Sans13Bold),
    digitButton("SpeedButton1", 0, 13, "Chiffre 0 : Noir"),
    digitButton("SpeedButton2", 1, 69, "Chiffre 1 : Marron"),
    digitButton("SpeedButton3", 2, 126, "Chiffre 2 : Rouge"),
    digitButton("SpeedButton4", 3, 181, "Chiffre 3 : Orange"),
    digitButton("SpeedButton5", 4, 237, "Chiffre 4 : Jaune"),
    digitButton("SpeedButton6", 5, 295, "Chiffre 5 : Vert"),
    digitButton("SpeedButton7", 6, 350, "Chiffre 6 : Bleu"),
    digitButton("SpeedButton8", 7, 405, "Chiffre 7 : Violet"),
    digitButton("SpeedButton9", 8, 462, "Chiffre 8 : Gris"),
    digitButton("SpeedButton10", 9, 518, "Chiffre 9 : Blanc"),

    // The tolerance reminder.
    label("Label21", "Panel5", 12, 5, 151, 18, "Rappel Tolérences", Sans13Bold),
    shape("Tol10", "Panel5", 14, 27, 37, 37, 0xD8D8D8, "Argent : 10%"),
    shape("Tol5", "Panel5", 69, 27, 37, 37, 0xF5C725, "Or : 5%"),
    shape("Tol1", "Panel5", 124, 27, 37, 37, 0xFF0000, "Rouge : 2%"),
    label("Label22", "Panel5", 13, 70, 41, 17, "10%", Sans13Bold),
    label("Label23", "Panel5", 68, 70, 41, 17, "5%", Sans13Bold),
    label("Label24", "Panel5", 123, 70, 41, 17, "2%", Sans13Bold),
    label("Label25", "Panel5", 9, 85, 49, 17, "Argent", Sans13Bold),
    label("Label26", "Panel5", 64, 85, 49, 17, "Or", Sans13Bold),
    label("Label27", "Panel5", 117, 86, 49, 17, "Rouge", Sans13Bold),
    shape("Shape17", "Panel5", 14, 119, 37, 37, 0x800000, "Marron : 1%"),
    label("Label29", "Panel5", 13, 162, 41, 17, "1%", Sans13Bold),
    label("Label30", "Panel5", 9, 178, 49, 17, "Marron", Sans13Bold),
    shape("Shape18", "Panel5", 69, 119, 37, 37, 0x008000, "Vert : 0.5%"),
    label("Label31", "Panel5", 68, 162, 41, 17, "0.5%", Sans13Bold),
    label("Label32", "Panel5", 62, 178, 49, 17, "Vert", Sans13Bold),
    shape("Shape19", "Panel5", 125, 119, 37, 37, 0x000080, "Bleu : 0.25%"),
    label("Label33", "Panel5", 124, 162, 41, 17, "0.25%", Sans13Bold),
    label("Label34", "Panel5", 118, 178, 49, 17, "Bleu", Sans13Bold),

    // The multiplier options.
    control(Kind::Option, "RadioButton1", "Panel6", 11, 7, 76, 21, MultiplierOptions[0].caption, {},
            0),
    control(Kind::Option, "RadioButton2", "Panel6", 10, 25, 76, 21, MultiplierOptions[1].caption,
            {}, 1),
    control(Kind::Option, "RadioButton3", "Panel6", 10, 42, 101, 21, MultiplierOptions[2].caption,
            {}, 2),
    control(Kind::Option, "RadioButton4", "Panel6", 10, 59, 86, 21, MultiplierOptions[3].caption,
            {}, 3),
};

} // namespace

std::span<const ControlRow> formLayout()
{
    return Layout;
}

} // namespace tintavel
