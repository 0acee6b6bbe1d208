// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tintavel {
namespace {

//: Why a sheet of labels cannot be printed: it has no label, or a size that is none.
constexpr Marked NoSheet = TINTAVEL_TR("Planche impossible : il lui faut de une à cent colonnes "
                                       "et rangées d'étiquettes, de tailles positives.");
//: Why a sheet of labels cannot be printed: %1 and %2 the pitch across and down, %3 and %4
//: the labels' width and height, all in millimetres.
constexpr Marked Overlapping = TINTAVEL_TR(
    "Les étiquettes se chevauchent : leur pas (%1 × %2 mm) est plus petit qu'elles (%3 × %4 mm).");
//: Why a sheet of labels cannot be printed: with the printer's offset and scale, labels lie
//: beyond the page; %1 and %2 its width and height in millimetres.
constexpr Marked OffPage = TINTAVEL_TR("Les étiquettes sortent de la page (%1 × %2 mm).");
//: Why a sheet of labels cannot be printed: %1 the first label asked for, %2 how many the
//: sheet has.
constexpr Marked FirstBeyond =
    TINTAVEL_TR("La première étiquette demandée (%1) n'est pas sur la planche, qui en a %2.");
//: Why a sheet of labels cannot be printed: %1 the printer's scale asked for, %2 and %3 the
//: least and greatest there may be (0.8 and 1.2).
constexpr Marked ScaleBeyond = TINTAVEL_TR("L'échelle %1 n'est pas entre %2 et %3.");
//: Why labels cannot be printed folded: each needs its copy in the row above it.
constexpr Marked FoldOnOneRow =
    TINTAVEL_TR("Pour plier, il faut au moins deux rangées d'étiquettes.");

constexpr int MostColumnsOrRows = 100;
// Room for rounding: a sheet that reaches the page's edge fits it.
constexpr double Slack = 1e-6;

Text number(const std::string& written)
{
    return Text::number(written);
}

Text lengthText(double length)
{
    return number(millimetres(length));
}

Text scaleText(double scale)
{
    // A factor to the thousandth, as the command line takes it.
    const long long thousandths = std::llround(scale * 1000);
    std::string written = std::to_string(thousandths / 1000);
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        written += '.' + fraction;
    return number(written);
}

// The numbers of a text, in order, and whether it holds anything else than numbers, their
// separators and the unit.
std::optional<std::vector<double>> numbersOf(std::string_view text)
{
    std::vector<double> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == ',' || c == 'x' || c == 'X') {
            ++i;
        } else if (text.substr(i, 2) == "mm") {
            i += 2;
        } else if (text.substr(i, 2) == "\u00D7") {
            i += 2;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            std::size_t end = i;
            while (end < text.size() &&
                   ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
                ++end;
            double value = 0;
            const auto [stop, error] = std::from_chars(text.data() + i, text.data() + end, value);
            if (error != std::errc{} || stop != text.data() + end || !std::isfinite(value))
                return std::nullopt;
            numbers.push_back(value);
            i = end;
        } else {
            return std::nullopt;
        }
    }
    return numbers;
}

bool whole(double value)
{
    return value == std::floor(value) && value <= MostColumnsOrRows;
}

