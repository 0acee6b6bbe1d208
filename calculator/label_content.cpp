// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_content.h"

#include "colour_bands.h"
#include "result_text.h"
#include "smd_codes.h"
#include "translatable.h"

namespace tintavel {
namespace {

//: On a label, the codes of surface-mount parts of its value: %1 the codes, apart by commas
//: ("4701, 472"). CMS: composant monté en surface (SMD in English).
constexpr Marked SmdCodes = TINTAVEL_TR("CMS\u00A0: %1");
//: On a label, the EIA-96 code of its value: %1 the code ("66B").
constexpr Marked Eia96Code = TINTAVEL_TR("EIA-96\u00A0: %1");

} // namespace

LabelContent labelFor(const Resistance& resistance)
{
    Resistance banded = resistance;
    banded.tolerance = FiveBandTolerance;
    banded.coefficient.reset();
    LabelContent label;
    label.resistance = banded;
    label.value = valueText(banded);
    label.fiveBands = namedBandsOf(banded);
    label.fourBands = fourBandsOf(banded, FourBandTolerance).value_or(std::vector<NamedColour>{});
    label.threeDigitCode = threeDigitCode(banded);
    label.fourDigitCode = fourDigitCode(banded);
    label.eia96Code = eia96Code(banded);
    return label;
}

Text LabelContent::smdLine() const
{
    std::vector<Text> codes;
    for (const auto& code : {fourDigitCode, threeDigitCode})
        if (code)
            codes.push_back(Text::verbatim(*code));
    if (codes.empty())
        return {};
    return Text(SmdCodes, {Text::sequence(std::move(codes))});
}

Text LabelContent::eia96Line() const
{
    if (!eia96Code)
        return {};
    return Text(Eia96Code, {Text::verbatim(*eia96Code)});
}

} // namespace tintavel
