// SPDX-License-Identifier: GPL-3.0-or-later
#include "ending_signals.h"
#include "label_command.h"
#include "photo_command.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    // A photo read, or a sheet of labels written, for a script: no window.
    if (const auto status = tintavel::runPhotoCommand(argc, argv))
        return *status;
    if (const auto status = tintavel::runLabelsCommand(argc, argv))
        return *status;
    const int status = tintavel::runApplication(argc, argv);
    // Ended by a signal: by that signal, once everything has gone.
    if (const int signal = tintavel::endingSignal())
        tintavel::endBySignal(signal);
    return status;
}
