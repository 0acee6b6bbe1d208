// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels command's options, read from its arguments on their own, so that the command
// line can move to another parser without the command changing:
//   tintavel --labels VALUES [--sheet L7157|5260|SHEET] [--offset X,Y] [--scale FACTOR]
//            [--first N] [--fold] --pdf FILE

#include "label_sheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace tintavel {

struct LabelOptions {
    QString values; // as typed: "4k7 10k", "E12:10-1M"
    Sheet sheet;
    SheetOptions printing;
    QString pdf;
};

// Whether the arguments (the program's name first) ask for labels.
bool asksForLabels(const QStringList& arguments);

// The options, or why there are none, as one line: the usage, or what is wrong with an
// option's value. The sheet, unless given, is the one of the region's paper: 5260 where the
// region measures in inches, L7157 elsewhere.
std::variant<LabelOptions, QString> labelOptions(const QStringList& arguments);

// The sheet of the region's paper.
const Sheet& regionalSheet();

} // namespace tintavel
