// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

#include <QString>

#include <span>

namespace tintavel {

// The command for scripts and tests, which opens no window:
//   tintavel --read-photo PHOTO [--ends X1,Y1,X2,Y2 | --at X,Y] [--band I=COLOUR]... [--json]
// reads the resistor whose body lies between the two ends (in the photo's pixels, its EXIF
// orientation applied), or through the place given on it, or else the one the photo shows,
// and prints its readings, best first: as lines in the window's language, or as one JSON
// document. Exit status 0 with at least one reading; 1 where none is possible (no bands, a
// body too short, no colour, no body between the ends, none found), with the reason on one
// line; 2 on bad input (an option unknown, repeated or without its value; a file missing,
// unreadable, no photo, damaged or cut short, too large or too costly to decode; ends or a
// place outside the photo, ends too close), with one line of its own on standard error,
// whatever the decoders say. The photo's name is taken as the bytes it is.
int runPhotoCommand(int argc, char* argv[], const CommandLine& line);

// Its options, for the program's command line, and its usage line.
std::span<const CommandOption> photoCommandOptions();
QString photoCommandUsage();

} // namespace tintavel
