// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include "language.h"

#include <QRegularExpression>

#include <array>

namespace tintavel {
namespace {

// The words screen readers say for Ω and its multiples, by prefix.
struct SpokenUnit {
    QChar prefix; // none for the ohm itself
    Marked word;
};

const std::array<SpokenUnit, 4> SpokenUnits{{
    //: How screen readers are to say the sign Ω after a number ("4,7 Ω"): the unit's name,
    //: as said after a number.
    {QChar(), TINTAVEL_TR("ohms")},
    //: How screen readers are to say kΩ after a number ("4,7 kΩ").
    {QLatin1Char('k'), TINTAVEL_TR("kilohms")},
    //: How screen readers are to say MΩ after a number ("4,7 MΩ").
    {QLatin1Char('M'), TINTAVEL_TR("mégohms")},
    //: How screen readers are to say GΩ after a number ("1 GΩ").
    {QLatin1Char('G'), TINTAVEL_TR("gigohms")},
}};

Text verbatim(const QString& text)
{
    return Text::verbatim(text.toStdString());
}

} // namespace

QString accessibleName(const ControlRow& row)
{
    if (row.accessible.french.empty())
        return {};
    return spoken(shown(Text(row.accessible, {row.colourName, Text(row.detail), Text(row.text)})));
}

QString paintedBandName(const QString& band, Marked colour, const QString& digit)
{
    if (digit.isEmpty())
        return shown(Text(PaintedBandNameNoDigit, {verbatim(band), colour}));
    return shown(Text(PaintedBandName, {verbatim(band), colour, verbatim(digit)}));
}

QString spoken(const QString& text)
{
    constexpr QChar Omega(0x03A9);
    constexpr QChar OhmSign(0x2126);
    if (!text.contains(Omega) && !text.contains(OhmSign))
        return text;
    static const QRegularExpression unit(QStringLiteral("([kMG]?)[\\x{03A9}\\x{2126}]"));
    QString said;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : unit.globalMatch(text)) {
        said += text.mid(from, match.capturedStart() - from);
        const QString prefix = match.captured(1);
        for (const SpokenUnit& spokenUnit : SpokenUnits)
            if ((spokenUnit.prefix.isNull() && prefix.isEmpty()) ||
                (!prefix.isEmpty() && spokenUnit.prefix == prefix.front()))
                said += translated(spokenUnit.word);
        from = match.capturedEnd();
    }
    return said + text.mid(from);
}

QString shownResultName(const QString& shownText)
{
    return spoken(shown(Text(ShownResultName, {verbatim(shownText)})));
}

QString resetName(const QString& keys)
{
    return shown(Text(ResetName, {verbatim(keys)}));
}

QString resetTip(const QString& keys)
{
    return shown(Text(ResetTip, {verbatim(keys)}));
}

QString photoTip(const QString& keys)
{
    return shown(Text(PhotoTip, {verbatim(keys)}));
}

QString labelsTip(const QString& keys)
{
    return shown(Text(LabelsTip, {verbatim(keys)}));
}

} // namespace tintavel
