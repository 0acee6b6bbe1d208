// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tintavel {

// How the window reaches outside itself for a reset; tests replace both.
struct Shell {
    // The program's own executable, taken once at start-up.
    QString executable;
    // Starts a new copy of `executable` and calls `cameUp` once with whether it came up
    // (its window shown); no answer comes after `owner` is gone.
    std::function<void(QObject* owner, const QString& executable,
                       std::function<void(bool cameUp)> cameUp)>
        launch;
    // Ends the running instance once the current event has been handled.
    std::function<void()> terminate;

    static Shell forThisProcess();
};

} // namespace tintavel
