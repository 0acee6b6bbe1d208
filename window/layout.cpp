// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "tables.h"

#include <algorithm>
#include <array>

namespace tintavel {
namespace {

using Look = BevelLook;
constexpr auto Raised = BevelCut::Raised;
constexpr auto Lowered = BevelCut::Lowered;
constexpr auto NoCut = BevelCut::None;

constexpr FontRole Sans11Bold{Face::SansSerif, 11, true};
constexpr FontRole Sans13Bold{Face::SansSerif, 13, true};
constexpr FontRole Sans16Bold{Face::SansSerif, 16, true};

constexpr Look Sunken2{Lowered, Lowered, 2, false};
constexpr Look Lead{Lowered, Raised, 1, false};

// The window's own colours; the code colours come from their tables.
constexpr Colour SkyBlue = Colour::fromRgb(0xA6CAF0);    // the background
constexpr Colour LeadSilver = Colour::fromRgb(0xC0C0C0); // the resistor's leads
constexpr Colour MoneyGreen = Colour::fromRgb(0xC0DCC0); // the temperature band
constexpr Colour ResultBlue = Colour::fromRgb(0x0000FF); // the result's ink
constexpr Colour LinkInk = Colour::fromRgb(0x000080);    // the proposals' ink

// The words that both a button and a band (or a panel and its title) bear.
constexpr std::array<Marked, 4> BandWords{
    //: The button under the first band, which the next colour paints; also what screen
    //: readers call that band.
    TINTAVEL_TR("Anneau 1"),
    //: The button under the second band; also what screen readers call that band.
    TINTAVEL_TR("Anneau 2"),
    //: The button under the third band; also what screen readers call that band.
    TINTAVEL_TR("Anneau 3"),
    //: The button under the fourth band, which opens the multiplier options; also what
    //: screen readers call that band and the options' panel.
    TINTAVEL_TR("Multiplicateur")};
//: The title over the palette of the ten code colours; also what screen readers call it.
constexpr Marked PaletteTitle = TINTAVEL_TR("Couleurs");

// How screen readers name a swatch ("Jaune : 4", "Noir : 250 ppm"), a digit button, an
// option and a choice.
//: What screen readers call a colour swatch: %1 the colour ("Jaune"), %2 what it stands for
//: there ("4", "250 ppm", "5%").
constexpr Marked SwatchName = TINTAVEL_TR_IN("%1 : %2", "swatch");
//: What screen readers call a digit button of the palette: %3 the digit ("4"), %1 its
//: colour ("Jaune").
constexpr Marked DigitButtonName = TINTAVEL_TR("Chiffre %3 : %1");
//: What screen readers call a multiplier option: %3 its caption ("X 1 MOhms"), %1 the
//: colour of its band ("Jaune"), %2 its factor ("X 10k").
constexpr Marked OptionName = TINTAVEL_TR("%3 : %1, %2");
//: What screen readers call a choice of band 5 or 6: %1 the colour ("Bleu"), %3 what it
//: marks ("±0.25 %", "50 ppm/K").
constexpr Marked ChoiceName = TINTAVEL_TR("%1, %3");
//: The first choice of band 6: no temperature coefficient, a five-band resistor.
constexpr Marked NoCoefficient = TINTAVEL_TR("Aucun");
//: What screen readers call that choice.
constexpr Marked NoCoefficientName = TINTAVEL_TR("Aucun coefficient : cinq anneaux");
//: Tooltip and screen readers' description of a swatch of the tolerance reminder.
constexpr Marked ChooseThisTolerance = TINTAVEL_TR("Un clic choisit cette tolérance.");
//: What screen readers call band 5, the tolerance band.
constexpr Marked ToleranceWord = TINTAVEL_TR("Tolérance");
//: What screen readers call band 6, the temperature coefficient band.
constexpr Marked CoefficientWord = TINTAVEL_TR("Coefficient de température");

constexpr ControlRow panel(std::string_view name, int x, int y, int w, int h, Look look,
                           std::optional<Colour> colour, int tab, Marked accessible,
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
                           int h, std::optional<Colour> fill, Marked accessible)
{
    ControlRow row{Kind::Shape, name, parent, x, y, w, h};
    row.colour = fill;
    row.accessible = accessible;
    return row;
}

// A square of a colour that stands for something.
constexpr ControlRow swatch(std::string_view name, std::string_view parent, int x, int y, int size,
                            NamedColour colour, Numbered meaning)
{
    ControlRow row = shape(name, parent, x, y, size, size, colour.colour, SwatchName);
    row.colourName = colour.name;
    row.detail = meaning;
    return row;
}

// A band of the resistor the core paints, with the label over it.
constexpr ControlRow band(std::string_view name, int x, Band which, Caption label,
                          Marked accessible)
{
    ControlRow row = shape(name, "Panel1", x, -1, 49, 150, BandBodyColour, accessible);
    row.part = Part::Band;
    row.index = static_cast<std::size_t>(which);
    row.bandLabel = label;
    return row;
}

constexpr ControlRow label(std::string_view name, std::string_view parent, int x, int y, int w,
                           int h, Numbered text, FontRole font, Align align = Align::Centre)
{
    ControlRow row{Kind::Label, name, parent, x, y, w, h, text, font};
    row.align = align;
    return row;
}

// A label the core writes.
constexpr ControlRow caption(std::string_view name, int x, int y, int w, int h, Numbered text,
                             FontRole font, Caption which)
{
    ControlRow row = label(name, "Panel7", x, y, w, h, text, font);
    row.part = Part::Caption;
    row.index = static_cast<std::size_t>(which);
    return row;
}

// The legend on the temperature band, a row per coefficient: a swatch and a label that lies
// on the band and lets it show through.
constexpr int LegendTop = 3;
constexpr int LegendPitch = 16;

constexpr ControlRow legend(std::string_view name, std::size_t row)
{
    ControlRow legendLabel =
        label(name, "Panel1", 490, LegendTop + 1 + LegendPitch * static_cast<int>(row), 56, 18,
              TemperatureCoefficients.at(row).label(), Sans11Bold, Align::Right);
    legendLabel.transparent = true;
    legendLabel.clickThrough = true;
    legendLabel.colour = DesignedTextColour;
    legendLabel.part = Part::Legend;
    return legendLabel;
}

constexpr ControlRow legendSwatch(std::string_view name, std::size_t row)
{
    const TemperatureCoefficient& coefficient = TemperatureCoefficients.at(row);
    ControlRow swatchRow =
        swatch(name, "Panel1", 472, LegendTop + LegendPitch * static_cast<int>(row), 14,
               coefficient.colour, coefficient.label());
    swatchRow.clickThrough = true;
    swatchRow.backdrop = MoneyGreen; // the band it lies on
    swatchRow.part = Part::Legend;
    return swatchRow;
}

// A swatch of the tolerance reminder; a click on it chooses its tolerance.
constexpr ControlRow toleranceSwatch(std::string_view name, int x, int y, std::size_t row)
{
    const Tolerance& tolerance = Tolerances.at(row);
    ControlRow swatchRow = swatch(name, "Panel5", x, y, 37, tolerance.colour, tolerance.label());
    swatchRow.pressable = true;
    swatchRow.part = Part::ToleranceSwatch;
    swatchRow.index = row;
    swatchRow.description = ChooseThisTolerance;
    return swatchRow;
}

// The name under a swatch of the palette, centred under it: a longer name may take the
// swatches' pitch, less a gap to the next. No background of its own, which would paint over
// the end of a long name before it.
constexpr int PaletteNameRoom = 54;
constexpr ControlRow paletteName(std::string_view name, int x, int width, CodeDigit digit)
{
    ControlRow row =
        label(name, "Panel2", x, 67, width, 17, DigitColours.at(digit).name, Sans13Bold);
    row.room = PaletteNameRoom;
    row.transparent = true;
    return row;
}

constexpr ControlRow paletteSwatch(std::string_view name, int x, CodeDigit digit)
{
    return swatch(name, "Panel2", x, 27, 37, codeColour(digit),
                  Numbered::alone(DigitColours.at(digit).digitText));
}

constexpr ControlRow control(Kind kind, std::string_view name, std::string_view parent, int x,
                             int y, int w, int h, Numbered text, FontRole font = {}, int tab = -1)
{
    ControlRow row{Kind::Button, name, parent, x, y, w, h, text, font};
    row.kind = kind;
    row.tabOrder = tab;
    return row;
}

constexpr ControlRow bandButton(std::string_view name, int x, int w, Marked text, std::size_t band,
                                Marked description)
{
    ControlRow row =
        control(Kind::Button, name, "Panel7", x, 393, w, 31, text, {}, static_cast<int>(band) - 1);
    row.part = Part::BandButton;
    row.index = band;
    row.description = description;
    return row;
}

//: Tooltip and screen readers' description of the buttons "Anneau 1" to "Anneau 3".
constexpr Marked DigitBandTip =
    TINTAVEL_TR("Puis une couleur (0 à 9) ; pour corriger l'anneau, de même.");

constexpr ControlRow digitButton(std::string_view name, CodeDigit digit, int x)
{
    ControlRow row = control(Kind::SpeedButton, name, "Panel2", x, 87, 36, 31,
                             Numbered::alone(DigitColours.at(digit).digitText), Sans16Bold);
    row.part = Part::DigitButton;
    row.index = digit;
    row.accessible = DigitButtonName;
    row.colourName = DigitColours.at(digit).name;
    return row;
}

// An option with a swatch of its band's colour, named "X 1 MOhms : Jaune, X 10k". Each is
// wide enough for its caption and swatch; the classic four keep their designed places.
constexpr ControlRow option(std::string_view name, int x, int y, std::size_t index)
{
    const MultiplierOption& multiplier = MultiplierOptions.at(index);
    ControlRow row = control(Kind::Option, name, "Panel6", x, y, 110, 21, multiplier.caption, {},
                             static_cast<int>(index));
    row.part = Part::Option;
    row.index = index;
    row.colour = multiplier.band.colour;
    row.accessible = OptionName;
    row.colourName = multiplier.band.name;
    row.detail = multiplier.factorText();
    return row;
}

// The choices of bands 5 and 6, in three columns read row by row, named with the colour and
// the value ("Bleu, ±0.25 %").
constexpr int ChoiceColumns = 3;

constexpr ControlRow choice(std::string_view name, std::string_view panel, std::size_t place,
                            Numbered text, const NamedColour& colour, Part part, std::size_t index)
{
    const int x = 8 + 118 * static_cast<int>(place % ChoiceColumns);
    const int y = 26 + 24 * static_cast<int>(place / ChoiceColumns);
    ControlRow row =
        control(Kind::Option, name, panel, x, y, 114, 21, text, {}, static_cast<int>(place));
    row.part = part;
    row.index = index;
    row.colour = colour.colour;
    row.accessible = ChoiceName;
    row.colourName = colour.name;
    return row;
}

constexpr ControlRow toleranceChoice(std::string_view name, std::size_t row)
{
    const Tolerance& tolerance = Tolerances.at(row);
    return choice(name, "Panel8", row, tolerance.reading(), tolerance.colour, Part::ToleranceChoice,
                  row);
}

// The first coefficient choice is none: a five-band resistor, the band as at start. The
// choices lie in the order of their ids.
constexpr ControlRow coefficientChoice(std::string_view name, std::size_t place)
{
    const std::optional<std::size_t> coefficient = coefficientOfChoice(place);
    if (!coefficient) {
        ControlRow row =
            control(Kind::Option, name, "Panel9", 8, 26, 114, 21, NoCoefficient, {}, 0);
        row.part = Part::CoefficientChoice;
        row.index = coefficientChoiceId(std::nullopt);
        row.colour = MoneyGreen; // the band as it is without one
        row.accessible = NoCoefficientName;
        return row;
    }
    const TemperatureCoefficient& drawn = TemperatureCoefficients.at(*coefficient);
    return choice(name, "Panel9", place, drawn.reading(), drawn.colour, Part::CoefficientChoice,
                  coefficientChoiceId(coefficient));
}

//: The instructions in the box at the bottom left, line by line as the window shows them,
//: centred. The first six lines show without scrolling (the box holds six): break them
//: where your language reads best, each line within the box's width; the rest, after a
//: blank line, is read by scrolling.
constexpr Marked Instructions = TINTAVEL_TR("Cliquez sur le bouton \"Anneau1\" puis sur le bouton\n"
                                            "correspondant à la couleur \"0\", \"1\", \"2\"...\n"
                                            "Faites la même chose avec \"Anneau2\" et \"Anneau3\"\n"
                                            "Enfin, cliquez sur le bouton \"Multiplicateur\" et \n"
                                            "choisissez\n"
                                            "le facteur de multiplication.\n"
                                            "\n"
                                            "Un anneau se corrige de la même façon.\n"
                                            "Les anneaux 5 et 6 : cliquez sur l'anneau\n"
                                            "pour choisir sa couleur.");

constexpr ControlRow title()
{
    ControlRow row = label("Label38", "Panel7", 155, 14, 609, 23,
                           //: The window's heading, over the palette.
                           TINTAVEL_TR("Aide-mémoire Tintavel à 1% à 5 ou 6 bandes"),
                           {Face::ArialBlack, 16, false});
    row.autoSize = true;
    return row;
}

constexpr ControlRow result()
{
    ControlRow row =
        caption("Label44", 568, 463, 248, 46, {}, {Face::Arial, 32, true}, Caption::Result);
    row.colour = ResultBlue;
    //: What screen readers call the result while none is shown.
    row.accessible = TINTAVEL_TR("Résultat");
    return row;
}

// Two lines when it also reads the resistor backwards.
constexpr ControlRow standardValueLine()
{
    ControlRow row =
        caption("lbl2", 555, 395, 276, 40, {}, {Face::Window, 0, true}, Caption::SeriesLine);
    row.wordWrap = true;
    return row;
}

// The readings offered after the series line's words, in a room that reaches from the band
// buttons to the window's edge, above the result and "RAZ": two lines at most, as many as
// fit there.
constexpr ControlRow proposal(std::string_view name, std::size_t place, std::string_view after)
{
    ControlRow row = control(Kind::Link, name, "Panel7", 512, 388, 422, 50, {}, {}, 0);
    row.colour = LinkInk;
    row.hidden = true;
    row.autoSize = true;
    row.tabAfter = after;
    row.part = Part::Proposal;
    row.index = place;
    //: Tooltip and screen readers' description of a proposal's button.
    row.description = TINTAVEL_TR("Espace ou un clic : lire la résistance ainsi.");
    return row;
}

constexpr ControlRow resultFrame()
{
    ControlRow row = control(Kind::Bevel, "bvl1", "Panel7", 555, 440, 276, 86, {});
    //: What screen readers call the frame around the result.
    row.accessible = TINTAVEL_TR("Cadre du résultat");
    return row;
}

constexpr ControlRow instructions()
{
    ControlRow row =
        control(Kind::Memo, "mmo1", "Panel7", 40, 440, 326, 86, Instructions, Sans11Bold, 4);
    //: What screen readers call the instructions' box.
    row.accessible = TINTAVEL_TR("Mode d'emploi");
    //: What screen readers add about the instructions' box: the keys.
    row.description = TINTAVEL_TR("Au clavier : Tab va d'un bouton à l'autre, Espace appuie sur "
                                  "un anneau, puis les touches 0 à 9 donnent sa couleur à "
                                  "l'anneau choisi ; un anneau déjà choisi se corrige de même. "
                                  "Les anneaux 5 et 6 ouvrent leurs couleurs par un clic ou "
                                  "avec Espace, Échap les referme. Ctrl+C copie la lecture. "
                                  "Ctrl+N recommence.");
    return row;
}

constexpr ControlRow resetButton()
{
    ControlRow row = control(Kind::SpeedButton, "RAZ1", "Panel7", 857, 450, 56, 56,
                             //: The button that starts afresh (remise à zéro): a short word,
                             //: in large letters on a small square button.
                             TINTAVEL_TR("RAZ"), {Face::Arial, 21, true});
    row.colour = DigitColours[Red].colour;
    row.shrinkToFit = true; // a language's word may be longer than "RAZ"
    row.part = Part::Reset; // named with its keys once they are known
    return row;
}

// Typing a value instead of clicking its colours, left of the palette: a title, the field,
// and what the field says of the last value (a refusal and why, or a rounding).
constexpr ControlRow valueField()
{
    ControlRow row = control(Kind::Edit, "edt1", "Panel7", 12, 70, 118, 22,
                             //: The hint in the value field while it is empty: %1 and %2 two ways
                             //: to write a value ("4k7", "470R").
                             {TINTAVEL_TR("ex. %1, %2"), "4k7", "470R"}, {}, 5);
    //: What screen readers call the value field.
    row.accessible = TINTAVEL_TR("Valeur");
    row.part = Part::ValueField;
    // A value with its tolerance and coefficient takes some twenty characters; a page pasted
    // by mistake is cut, rather than kept with an undo step for each of its characters.
    row.maxLength = 64;
    return row;
}

// Reading the bands from a photo, under the value field, where the designed window is bare.
constexpr ControlRow photoButton()
{
    ControlRow row = control(Kind::Button, "Button8", "Panel7", 12, 226, 118, 26,
                             //: The button that opens a photo to read a resistor's bands from.
                             TINTAVEL_TR("Lire une photo…"));
    // Before the value field, which the keyboard reaches from the first band button back.
    row.tabOrder = 0;
    row.tabAfter = "mmo1";
    row.part = Part::PhotoButton;
    return row;
}

// Labels for drawers and bags, under the photo button.
constexpr ControlRow labelsButton()
{
    ControlRow row = control(Kind::Button, "Button9", "Panel7", 12, 258, 118, 26,
                             //: The button that opens the window where sheets of labels are
                             //: printed.
                             TINTAVEL_TR("Étiquettes…"));
    row.tabOrder = 0;
    row.tabAfter = "Button8";
    row.part = Part::LabelsButton;
    return row;
}

constexpr ControlRow valueMessage()
{
    ControlRow row = caption("lbl5", 12, 96, 118, 120, {}, {}, Caption::ValueMessage);
    row.align = Align::Left;
    row.wordWrap = true;
    return row;
}

constexpr ControlRow background()
{
    ControlRow row = panel("Panel7", 0, 0, FormWidth, FormHeight, {Lowered, Raised, 3, false},
                           //: What screen readers call the window's background.
                           SkyBlue, 6, TINTAVEL_TR("Aide-mémoire"));
    row.part = Part::Background;
    return row;
}

// Bands 5 and 6 open their choices on a click, or from the keyboard, where they come after
// "Multiplicateur".
constexpr ControlRow bandWithChoices(std::string_view name, int x, int width, Band which,
                                     Marked word, Marked description)
{
    ControlRow row = shape(name, "Panel1", x, -5, width, 153, std::nullopt, word);
    row.part = Part::Band;
    row.index = static_cast<std::size_t>(which);
    row.pressable = true;
    row.tabOrder = 0;
    row.description = description;
    return row;
}

constexpr ControlRow toleranceBand()
{
    const Tolerance& drawn = Tolerances[DefaultTolerance];
    ControlRow row =
        bandWithChoices("Anneau5", 390, 49, Band::Tolerance, ToleranceWord,
                        //: Tooltip and screen readers' description of band 5.
                        TINTAVEL_TR("Espace ou un clic : choisir la couleur de la tolérance."));
    row.colour = drawn.colour.colour;
    row.colourName = drawn.colour.name;
    row.bandLabel = Caption::Tolerance;
    row.tabAfter = "Button4";
    return row;
}

// Painted as the other bands are once a coefficient is chosen: the legend gives way.
constexpr ControlRow coefficientBand()
{
    ControlRow row = bandWithChoices(
        "Anneau6", 465, 86, Band::Coefficient, CoefficientWord,
        //: Tooltip and screen readers' description of band 6.
        TINTAVEL_TR("Espace ou un clic : choisir la couleur du coefficient de température."));
    row.colour = MoneyGreen;
    row.bandLabel = Caption::Coefficient;
    row.tabAfter = "Anneau5";
    return row;
}

// The choices of bands 5 and 6 open over the palette, right above those bands, down to its
// bottom edge.
constexpr ControlRow choicesPanel(std::string_view name, Choices which, Marked accessible)
{
    ControlRow row = panel(name, 331, 45, 366, 128, Sunken2, std::nullopt, 7, accessible, true);
    row.part = Part::Choices;
    row.index = static_cast<std::size_t>(which);
    return row;
}

// The options of every multiplier: the classic four in their designed places, in a column
// on the right; left of them the others, under a title, a row for each unit: fractions of an
// ohm, megaohms, then the gigaohms no resistor of this kind has. The panel reaches over the
// memo, never over the resistor, the band buttons, the result or "RAZ".
constexpr int OptionsLeft = 40; // over the whole memo
constexpr int OptionsTop = 425;
// Close under the panel's top edge: no background of its own, which would paint over the
// bevels.
constexpr ControlRow optionsTitle()
{
    ControlRow row = label("lbl3", "Panel6", 52 - OptionsLeft, 428 - OptionsTop, 350, 17,
                           //: The title of the multiplier options.
                           TINTAVEL_TR("Couleur du 4e anneau"), Sans13Bold, Align::Left);
    row.transparent = true;
    return row;
}

constexpr ControlRow multiplierPanel()
{
    ControlRow row = panel("Panel6", OptionsLeft, OptionsTop, 549 - OptionsLeft, 114, Sunken2,
                           std::nullopt, 5, BandWords[3], true);
    row.part = Part::Choices;
    row.index = static_cast<std::size_t>(Choices::Multiplier);
    return row;
}

// What the tolerance and the coefficient add to the result, under it in its frame: one line,
// a long one ("±0.25 % : 4.738125 kOhms à 4.761875 kOhms — 50 ppm/K") in a smaller font.
constexpr ControlRow rangeLine()
{
    ControlRow row = caption("lbl6", 557, 509, 272, 15, {}, {}, Caption::Range);
    row.shrinkToFit = true;
    return row;
}

// The codes a surface-mount part of the same value bears, over the result in its frame.
constexpr ControlRow markingsLine()
{
    ControlRow row = caption("lbl9", 557, 443, 272, 15, {}, {}, Caption::Markings);
    row.shrinkToFit = true;
    return row;
}

constexpr std::array Layout{
    // The window's children.
    background(),
    //: What screen readers call the resistor's right lead.
    panel("Panel4", 690, 303, 96, 11, Lead, LeadSilver, 3, TINTAVEL_TR("Patte droite")),
    //: What screen readers call the resistor's left lead.
    panel("Panel3", 45, 308, 96, 11, Lead, LeadSilver, 2, TINTAVEL_TR("Patte gauche")),
    panel("Panel1", 136, 231, 561, 153, {Raised, NoCut, 1, true}, std::nullopt, 0,
          //: What screen readers call the drawing of the resistor and its bands.
          TINTAVEL_TR("Résistance")),
    panel("Panel2", 136, 45, 561, 128, Sunken2, std::nullopt, 1, PaletteTitle),
    panel("Panel5", 730, 45, 176, 200, Sunken2, std::nullopt, 4,
          //: What screen readers call the tolerance reminder, top right.
          TINTAVEL_TR("Rappel des tolérances")),
    multiplierPanel(),
    //: What screen readers call the panel of band 5's colours.
    choicesPanel("Panel8", Choices::Tolerance, TINTAVEL_TR("Choix de la tolérance")),
    choicesPanel("Panel9", Choices::Coefficient,
                 //: What screen readers call the panel of band 6's colours.
                 TINTAVEL_TR("Choix du coefficient de température")),

    // On the sky-blue background.
    title(),
    caption("Label39", 420, 207, 86, 17, BareFactorText, Sans16Bold, Caption::Factor),
    caption("Label40", 525, 205, 61, 22, Tolerances[DefaultTolerance].label(), Sans16Bold,
            Caption::Tolerance),
    // As wide as the widest coefficient, about the designed centre.
    caption("Label41", 607, 207, 85, 17, BareCoefficientText, Sans16Bold, Caption::Coefficient),
    result(),
    caption("Label1", 173, 206, 41, 25, {}, Sans16Bold, Caption::FirstDigit),
    caption("Label2", 259, 206, 41, 25, {}, Sans16Bold, Caption::SecondDigit),
    caption("Label3", 353, 206, 41, 25, {}, Sans16Bold, Caption::ThirdDigit),
    label("lbl1", "Panel7", 708, 356, 209, 21,
          //: Beside the resistor, right of band 6: what that band marks.
          TINTAVEL_TR("6eme bande = coefficient de température"), {}, Align::Left),
    resultFrame(),
    resetButton(),
    bandButton("Button1", 160, 66, BandWords[0], 1, DigitBandTip),
    bandButton("Button2", 250, 66, BandWords[1], 2, DigitBandTip),
    bandButton("Button3", 340, 66, BandWords[2], 3, DigitBandTip),
    bandButton("Button4", 423, 81, BandWords[3], 4,
               //: Tooltip and screen readers' description of the button "Multiplicateur".
               TINTAVEL_TR("Ouvre les couleurs du 4e anneau, le multiplicateur.")),
    instructions(),
    standardValueLine(),
    proposal("Button5", 0, "Anneau6"),
    proposal("Button6", 1, "Button5"),
    proposal("Button7", 2, "Button6"),
    rangeLine(),
    markingsLine(),
    //: The title over the value field, where a value is typed to get its bands.
    label("lbl4", "Panel7", 12, 50, 118, 18, TINTAVEL_TR("Valeur :"), Sans13Bold, Align::Left),
    valueField(),
    valueMessage(),
    photoButton(),
    labelsButton(),

    // The resistor body: six bands, then the temperature legend on the last one.
    band("Anneau1", 30, Band::First, Caption::FirstDigit, BandWords[0]),
    band("Anneau2", 120, Band::Second, Caption::SecondDigit, BandWords[1]),
    band("Anneau3", 210, Band::Third, Caption::ThirdDigit, BandWords[2]),
    band("Anneau4", 300, Band::Multiplier, Caption::Factor, BandWords[3]),
    toleranceBand(),
    coefficientBand(),
    legendSwatch("Shape10", 0),
    legendSwatch("Shape11", 1),
    legendSwatch("Shape12", 2),
    legendSwatch("Shape13", 3),
    legendSwatch("Shape20", 4),
    legendSwatch("Shape14", 5),
    legendSwatch("Shape15", 6),
    legendSwatch("Shape16", 7),
    legendSwatch("Shape21", 8),
    legend("Label4", 0),
    legend("Label5", 1),
    legend("Label6", 2),
    legend("Label7", 3),
    legend("Label42", 4),
    legend("Label8", 5),
    legend("Label9", 6),
    legend("Label10", 7),
    legend("Label43", 8),

    // The palette: swatches, their names, the title, the digit buttons.
    paletteSwatch("Shape0", 12, Black),
    paletteSwatch("Shape2", 124, Red),
    paletteSwatch("Shape1", 68, Brown),
    paletteSwatch("Shape3", 180, Orange),
    paletteSwatch("Shape4", 236, Yellow),
    paletteSwatch("Shape5", 292, Green),
    paletteSwatch("Shape6", 348, Blue),
    paletteSwatch("Shape7", 404, Violet),
    paletteSwatch("Shape8", 460, Grey),
    paletteSwatch("Shape9", 516, White),
    paletteName("Label11", 8, 41, Black),
    paletteName("Label12", 56, 57, Brown),
    paletteName("Label13", 120, 49, Red),
    paletteName("Label14", 173, 57, Orange),
    paletteName("Label15", 233, 48, Yellow),
    paletteName("Label16", 288, 41, Green),
    paletteName("Label17", 348, 41, Blue),
    paletteName("Label18", 393, 53, Violet),
    paletteName("Label19", 458, 41, Grey),
    paletteName("Label20", 510, 44, White),
    label("Label28", "Panel2", 230, 5, 151, 18, PaletteTitle, Sans13Bold),
    digitButton("SpeedButton1", Black, 13),
    digitButton("SpeedButton2", Brown, 69),
    digitButton("SpeedButton3", Red, 126),
    digitButton("SpeedButton4", Orange, 181),
    digitButton("SpeedButton5", Yellow, 237),
    digitButton("SpeedButton6", Green, 295),
    digitButton("SpeedButton7", Blue, 350),
    digitButton("SpeedButton8", Violet, 405),
    digitButton("SpeedButton9", Grey, 462),
    digitButton("SpeedButton10", White, 518),

    // The tolerance reminder: three swatches with their percentages and names, then three
    // more each followed by its two labels.
    //: The title of the tolerance reminder, top right (the classic program's spelling).
    label("Label21", "Panel5", 12, 5, 151, 18, TINTAVEL_TR("Rappel Tolérences"), Sans13Bold),
    toleranceSwatch("Tol10", 14, 27, 0),
    toleranceSwatch("Tol5", 69, 27, 1),
    toleranceSwatch("Tol1", 124, 27, 2),
    label("Label22", "Panel5", 13, 70, 41, 17, Tolerances[0].label(), Sans13Bold),
    label("Label23", "Panel5", 68, 70, 41, 17, Tolerances[1].label(), Sans13Bold),
    label("Label24", "Panel5", 123, 70, 41, 17, Tolerances[2].label(), Sans13Bold),
    label("Label25", "Panel5", 9, 85, 49, 17, Tolerances[0].colour.name, Sans13Bold),
    label("Label26", "Panel5", 64, 85, 49, 17, Tolerances[1].colour.name, Sans13Bold),
    label("Label27", "Panel5", 117, 86, 49, 17, Tolerances[2].colour.name, Sans13Bold),
    toleranceSwatch("Shape17", 14, 119, 3),
    label("Label29", "Panel5", 13, 162, 41, 17, Tolerances[3].label(), Sans13Bold),
    label("Label30", "Panel5", 9, 178, 49, 17, Tolerances[3].colour.name, Sans13Bold),
    toleranceSwatch("Shape18", 69, 119, 4),
    label("Label31", "Panel5", 68, 162, 41, 17, Tolerances[4].label(), Sans13Bold),
    label("Label32", "Panel5", 62, 178, 49, 17, Tolerances[4].colour.name, Sans13Bold),
    toleranceSwatch("Shape19", 125, 119, 5),
    label("Label33", "Panel5", 124, 162, 41, 17, Tolerances[5].label(), Sans13Bold),
    label("Label34", "Panel5", 118, 178, 49, 17, Tolerances[5].colour.name, Sans13Bold),

    // The multiplier options, at their places in the window less the panel's.
    optionsTitle(),
    option("RadioButton10", 52 - OptionsLeft, 447 - OptionsTop, 0),
    option("RadioButton5", 174 - OptionsLeft, 447 - OptionsTop, 1),
    option("RadioButton6", 296 - OptionsLeft, 447 - OptionsTop, 2),
    option("RadioButton1", 422 - OptionsLeft, 447 - OptionsTop, 3),
    option("RadioButton2", 421 - OptionsLeft, 465 - OptionsTop, 4),
    option("RadioButton3", 421 - OptionsLeft, 482 - OptionsTop, 5),
    option("RadioButton4", 421 - OptionsLeft, 499 - OptionsTop, 6),
    option("RadioButton7", 52 - OptionsLeft, 481 - OptionsTop, 7),
    option("RadioButton8", 174 - OptionsLeft, 481 - OptionsTop, 8),
    option("RadioButton9", 296 - OptionsLeft, 481 - OptionsTop, 9),
    option("RadioButton31", 52 - OptionsLeft, 515 - OptionsTop, 10),
    option("RadioButton32", 174 - OptionsLeft, 515 - OptionsTop, 11),
    option("RadioButton33", 296 - OptionsLeft, 515 - OptionsTop, 12),

    // The tolerances, loosest first, then the coefficients.
    label("lbl7", "Panel8", 8, 5, 350, 17,
          //: The title of band 5's colours.
          TINTAVEL_TR("Couleur du 5e anneau : tolérance"), Sans13Bold, Align::Left),
    toleranceChoice("RadioButton11", 0),
    toleranceChoice("RadioButton12", 1),
    toleranceChoice("RadioButton13", 2),
    toleranceChoice("RadioButton14", 3),
    toleranceChoice("RadioButton15", 4),
    toleranceChoice("RadioButton16", 5),
    toleranceChoice("RadioButton17", 6),
    toleranceChoice("RadioButton18", 7),
    toleranceChoice("RadioButton19", 8),
    toleranceChoice("RadioButton20", 9),
    label("lbl8", "Panel9", 8, 5, 350, 17,
          //: The title of band 6's colours.
          TINTAVEL_TR("Couleur du 6e anneau : coefficient de température"), Sans13Bold,
          Align::Left),
    coefficientChoice("RadioButton21", 0),
    coefficientChoice("RadioButton22", 1),
    coefficientChoice("RadioButton23", 2),
    coefficientChoice("RadioButton24", 3),
    coefficientChoice("RadioButton25", 4),
    coefficientChoice("RadioButton26", 5),
    coefficientChoice("RadioButton27", 6),
    coefficientChoice("RadioButton28", 7),
    coefficientChoice("RadioButton29", 8),
    coefficientChoice("RadioButton30", 9),
};

// Whether the rows of one part carry the indexes first to first + count - 1, each once.
constexpr bool eachOnce(Part part, std::size_t count, std::size_t first = 0)
{
    std::size_t rows = 0;
    for (const ControlRow& row : Layout)
        rows += row.part == part ? 1 : 0;
    if (rows != count)
        return false;
    for (std::size_t index = first; index < first + count; ++index)
        if (std::count_if(Layout.begin(), Layout.end(), [&](const ControlRow& row) {
                return row.part == part && row.index == index;
            }) != 1)
            return false;
    return true;
}

// Each display element of the core, digit, band button and option has exactly one control.
static_assert(eachOnce(Part::Band, BandCount));
static_assert(eachOnce(Part::Caption, CaptionCount));
static_assert(eachOnce(Part::DigitButton, DigitColours.size()));
static_assert(eachOnce(Part::BandButton, 4, 1));
static_assert(eachOnce(Part::Option, MultiplierOptions.size()));
static_assert(eachOnce(Part::ToleranceChoice, Tolerances.size()));
static_assert(eachOnce(Part::CoefficientChoice, TemperatureCoefficients.size() + 1));
static_assert(eachOnce(Part::ToleranceSwatch, 6));
static_assert(eachOnce(Part::Choices, 3));

} // namespace

std::span<const ControlRow> formLayout()
{
    return Layout;
}

} // namespace tintavel
