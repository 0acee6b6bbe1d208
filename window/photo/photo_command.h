// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tintavel {

// The command for scripts and tests, which opens no window:
//   tintavel --read-photo PHOTO --ends X1,Y1,X2,Y2 [--json]
// reads the resistor whose body lies between the two ends (in the photo's pixels, its EXIF
// orientation applied) and prints its readings, best first: as lines in the window's
// language, or as one JSON document. Exit status 0 with at least one reading; 1 where none
// is possible (no bands, a body too short, no colour, no body between the ends), with the
// reason on one line; 2 on bad input (an option unknown, repeated or without its value; a file
// missing, unreadable, no photo, damaged or cut short, too large or too costly to decode; ends
// outside the photo or too close), with one line of its own on standard error, whatever the
// decoders say. The photo's name is taken as the bytes it is. Nothing where the command line
// asks for no photo: the window starts.
std::optional<int> runPhotoCommand(int argc, char* argv[]);

} // namespace tintavel
