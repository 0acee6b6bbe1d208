// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The labels command's options, read from the program's command line:
//   tintavel --labels VALUES [--sheet L7157|5260|SHEET] [--offset X,Y] [--scale FACTOR]
//            [--first N] [--fold] --pdf FILE

#include "command_line.h"
#include "label_sheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>

namespace tintavel {

struct LabelOptions {
    QString values; // as typed: "4k7 10k", "E12:10-1M"
    Sheet sheet;
    SheetOptions printing;
    QString pdf;
};

// The command's options, for the program's command line, and its usage line.
std::span<const CommandOption> labelOptionsTable();
QString labelsUsage();

// The options, or why there are none, as one line: the usage (an option not the command's,
// given twice or without its value, or one needed missing), or what is wrong with an
// option's value. The sheet, unless given, is the one of the region's paper: 5260 where the
// region measures in inches, L7157 elsewhere.
std::variant<LabelOptions, QString> labelOptions(const CommandLine& line);

// The sheet of the region's paper.
const Sheet& regionalSheet();

} // namespace tintavel
