// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "ending_signals.h"
#include "label_command.h"
#include "photo_command.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    const tintavel::CommandLine line(argc, argv);
    switch (line.asked()) {
    // A photo read, or a sheet of labels written, for a script: no window.
    case tintavel::Asked::Photo: return tintavel::runPhotoCommand(argc, argv, line);
    case tintavel::Asked::Labels: return tintavel::runLabelsCommand(argv, line);
    case tintavel::Asked::Help:
    case tintavel::Asked::Version:
    case tintavel::Asked::Wrong: return tintavel::answerCommandLine(argc, argv, line);
    case tintavel::Asked::Window: break;
    }
    const int status = tintavel::runApplication(argc, argv);
    // Ended by a signal: by that signal, once everything has gone.
    if (const int signal = tintavel::endingSignal())
        tintavel::endBySignal(signal);
    return status;
}
