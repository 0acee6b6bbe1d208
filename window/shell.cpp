// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell.h"

#include "handover.h"

#include <QCoreApplication>

#include <utility>

namespace tintavel {

Shell Shell::forThisProcess()
{
    Shell shell;
    shell.executable = ownImage();
    // The command line the program was started with, unchanged; no shell in between.
    shell.launch = [](QObject* owner, const QString& executable, std::function<void(bool)> cameUp) {
        startNewCopy(owner, executable, rememberedCommandLine(), std::move(cameUp));
    };
    shell.terminate = [] { QCoreApplication::quit(); };
    return shell;
}

} // namespace tintavel
