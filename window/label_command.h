// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

namespace tintavel {

// The command that writes a sheet of labels as a PDF, with no window and no display:
//   tintavel --labels VALUES [--sheet L7157|5260|SHEET] [--offset X,Y] [--scale FACTOR]
//            [--first N] [--fold] --pdf FILE
// (label_options.h). Exit status 0 once written; 2 with one line on standard error for a
// value that is no value, a sheet that does not fit its page or wrong arguments, and nothing
// written; 1 with one line where the file cannot be written.
int runLabelsCommand(char* argv[], const CommandLine& line);

} // namespace tintavel
