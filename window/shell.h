// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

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

// A reset: a new copy of the program, and this one gone once the new one has come up.
// However often it is asked for before then, one new copy; the window shows it is busy
// meanwhile. Where the new copy does not come up, `failed` is told and the window goes on
// as it was.
class Restart {
public:
    Restart(Shell shell, QWidget& window, std::function<void()> failed);

    void request();

private:
    Shell shell_;
    QWidget& window_;
    std::function<void()> failed_;
    bool restarting_ = false;
};

} // namespace tintavel
