// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_options.h"

#include "language.h"
#include "text.h"
#include "translatable.h"
#include "value_parser.h"

#include <QLocale>

#include <cmath>

namespace tintavel {
namespace {

//: The labels command's usage, printed where its arguments are wrong: %1 the program's name,
//: %2 the sheets it knows by name ("L7157|5260"). VALEURS, PLANCHE, FACTEUR and FICHIER
//: stand for what the user gives.
constexpr Marked Usage =
    TINTAVEL_TR("Usage : %1 --labels VALEURS [--sheet %2|PLANCHE] [--offset X,Y] "
                "[--scale FACTEUR] [--first N] [--fold] --pdf FICHIER");
//: The labels command's message for a sheet it cannot read: %1 what was given, %2 and %3 two
//: sheets as it reads them ("L7157", and one's own in millimetres).
constexpr Marked UnreadableSheet =
    TINTAVEL_TR("« %1 » : planche illisible (exemples : %2, « %3 »).");
//: The labels command's message for an offset it cannot read: %1 what was given, %2 an
//: offset as it reads it ("1.5,-0.5": millimetres right and down).
constexpr Marked UnreadableOffset = TINTAVEL_TR(
    "« %1 » : décalage illisible, en millimètres vers la droite et le bas (exemple : %2).");
//: The labels command's message for a scale it cannot read: %1 what was given, %2 a scale
//: as it reads it ("0.98").
constexpr Marked UnreadableScale = TINTAVEL_TR("« %1 » : échelle illisible (exemple : %2).");
//: The labels command's message for a first label it cannot read: %1 what was given.
constexpr Marked UnreadableFirst =
    TINTAVEL_TR("« %1 » : première étiquette illisible, un numéro à partir de 1.");

const QString Labels = QStringLiteral("--labels");

QString said(const Text& text)
{
    return shown(text);
}

QString usage()
{
    std::string names;
    for (const Sheet& sheet : StandardSheets)
        names.append(names.empty() ? "" : "|").append(sheet.name);
    return said(Text(Usage, {Text::verbatim("tintavel"), Text::verbatim(names)}));
}

Text quoting(const QString& given)
{
    return Text::verbatim(quotedAsTyped(given.toStdString()));
}

// A number as the command line writes it: a point for decimals, whatever the region.
std::optional<double> numberIn(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

const Sheet& regionalSheet()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Avery5260 : AveryL7157;
}

bool asksForLabels(const QStringList& arguments)
{
    return arguments.mid(1).contains(Labels);
}

std::variant<LabelOptions, QString> labelOptions(const QStringList& arguments)
{
    LabelOptions options;
    options.sheet = regionalSheet();
    bool hasValues = false;
    bool hasSheet = false;
    bool hasOffset = false;
    bool hasScale = false;
    bool hasFirst = false;
    bool hasPdf = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const bool takesValue =
            option == Labels || option == QLatin1String("--sheet") ||
            option == QLatin1String("--offset") || option == QLatin1String("--scale") ||
            option == QLatin1String("--first") || option == QLatin1String("--pdf");
        if (option == QLatin1String("--fold")) {
            options.printing.fold = true;
            continue;
        }
        if (!takesValue || i + 1 >= arguments.size())
            return usage();
        const QString value = arguments.at(++i);
        if (option == Labels && !hasValues) {
            options.values = value;
            hasValues = true;
        } else if (option == QLatin1String("--sheet") && !hasSheet) {
            const auto sheet = sheetNamed(value.toStdString());
            if (!sheet)
                return said(
                    Text(UnreadableSheet,
                         {quoting(value), Text::verbatim("L7157"),
                          Text::verbatim("64 x 24.3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm")}));
            options.sheet = *sheet;
            hasSheet = true;
        } else if (option == QLatin1String("--offset") && !hasOffset) {
            const QStringList parts = value.split(QLatin1Char(','));
            const auto x = parts.size() == 2 ? numberIn(parts[0]) : std::nullopt;
            const auto y = parts.size() == 2 ? numberIn(parts[1]) : std::nullopt;
            if (!x || !y)
                return said(Text(UnreadableOffset, {quoting(value), Text::verbatim("1.5,-0.5")}));
            options.printing.offsetX = *x;
            options.printing.offsetY = *y;
            hasOffset = true;
        } else if (option == QLatin1String("--scale") && !hasScale) {
            const auto scale = numberIn(value);
            if (!scale)
                return said(Text(UnreadableScale, {quoting(value), Text::verbatim("0.98")}));
            options.printing.scale = *scale;
            hasScale = true;
        } else if (option == QLatin1String("--first") && !hasFirst) {
            bool ok = false;
            options.printing.firstLabel = value.trimmed().toInt(&ok);
            if (!ok)
                return said(Text(UnreadableFirst, {quoting(value)}));
            hasFirst = true;
        } else if (option == QLatin1String("--pdf") && !hasPdf && !value.isEmpty()) {
            options.pdf = value;
            hasPdf = true;
        } else {
            return usage();
        }
    }
    if (!hasValues || !hasPdf)
        return usage();
    return options;
}

} // namespace tintavel