std::string upper(std::string_view text)
{
    std::string up(text);
    std::transform(up.begin(), up.end(), up.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return up;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string millimetres(double length)
{
    const long long hundredths = std::llround(std::abs(length) * 100);
    std::string written = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        written += '.';
        written += char('0' + hundredths % 100 / 10);
        if (hundredths % 10 != 0)
            written += char('0' + hundredths % 10);
    }
    return length < 0 && hundredths != 0 ? '-' + written : written;
}

LabelBox boxAt(const Sheet& sheet, const SheetOptions& options, int place)
{
    const int row = place / sheet.columns;
    const int column = place % sheet.columns;
    LabelBox box;
    box.x = (sheet.left + column * sheet.pitchX) * options.scale + options.offsetX;
    box.y = (sheet.top + row * sheet.pitchY) * options.scale + options.offsetY;
    box.width = sheet.labelWidth * options.scale;
    box.height = sheet.labelHeight * options.scale;
    return box;
}

SheetLayout layOut(const Sheet& sheet, std::size_t values, const SheetOptions& options)
{
    SheetLayout layout;
    const int perPage = sheet.labelsPerPage();
    const auto put = [&](int page, int place, std::size_t value, bool turned) {
        LabelBox box = boxAt(sheet, options, place);
        box.page = page;
        box.value = value;
        box.turned = turned;
        layout.boxes.push_back(box);
        layout.pages = std::max(layout.pages, page + 1);
    };
    if (!options.fold) {
        for (std::size_t value = 0; value < values; ++value) {
            const std::size_t place = std::size_t(options.firstLabel - 1) + value;
            put(int(place / std::size_t(perPage)), int(place % std::size_t(perPage)), value, false);
        }
        return layout;
    }
    // Folded: pairs of rows from the first label's on, the copy above, the label under it.
    int page = 0;
    int row = (options.firstLabel - 1) / sheet.columns;
    int column = (options.firstLabel - 1) % sheet.columns;
    for (std::size_t value = 0; value < values; ++value) {
        if (row + 1 >= sheet.rows) {
            ++page;
            row = 0;
            column = 0;
        }
        put(page, row * sheet.columns + column, value, true);
        put(page, (row + 1) * sheet.columns + column, value, false);
        if (++column == sheet.columns) {
            column = 0;
            row += 2;
        }
    }
    return layout;
}

Text sheetProblem(const Sheet& sheet, const SheetOptions& options)
{
    const bool sized = sheet.pageWidth > 0 && sheet.pageHeight > 0 && sheet.labelWidth > 0 &&
                       sheet.labelHeight > 0 && sheet.pitchX > 0 && sheet.pitchY > 0 &&
                       sheet.left >= 0 && sheet.top >= 0;
    const bool counted = sheet.columns >= 1 && sheet.rows >= 1 &&
                         sheet.columns <= MostColumnsOrRows && sheet.rows <= MostColumnsOrRows;
    if (!sized || !counted)
        return NoSheet;
    if ((sheet.columns > 1 && sheet.pitchX + Slack < sheet.labelWidth) ||
        (sheet.rows > 1 && sheet.pitchY + Slack < sheet.labelHeight))
        return Text(Overlapping, {lengthText(sheet.pitchX), lengthText(sheet.pitchY),
                                  lengthText(sheet.labelWidth), lengthText(sheet.labelHeight)});
    if (!(options.scale >= LeastScale - Slack && options.scale <= GreatestScale + Slack))
        return Text(ScaleBeyond,
                    {scaleText(options.scale), scaleText(LeastScale), scaleText(GreatestScale)});
    const LabelBox first = boxAt(sheet, options, 0);
    const LabelBox last = boxAt(sheet, options, sheet.labelsPerPage() - 1);
    if (!std::isfinite(options.offsetX) || !std::isfinite(options.offsetY) || first.x < -Slack ||
        first.y < -Slack || last.x + last.width > sheet.pageWidth + Slack ||
        last.y + last.height > sheet.pageHeight + Slack)
        return Text(OffPage, {lengthText(sheet.pageWidth), lengthText(sheet.pageHeight)});
    if (options.firstLabel < 1 || options.firstLabel > sheet.labelsPerPage())
        return Text(FirstBeyond, {number(std::to_string(options.firstLabel)),
                                  number(std::to_string(sheet.labelsPerPage()))});
    if (options.fold && sheet.rows < 2)
        return FoldOnOneRow;
    return {};
}

std::optional<Sheet> sheetNamed(std::string_view text)
{
    text = trimmed(text);
    for (const Sheet& sheet : StandardSheets)
        if (upper(text) == sheet.name || upper(text) == "AVERY " + std::string(sheet.name))
            return sheet;
    // One's own: eight numbers, then the page as a name or two more.
    Sheet own;
    own.paper = A4Paper;
    own.pageWidth = AveryL7157.pageWidth;
    own.pageHeight = AveryL7157.pageHeight;
    std::string_view sizes = text;
    const std::size_t lastComma = text.rfind(',');
    if (lastComma != std::string_view::npos) {
        const std::string page = upper(trimmed(text.substr(lastComma + 1)));
        if (page == "A4" || page == "LETTER") {
            const Sheet& like = page == "A4" ? AveryL7157 : Avery5260;
            own.paper = like.paper;
            own.pageWidth = like.pageWidth;
            own.pageHeight = like.pageHeight;
            sizes = text.substr(0, lastComma);
        }
    }
    const auto numbers = numbersOf(sizes);
    if (!numbers || (numbers->size() != 8 && numbers->size() != 10) || !whole((*numbers)[2]) ||
        !whole((*numbers)[3]))
        return std::nullopt;
    const std::vector<double>& n = *numbers;
    own.labelWidth = n[0];
    own.labelHeight = n[1];
    own.columns = int(n[2]);
    own.rows = int(n[3]);
    own.left = n[4];
    own.top = n[5];
    own.pitchX = n[6];
    own.pitchY = n[7];
    if (n.size() == 10) {
        own.paper = {};
        own.pageWidth = n[8];
        own.pageHeight = n[9];
    }
    return own;
}

} // namespace tintavel
