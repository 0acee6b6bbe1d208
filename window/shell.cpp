// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell.h"

#include "handover.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

namespace tintavel {

// Replaces the running program with a new copy, quitting only once that copy has come up. The
// launch and quit steps are bound here as callbacks, and a restart runs them in turn, with a flag
// that ignores repeated requests while the answer is pending.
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

Restart::Restart(Shell shell, QWidget& window, std::function<void()> failed)
    : shell_(std::move(shell)), window_(window), failed_(std::move(failed))
{
}

void Restart::request()
{
    if (restarting_)
        return;
    // Set before launching, so that even an immediate failure can clear it.
    restarting_ = true;
    window_.setCursor(Qt::BusyCursor);
    shell_.launch(&window_, shell_.executable, [this](bool cameUp) {
        if (cameUp) {
            shell_.terminate();
            return;
        }
        window_.unsetCursor();
        // Cleared before `failed_` runs, so a new request can be made from there.
        restarting_ = false;
        failed_();
    });
}

} // namespace tintavel
