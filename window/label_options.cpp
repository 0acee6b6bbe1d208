// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_options.h"

#include "language.h"
#include "text.h"
#include "translatable.h"
#include "value_parser.h"

#include <QFile>
#include <QLocale>

#include <array>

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

//: What the labels command's help calls the values it is given.
constexpr Marked ValuesValue = TINTAVEL_TR_IN("VALEURS", "command line");
//: What the labels command's help calls a sheet given as its figures.
constexpr Marked SheetValue = TINTAVEL_TR_IN("PLANCHE", "command line");
//: What the labels command's help calls a scale.
constexpr Marked FactorValue = TINTAVEL_TR_IN("FACTEUR", "command line");
//: What the labels command's help calls a label's number on the sheet.
constexpr Marked NumberValue = TINTAVEL_TR_IN("N", "command line");
//: What the command line's help calls a point: its place, in pixels or millimetres.
constexpr Marked OffsetValue = TINTAVEL_TR_IN("X,Y", "command line");
//: What the labels command's help calls the file it writes.
constexpr Marked FileValue = TINTAVEL_TR_IN("FICHIER", "command line");

// The options, as data, for the program's command line and its help.
constexpr std::array<CommandOption, 7> Options{{
    {"labels", ValuesValue,
     //: The labels command's help for --labels.
     TINTAVEL_TR("Écrit en PDF, sans fenêtre, une planche d'étiquettes de ces valeurs ou "
                 "d'une série entre deux bornes.")},
    {"sheet", SheetValue,
     //: The labels command's help for --sheet: a sheet's name, or one's own in figures.
     TINTAVEL_TR("La planche : son nom, ou ses mesures en millimètres ; sinon celle du papier "
                 "de la région.")},
    {"offset", OffsetValue,
     //: The labels command's help for --offset.
     TINTAVEL_TR("Décale l'impression, en millimètres vers la droite et le bas.")},
    {"scale", FactorValue,
     //: The labels command's help for --scale.
     TINTAVEL_TR("Agrandit ou réduit l'impression, pour une imprimante qui imprime un peu "
                 "plus grand ou plus petit.")},
    {"first", NumberValue,
     //: The labels command's help for --first: N stands for a label's number.
     TINTAVEL_TR("Commence à la N-ième étiquette d'une planche entamée.")},
    {"fold",
     {},
     //: The labels command's help for --fold.
     TINTAVEL_TR("Chaque étiquette deux fois, à plier sur le bord d'un sachet.")},
    {"pdf", FileValue,
     //: The labels command's help for --pdf.
     TINTAVEL_TR("Le fichier PDF à écrire.")},
}};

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

std::span<const CommandOption> labelOptionsTable()
{
    return Options;
}

QString labelsUsage()
{
    return usage();
}

std::variant<LabelOptions, QString> labelOptions(const CommandLine& line)
{
    if (!onlyOptionsOf(line, Options) || !line.isSet("labels") || !line.isSet("pdf"))
        return usage();
    // Values and paths as file names are decoded.
    const auto value = [&line](std::string_view name) {
        return QFile::decodeName(line.value(name));
    };
    LabelOptions options;
    options.sheet = regionalSheet();
    options.values = value("labels");
    options.printing.fold = line.isSet("fold");
    if (line.isSet("sheet")) {
        const QString given = value("sheet");
        const auto sheet = sheetNamed(given.toStdString());
        if (!sheet)
            return said(Text(UnreadableSheet,
                             {quoting(given), Text::verbatim("L7157"),
                              Text::verbatim("64 x 24.3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm")}));
        options.sheet = *sheet;
    }
    if (line.isSet("offset")) {
        const QString given = value("offset");
        const QStringList parts = given.split(QLatin1Char(','));
        const auto x = parts.size() == 2 ? numberIn(parts[0]) : std::nullopt;
        const auto y = parts.size() == 2 ? numberIn(parts[1]) : std::nullopt;
        if (!x || !y)
            return said(Text(UnreadableOffset, {quoting(given), Text::verbatim("1.5,-0.5")}));
        options.printing.offsetX = *x;
        options.printing.offsetY = *y;
    }
    if (line.isSet("scale")) {
        const QString given = value("scale");
        const auto scale = numberIn(given);
        if (!scale)
            return said(Text(UnreadableScale, {quoting(given), Text::verbatim("0.98")}));
        options.printing.scale = *scale;
    }
    if (line.isSet("first")) {
        const QString given = value("first");
        bool ok = false;
        options.printing.firstLabel = given.trimmed().toInt(&ok);
        if (!ok)
            return said(Text(UnreadableFirst, {quoting(given)}));
    }
    options.pdf = value("pdf");
    if (options.pdf.isEmpty())
        return usage();
    return options;
}

} // namespace tintavel
