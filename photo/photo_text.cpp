// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_text.h"

#include "result_text.h"
#include "translatable.h"

#include <cmath>
#include <string>
#include <vector>

namespace tintavel::photo {
namespace {

//: A reading of a photo: %1 the value with its unit ("4.70 kOhms"), %2 its tolerance ("±5 %"),
//: or its tolerance and coefficient, %3 the number of bands ("4"), %4 their colours from the
//: first band on, as they stand in a sentence ("jaune, violet, rouge, or"), %5 how much of
//: what the photo shows it explains, in percent ("62").
constexpr Marked Line = TINTAVEL_TR("%1 %2 — %3 anneaux : %4 — %5\u00A0%");
//: The same for a reading that starts from the second end the user marked: %1 the value,
//: %2 its tolerance, %3 the number of bands, %4 their colours, %5 the percentage.
constexpr Marked LineFromSecondEnd =
    TINTAVEL_TR("%1 %2 — %3 anneaux, lus depuis la seconde extrémité : %4 — %5\u00A0%");
//: A tolerance and a temperature coefficient in a photo's reading: %1 the tolerance ("±1 %"),
//: %2 the coefficient ("50 ppm/K").
constexpr Marked ToleranceAndCoefficient = TINTAVEL_TR_IN("%1 %2", "photo");
//: A band of a photo's best reading whose colour the reader is unsure of: %1 the band's
//: number ("2"), %2 the colour it read, %3 the colours it may be instead ("rouge ou orange"),
//: colours as they stand in a sentence.
constexpr Marked Unsure = TINTAVEL_TR("Anneau %1 : %2, ou %3");
//: Why a photo gives no reading: no band stands out along the body marked.
constexpr Marked NoBands = TINTAVEL_TR("Aucun anneau ne se détache le long du corps marqué.");
//: Why a photo gives no reading: %1 the length of the body marked, in pixels ("24"); the
//: bands of a body so small do not show.
constexpr Marked TooShort =
    TINTAVEL_TR("Le corps ne fait que %1 pixels : approchez-vous pour que ses anneaux se voient.");
//: Why a photo gives no reading: the ends marked lie off the photo, or so far apart that no
//: resistor's body between them could be in it.
constexpr Marked NoBody =
    TINTAVEL_TR("Aucun corps de résistance ne tient entre ces extrémités sur la photo.");
//: Why a photo gives no reading: it has no colour.
constexpr Marked GreyScale =
    TINTAVEL_TR("Photo en niveaux de gris : les couleurs des anneaux ne s'y lisent pas.");

Text inSentence(BandColour colour)
{
    return namedColour(colour).inSentence;
}

} // namespace

Text readingText(const Reading& reading)
{
    std::vector<Text> colours;
    for (const BandColour colour : reading.colours)
        colours.push_back(inSentence(colour));
    Text tolerance = Text::unbroken(toleranceText(reading.resistance.tolerance));
    if (reading.resistance.coefficient)
        tolerance = Text(ToleranceAndCoefficient,
                         {std::move(tolerance),
                          Text::unbroken(coefficientText(*reading.resistance.coefficient))});
    const long percent = std::lround(100 * reading.confidence);
    return Text(reading.reversed ? LineFromSecondEnd : Line,
                {Text::unbroken(resultText(reading.resistance)), std::move(tolerance),
                 Text::number(std::to_string(reading.bandCount)),
                 Text::sequence(std::move(colours)), Text::number(std::to_string(percent))});
}

Text doubtText(const Doubt& doubt)
{
    std::vector<Text> otherwise;
    for (const BandColour colour : doubt.otherwise)
        otherwise.push_back(inSentence(colour));
    return Text(Unsure, {Text::number(std::to_string(doubt.band)), inSentence(doubt.read),
                         Text::alternatives(std::move(otherwise))});
}

Text failureText(const Result& result)
{
    switch (result.failure) {
    case Failure::TooShort:
        return Text(TooShort, {Text::number(std::to_string(result.bodyLength))});
    case Failure::GreyScale: return GreyScale;
    case Failure::NoBody: return NoBody;
    case Failure::NoBands:
    case Failure::None: break;
    }
    return NoBands;
}

} // namespace tintavel::photo
