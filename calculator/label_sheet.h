// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sheets of labels as data, and where each label of a list goes on them: a pure function of
// the sheet, the number of labels and the printing options.

#include "text.h"
#include "translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintavel {

inline constexpr double MillimetresPerInch = 25.4;

// A sheet of labels in millimetres: its page, its labels in columns and rows, the first
// label's top-left corner from the page's, and the pitch from one label's corner to the
// next one's (the label and the gap after it).
struct Sheet {
    std::string_view name; // as the command line names it ("L7157"); empty for one's own
    Marked paper;          // the page's name, empty for one's own
    double pageWidth = 0;
    double pageHeight = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    int columns = 0;
    int rows = 0;
    double left = 0;
    double top = 0;
    double pitchX = 0;
    double pitchY = 0;

    constexpr int labelsPerPage() const { return columns * rows; }
    friend constexpr bool operator==(const Sheet&, const Sheet&) = default;
};

//: The name of the A4 paper size.
inline constexpr Marked A4Paper = TINTAVEL_TR("A4");
//: The name of the US Letter paper size (8.5 x 11 in).
inline constexpr Marked LetterPaper = TINTAVEL_TR("Lettre US");

// Avery L7157 (A4, 33 labels of 64 x 24.3 mm) and Avery 5260 (US Letter, 30 labels of 2⅝ x
// 1 in), as LibreOffice's table of labels gives them (gLabels agrees on L7157's top margin
// and on 5260's pitch; Avery's templates give 5260's margins in inches).
inline constexpr Sheet AveryL7157{"L7157", A4Paper, 210,  297,  64,    24.3,
                                  3,       11,      6.46, 14.0, 66.54, 24.3};
inline constexpr Sheet Avery5260{"5260",
                                 LetterPaper,
                                 8.5 * MillimetresPerInch,
                                 11 * MillimetresPerInch,
                                 2.625 * MillimetresPerInch,
                                 1 * MillimetresPerInch,
                                 3,
                                 10,
                                 0.1875 * MillimetresPerInch,
                                 0.5 * MillimetresPerInch,
                                 2.75 * MillimetresPerInch,
                                 1 * MillimetresPerInch};
inline constexpr std::array<Sheet, 2> StandardSheets{AveryL7157, Avery5260};

// How a sheet is printed: the printer's offset (what it shifts, made up for: everything is
// moved this far right and down) and its scale (about the page's top-left corner), the
// first label to print on a sheet partly used (from 1, row by row), and folding: each
// label twice, its copy turned over in the row above it, so that the two folded over a
// bag's edge read upright on both sides.
struct SheetOptions {
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1;
    int firstLabel = 1;
    bool fold = false;
};

// The scales a printer is made up for with, about its own: a few percent either way.
inline constexpr double LeastScale = 0.8;
inline constexpr double GreatestScale = 1.2;

// Where one label goes: its page (from 0), its box in millimetres on the page as printed
// (offset and scale applied), which value of the list it shows, and whether it is turned
// over (a folded copy).
struct LabelBox {
    int page = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::size_t value = 0;
    bool turned = false;

    friend bool operator==(const LabelBox&, const LabelBox&) = default;
};

struct SheetLayout {
    std::vector<LabelBox> boxes; // in the order printed
    int pages = 0;
};

// Where the labels of `values` values go. The sheet and options are ones sheetProblem finds
// nothing wrong with.
SheetLayout layOut(const Sheet& sheet, std::size_t values, const SheetOptions& options);

// Where the label at this place of the sheet (from 0, row by row) lies, as printed.
LabelBox boxAt(const Sheet& sheet, const SheetOptions& options, int place);

// What is wrong with a sheet printed so, as one sentence; empty where nothing is: a count or
// size that is none, labels over one another, labels beyond the page (with the offset and
// scale), a first label beyond the sheet, a scale beyond what a printer needs.
Text sheetProblem(const Sheet& sheet, const SheetOptions& options);

// A sheet as the command line gives it: "L7157", "5260", or one's own,
// "W x H mm, COLS x ROWS, LEFT,TOP mm, PITCHX,PITCHY mm[, PAGE]": the labels' size, their
// columns and rows, the first one's corner and the pitch, on an A4 page unless PAGE says
// "A4", "Letter" or "W x H mm". Numbers with a point for decimals; x, X or × between sizes.
// Nothing where the text is none of these.
std::optional<Sheet> sheetNamed(std::string_view text);

// A length in millimetres as the messages write it, to a hundredth, no needless zeros: a
// number for Text::number ("24.3").
std::string millimetres(double length);

} // namespace tintavel
